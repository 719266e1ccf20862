<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Page</name>
    <message numerus="yes">
        <source>%n pixel(s)</source>
        <extracomment>A bar&apos;s value as a screen reader says it, e.g. &quot;150 pixels&quot;.</extracomment>
        <translation>
            <numerusform>%n pixel</numerusform>
            <numerusform>%n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Enter to look back at the lamp from a point of the screen; the left and right arrow keys move the point, Escape ends.</source>
        <extracomment>How to look back at the lamp from the keyboard, said when the drawing area has the focus.</extracomment>
        <translation>Appuyez sur Entrée pour regarder la lampe depuis un point de l’écran&#xa0;; les flèches gauche et droite déplacent le point, Échap termine.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin: it does not support WebAssembly.</source>
        <translation>Ce navigateur ne peut pas exécuter Dimmerlin&#xa0;: il ne prend pas en charge WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin&apos;s renderer. Please open the page in a current browser.</source>
        <translation>Ce navigateur ne peut pas exécuter le moteur de dessin de Dimmerlin. Veuillez ouvrir la page dans un navigateur récent.</translation>
    </message>
    <message>
        <source>Save the picture as PNG (Ctrl+S)</source>
        <translation>Enregistrer l’image en PNG (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save the picture as SVG vector picture (Ctrl+Shift+S)</source>
        <translation>Enregistrer l’image en image vectorielle SVG (Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>The picture was not copied: the browser does not let this page use the clipboard here.</source>
        <translation>L’image n’a pas été copiée&#xa0;: le navigateur ne permet pas à cette page d’utiliser le presse-papiers ici.</translation>
    </message>
    <message>
        <source>Dimmerlin cannot draw here: the Content-Security-Policy of this page&apos;s web server forbids WebAssembly (%1 without &apos;wasm-unsafe-eval&apos;).</source>
        <extracomment>%1 is the rule of the web server&apos;s security policy that forbids it, e.g. script-src.</extracomment>
        <translation>Dimmerlin ne peut pas dessiner ici&#xa0;: la Content-Security-Policy du serveur web de cette page interdit WebAssembly (%1 sans &apos;wasm-unsafe-eval&apos;).</translation>
    </message>
    <message>
        <source>Dimmerlin could not start: it needs JavaScript, and a web server whose Content-Security-Policy allows the page&apos;s own inline scripts.</source>
        <extracomment>Shown when the page&apos;s scripts never run: JavaScript is off, or the web server&apos;s security policy forbids scripts written into the page.</extracomment>
        <translation>Dimmerlin n’a pas pu démarrer&#xa0;: il lui faut JavaScript et un serveur web dont la Content-Security-Policy autorise les scripts intégrés à la page.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The short caption of the button that shows the whole apparatus (key F); 50 pixels wide.</extracomment>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Labels</source>
        <extracomment>The short caption of the button that names the parts (key L); 50 pixels wide.</extracomment>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>The short caption of the button that shows the brightness along the screen as a graph (key G); 50 pixels wide.</extracomment>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Predict</source>
        <extracomment>The short caption of the button that starts predicting the shadow&apos;s edges (key P); 50 pixels wide; a longer one breaks onto a second line at a soft hyphen (U+00AD).</extracomment>
        <translation>Prédire</translation>
    </message>
    <message>
        <source>The picture was not saved: the frame this page is shown in does not allow downloads. The course page allows them with allow-downloads in the frame&apos;s sandbox attribute.</source>
        <extracomment>A course page can show the page in a frame (an iframe) with a sandbox attribute, which refuses downloads unless it holds the word allow-downloads; keep that word and &quot;sandbox&quot; as they are.</extracomment>
        <translation>L’image n’a pas été enregistrée&#xa0;: le cadre dans lequel cette page est affichée n’autorise pas les téléchargements. La page du cours les autorise avec allow-downloads dans l’attribut sandbox du cadre.</translation>
    </message>
    <message>
        <source>If no file arrives, the frame this page is shown in does not allow downloads. The course page allows them with allow-downloads in the frame&apos;s sandbox attribute.</source>
        <extracomment>Where the page cannot read the frame&apos;s sandbox attribute, but knows the frame has one.</extracomment>
        <translation>Si aucun fichier n’arrive, c’est que le cadre dans lequel cette page est affichée n’autorise pas les téléchargements. La page du cours les autorise avec allow-downloads dans l’attribut sandbox du cadre.</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>The kind of lamp on the lamp button, under &quot;Lamp&quot;, 50 pixels wide: the straight lamp.</extracomment>
        <translation>droite</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>The same for two to nine point lamps.</extracomment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>RGB</source>
        <extracomment>The same for a red, a green and a blue lamp.</extracomment>
        <translation>RVB</translation>
    </message>
    <message>
        <source>round</source>
        <extracomment>The same for the round lamp.</extracomment>
        <translation>ronde</translation>
    </message>
    <message>
        <source>Lamp</source>
        <extracomment>The caption of the button that steps through the kinds of lamp (key K), over the kind&apos;s short name; 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The short caption of the button that returns every value and the view to the start (key R); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Réini­tialiser</translation>
    </message>
    <message>
        <source>Predict the shadow: mark its four edges on the screen line from left to right (outer left, inner left, inner right, outer right). Tap to place the next mark, drag a mark to move it, then tap the button to check. Marks placed: %1 of 4.</source>
        <extracomment>Predict mode&apos;s instructions on a touch screen, where there are no keys to press.</extracomment>
        <translation>Prévoir l’ombre et la pénombre&#xa0;: marquez leurs quatre bords sur la ligne de l’écran, de gauche à droite (bord extérieur gauche, bord intérieur gauche, bord intérieur droit, bord extérieur droit). Touchez pour placer le repère suivant, faites glisser un repère pour le déplacer, puis touchez le bouton pour vérifier. Repères placés&#xa0;: %1 sur 4.</translation>
    </message>
    <message>
        <source>All four edges are marked. Drag a mark to move it, or tap the button to check.</source>
        <translation>Les quatre bords sont marqués. Faites glisser un repère pour le déplacer, ou touchez le bouton pour vérifier.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The caption of the button that closes the help.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Saves the picture as PNG</source>
        <extracomment>In the help: what Ctrl+S does on the page.</extracomment>
        <translation>Enregistre l’image en PNG</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>In the help: the key that saves the picture as SVG, as the keyboard names it.</extracomment>
        <translation>Ctrl+Maj+S</translation>
    </message>
    <message>
        <source>Saves the picture as SVG</source>
        <extracomment>In the help: what Ctrl+Shift+S does on the page.</extracomment>
        <translation>Enregistre l’image en SVG</translation>
    </message>
    <message>
        <source>Point at the shadow, or tap it, to see how much of the lamp each point of the screen sees. Hold a mouse button, or press and hold a finger, to look back from the screen at the lamp. Help: ? or F1.</source>
        <extracomment>The first tooltip over the picture, and the first tap on it, add this hint.</extracomment>
        <translation>Pointez l’ombre, ou touchez-la, pour voir quelle part de la lampe chaque point de l’écran voit. Maintenez un bouton de la souris enfoncé, ou gardez un doigt appuyé, pour regarder la lampe depuis l’écran. Aide&#xa0;:&#xa0;? ou F1.</translation>
    </message>
    <message>
        <source>The lessons&apos; set-ups, from the penumbras that just meet to the antumbra, are in the Presets list under the drawing area, beside Reset.</source>
        <extracomment>In the help: where the page&apos;s presets are.</extracomment>
        <translation>Les montages des leçons, des pénombres qui se touchent juste à l’antombre, sont dans la liste Exemples sous la zone de dessin, à côté de Réinitialiser.</translation>
    </message>
    <message>
        <source>Tap the button for a new try.</source>
        <extracomment>After predict mode&apos;s result on a touch screen, where there are no keys to press.</extracomment>
        <translation>Touchez le bouton pour un nouvel essai.</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The short caption of the button that shows an eclipse of the Sun as a shadow (key E); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Éclipse</translation>
    </message>
    <message>
        <source>Earth to Moon: %1 km</source>
        <extracomment>The words in the eclipse view&apos;s left bar: the distance from the Earth&apos;s centre to the Moon&apos;s, e.g. &quot;Earth to Moon: 384,400 km&quot;.</extracomment>
        <translation>Terre–Lune&#xa0;: %1&#xa0;km</translation>
    </message>
    <message>
        <source>Earth to Sun: %1 km</source>
        <extracomment>The words in the eclipse view&apos;s right bar: the distance from the Earth&apos;s centre to the Sun&apos;s, e.g. &quot;Earth to Sun: 149,600,000 km&quot;.</extracomment>
        <translation>Terre–Soleil&#xa0;: %1&#xa0;km</translation>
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
        <translation>Ombre&#xa0;: la plaque cache toute la lampe</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the lamp</source>
        <translation>Pénombre&#xa0;: ce point voit %1&#xa0;% de la lampe</translation>
    </message>
    <message>
        <source>The point lamp is seen</source>
        <translation>Source ponctuelle visible</translation>
    </message>
    <message>
        <source>The point lamp is hidden</source>
        <translation>Source ponctuelle cachée</translation>
    </message>
    <message>
        <source>%1 % of the lamp seen</source>
        <translation>%1&#xa0;% de la lampe visible</translation>
    </message>
    <message numerus="yes">
        <source>Hard shadow: no penumbra; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Ombre nette, sans pénombre&#xa0;: ombre de %n pixel</numerusform>
            <numerusform>Ombre nette, sans pénombre&#xa0;: ombre de %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The penumbras are narrower than a pixel; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Les pénombres sont plus étroites qu’un pixel&#xa0;: ombre de %n pixel</numerusform>
            <numerusform>Les pénombres sont plus étroites qu’un pixel&#xa0;: ombre de %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Widths in pixels: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>En pixels&#xa0;: ombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra. Widths in pixels: penumbras %1 each; whole shadow %2</source>
        <translation>Les pénombres se touchent tout juste&#xa0;: pas d’ombre. En pixels&#xa0;: pénombres de %1 chacune&#xa0;; largeur totale de %2</translation>
    </message>
    <message>
        <source>The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Les pénombres se chevauchent dans une antombre&#xa0;: pas d’ombre. En pixels&#xa0;: antombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>Fully lit: the whole lamp is seen</source>
        <translation>Pleinement éclairé&#xa0;: toute la lampe est visible</translation>
    </message>
    <message>
        <source>Antumbra, where the penumbras overlap: this point sees both ends of the lamp, %1 % in all</source>
        <translation>Antombre, où les pénombres se chevauchent&#xa0;: ce point voit les deux extrémités de la lampe, %1&#xa0;% en tout</translation>
    </message>
    <message>
        <source>By the formula, in pixels: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Selon la formule, en pixels&#xa0;: antombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>By the formula, in pixels: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Selon la formule, en pixels&#xa0;: ombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>Drawn edges are cut back to whole pixels, so drawn widths may differ from the formula by a pixel or two.</source>
        <translation>Les bords dessinés sont tronqués au pixel entier, donc les largeurs dessinées peuvent différer de la formule d’un ou deux pixels.</translation>
    </message>
    <message numerus="yes">
        <source>Fully lit: this point sees all %n lamps</source>
        <translation>
            <numerusform>Pleinement éclairé&#xa0;: ce point voit %n lampe</numerusform>
            <numerusform>Pleinement éclairé&#xa0;: ce point voit les %n lampes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Penumbra: this point sees %1 of %n lamps</source>
        <translation>
            <numerusform>Pénombre&#xa0;: ce point voit %1 lampe sur %n</numerusform>
            <numerusform>Pénombre&#xa0;: ce point voit %1 des %n lampes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Umbra: the plate hides all %n lamps</source>
        <translation>
            <numerusform>Ombre&#xa0;: la plaque cache %n lampe</numerusform>
            <numerusform>Ombre&#xa0;: la plaque cache les %n lampes</numerusform>
        </translation>
    </message>
    <message>
        <source>Fully lit: the whole round lamp is seen</source>
        <translation>Pleinement éclairé&#xa0;: toute la lampe ronde est visible</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the round lamp</source>
        <translation>Pénombre&#xa0;: ce point voit %1&#xa0;% de la lampe ronde</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the whole round lamp</source>
        <translation>Ombre&#xa0;: la plaque cache toute la lampe ronde</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the red, green and blue lamps: black</source>
        <translation>Ombre&#xa0;: la plaque cache les lampes rouge, verte et bleue&#xa0;: noir</translation>
    </message>
    <message>
        <source>This point sees only the red lamp: red</source>
        <translation>Ce point ne voit que la lampe rouge&#xa0;: rouge</translation>
    </message>
    <message>
        <source>This point sees only the green lamp: green</source>
        <translation>Ce point ne voit que la lampe verte&#xa0;: vert</translation>
    </message>
    <message>
        <source>This point sees only the blue lamp: blue</source>
        <translation>Ce point ne voit que la lampe bleue&#xa0;: bleu</translation>
    </message>
    <message>
        <source>This point sees the red and green lamps: yellow</source>
        <translation>Ce point voit les lampes rouge et verte&#xa0;: jaune</translation>
    </message>
    <message>
        <source>This point sees the red and blue lamps: magenta</source>
        <translation>Ce point voit les lampes rouge et bleue&#xa0;: magenta</translation>
    </message>
    <message>
        <source>This point sees the green and blue lamps: cyan</source>
        <translation>Ce point voit les lampes verte et bleue&#xa0;: cyan</translation>
    </message>
    <message>
        <source>Fully lit: this point sees the red, green and blue lamps: white</source>
        <translation>Pleinement éclairé&#xa0;: ce point voit les lampes rouge, verte et bleue&#xa0;: blanc</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n lamps seen</source>
        <translation>
            <numerusform>Lampes visibles&#xa0;: %1 sur %n</numerusform>
            <numerusform>Lampes visibles&#xa0;: %1 sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % of the round lamp seen</source>
        <translation>%1&#xa0;% de la lampe ronde visible</translation>
    </message>
    <message>
        <source>No lamp seen: black</source>
        <translation>Aucune lampe visible&#xa0;: noir</translation>
    </message>
    <message>
        <source>Red seen: red</source>
        <translation>Rouge visible&#xa0;: rouge</translation>
    </message>
    <message>
        <source>Green seen: green</source>
        <translation>Verte visible&#xa0;: vert</translation>
    </message>
    <message>
        <source>Blue seen: blue</source>
        <translation>Bleue visible&#xa0;: bleu</translation>
    </message>
    <message>
        <source>Red and green seen: yellow</source>
        <translation>Rouge et verte visibles&#xa0;: jaune</translation>
    </message>
    <message>
        <source>Red and blue seen: magenta</source>
        <translation>Rouge et bleue visibles&#xa0;: magenta</translation>
    </message>
    <message>
        <source>Green and blue seen: cyan</source>
        <translation>Verte et bleue visibles&#xa0;: cyan</translation>
    </message>
    <message>
        <source>All three seen: white</source>
        <translation>Les trois visibles&#xa0;: blanc</translation>
    </message>
    <message>
        <source>Hard shadow: no penumbra; umbra %1 cm</source>
        <translation>Ombre nette, sans pénombre&#xa0;: ombre de %1&#xa0;cm</translation>
    </message>
    <message>
        <source>The penumbras are narrower than a pixel; umbra %1 cm</source>
        <translation>Les pénombres sont plus étroites qu’un pixel&#xa0;: ombre de %1&#xa0;cm</translation>
    </message>
    <message>
        <source>Widths in cm: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>En cm&#xa0;: ombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra. Widths in cm: penumbras %1 each; whole shadow %2</source>
        <translation>Les pénombres se touchent tout juste&#xa0;: pas d’ombre. En cm&#xa0;: pénombres de %1 chacune&#xa0;; largeur totale de %2</translation>
    </message>
    <message>
        <source>The penumbras overlap in an antumbra: no umbra. Widths in cm: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Les pénombres se chevauchent dans une antombre&#xa0;: pas d’ombre. En cm&#xa0;: antombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>By the formula, in cm: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Selon la formule, en cm&#xa0;: antombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>By the formula, in cm: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Selon la formule, en cm&#xa0;: ombre de %1&#xa0;; pénombres de %2 chacune&#xa0;; largeur totale de %3</translation>
    </message>
    <message>
        <source>Scale: the plate is %1 cm wide, 50 pixels</source>
        <translation>Échelle&#xa0;: la plaque mesure %1&#xa0;cm de large, 50 pixels</translation>
    </message>
    <message>
        <source>Total eclipse here: the Moon hides the whole Sun</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, where the umbra falls.</extracomment>
        <translation>Éclipse totale ici&#xa0;: la Lune cache tout le Soleil</translation>
    </message>
    <message>
        <source>Annular eclipse here: a ring of the Sun is seen, the Moon covers %1 % of it</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, where the antumbra falls.</extracomment>
        <translation>Éclipse annulaire ici&#xa0;: un anneau du Soleil reste visible, la Lune en couvre %1&#xa0;%</translation>
    </message>
    <message>
        <source>Partial eclipse here: the Moon covers %1 % of the Sun</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, in the penumbra.</extracomment>
        <translation>Éclipse partielle ici&#xa0;: la Lune couvre %1&#xa0;% du Soleil</translation>
    </message>
    <message>
        <source>No eclipse here: the whole Sun is seen</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, outside the Moon&apos;s shadow.</extracomment>
        <translation>Pas d’éclipse ici&#xa0;: tout le Soleil est visible</translation>
    </message>
    <message>
        <source>Mark %1 is %2 cm left of the axis.</source>
        <translation>Le repère %1 est à %2&#xa0;cm à gauche de l’axe.</translation>
    </message>
    <message>
        <source>Mark %1 is %2 cm right of the axis.</source>
        <translation>Le repère %1 est à %2&#xa0;cm à droite de l’axe.</translation>
    </message>
    <message>
        <source>Mark %1 is on the axis.</source>
        <translation>Le repère %1 est sur l’axe.</translation>
    </message>
    <message>
        <source>The whole Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth, in the umbra.</extracomment>
        <translation>Tout le Soleil couvert</translation>
    </message>
    <message>
        <source>None of the Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth, outside the Moon&apos;s shadow.</extracomment>
        <translation>Soleil non couvert</translation>
    </message>
    <message>
        <source>%1 % of the Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth: the part the Moon covers.</extracomment>
        <translation>%1&#xa0;% du Soleil couvert</translation>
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
        <translation>juste</translation>
    </message>
    <message>
        <source>%1 px too far left</source>
        <translation>%1&#xa0;px trop à gauche</translation>
    </message>
    <message>
        <source>%1 px too far right</source>
        <translation>%1&#xa0;px trop à droite</translation>
    </message>
    <message>
        <source>%1 cm too far left</source>
        <translation>%1&#xa0;cm trop à gauche</translation>
    </message>
    <message>
        <source>%1 cm too far right</source>
        <translation>%1&#xa0;cm trop à droite</translation>
    </message>
    <message>
        <source>%1 of 4 marks right on, within %2. Outer left: %3; inner left: %4; inner right: %5; outer right: %6.</source>
        <extracomment>Predict mode&apos;s result: %1 is how many marks were right on, %2 the tolerance (&quot;3 px&quot;, &quot;0.30 cm&quot;), each %3 to %6 one of &quot;right on&quot;, &quot;12 px too far left&quot;, &quot;12 px too far right&quot; and the same in cm. What to do next follows, in a text of its own.</extracomment>
        <translation>Repères justes&#xa0;: %1 sur 4, à %2 près. Bord extérieur gauche&#xa0;: %3&#xa0;; bord intérieur gauche&#xa0;: %4&#xa0;; bord intérieur droit&#xa0;: %5&#xa0;; bord extérieur droit&#xa0;: %6.</translation>
    </message>
    <message>
        <source>No umbra: the penumbras overlap, and the middle marks are the edges of the overlap. %1 of 4 marks right on, within %2. Outer left: %3; overlap left: %4; overlap right: %5; outer right: %6.</source>
        <translation>Pas d’ombre&#xa0;: les pénombres se chevauchent, et les repères du milieu sont les bords du chevauchement. Repères justes&#xa0;: %1 sur 4, à %2 près. Bord extérieur gauche&#xa0;: %3&#xa0;; bord gauche du chevauchement&#xa0;: %4&#xa0;; bord droit du chevauchement&#xa0;: %5&#xa0;; bord extérieur droit&#xa0;: %6.</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Shadow widths in pixels (%1, %2)</source>
        <extracomment>The sweep plot&apos;s title; %1 and %2 are the inputs that stay fixed, e.g. &quot;Lamp to plate: 150 px&quot;.</extracomment>
        <translation>Largeurs de l’ombre en pixels (%1, %2)</translation>
    </message>
    <message>
        <source>Distance from the plate to the screen in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the plate-to-screen distance is swept.</extracomment>
        <translation>Distance de la plaque à l’écran en pixels</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the lamp-to-plate distance is swept.</extracomment>
        <translation>Distance de la lampe à la plaque en pixels</translation>
    </message>
    <message>
        <source>Half-width of the lamp in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the lamp&apos;s half-width is swept.</extracomment>
        <translation>Demi-largeur de la lampe en pixels</translation>
    </message>
    <message>
        <source>whole shadow</source>
        <extracomment>The sweep plot&apos;s legend: the whole shadow&apos;s width.</extracomment>
        <translation>largeur totale</translation>
    </message>
    <message>
        <source>penumbra (each)</source>
        <extracomment>The sweep plot&apos;s legend: the width of one penumbra.</extracomment>
        <translation>pénombre (chacune)</translation>
    </message>
    <message>
        <source>umbra</source>
        <extracomment>The sweep plot&apos;s legend: the umbra&apos;s width.</extracomment>
        <translation>ombre</translation>
    </message>
</context>
<context>
    <name>dimmerlin::BarCaption</name>
    <message>
        <source>Plate to screen</source>
        <extracomment>The name beside the bar of the distance from the plate to the screen; short, since a phone shows it along the bar.</extracomment>
        <translation>Plaque à écran</translation>
    </message>
    <message>
        <source>Lamp to plate</source>
        <extracomment>The name beside the bar of the distance from the lamp to the plate; short.</extracomment>
        <translation>Lampe à plaque</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <extracomment>The name beside the bar of the lamp&apos;s half-width; short.</extracomment>
        <translation>Demi-largeur de la lampe</translation>
    </message>
    <message>
        <source>%1: %2 px</source>
        <extracomment>A bar&apos;s name (%1) and its value (%2) in pixels, written px, e.g. &quot;Plate to screen: 150 px&quot;.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;px</translation>
    </message>
    <message>
        <source>%1: %2 cm</source>
        <extracomment>A bar&apos;s name (%1) and its value (%2) in centimetres at the plate&apos;s real width, e.g. &quot;Plate to screen: 15.00 cm&quot;.</extracomment>
        <translation>%1&#xa0;: %2&#xa0;cm</translation>
    </message>
</context>
<context>
    <name>dimmerlin::FailureReporter</name>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Not enough memory for a bitmap of %L1 by %L2 pixels</source>
        <translation>Mémoire insuffisante pour une image de %L1&#xa0;×&#xa0;%L2 pixels</translation>
    </message>
</context>
<context>
    <name>dimmerlin::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Moves between the three bars and the drawing area</source>
        <translation>Passe d’une des trois barres à l’autre et à la zone de dessin</translation>
    </message>
    <message>
        <source>Arrow keys, Page Up, Page Down, Home, End</source>
        <extracomment>The keys that move a bar; as the keyboard names them.</extracomment>
        <translation>Flèches, Page préc., Page suiv., Début, Fin</translation>
    </message>
    <message>
        <source>Move the bar that has the focus: the left bar sets the distance from the plate to the screen, the right bar the distance from the lamp to the plate, the bottom bar the lamp&apos;s half-width</source>
        <translation>Déplacent la barre qui a le focus&#xa0;: la barre de gauche règle la distance de la plaque à l’écran, celle de droite la distance de la lampe à la plaque, celle du bas la demi-largeur de la lampe</translation>
    </message>
    <message>
        <source>Shows the whole apparatus, or the designed view again</source>
        <translation>Montre tout le dispositif, ou de nouveau la vue d’origine</translation>
    </message>
    <message>
        <source>Names the parts on the picture</source>
        <translation>Nomme les parties sur l’image</translation>
    </message>
    <message>
        <source>Shows the brightness along the screen as a graph</source>
        <translation>Montre la luminosité le long de l’écran en courbe</translation>
    </message>
    <message>
        <source>Hides the shadow for a prediction of its edges: Space places the next mark, 1 to 4 pick a mark, the left and right arrow keys move it, Enter checks</source>
        <translation>Cache l’ombre pour prévoir ses bords&#xa0;: Espace place le repère suivant, 1 à 4 choisissent un repère, les flèches gauche et droite le déplacent, Entrée vérifie</translation>
    </message>
    <message>
        <source>The next kind of lamp: straight, point lamps, red, green and blue, round</source>
        <translation>Le type de lampe suivant&#xa0;: droite, lampes ponctuelles, rouge, verte et bleue, ronde</translation>
    </message>
    <message>
        <source>Returns every value and the view to the start</source>
        <translation>Remet toutes les valeurs et la vue à leur début</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>On the drawing area: looks back at the lamp from a point of the screen; the left and right arrow keys move the point</source>
        <translation>Sur la zone de dessin&#xa0;: regarde la lampe depuis un point de l’écran&#xa0;; les flèches gauche et droite déplacent le point</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key.</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Ends the look back, and closes this help</source>
        <translation>Termine le regard vers la lampe, et ferme cette aide</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <extracomment>The key that copies, as the keyboard names it.</extracomment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copies the picture</source>
        <translation>Copie l’image</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saves the picture as PNG or SVG</source>
        <translation>Enregistre l’image en PNG ou en SVG</translation>
    </message>
    <message>
        <source>? or F1</source>
        <translation>? ou F1</translation>
    </message>
    <message>
        <source>Opens this help</source>
        <translation>Ouvre cette aide</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Black: the umbra, where the plate hides the whole lamp.</source>
        <translation>Noir&#xa0;: l’ombre, où la plaque cache toute la lampe.</translation>
    </message>
    <message>
        <source>Grey: the penumbra, where a point of the screen sees part of the lamp; the lighter the grey, the more of the lamp it sees.</source>
        <translation>Gris&#xa0;: la pénombre, où un point de l’écran voit une partie de la lampe&#xa0;; plus le gris est clair, plus il voit de la lampe.</translation>
    </message>
    <message>
        <source>Red lines: the four limiting rays, from the ends of the lamp past the edges of the plate; they bound the umbra and the penumbras.</source>
        <translation>Lignes rouges&#xa0;: les quatre rayons limites, des extrémités de la lampe le long des bords de la plaque&#xa0;; ils bornent l’ombre et les pénombres.</translation>
    </message>
    <message>
        <source>Blue: the plate. White: the lamp.</source>
        <translation>Bleu&#xa0;: la plaque. Blanc&#xa0;: la lampe.</translation>
    </message>
    <message>
        <source>With the red, green and blue lamps, a point that sees only some of them takes their colours mixed: red and green give yellow, red and blue magenta, green and blue cyan, all three white.</source>
        <translation>Avec les lampes rouge, verte et bleue, un point qui n’en voit que certaines prend leurs couleurs mêlées&#xa0;: rouge et vert donnent du jaune, rouge et bleu du magenta, vert et bleu du cyan, les trois du blanc.</translation>
    </message>
    <message>
        <source>Pointing and looking back</source>
        <translation>Pointer et regarder la lampe</translation>
    </message>
    <message>
        <source>Point at the shadow with the mouse: a tooltip says how much of the lamp that point of the screen sees.</source>
        <translation>Pointez l’ombre avec la souris&#xa0;: une infobulle dit quelle part de la lampe ce point de l’écran voit.</translation>
    </message>
    <message>
        <source>Hold the left mouse button, or on a touch screen keep a finger pressed for a moment, to look back from the screen at the lamp: a small picture shows the lamp as that point sees it, and follows as you move along the screen.</source>
        <translation>Maintenez le bouton gauche de la souris enfoncé, ou sur un écran tactile gardez un doigt appuyé un instant, pour regarder la lampe depuis l’écran&#xa0;: une petite image montre la lampe telle que ce point la voit, et suit quand vous vous déplacez le long de l’écran.</translation>
    </message>
    <message>
        <source>Drag the bars, or click their arrows, to change the distances and the lamp&apos;s size.</source>
        <translation>Faites glisser les barres, ou cliquez sur leurs flèches, pour changer les distances et la taille de la lampe.</translation>
    </message>
    <message>
        <source>The lessons&apos; set-ups, from the penumbras that just meet to the antumbra, are in the Presets submenu of the drawing area&apos;s context menu (right button).</source>
        <translation>Les montages des leçons, des pénombres qui se touchent juste à l’antombre, sont dans le sous-menu Exemples du menu contextuel de la zone de dessin (bouton droit).</translation>
    </message>
    <message>
        <source>Switches the classroom layout: the view&apos;s commands on a toolbar, and the bars&apos; names and values on screen</source>
        <translation>Active ou désactive la disposition en classe&#xa0;: les commandes de la vue dans une barre d’outils, et les noms et valeurs des barres à l’écran</translation>
    </message>
    <message>
        <source>Shows an eclipse: the Sun, the Moon and the Earth, with the Earth-Moon and Earth-Sun distances on the left and right bars; again, the lamp, the plate and the screen as they were</source>
        <translation>Montre une éclipse&#xa0;: le Soleil, la Lune et la Terre, avec les distances Terre-Lune et Terre-Soleil sur les barres de gauche et de droite&#xa0;; à nouveau, la lampe, la plaque et l’écran comme avant</translation>
    </message>
</context>
<context>
    <name>dimmerlin::LampInset</name>
    <message>
        <source>The lamp seen from the screen</source>
        <translation>La lampe vue depuis l’écran</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plaque</translation>
    </message>
</context>
<context>
    <name>dimmerlin::OutputFailureText</name>
    <message>
        <source>no program is reading it</source>
        <translation>aucun programme ne le lit</translation>
    </message>
    <message>
        <source>%1 (making the new file in %2 that replaces it)</source>
        <extracomment>%1 is the system&apos;s reason, %2 a folder. A file is replaced by a new one, written in the same folder first.</extracomment>
        <translation>%1 (en créant dans %2 le nouveau fichier qui le remplace)</translation>
    </message>
</context>
<context>
    <name>dimmerlin::PictureSaver</name>
    <message>
        <source>the drawing area is empty, so there is no picture</source>
        <translation>la zone de dessin est vide, il n’y a donc pas d’image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG vector picture (*.svg)</source>
        <translation>Image vectorielle SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2</source>
        <translation>Impossible d’enregistrer l’image sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is write-protected, so it cannot be replaced.
Choose another name.</source>
        <translation>%1 est protégé en écriture et ne peut pas être remplacé.
Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is write-protected.
Do you want to replace it anyway?</source>
        <translation>%1 est protégé en écriture.
Voulez-vous quand même le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>dimmerlin::ShadowExplainer</name>
    <message>
        <source>Shadow diagram</source>
        <extracomment>What a screen reader calls the drawing area. The glossary of this language&apos;s physics terms is kept in this message&apos;s translator comment.</extracomment>
        <translatorcomment>Glossaire (termes des manuels scolaires) : umbra = ombre (jamais « ombre portée », que certains manuels emploient pour l’ombre entière) ; whole shadow = largeur totale (ombre et pénombres) ; penumbra = pénombre ; the shadow, whole, as predict mode names it = l’ombre et la pénombre (« ombre » seule est l’ombre propre) ; outer edge, inner edge = bord extérieur, bord intérieur ; screen = écran ; plate = plaque (opaque) ; lamp = lampe, source étendue ; point lamp = source ponctuelle ; limiting rays = rayons limites ; half-width = demi-largeur ; distance = distance ; bitmap = image&#xa0;; éclipse&#xa0;: antumbra = antombre (le cône au-delà du sommet de l’ombre)&#xa0;; annular eclipse = éclipse annulaire&#xa0;; total eclipse = éclipse totale&#xa0;; apparent diameter = diamètre apparent&#xa0;; umbra, penumbra of the Moon = ombre, pénombre de la Lune. Typographie : espace insécable avant « : », « ; », « ? », « ! » et « % », et autour de « × ». Autres lampes&#xa0;: point lamps = sources ponctuelles&#xa0;; round lamp = lampe ronde&#xa0;; red, green and blue lamps = lampes rouge, verte et bleue&#xa0;; couleurs mêlées&#xa0;: jaune, cyan, magenta, blanc, noir (toujours en toutes lettres).</translatorcomment>
        <translation>Schéma de l’ombre</translation>
    </message>
    <message>
        <source>Point at the shadow to see how much of the lamp each point of the screen sees. Hold the left button to look back from the screen at the lamp.</source>
        <translation>Pointez l’ombre pour voir quelle part de la lampe chaque point de l’écran voit. Maintenez le bouton gauche enfoncé pour regarder la lampe depuis l’écran.</translation>
    </message>
    <message>
        <source>The shadow is hidden. The lamp, the plate and the screen line are shown; mark where the shadow&apos;s four edges fall on the screen line.</source>
        <translation>L’ombre et la pénombre sont cachées. La lampe, la plaque et la ligne de l’écran sont affichées&#xa0;; marquez où leurs quatre bords tombent sur la ligne de l’écran.</translation>
    </message>
    <message>
        <source>Press C, or choose it in the right-click menu, for the classroom layout: buttons for the views and the bars&apos; values on screen.</source>
        <translation>Appuyez sur C, ou choisissez-la dans le menu du clic droit, pour la disposition en classe&#xa0;: des boutons pour les vues et les valeurs des barres à l’écran.</translation>
    </message>
</context>
<context>
    <name>dimmerlin::ShadowPredictor</name>
    <message>
        <source>Prediction</source>
        <translation>Prévision</translation>
    </message>
    <message>
        <source>All four edges are marked. Move a mark by dragging it or with the arrow keys, or press Enter to check.</source>
        <translation>Les quatre bords sont marqués. Déplacez un repère en le faisant glisser ou avec les flèches, ou appuyez sur Entrée pour vérifier.</translation>
    </message>
    <message>
        <source>Predict the shadow: mark its four edges on the screen line from left to right (outer left, inner left, inner right, outer right). Click or press Space to place the next mark, drag it or use 1 to 4 and the arrow keys to move it, Enter to check. Marks placed: %1 of 4.</source>
        <translation>Prévoir l’ombre et la pénombre&#xa0;: marquez leurs quatre bords sur la ligne de l’écran, de gauche à droite (bord extérieur gauche, bord intérieur gauche, bord intérieur droit, bord extérieur droit). Un clic ou Espace place le repère suivant&#xa0;; faites-le glisser, ou choisissez-le avec 1 à 4 et déplacez-le avec les flèches&#xa0;; Entrée vérifie. Repères placés&#xa0;: %1 sur 4.</translation>
    </message>
    <message>
        <source>Mark %1 is at column %2.</source>
        <translation>Le repère %1 est à la colonne %2.</translation>
    </message>
    <message>
        <source>Until the check, the whole apparatus (F), the graph (G) and Reset (R) are held back.</source>
        <translation>Jusqu’à la vérification, tout le dispositif (F), le graphique (G) et Réinitialiser (R) sont bloqués.</translation>
    </message>
    <message>
        <source>Press Enter for a new try.</source>
        <translation>Entrée pour un nouvel essai.</translation>
    </message>
</context>
<context>
    <name>dimmerlin::TFormMain</name>
    <message>
        <source>Not enough memory to copy a picture of %L1 by %L2 pixels</source>
        <translation>Mémoire insuffisante pour copier une image de %L1&#xa0;×&#xa0;%L2 pixels</translation>
    </message>
    <message>
        <source>Show the whole apparatus</source>
        <translation>Montrer tout le dispositif</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save the picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Name the parts</source>
        <translation>Nommer les parties</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plaque</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Umbra</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Penumbra</source>
        <translation>Pénombre</translation>
    </message>
    <message>
        <source>Show the brightness along the screen</source>
        <translation>Montrer la luminosité le long de l’écran</translation>
    </message>
    <message>
        <source>Part of the lamp seen; widths in pixels</source>
        <translation>Part visible de la lampe&#xa0;; largeurs en pixels</translation>
    </message>
    <message>
        <source>penumbra</source>
        <comment>the graph&apos;s name of a penumbra&apos;s width</comment>
        <translation>pénombre</translation>
    </message>
    <message>
        <source>umbra</source>
        <comment>the graph&apos;s name of the umbra&apos;s width</comment>
        <translation>ombre</translation>
    </message>
    <message>
        <source>antumbra</source>
        <comment>the graph&apos;s name of the penumbras&apos; overlap</comment>
        <translation>antombre</translation>
    </message>
    <message>
        <source>Predict the shadow&apos;s edges</source>
        <translation>Prévoir les bords de l’ombre et de la pénombre</translation>
    </message>
    <message>
        <source>Check the prediction</source>
        <translation>Vérifier la prévision</translation>
    </message>
    <message>
        <source>Again: a new prediction</source>
        <translation>Recommencer&#xa0;: une nouvelle prévision</translation>
    </message>
    <message>
        <source>Next kind of lamp</source>
        <translation>Type de lampe suivant</translation>
    </message>
    <message>
        <source>Straight lamp</source>
        <translation>Lampe droite</translation>
    </message>
    <message numerus="yes">
        <source>%n point lamps</source>
        <translation>
            <numerusform>%n source ponctuelle</numerusform>
            <numerusform>%n sources ponctuelles</numerusform>
        </translation>
    </message>
    <message>
        <source>Red, green and blue lamps</source>
        <translation>Lampes rouge, verte et bleue</translation>
    </message>
    <message>
        <source>Round lamp</source>
        <translation>Lampe ronde</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>umbra</source>
        <comment>the eclipse picture&apos;s name of the Moon&apos;s umbra</comment>
        <translation>ombre</translation>
    </message>
    <message>
        <source>antumbra</source>
        <comment>the eclipse picture&apos;s name of the cone beyond the umbra&apos;s apex, which gives an annular eclipse</comment>
        <translation>antombre</translation>
    </message>
    <message>
        <source>penumbra</source>
        <comment>the eclipse picture&apos;s name of the Moon&apos;s penumbra</comment>
        <translation>pénombre</translation>
    </message>
    <message>
        <source>Not to scale; the numbers are true</source>
        <translation>Pas à l’échelle&#xa0;; les nombres sont exacts</translation>
    </message>
    <message>
        <source>Total eclipse: umbra %1 km wide on the Earth</source>
        <translation>Éclipse totale&#xa0;: ombre de %1&#xa0;km de large sur la Terre</translation>
    </message>
    <message>
        <source>Annular eclipse: antumbra %1 km wide on the Earth</source>
        <translation>Éclipse annulaire&#xa0;: antombre de %1&#xa0;km de large sur la Terre</translation>
    </message>
    <message>
        <source>Umbra %1 km long; penumbra %2 km wide on the Earth</source>
        <translation>Ombre longue de %1&#xa0;km&#xa0;; pénombre de %2&#xa0;km de large sur la Terre</translation>
    </message>
    <message>
        <source>Seen from the Earth: the Sun %1&apos;, the Moon %2&apos; wide</source>
        <extracomment>The apparent diameters in minutes of arc; the apostrophe is the minute sign.</extracomment>
        <translation>Diamètre apparent vu de la Terre&#xa0;: Soleil %1&apos;, Lune %2&apos;</translation>
    </message>
    <message>
        <source>From the Earth&apos;s centre: the Moon %1 km, the Sun %2 km</source>
        <translation>Depuis le centre de la Terre&#xa0;: Lune %1&#xa0;km, Soleil %2&#xa0;km</translation>
    </message>
    <message>
        <source>From the shadow&apos;s middle</source>
        <comment>the caption of the Sun as the middle of the Moon&apos;s shadow on the Earth sees it</comment>
        <translation>Depuis le centre de l’ombre</translation>
    </message>
    <message>
        <source>Halfway out in the penumbra</source>
        <comment>the caption of the Sun as a point of the Earth halfway between the shadow&apos;s middle and the penumbra&apos;s edge sees it</comment>
        <translation>À mi-chemin dans la pénombre</translation>
    </message>
    <message>
        <source>Presets</source>
        <extracomment>The submenu of the lessons&apos; set-ups; on the page the caption of their list, 48 pixels wide on one line.</extracomment>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Part of the lamp seen; widths in cm</source>
        <translation>Part visible de la lampe&#xa0;; largeurs en cm</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>The unit of the ruler along the screen line, after its last number.</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Classroom layout: buttons and values on screen</source>
        <translation>Disposition en classe&#xa0;: boutons et valeurs à l’écran</translation>
    </message>
    <message>
        <source>Classroom</source>
        <extracomment>The classroom toolbar&apos;s short caption of the classroom layout&apos;s own switch (key C).</extracomment>
        <translation>En classe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show an eclipse: Sun, Moon and Earth</source>
        <translation>Montrer une éclipse&#xa0;: Soleil, Lune et Terre</translation>
    </message>
</context>
<context>
    <name>dimmerlin::TScrollBar</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A bar&apos;s tooltip: what the bar sets, then its current position.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Plate to screen distance</source>
        <translation>Distance entre la plaque et l’écran</translation>
    </message>
    <message>
        <source>Distance from the plate to the screen, %1 to %2</source>
        <translation>Distance de la plaque à l’écran, de %1 à %2</translation>
    </message>
    <message>
        <source>Lamp to plate distance</source>
        <translation>Distance entre la lampe et la plaque</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate, %1 to %2</source>
        <translation>Distance de la lampe à la plaque, de %1 à %2</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <translation>Demi-largeur de la lampe</translation>
    </message>
    <message>
        <source>Half-width of the lamp, %1 to %2; %1 is a point lamp</source>
        <translation>Demi-largeur de la lampe, de %1 à %2&#xa0;; %1 donne une source ponctuelle</translation>
    </message>
    <message>
        <source>Earth to Moon distance</source>
        <translation>Distance entre la Terre et la Lune</translation>
    </message>
    <message>
        <source>Earth to Sun distance</source>
        <translation>Distance entre la Terre et le Soleil</translation>
    </message>
    <message>
        <source>Distance from the Earth&apos;s centre to the Moon&apos;s, %1 to %2 km</source>
        <translation>Distance du centre de la Terre à celui de la Lune, de %1 à %2&#xa0;km</translation>
    </message>
    <message>
        <source>Distance from the Earth&apos;s centre to the Sun&apos;s, %1 to %2 km</source>
        <translation>Distance du centre de la Terre à celui du Soleil, de %1 à %2&#xa0;km</translation>
    </message>
</context>
<context>
    <name>dimmerlin::UnitsSetting</name>
    <message>
        <source>Measure in centimetres…</source>
        <translation>Mesurer en centimètres…</translation>
    </message>
    <message>
        <source>Measure in centimetres</source>
        <translation>Mesurer en centimètres</translation>
    </message>
    <message>
        <source>The plate&apos;s real width in centimetres; every measure is then given at that scale. 0 measures in pixels.</source>
        <translation>La largeur réelle de la plaque en centimètres&#xa0;; chaque mesure est alors donnée à cette échelle. 0 mesure en pixels.</translation>
    </message>
</context>
</TS>
