<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Page</name>
    <message numerus="yes">
        <source>%n pixel(s)</source>
        <extracomment>A bar&apos;s value as a screen reader says it, e.g. &quot;150 pixels&quot;.</extracomment>
        <translation>
            <numerusform>%n Pixel</numerusform>
            <numerusform>%n Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Enter to look back at the lamp from a point of the screen; the left and right arrow keys move the point, Escape ends.</source>
        <extracomment>How to look back at the lamp from the keyboard, said when the drawing area has the focus.</extracomment>
        <translation>Drücken Sie die Eingabetaste, um von einem Punkt des Schirms auf die Lampe zurückzublicken; die Pfeiltasten nach links und rechts verschieben den Punkt, Esc beendet.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin: it does not support WebAssembly.</source>
        <translation>Dieser Browser kann Dimmerlin nicht ausführen: Er unterstützt kein WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin&apos;s renderer. Please open the page in a current browser.</source>
        <translation>Dieser Browser kann Dimmerlins Zeichenprogramm nicht ausführen. Bitte öffnen Sie die Seite in einem aktuellen Browser.</translation>
    </message>
    <message>
        <source>Save the picture as PNG (Ctrl+S)</source>
        <translation>Bild als PNG speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save the picture as SVG vector picture (Ctrl+Shift+S)</source>
        <translation>Bild als SVG-Vektorgrafik speichern (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>The picture was not copied: the browser does not let this page use the clipboard here.</source>
        <translation>Das Bild wurde nicht kopiert: Der Browser erlaubt dieser Seite hier keinen Zugriff auf die Zwischenablage.</translation>
    </message>
    <message>
        <source>Dimmerlin cannot draw here: the Content-Security-Policy of this page&apos;s web server forbids WebAssembly (%1 without &apos;wasm-unsafe-eval&apos;).</source>
        <extracomment>%1 is the rule of the web server&apos;s security policy that forbids it, e.g. script-src.</extracomment>
        <translation>Dimmerlin kann hier nicht zeichnen: Die Content-Security-Policy des Webservers dieser Seite verbietet WebAssembly (%1 ohne &apos;wasm-unsafe-eval&apos;).</translation>
    </message>
    <message>
        <source>Dimmerlin could not start: it needs JavaScript, and a web server whose Content-Security-Policy allows the page&apos;s own inline scripts.</source>
        <extracomment>Shown when the page&apos;s scripts never run: JavaScript is off, or the web server&apos;s security policy forbids scripts written into the page.</extracomment>
        <translation>Dimmerlin konnte nicht starten: Es braucht JavaScript und einen Webserver, dessen Content-Security-Policy die in die Seite eingebetteten Skripte erlaubt.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The short caption of the button that shows the whole apparatus (key F); 50 pixels wide.</extracomment>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Labels</source>
        <extracomment>The short caption of the button that names the parts (key L); 50 pixels wide.</extracomment>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>The short caption of the button that shows the brightness along the screen as a graph (key G); 50 pixels wide.</extracomment>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Predict</source>
        <extracomment>The short caption of the button that starts predicting the shadow&apos;s edges (key P); 50 pixels wide; a longer one breaks onto a second line at a soft hyphen (U+00AD).</extracomment>
        <translation>Vorher­sage</translation>
    </message>
    <message>
        <source>The picture was not saved: the frame this page is shown in does not allow downloads. The course page allows them with allow-downloads in the frame&apos;s sandbox attribute.</source>
        <extracomment>A course page can show the page in a frame (an iframe) with a sandbox attribute, which refuses downloads unless it holds the word allow-downloads; keep that word and &quot;sandbox&quot; as they are.</extracomment>
        <translation>Das Bild wurde nicht gespeichert: Der Rahmen, in dem diese Seite angezeigt wird, erlaubt keine Downloads. Die Kursseite erlaubt sie mit allow-downloads im sandbox-Attribut des Rahmens.</translation>
    </message>
    <message>
        <source>If no file arrives, the frame this page is shown in does not allow downloads. The course page allows them with allow-downloads in the frame&apos;s sandbox attribute.</source>
        <extracomment>Where the page cannot read the frame&apos;s sandbox attribute, but knows the frame has one.</extracomment>
        <translation>Wenn keine Datei ankommt, erlaubt der Rahmen, in dem diese Seite angezeigt wird, keine Downloads. Die Kursseite erlaubt sie mit allow-downloads im sandbox-Attribut des Rahmens.</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>The kind of lamp on the lamp button, under &quot;Lamp&quot;, 50 pixels wide: the straight lamp.</extracomment>
        <translation>gerade</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>The same for two to nine point lamps.</extracomment>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>RGB</source>
        <extracomment>The same for a red, a green and a blue lamp.</extracomment>
        <translation>RGB</translation>
    </message>
    <message>
        <source>round</source>
        <extracomment>The same for the round lamp.</extracomment>
        <translation>rund</translation>
    </message>
    <message>
        <source>Lamp</source>
        <extracomment>The caption of the button that steps through the kinds of lamp (key K), over the kind&apos;s short name; 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The short caption of the button that returns every value and the view to the start (key R); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Zurück­setzen</translation>
    </message>
    <message>
        <source>Predict the shadow: mark its four edges on the screen line from left to right (outer left, inner left, inner right, outer right). Tap to place the next mark, drag a mark to move it, then tap the button to check. Marks placed: %1 of 4.</source>
        <extracomment>Predict mode&apos;s instructions on a touch screen, where there are no keys to press.</extracomment>
        <translation>Schatten vorhersagen: Markieren Sie seine vier Ränder auf der Schirmlinie von links nach rechts (äußerer linker, innerer linker, innerer rechter und äußerer rechter Rand). Tippen Sie, um die nächste Marke zu setzen; ziehen Sie eine Marke, um sie zu verschieben; tippen Sie dann auf die Schaltfläche, um zu prüfen. Gesetzte Marken: %1 von 4.</translation>
    </message>
    <message>
        <source>All four edges are marked. Drag a mark to move it, or tap the button to check.</source>
        <translation>Alle vier Ränder sind markiert. Ziehen Sie eine Marke, um sie zu verschieben, oder tippen Sie auf die Schaltfläche, um zu prüfen.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The caption of the button that closes the help.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Saves the picture as PNG</source>
        <extracomment>In the help: what Ctrl+S does on the page.</extracomment>
        <translation>Speichert das Bild als PNG</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>In the help: the key that saves the picture as SVG, as the keyboard names it.</extracomment>
        <translation>Strg+Umschalt+S</translation>
    </message>
    <message>
        <source>Saves the picture as SVG</source>
        <extracomment>In the help: what Ctrl+Shift+S does on the page.</extracomment>
        <translation>Speichert das Bild als SVG</translation>
    </message>
    <message>
        <source>Point at the shadow, or tap it, to see how much of the lamp each point of the screen sees. Hold a mouse button, or press and hold a finger, to look back from the screen at the lamp. Help: ? or F1.</source>
        <extracomment>The first tooltip over the picture, and the first tap on it, add this hint.</extracomment>
        <translation>Zeigen Sie auf den Schatten oder tippen Sie darauf, um zu sehen, wie viel von der Lampe jeder Punkt des Schirms sieht. Halten Sie eine Maustaste gedrückt oder legen Sie einen Finger länger auf, um vom Schirm zur Lampe zurückzublicken. Hilfe: ? oder F1.</translation>
    </message>
    <message>
        <source>The lessons&apos; set-ups, from the penumbras that just meet to the antumbra, are in the Presets list under the drawing area, beside Reset.</source>
        <extracomment>In the help: where the page&apos;s presets are.</extracomment>
        <translation>Die Anordnungen für den Unterricht, von den Halbschatten, die sich gerade berühren, bis zur Antumbra, stehen in der Liste Vorlagen unter der Zeichenfläche, neben Zurücksetzen.</translation>
    </message>
    <message>
        <source>Tap the button for a new try.</source>
        <extracomment>After predict mode&apos;s result on a touch screen, where there are no keys to press.</extracomment>
        <translation>Für einen neuen Versuch auf die Schaltfläche tippen.</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The short caption of the button that shows an eclipse of the Sun as a shadow (key E); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Finster­nis</translation>
    </message>
    <message>
        <source>Earth to Moon: %1 km</source>
        <extracomment>The words in the eclipse view&apos;s left bar: the distance from the Earth&apos;s centre to the Moon&apos;s, e.g. &quot;Earth to Moon: 384,400 km&quot;.</extracomment>
        <translation>Erde–Mond: %1&#xa0;km</translation>
    </message>
    <message>
        <source>Earth to Sun: %1 km</source>
        <extracomment>The words in the eclipse view&apos;s right bar: the distance from the Earth&apos;s centre to the Sun&apos;s, e.g. &quot;Earth to Sun: 149,600,000 km&quot;.</extracomment>
        <translation>Erde–Sonne: %1&#xa0;km</translation>
    </message>
    <message>
        <source>%1 km</source>
        <extracomment>A distance as a screen reader says it, e.g. &quot;384,400 km&quot;.</extracomment>
        <translation>%1&#xa0;km</translation>
    </message>
</context>
<context>
    <name>ShadowExplanation</name>
    <message>
        <source>Umbra: the plate hides the whole lamp</source>
        <translation>Kernschatten: Die Platte verdeckt die ganze Lampe</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the lamp</source>
        <translation>Halbschatten: Dieser Punkt sieht %1&#xa0;% der Lampe</translation>
    </message>
    <message>
        <source>The point lamp is seen</source>
        <translation>Punktlichtquelle sichtbar</translation>
    </message>
    <message>
        <source>The point lamp is hidden</source>
        <translation>Punktlichtquelle verdeckt</translation>
    </message>
    <message>
        <source>%1 % of the lamp seen</source>
        <translation>%1&#xa0;% der Lampe sichtbar</translation>
    </message>
    <message numerus="yes">
        <source>Hard shadow: no penumbra; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Scharfer Schatten: kein Halbschatten; Kernschatten %n Pixel</numerusform>
            <numerusform>Scharfer Schatten: kein Halbschatten; Kernschatten %n Pixel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The penumbras are narrower than a pixel; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Die Halbschatten sind schmaler als ein Pixel; Kernschatten %n Pixel</numerusform>
            <numerusform>Die Halbschatten sind schmaler als ein Pixel; Kernschatten %n Pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Widths in pixels: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Kernschatten %1 Pixel; Halbschatten je %2 Pixel; ganzer Schatten %3 Pixel</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra. Widths in pixels: penumbras %1 each; whole shadow %2</source>
        <translation>Die Halbschatten berühren sich genau: kein Kernschatten; Halbschatten je %1 Pixel; ganzer Schatten %2 Pixel</translation>
    </message>
    <message>
        <source>The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Die Halbschatten überlappen sich in der Antumbra, %1 Pixel breit: kein Kernschatten; Halbschatten je %2 Pixel; ganzer Schatten %3 Pixel</translation>
    </message>
    <message>
        <source>Fully lit: the whole lamp is seen</source>
        <translation>Voll beleuchtet: Die ganze Lampe ist zu sehen</translation>
    </message>
    <message>
        <source>Antumbra, where the penumbras overlap: this point sees both ends of the lamp, %1 % in all</source>
        <translation>Antumbra, wo sich die Halbschatten überlappen: Dieser Punkt sieht beide Enden der Lampe, insgesamt %1&#xa0;%</translation>
    </message>
    <message>
        <source>By the formula, in pixels: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Nach der Formel, in Pixeln: Antumbra %1; Halbschatten je %2; ganzer Schatten %3</translation>
    </message>
    <message>
        <source>By the formula, in pixels: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Nach der Formel, in Pixeln: Kernschatten %1; Halbschatten je %2; ganzer Schatten %3</translation>
    </message>
    <message>
        <source>Drawn edges are cut back to whole pixels, so drawn widths may differ from the formula by a pixel or two.</source>
        <translation>Gezeichnete Ränder werden auf ganze Pixel abgeschnitten, daher können gezeichnete Breiten um ein bis zwei Pixel von der Formel abweichen.</translation>
    </message>
    <message numerus="yes">
        <source>Fully lit: this point sees all %n lamps</source>
        <translation>
            <numerusform>Voll beleuchtet: Dieser Punkt sieht %n Lampe</numerusform>
            <numerusform>Voll beleuchtet: Dieser Punkt sieht alle %n Lampen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Penumbra: this point sees %1 of %n lamps</source>
        <translation>
            <numerusform>Halbschatten: Dieser Punkt sieht %1 von %n Lampe</numerusform>
            <numerusform>Halbschatten: Dieser Punkt sieht %1 von %n Lampen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Umbra: the plate hides all %n lamps</source>
        <translation>
            <numerusform>Kernschatten: Die Platte verdeckt %n Lampe</numerusform>
            <numerusform>Kernschatten: Die Platte verdeckt alle %n Lampen</numerusform>
        </translation>
    </message>
    <message>
        <source>Fully lit: the whole round lamp is seen</source>
        <translation>Voll beleuchtet: Die ganze runde Lampe ist zu sehen</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the round lamp</source>
        <translation>Halbschatten: Dieser Punkt sieht %1&#xa0;% der runden Lampe</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the whole round lamp</source>
        <translation>Kernschatten: Die Platte verdeckt die ganze runde Lampe</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the red, green and blue lamps: black</source>
        <translation>Kernschatten: Die Platte verdeckt die rote, die grüne und die blaue Lampe: schwarz</translation>
    </message>
    <message>
        <source>This point sees only the red lamp: red</source>
        <translation>Dieser Punkt sieht nur die rote Lampe: rot</translation>
    </message>
    <message>
        <source>This point sees only the green lamp: green</source>
        <translation>Dieser Punkt sieht nur die grüne Lampe: grün</translation>
    </message>
    <message>
        <source>This point sees only the blue lamp: blue</source>
        <translation>Dieser Punkt sieht nur die blaue Lampe: blau</translation>
    </message>
    <message>
        <source>This point sees the red and green lamps: yellow</source>
        <translation>Dieser Punkt sieht die rote und die grüne Lampe: gelb</translation>
    </message>
    <message>
        <source>This point sees the red and blue lamps: magenta</source>
        <translation>Dieser Punkt sieht die rote und die blaue Lampe: magenta</translation>
    </message>
    <message>
        <source>This point sees the green and blue lamps: cyan</source>
        <translation>Dieser Punkt sieht die grüne und die blaue Lampe: cyan</translation>
    </message>
    <message>
        <source>Fully lit: this point sees the red, green and blue lamps: white</source>
        <translation>Voll beleuchtet: Dieser Punkt sieht die rote, die grüne und die blaue Lampe: weiß</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n lamps seen</source>
        <translation>
            <numerusform>%1 von %n Lampe sichtbar</numerusform>
            <numerusform>%1 von %n Lampen sichtbar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % of the round lamp seen</source>
        <translation>%1&#xa0;% der runden Lampe sichtbar</translation>
    </message>
    <message>
        <source>No lamp seen: black</source>
        <translation>Keine Lampe sichtbar: schwarz</translation>
    </message>
    <message>
        <source>Red seen: red</source>
        <translation>Rot sichtbar: rot</translation>
    </message>
    <message>
        <source>Green seen: green</source>
        <translation>Grün sichtbar: grün</translation>
    </message>
    <message>
        <source>Blue seen: blue</source>
        <translation>Blau sichtbar: blau</translation>
    </message>
    <message>
        <source>Red and green seen: yellow</source>
        <translation>Rot und Grün sichtbar: gelb</translation>
    </message>
    <message>
        <source>Red and blue seen: magenta</source>
        <translation>Rot und Blau sichtbar: magenta</translation>
    </message>
    <message>
        <source>Green and blue seen: cyan</source>
        <translation>Grün und Blau sichtbar: cyan</translation>
    </message>
    <message>
        <source>All three seen: white</source>
        <translation>Alle drei sichtbar: weiß</translation>
    </message>
    <message>
        <source>Hard shadow: no penumbra; umbra %1 cm</source>
        <translation>Scharfer Schatten: kein Halbschatten; Kernschatten %1&#xa0;cm</translation>
    </message>
    <message>
        <source>The penumbras are narrower than a pixel; umbra %1 cm</source>
        <translation>Die Halbschatten sind schmaler als ein Pixel; Kernschatten %1&#xa0;cm</translation>
    </message>
    <message>
        <source>Widths in cm: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Kernschatten %1&#xa0;cm; Halbschatten je %2&#xa0;cm; ganzer Schatten %3&#xa0;cm</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra. Widths in cm: penumbras %1 each; whole shadow %2</source>
        <translation>Die Halbschatten berühren sich genau: kein Kernschatten; Halbschatten je %1&#xa0;cm; ganzer Schatten %2&#xa0;cm</translation>
    </message>
    <message>
        <source>The penumbras overlap in an antumbra: no umbra. Widths in cm: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Die Halbschatten überlappen sich in der Antumbra, %1&#xa0;cm breit: kein Kernschatten; Halbschatten je %2&#xa0;cm; ganzer Schatten %3&#xa0;cm</translation>
    </message>
    <message>
        <source>By the formula, in cm: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Nach der Formel, in cm: Antumbra %1; Halbschatten je %2; ganzer Schatten %3</translation>
    </message>
    <message>
        <source>By the formula, in cm: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Nach der Formel, in cm: Kernschatten %1; Halbschatten je %2; ganzer Schatten %3</translation>
    </message>
    <message>
        <source>Scale: the plate is %1 cm wide, 50 pixels</source>
        <translation>Maßstab: Die Platte ist %1&#xa0;cm breit, 50 Pixel</translation>
    </message>
    <message>
        <source>Total eclipse here: the Moon hides the whole Sun</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, where the umbra falls.</extracomment>
        <translation>Totale Sonnenfinsternis hier: Der Mond verdeckt die ganze Sonne</translation>
    </message>
    <message>
        <source>Annular eclipse here: a ring of the Sun is seen, the Moon covers %1 % of it</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, where the antumbra falls.</extracomment>
        <translation>Ringförmige Sonnenfinsternis hier: Ein Ring der Sonne bleibt sichtbar, der Mond verdeckt %1&#xa0;% von ihr</translation>
    </message>
    <message>
        <source>Partial eclipse here: the Moon covers %1 % of the Sun</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, in the penumbra.</extracomment>
        <translation>Partielle Sonnenfinsternis hier: Der Mond verdeckt %1&#xa0;% der Sonne</translation>
    </message>
    <message>
        <source>No eclipse here: the whole Sun is seen</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, outside the Moon&apos;s shadow.</extracomment>
        <translation>Keine Sonnenfinsternis hier: Die ganze Sonne ist zu sehen</translation>
    </message>
    <message>
        <source>Mark %1 is %2 cm left of the axis.</source>
        <translation>Marke %1 steht %2&#xa0;cm links der Achse.</translation>
    </message>
    <message>
        <source>Mark %1 is %2 cm right of the axis.</source>
        <translation>Marke %1 steht %2&#xa0;cm rechts der Achse.</translation>
    </message>
    <message>
        <source>Mark %1 is on the axis.</source>
        <translation>Marke %1 steht auf der Achse.</translation>
    </message>
    <message>
        <source>The whole Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth, in the umbra.</extracomment>
        <translation>Die ganze Sonne verdeckt</translation>
    </message>
    <message>
        <source>None of the Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth, outside the Moon&apos;s shadow.</extracomment>
        <translation>Sonne nicht verdeckt</translation>
    </message>
    <message>
        <source>%1 % of the Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth: the part the Moon covers.</extracomment>
        <translation>%1&#xa0;% der Sonne verdeckt</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>How far a mark may lie from its edge and still be right on, in predict mode&apos;s result.</extracomment>
        <translation>%1&#xa0;px</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1&#xa0;cm</translation>
    </message>
    <message>
        <source>right on</source>
        <extracomment>A mark within the tolerance of its edge, in predict mode&apos;s result.</extracomment>
        <translation>getroffen</translation>
    </message>
    <message>
        <source>%1 px too far left</source>
        <translation>%1&#xa0;px zu weit links</translation>
    </message>
    <message>
        <source>%1 px too far right</source>
        <translation>%1&#xa0;px zu weit rechts</translation>
    </message>
    <message>
        <source>%1 cm too far left</source>
        <translation>%1&#xa0;cm zu weit links</translation>
    </message>
    <message>
        <source>%1 cm too far right</source>
        <translation>%1&#xa0;cm zu weit rechts</translation>
    </message>
    <message>
        <source>%1 of 4 marks right on, within %2. Outer left: %3; inner left: %4; inner right: %5; outer right: %6.</source>
        <extracomment>Predict mode&apos;s result: %1 is how many marks were right on, %2 the tolerance (&quot;3 px&quot;, &quot;0.30 cm&quot;), each %3 to %6 one of &quot;right on&quot;, &quot;12 px too far left&quot;, &quot;12 px too far right&quot; and the same in cm. What to do next follows, in a text of its own.</extracomment>
        <translation>Getroffen: %1 von 4 Marken, auf %2 genau. Äußerer linker Rand: %3; innerer linker Rand: %4; innerer rechter Rand: %5; äußerer rechter Rand: %6.</translation>
    </message>
    <message>
        <source>No umbra: the penumbras overlap, and the middle marks are the edges of the overlap. %1 of 4 marks right on, within %2. Outer left: %3; overlap left: %4; overlap right: %5; outer right: %6.</source>
        <translation>Kein Kernschatten: Die Halbschatten überlappen sich, und die mittleren Marken sind die Ränder der Überlappung. Getroffen: %1 von 4 Marken, auf %2 genau. Äußerer linker Rand: %3; linker Rand der Überlappung: %4; rechter Rand der Überlappung: %5; äußerer rechter Rand: %6.</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Shadow widths in pixels (%1, %2)</source>
        <extracomment>The sweep plot&apos;s title; %1 and %2 are the inputs that stay fixed, e.g. &quot;Lamp to plate: 150 px&quot;.</extracomment>
        <translation>Schattenbreiten in Pixel (%1, %2)</translation>
    </message>
    <message>
        <source>Distance from the plate to the screen in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the plate-to-screen distance is swept.</extracomment>
        <translation>Abstand von der Platte zum Schirm in Pixel</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the lamp-to-plate distance is swept.</extracomment>
        <translation>Abstand von der Lampe zur Platte in Pixel</translation>
    </message>
    <message>
        <source>Half-width of the lamp in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the lamp&apos;s half-width is swept.</extracomment>
        <translation>Halbe Breite der Lampe in Pixel</translation>
    </message>
    <message>
        <source>whole shadow</source>
        <extracomment>The sweep plot&apos;s legend: the whole shadow&apos;s width.</extracomment>
        <translation>ganzer Schatten</translation>
    </message>
    <message>
        <source>penumbra (each)</source>
        <extracomment>The sweep plot&apos;s legend: the width of one penumbra.</extracomment>
        <translation>Halbschatten (je)</translation>
    </message>
    <message>
        <source>umbra</source>
        <extracomment>The sweep plot&apos;s legend: the umbra&apos;s width.</extracomment>
        <translation>Kernschatten</translation>
    </message>
</context>
<context>
    <name>dimmerlin::BarCaption</name>
    <message>
        <source>Plate to screen</source>
        <extracomment>The name beside the bar of the distance from the plate to the screen; short, since a phone shows it along the bar.</extracomment>
        <translation>Platte bis Schirm</translation>
    </message>
    <message>
        <source>Lamp to plate</source>
        <extracomment>The name beside the bar of the distance from the lamp to the plate; short.</extracomment>
        <translation>Lampe bis Platte</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <extracomment>The name beside the bar of the lamp&apos;s half-width; short.</extracomment>
        <translation>Halbe Lampenbreite</translation>
    </message>
    <message>
        <source>%1: %2 px</source>
        <extracomment>A bar&apos;s name (%1) and its value (%2) in pixels, written px, e.g. &quot;Plate to screen: 150 px&quot;.</extracomment>
        <translation>%1: %2 px</translation>
    </message>
    <message>
        <source>%1: %2 cm</source>
        <extracomment>A bar&apos;s name (%1) and its value (%2) in centimetres at the plate&apos;s real width, e.g. &quot;Plate to screen: 15.00 cm&quot;.</extracomment>
        <translation>%1: %2&#xa0;cm</translation>
    </message>
</context>
<context>
    <name>dimmerlin::FailureReporter</name>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Not enough memory for a bitmap of %L1 by %L2 pixels</source>
        <translation>Nicht genügend Arbeitsspeicher für ein Bild von %L1&#xa0;×&#xa0;%L2 Pixeln</translation>
    </message>
</context>
<context>
    <name>dimmerlin::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Moves between the three bars and the drawing area</source>
        <translation>Wechselt zwischen den drei Schiebern und der Zeichenfläche</translation>
    </message>
    <message>
        <source>Arrow keys, Page Up, Page Down, Home, End</source>
        <extracomment>The keys that move a bar; as the keyboard names them.</extracomment>
        <translation>Pfeiltasten, Bild auf, Bild ab, Pos1, Ende</translation>
    </message>
    <message>
        <source>Move the bar that has the focus: the left bar sets the distance from the plate to the screen, the right bar the distance from the lamp to the plate, the bottom bar the lamp&apos;s half-width</source>
        <translation>Bewegen den Schieber, der den Fokus hat: der linke stellt den Abstand von der Platte zum Schirm ein, der rechte den Abstand von der Lampe zur Platte, der untere die halbe Breite der Lampe</translation>
    </message>
    <message>
        <source>Shows the whole apparatus, or the designed view again</source>
        <translation>Zeigt die ganze Anordnung, oder wieder die gewohnte Ansicht</translation>
    </message>
    <message>
        <source>Names the parts on the picture</source>
        <translation>Benennt die Teile im Bild</translation>
    </message>
    <message>
        <source>Shows the brightness along the screen as a graph</source>
        <translation>Zeigt die Helligkeit entlang des Schirms als Kurve</translation>
    </message>
    <message>
        <source>Hides the shadow for a prediction of its edges: Space places the next mark, 1 to 4 pick a mark, the left and right arrow keys move it, Enter checks</source>
        <translation>Verbirgt den Schatten für eine Vorhersage seiner Ränder: die Leertaste setzt die nächste Marke, 1 bis 4 wählen eine Marke, die Pfeiltasten nach links und rechts verschieben sie, die Eingabetaste prüft</translation>
    </message>
    <message>
        <source>The next kind of lamp: straight, point lamps, red, green and blue, round</source>
        <translation>Die nächste Art von Lampe: gerade, punktförmige Lampen, rot, grün und blau, rund</translation>
    </message>
    <message>
        <source>Returns every value and the view to the start</source>
        <translation>Setzt alle Werte und die Ansicht auf den Anfang zurück</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key.</extracomment>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>On the drawing area: looks back at the lamp from a point of the screen; the left and right arrow keys move the point</source>
        <translation>Auf der Zeichenfläche: blickt von einem Punkt des Schirms auf die Lampe zurück; die Pfeiltasten nach links und rechts verschieben den Punkt</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ends the look back, and closes this help</source>
        <translation>Beendet den Rückblick und schließt diese Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <extracomment>The key that copies, as the keyboard names it.</extracomment>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>Copies the picture</source>
        <translation>Kopiert das Bild</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Saves the picture as PNG or SVG</source>
        <translation>Speichert das Bild als PNG oder SVG</translation>
    </message>
    <message>
        <source>? or F1</source>
        <translation>? oder F1</translation>
    </message>
    <message>
        <source>Opens this help</source>
        <translation>Öffnet diese Hilfe</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Black: the umbra, where the plate hides the whole lamp.</source>
        <translation>Schwarz: der Kernschatten, wo die Platte die ganze Lampe verdeckt.</translation>
    </message>
    <message>
        <source>Grey: the penumbra, where a point of the screen sees part of the lamp; the lighter the grey, the more of the lamp it sees.</source>
        <translation>Grau: der Halbschatten, wo ein Punkt des Schirms einen Teil der Lampe sieht; je heller das Grau, desto mehr von der Lampe sieht er.</translation>
    </message>
    <message>
        <source>Red lines: the four limiting rays, from the ends of the lamp past the edges of the plate; they bound the umbra and the penumbras.</source>
        <translation>Rote Linien: die vier Grenzstrahlen, von den Enden der Lampe an den Kanten der Platte vorbei; sie begrenzen den Kernschatten und die Halbschatten.</translation>
    </message>
    <message>
        <source>Blue: the plate. White: the lamp.</source>
        <translation>Blau: die Platte. Weiß: die Lampe.</translation>
    </message>
    <message>
        <source>With the red, green and blue lamps, a point that sees only some of them takes their colours mixed: red and green give yellow, red and blue magenta, green and blue cyan, all three white.</source>
        <translation>Bei der roten, grünen und blauen Lampe nimmt ein Punkt, der nur einige von ihnen sieht, ihre gemischten Farben an: Rot und Grün ergeben Gelb, Rot und Blau Magenta, Grün und Blau Cyan, alle drei Weiß.</translation>
    </message>
    <message>
        <source>Pointing and looking back</source>
        <translation>Zeigen und zurückblicken</translation>
    </message>
    <message>
        <source>Point at the shadow with the mouse: a tooltip says how much of the lamp that point of the screen sees.</source>
        <translation>Zeigen Sie mit der Maus auf den Schatten: ein Tooltip sagt, wie viel von der Lampe dieser Punkt des Schirms sieht.</translation>
    </message>
    <message>
        <source>Hold the left mouse button, or on a touch screen keep a finger pressed for a moment, to look back from the screen at the lamp: a small picture shows the lamp as that point sees it, and follows as you move along the screen.</source>
        <translation>Halten Sie die linke Maustaste gedrückt, oder legen Sie auf einem Touchscreen einen Finger einen Moment lang auf, um vom Schirm zur Lampe zurückzublicken: ein kleines Bild zeigt die Lampe, wie dieser Punkt sie sieht, und folgt, während Sie am Schirm entlangfahren.</translation>
    </message>
    <message>
        <source>Drag the bars, or click their arrows, to change the distances and the lamp&apos;s size.</source>
        <translation>Ziehen Sie die Schieber oder klicken Sie auf ihre Pfeile, um die Abstände und die Größe der Lampe zu ändern.</translation>
    </message>
    <message>
        <source>The lessons&apos; set-ups, from the penumbras that just meet to the antumbra, are in the Presets submenu of the drawing area&apos;s context menu (right button).</source>
        <translation>Die Anordnungen für den Unterricht, von den Halbschatten, die sich gerade berühren, bis zur Antumbra, stehen im Untermenü Vorlagen des Kontextmenüs der Zeichenfläche (rechte Maustaste).</translation>
    </message>
    <message>
        <source>Switches the classroom layout: the view&apos;s commands on a toolbar, and the bars&apos; names and values on screen</source>
        <translation>Schaltet die Unterrichtsansicht um: die Befehle der Ansicht in einer Werkzeugleiste, und die Namen und Werte der Schieber im Fenster</translation>
    </message>
    <message>
        <source>Shows an eclipse: the Sun, the Moon and the Earth, with the Earth-Moon and Earth-Sun distances on the left and right bars; again, the lamp, the plate and the screen as they were</source>
        <translation>Zeigt eine Sonnenfinsternis: Sonne, Mond und Erde, mit den Abständen Erde–Mond und Erde–Sonne am linken und rechten Balken; noch einmal: Lampe, Platte und Schirm wie zuvor</translation>
    </message>
</context>
<context>
    <name>dimmerlin::LampInset</name>
    <message>
        <source>The lamp seen from the screen</source>
        <translation>Die Lampe, vom Schirm aus gesehen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Platte</translation>
    </message>
</context>
<context>
    <name>dimmerlin::OutputFailureText</name>
    <message>
        <source>no program is reading it</source>
        <translation>Kein Programm liest daraus</translation>
    </message>
    <message>
        <source>%1 (making the new file in %2 that replaces it)</source>
        <extracomment>%1 is the system&apos;s reason, %2 a folder. A file is replaced by a new one, written in the same folder first.</extracomment>
        <translation>%1 (beim Anlegen der neuen Datei in %2, die die bisherige ersetzen soll)</translation>
    </message>
</context>
<context>
    <name>dimmerlin::PictureSaver</name>
    <message>
        <source>the drawing area is empty, so there is no picture</source>
        <translation>Die Zeichenfläche ist leer, es gibt also kein Bild</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG vector picture (*.svg)</source>
        <translation>SVG-Vektorgrafik (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2</source>
        <translation>Das Bild kann nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 is write-protected, so it cannot be replaced.
Choose another name.</source>
        <translation>%1 ist schreibgeschützt und kann nicht ersetzt werden.
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is write-protected.
Do you want to replace it anyway?</source>
        <translation>%1 ist schreibgeschützt.
Möchten Sie die Datei trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>dimmerlin::ShadowExplainer</name>
    <message>
        <source>Shadow diagram</source>
        <extracomment>What a screen reader calls the drawing area. The glossary of this language&apos;s physics terms is kept in this message&apos;s translator comment.</extracomment>
        <translatorcomment>Glossar (Begriffe der Schulbücher): umbra = Kernschatten; whole shadow = ganzer Schatten (Kern- und Halbschatten); penumbra = Halbschatten; shadow = Schatten; screen = Schirm; plate = Platte (lichtundurchlässig); lamp = Lampe, ausgedehnte Lichtquelle; point lamp = punktförmige Lichtquelle (kurz: Punktlichtquelle); limiting rays = Randstrahlen; outer edge, inner edge = äußerer Rand, innerer Rand; predict, prediction = vorhersagen, Vorhersage (nicht Prognose); half-width = halbe Breite; distance = Abstand; bitmap = Bild; Finsternis: antumbra = Antumbra (der Schatten jenseits der Kernschattenspitze; seltener Ringschatten); annular eclipse = ringförmige Sonnenfinsternis; total eclipse = totale Sonnenfinsternis; apparent diameter = scheinbarer Durchmesser; Sun, Moon, Earth = Sonne, Mond, Erde. Anrede in Meldungen: Sie. Prozent mit geschütztem Leerzeichen: 40 %. Um das Malzeichen × geschützte Leerzeichen. Weitere Lampen: point lamps = Punktlichtquellen; round lamp = runde Lampe; red, green and blue lamps = rote, grüne und blaue Lampe; Mischfarben: gelb, cyan, magenta, weiß, schwarz (Farben immer als Wort).</translatorcomment>
        <translation>Schattendiagramm</translation>
    </message>
    <message>
        <source>Point at the shadow to see how much of the lamp each point of the screen sees. Hold the left button to look back from the screen at the lamp.</source>
        <translation>Zeigen Sie auf den Schatten, um zu sehen, wie viel von der Lampe jeder Punkt des Schirms sieht. Halten Sie die linke Maustaste gedrückt, um vom Schirm zur Lampe zurückzublicken.</translation>
    </message>
    <message>
        <source>The shadow is hidden. The lamp, the plate and the screen line are shown; mark where the shadow&apos;s four edges fall on the screen line.</source>
        <translation>Der Schatten ist verborgen. Zu sehen sind die Lampe, die Platte und die Schirmlinie; markieren Sie, wo die vier Ränder des Schattens auf die Schirmlinie fallen.</translation>
    </message>
    <message>
        <source>Press C, or choose it in the right-click menu, for the classroom layout: buttons for the views and the bars&apos; values on screen.</source>
        <translation>Drücken Sie C oder wählen Sie es im Kontextmenü für die Unterrichtsansicht: Schaltflächen für die Ansichten und die Werte der Schieberegler im Fenster.</translation>
    </message>
</context>
<context>
    <name>dimmerlin::ShadowPredictor</name>
    <message>
        <source>Prediction</source>
        <translation>Vorhersage</translation>
    </message>
    <message>
        <source>All four edges are marked. Move a mark by dragging it or with the arrow keys, or press Enter to check.</source>
        <translation>Alle vier Ränder sind markiert. Verschieben Sie eine Marke mit der Maus oder mit den Pfeiltasten, oder prüfen Sie mit der Eingabetaste.</translation>
    </message>
    <message>
        <source>Predict the shadow: mark its four edges on the screen line from left to right (outer left, inner left, inner right, outer right). Click or press Space to place the next mark, drag it or use 1 to 4 and the arrow keys to move it, Enter to check. Marks placed: %1 of 4.</source>
        <translation>Schatten vorhersagen: Markieren Sie seine vier Ränder auf der Schirmlinie von links nach rechts (äußerer linker, innerer linker, innerer rechter und äußerer rechter Rand). Setzen Sie die nächste Marke mit einem Klick oder der Leertaste; verschieben Sie sie durch Ziehen oder mit 1 bis 4 und den Pfeiltasten; prüfen Sie mit der Eingabetaste. Gesetzte Marken: %1 von 4.</translation>
    </message>
    <message>
        <source>Mark %1 is at column %2.</source>
        <translation>Marke %1 steht in Spalte %2.</translation>
    </message>
    <message>
        <source>Until the check, the whole apparatus (F), the graph (G) and Reset (R) are held back.</source>
        <translation>Bis zur Prüfung warten die ganze Anordnung (F), der Graph (G) und Zurücksetzen (R).</translation>
    </message>
    <message>
        <source>Press Enter for a new try.</source>
        <translation>Eingabetaste für einen neuen Versuch.</translation>
    </message>
</context>
<context>
    <name>dimmerlin::TFormMain</name>
    <message>
        <source>Not enough memory to copy a picture of %L1 by %L2 pixels</source>
        <translation>Nicht genügend Arbeitsspeicher, um ein Bild von %L1&#xa0;×&#xa0;%L2 Pixeln zu kopieren</translation>
    </message>
    <message>
        <source>Show the whole apparatus</source>
        <translation>Die ganze Anordnung zeigen</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save the picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Name the parts</source>
        <translation>Teile benennen</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schirm</translation>
    </message>
    <message>
        <source>Umbra</source>
        <translation>Kernschatten</translation>
    </message>
    <message>
        <source>Penumbra</source>
        <translation>Halbschatten</translation>
    </message>
    <message>
        <source>Show the brightness along the screen</source>
        <translation>Helligkeit entlang des Schirms zeigen</translation>
    </message>
    <message>
        <source>Part of the lamp seen; widths in pixels</source>
        <translation>Sichtbarer Teil der Lampe; Breiten in Pixeln</translation>
    </message>
    <message>
        <source>penumbra</source>
        <comment>the graph&apos;s name of a penumbra&apos;s width</comment>
        <translation>Halbschatten</translation>
    </message>
    <message>
        <source>umbra</source>
        <comment>the graph&apos;s name of the umbra&apos;s width</comment>
        <translation>Kernschatten</translation>
    </message>
    <message>
        <source>antumbra</source>
        <comment>the graph&apos;s name of the penumbras&apos; overlap</comment>
        <translation>Antumbra</translation>
    </message>
    <message>
        <source>Predict the shadow&apos;s edges</source>
        <translation>Ränder des Schattens vorhersagen</translation>
    </message>
    <message>
        <source>Check the prediction</source>
        <translation>Vorhersage prüfen</translation>
    </message>
    <message>
        <source>Again: a new prediction</source>
        <translation>Noch einmal: eine neue Vorhersage</translation>
    </message>
    <message>
        <source>Next kind of lamp</source>
        <translation>Nächste Lampenart</translation>
    </message>
    <message>
        <source>Straight lamp</source>
        <translation>Gerade Lampe</translation>
    </message>
    <message numerus="yes">
        <source>%n point lamps</source>
        <translation>
            <numerusform>%n Punktlichtquelle</numerusform>
            <numerusform>%n Punktlichtquellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Red, green and blue lamps</source>
        <translation>Rote, grüne und blaue Lampe</translation>
    </message>
    <message>
        <source>Round lamp</source>
        <translation>Runde Lampe</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>umbra</source>
        <comment>the eclipse picture&apos;s name of the Moon&apos;s umbra</comment>
        <translation>Kernschatten</translation>
    </message>
    <message>
        <source>antumbra</source>
        <comment>the eclipse picture&apos;s name of the cone beyond the umbra&apos;s apex, which gives an annular eclipse</comment>
        <translation>Antumbra</translation>
    </message>
    <message>
        <source>penumbra</source>
        <comment>the eclipse picture&apos;s name of the Moon&apos;s penumbra</comment>
        <translation>Halbschatten</translation>
    </message>
    <message>
        <source>Not to scale; the numbers are true</source>
        <translation>Nicht maßstabsgetreu; die Zahlen stimmen</translation>
    </message>
    <message>
        <source>Total eclipse: umbra %1 km wide on the Earth</source>
        <translation>Totale Sonnenfinsternis: Kernschatten auf der Erde %1 km breit</translation>
    </message>
    <message>
        <source>Annular eclipse: antumbra %1 km wide on the Earth</source>
        <translation>Ringförmige Sonnenfinsternis: Antumbra auf der Erde %1 km breit</translation>
    </message>
    <message>
        <source>Umbra %1 km long; penumbra %2 km wide on the Earth</source>
        <translation>Kernschatten %1 km lang; Halbschatten auf der Erde %2 km breit</translation>
    </message>
    <message>
        <source>Seen from the Earth: the Sun %1&apos;, the Moon %2&apos; wide</source>
        <extracomment>The apparent diameters in minutes of arc; the apostrophe is the minute sign.</extracomment>
        <translation>Scheinbarer Durchmesser von der Erde aus: Sonne %1&apos;, Mond %2&apos;</translation>
    </message>
    <message>
        <source>From the Earth&apos;s centre: the Moon %1 km, the Sun %2 km</source>
        <translation>Vom Erdmittelpunkt aus: Mond %1 km, Sonne %2 km</translation>
    </message>
    <message>
        <source>From the shadow&apos;s middle</source>
        <comment>the caption of the Sun as the middle of the Moon&apos;s shadow on the Earth sees it</comment>
        <translation>Von der Schattenmitte aus</translation>
    </message>
    <message>
        <source>Halfway out in the penumbra</source>
        <comment>the caption of the Sun as a point of the Earth halfway between the shadow&apos;s middle and the penumbra&apos;s edge sees it</comment>
        <translation>Auf halbem Weg im Halbschatten</translation>
    </message>
    <message>
        <source>Presets</source>
        <extracomment>The submenu of the lessons&apos; set-ups; on the page the caption of their list, 48 pixels wide on one line.</extracomment>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Part of the lamp seen; widths in cm</source>
        <translation>Sichtbarer Teil der Lampe; Breiten in cm</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>The unit of the ruler along the screen line, after its last number.</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Classroom layout: buttons and values on screen</source>
        <translation>Unterrichtsansicht: Schaltflächen und Werte im Fenster</translation>
    </message>
    <message>
        <source>Classroom</source>
        <extracomment>The classroom toolbar&apos;s short caption of the classroom layout&apos;s own switch (key C).</extracomment>
        <translation>Unterricht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show an eclipse: Sun, Moon and Earth</source>
        <translation>Eine Sonnenfinsternis zeigen: Sonne, Mond und Erde</translation>
    </message>
</context>
<context>
    <name>dimmerlin::TScrollBar</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A bar&apos;s tooltip: what the bar sets, then its current position.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Plate to screen distance</source>
        <translation>Abstand zwischen Platte und Schirm</translation>
    </message>
    <message>
        <source>Distance from the plate to the screen, %1 to %2</source>
        <translation>Abstand von der Platte zum Schirm, %1 bis %2</translation>
    </message>
    <message>
        <source>Lamp to plate distance</source>
        <translation>Abstand zwischen Lampe und Platte</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate, %1 to %2</source>
        <translation>Abstand von der Lampe zur Platte, %1 bis %2</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <translation>Halbe Breite der Lampe</translation>
    </message>
    <message>
        <source>Half-width of the lamp, %1 to %2; %1 is a point lamp</source>
        <translation>Halbe Breite der Lampe, %1 bis %2; %1 ist eine punktförmige Lichtquelle</translation>
    </message>
    <message>
        <source>Earth to Moon distance</source>
        <translation>Abstand zwischen Erde und Mond</translation>
    </message>
    <message>
        <source>Earth to Sun distance</source>
        <translation>Abstand zwischen Erde und Sonne</translation>
    </message>
    <message>
        <source>Distance from the Earth&apos;s centre to the Moon&apos;s, %1 to %2 km</source>
        <translation>Abstand vom Mittelpunkt der Erde zu dem des Mondes, %1 bis %2&#xa0;km</translation>
    </message>
    <message>
        <source>Distance from the Earth&apos;s centre to the Sun&apos;s, %1 to %2 km</source>
        <translation>Abstand vom Mittelpunkt der Erde zu dem der Sonne, %1 bis %2&#xa0;km</translation>
    </message>
</context>
<context>
    <name>dimmerlin::UnitsSetting</name>
    <message>
        <source>Measure in centimetres…</source>
        <translation>In Zentimetern messen…</translation>
    </message>
    <message>
        <source>Measure in centimetres</source>
        <translation>In Zentimetern messen</translation>
    </message>
    <message>
        <source>The plate&apos;s real width in centimetres; every measure is then given at that scale. 0 measures in pixels.</source>
        <translation>Die wirkliche Breite der Platte in Zentimetern; jedes Maß wird dann in diesem Maßstab angegeben. 0 misst in Pixeln.</translation>
    </message>
</context>
</TS>
