<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Page</name>
    <message numerus="yes">
        <source>%n pixel(s)</source>
        <extracomment>A bar&apos;s value as a screen reader says it, e.g. &quot;150 pixels&quot;.</extracomment>
        <translation>
            <numerusform>%n píxel</numerusform>
            <numerusform>%n píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>Press Enter to look back at the lamp from a point of the screen; the left and right arrow keys move the point, Escape ends.</source>
        <extracomment>How to look back at the lamp from the keyboard, said when the drawing area has the focus.</extracomment>
        <translation>Pulse Intro para mirar la lámpara desde un punto de la pantalla; las flechas izquierda y derecha mueven el punto, Esc termina.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin: it does not support WebAssembly.</source>
        <translation>Este navegador no puede ejecutar Dimmerlin: no admite WebAssembly.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin&apos;s renderer. Please open the page in a current browser.</source>
        <translation>Este navegador no puede ejecutar el motor de dibujo de Dimmerlin. Abra la página en un navegador actual.</translation>
    </message>
    <message>
        <source>Save the picture as PNG (Ctrl+S)</source>
        <translation>Guardar la imagen como PNG (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save the picture as SVG vector picture (Ctrl+Shift+S)</source>
        <translation>Guardar la imagen como imagen vectorial SVG (Ctrl+Mayús+S)</translation>
    </message>
    <message>
        <source>The picture was not copied: the browser does not let this page use the clipboard here.</source>
        <translation>La imagen no se ha copiado: el navegador no permite que esta página use el portapapeles aquí.</translation>
    </message>
    <message>
        <source>Dimmerlin cannot draw here: the Content-Security-Policy of this page&apos;s web server forbids WebAssembly (%1 without &apos;wasm-unsafe-eval&apos;).</source>
        <extracomment>%1 is the rule of the web server&apos;s security policy that forbids it, e.g. script-src.</extracomment>
        <translation>Dimmerlin no puede dibujar aquí: la Content-Security-Policy del servidor web de esta página prohíbe WebAssembly (%1 sin &apos;wasm-unsafe-eval&apos;).</translation>
    </message>
    <message>
        <source>Dimmerlin could not start: it needs JavaScript, and a web server whose Content-Security-Policy allows the page&apos;s own inline scripts.</source>
        <extracomment>Shown when the page&apos;s scripts never run: JavaScript is off, or the web server&apos;s security policy forbids scripts written into the page.</extracomment>
        <translation>Dimmerlin no ha podido iniciarse: necesita JavaScript y un servidor web cuya Content-Security-Policy permita los scripts incluidos en la página.</translation>
    </message>
    <message>
        <source>Fit</source>
        <extracomment>The short caption of the button that shows the whole apparatus (key F); 50 pixels wide.</extracomment>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Labels</source>
        <extracomment>The short caption of the button that names the parts (key L); 50 pixels wide.</extracomment>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>The short caption of the button that shows the brightness along the screen as a graph (key G); 50 pixels wide.</extracomment>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Predict</source>
        <extracomment>The short caption of the button that starts predicting the shadow&apos;s edges (key P); 50 pixels wide; a longer one breaks onto a second line at a soft hyphen (U+00AD).</extracomment>
        <translation>Predecir</translation>
    </message>
    <message>
        <source>The picture was not saved: the frame this page is shown in does not allow downloads. The course page allows them with allow-downloads in the frame&apos;s sandbox attribute.</source>
        <extracomment>A course page can show the page in a frame (an iframe) with a sandbox attribute, which refuses downloads unless it holds the word allow-downloads; keep that word and &quot;sandbox&quot; as they are.</extracomment>
        <translation>La imagen no se ha guardado: el marco en el que se muestra esta página no permite descargas. La página del curso las permite con allow-downloads en el atributo sandbox del marco.</translation>
    </message>
    <message>
        <source>If no file arrives, the frame this page is shown in does not allow downloads. The course page allows them with allow-downloads in the frame&apos;s sandbox attribute.</source>
        <extracomment>Where the page cannot read the frame&apos;s sandbox attribute, but knows the frame has one.</extracomment>
        <translation>Si no llega ningún archivo, es que el marco en el que se muestra esta página no permite descargas. La página del curso las permite con allow-downloads en el atributo sandbox del marco.</translation>
    </message>
    <message>
        <source>straight</source>
        <extracomment>The kind of lamp on the lamp button, under &quot;Lamp&quot;, 50 pixels wide: the straight lamp.</extracomment>
        <translation>recta</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>The same for two to nine point lamps.</extracomment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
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
        <translation>redonda</translation>
    </message>
    <message>
        <source>Lamp</source>
        <extracomment>The caption of the button that steps through the kinds of lamp (key K), over the kind&apos;s short name; 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Lám­para</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>The short caption of the button that returns every value and the view to the start (key R); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Resta­blecer</translation>
    </message>
    <message>
        <source>Predict the shadow: mark its four edges on the screen line from left to right (outer left, inner left, inner right, outer right). Tap to place the next mark, drag a mark to move it, then tap the button to check. Marks placed: %1 of 4.</source>
        <extracomment>Predict mode&apos;s instructions on a touch screen, where there are no keys to press.</extracomment>
        <translation>Prediga la sombra: marque sus cuatro bordes en la línea de la pantalla de izquierda a derecha (borde exterior izquierdo, borde interior izquierdo, borde interior derecho, borde exterior derecho). Toque para colocar la marca siguiente, arrastre una marca para moverla y luego toque el botón para comprobar. Marcas colocadas: %1 de 4.</translation>
    </message>
    <message>
        <source>All four edges are marked. Drag a mark to move it, or tap the button to check.</source>
        <translation>Los cuatro bordes están marcados. Arrastre una marca para moverla, o toque el botón para comprobar.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The caption of the button that closes the help.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Saves the picture as PNG</source>
        <extracomment>In the help: what Ctrl+S does on the page.</extracomment>
        <translation>Guarda la imagen como PNG</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>In the help: the key that saves the picture as SVG, as the keyboard names it.</extracomment>
        <translation>Ctrl+Mayús+S</translation>
    </message>
    <message>
        <source>Saves the picture as SVG</source>
        <extracomment>In the help: what Ctrl+Shift+S does on the page.</extracomment>
        <translation>Guarda la imagen como SVG</translation>
    </message>
    <message>
        <source>Point at the shadow, or tap it, to see how much of the lamp each point of the screen sees. Hold a mouse button, or press and hold a finger, to look back from the screen at the lamp. Help: ? or F1.</source>
        <extracomment>The first tooltip over the picture, and the first tap on it, add this hint.</extracomment>
        <translation>Señale la sombra, o tóquela, para ver qué parte de la lámpara ve cada punto de la pantalla. Mantenga pulsado un botón del ratón, o mantenga un dedo sobre ella, para mirar la lámpara desde la pantalla. Ayuda: ? o F1.</translation>
    </message>
    <message>
        <source>The lessons&apos; set-ups, from the penumbras that just meet to the antumbra, are in the Presets list under the drawing area, beside Reset.</source>
        <extracomment>In the help: where the page&apos;s presets are.</extracomment>
        <translation>Los montajes de las lecciones, desde las penumbras que apenas se tocan hasta la antumbra, están en la lista Ejemplos bajo el área de dibujo, junto a Restablecer.</translation>
    </message>
    <message>
        <source>Tap the button for a new try.</source>
        <extracomment>After predict mode&apos;s result on a touch screen, where there are no keys to press.</extracomment>
        <translation>Toque el botón para un nuevo intento.</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The short caption of the button that shows an eclipse of the Sun as a shadow (key E); 48 pixels wide, so a longer word breaks at a soft hyphen (U+00AD).</extracomment>
        <translation>Eclipse</translation>
    </message>
    <message>
        <source>Earth to Moon: %1 km</source>
        <extracomment>The words in the eclipse view&apos;s left bar: the distance from the Earth&apos;s centre to the Moon&apos;s, e.g. &quot;Earth to Moon: 384,400 km&quot;.</extracomment>
        <translation>Tierra–Luna: %1&#xa0;km</translation>
    </message>
    <message>
        <source>Earth to Sun: %1 km</source>
        <extracomment>The words in the eclipse view&apos;s right bar: the distance from the Earth&apos;s centre to the Sun&apos;s, e.g. &quot;Earth to Sun: 149,600,000 km&quot;.</extracomment>
        <translation>Tierra–Sol: %1&#xa0;km</translation>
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
        <translation>Zona de sombra: la placa oculta toda la lámpara</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the lamp</source>
        <translation>Penumbra: este punto ve el %1&#xa0;% de la lámpara</translation>
    </message>
    <message>
        <source>The point lamp is seen</source>
        <translation>Fuente puntual visible</translation>
    </message>
    <message>
        <source>The point lamp is hidden</source>
        <translation>Fuente puntual oculta</translation>
    </message>
    <message>
        <source>%1 % of the lamp seen</source>
        <translation>%1&#xa0;% de la lámpara visible</translation>
    </message>
    <message numerus="yes">
        <source>Hard shadow: no penumbra; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Sombra nítida, sin penumbra: zona de sombra de %n píxel</numerusform>
            <numerusform>Sombra nítida, sin penumbra: zona de sombra de %n píxeles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The penumbras are narrower than a pixel; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Las penumbras son más estrechas que un píxel: zona de sombra de %n píxel</numerusform>
            <numerusform>Las penumbras son más estrechas que un píxel: zona de sombra de %n píxeles</numerusform>
        </translation>
    </message>
    <message>
        <source>Widths in pixels: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>En píxeles: zona de sombra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra. Widths in pixels: penumbras %1 each; whole shadow %2</source>
        <translation>Las penumbras apenas se tocan: sin zona de sombra. En píxeles: penumbras de %1 cada una; ancho total de %2</translation>
    </message>
    <message>
        <source>The penumbras overlap in an antumbra: no umbra. Widths in pixels: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Las penumbras se superponen en una antumbra: sin zona de sombra. En píxeles: antumbra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>Fully lit: the whole lamp is seen</source>
        <translation>Totalmente iluminado: se ve toda la lámpara</translation>
    </message>
    <message>
        <source>Antumbra, where the penumbras overlap: this point sees both ends of the lamp, %1 % in all</source>
        <translation>Antumbra, donde las penumbras se superponen: este punto ve los dos extremos de la lámpara, el %1&#xa0;% en total</translation>
    </message>
    <message>
        <source>By the formula, in pixels: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Según la fórmula, en píxeles: antumbra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>By the formula, in pixels: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Según la fórmula, en píxeles: zona de sombra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>Drawn edges are cut back to whole pixels, so drawn widths may differ from the formula by a pixel or two.</source>
        <translation>Los bordes dibujados se truncan a píxeles enteros, así que los anchos dibujados pueden diferir de la fórmula en uno o dos píxeles.</translation>
    </message>
    <message numerus="yes">
        <source>Fully lit: this point sees all %n lamps</source>
        <translation>
            <numerusform>Totalmente iluminado: este punto ve %n lámpara</numerusform>
            <numerusform>Totalmente iluminado: este punto ve las %n lámparas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Penumbra: this point sees %1 of %n lamps</source>
        <translation>
            <numerusform>Penumbra: este punto ve %1 de %n lámpara</numerusform>
            <numerusform>Penumbra: este punto ve %1 de %n lámparas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Umbra: the plate hides all %n lamps</source>
        <translation>
            <numerusform>Zona de sombra: la placa oculta %n lámpara</numerusform>
            <numerusform>Zona de sombra: la placa oculta las %n lámparas</numerusform>
        </translation>
    </message>
    <message>
        <source>Fully lit: the whole round lamp is seen</source>
        <translation>Totalmente iluminado: se ve toda la lámpara redonda</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the round lamp</source>
        <translation>Penumbra: este punto ve el %1&#xa0;% de la lámpara redonda</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the whole round lamp</source>
        <translation>Zona de sombra: la placa oculta toda la lámpara redonda</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the red, green and blue lamps: black</source>
        <translation>Zona de sombra: la placa oculta las lámparas roja, verde y azul: negro</translation>
    </message>
    <message>
        <source>This point sees only the red lamp: red</source>
        <translation>Este punto solo ve la lámpara roja: rojo</translation>
    </message>
    <message>
        <source>This point sees only the green lamp: green</source>
        <translation>Este punto solo ve la lámpara verde: verde</translation>
    </message>
    <message>
        <source>This point sees only the blue lamp: blue</source>
        <translation>Este punto solo ve la lámpara azul: azul</translation>
    </message>
    <message>
        <source>This point sees the red and green lamps: yellow</source>
        <translation>Este punto ve las lámparas roja y verde: amarillo</translation>
    </message>
    <message>
        <source>This point sees the red and blue lamps: magenta</source>
        <translation>Este punto ve las lámparas roja y azul: magenta</translation>
    </message>
    <message>
        <source>This point sees the green and blue lamps: cyan</source>
        <translation>Este punto ve las lámparas verde y azul: cian</translation>
    </message>
    <message>
        <source>Fully lit: this point sees the red, green and blue lamps: white</source>
        <translation>Totalmente iluminado: este punto ve las lámparas roja, verde y azul: blanco</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n lamps seen</source>
        <translation>
            <numerusform>%1 de %n lámpara visible</numerusform>
            <numerusform>%1 de %n lámparas visibles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % of the round lamp seen</source>
        <translation>%1&#xa0;% de la lámpara redonda visible</translation>
    </message>
    <message>
        <source>No lamp seen: black</source>
        <translation>Ninguna lámpara visible: negro</translation>
    </message>
    <message>
        <source>Red seen: red</source>
        <translation>Roja visible: rojo</translation>
    </message>
    <message>
        <source>Green seen: green</source>
        <translation>Verde visible: verde</translation>
    </message>
    <message>
        <source>Blue seen: blue</source>
        <translation>Azul visible: azul</translation>
    </message>
    <message>
        <source>Red and green seen: yellow</source>
        <translation>Roja y verde visibles: amarillo</translation>
    </message>
    <message>
        <source>Red and blue seen: magenta</source>
        <translation>Roja y azul visibles: magenta</translation>
    </message>
    <message>
        <source>Green and blue seen: cyan</source>
        <translation>Verde y azul visibles: cian</translation>
    </message>
    <message>
        <source>All three seen: white</source>
        <translation>Las tres visibles: blanco</translation>
    </message>
    <message>
        <source>Hard shadow: no penumbra; umbra %1 cm</source>
        <translation>Sombra nítida, sin penumbra: zona de sombra de %1&#xa0;cm</translation>
    </message>
    <message>
        <source>The penumbras are narrower than a pixel; umbra %1 cm</source>
        <translation>Las penumbras son más estrechas que un píxel: zona de sombra de %1&#xa0;cm</translation>
    </message>
    <message>
        <source>Widths in cm: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>En cm: zona de sombra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra. Widths in cm: penumbras %1 each; whole shadow %2</source>
        <translation>Las penumbras apenas se tocan: sin zona de sombra. En cm: penumbras de %1 cada una; ancho total de %2</translation>
    </message>
    <message>
        <source>The penumbras overlap in an antumbra: no umbra. Widths in cm: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Las penumbras se superponen en una antumbra: sin zona de sombra. En cm: antumbra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>By the formula, in cm: antumbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Según la fórmula, en cm: antumbra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>By the formula, in cm: umbra %1; penumbras %2 each; whole shadow %3</source>
        <translation>Según la fórmula, en cm: zona de sombra de %1; penumbras de %2 cada una; ancho total de %3</translation>
    </message>
    <message>
        <source>Scale: the plate is %1 cm wide, 50 pixels</source>
        <translation>Escala: la placa mide %1&#xa0;cm de ancho, 50 píxeles</translation>
    </message>
    <message>
        <source>Total eclipse here: the Moon hides the whole Sun</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, where the umbra falls.</extracomment>
        <translation>Eclipse total aquí: la Luna oculta todo el Sol</translation>
    </message>
    <message>
        <source>Annular eclipse here: a ring of the Sun is seen, the Moon covers %1 % of it</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, where the antumbra falls.</extracomment>
        <translation>Eclipse anular aquí: se ve un anillo del Sol, la Luna cubre el %1&#xa0;% de él</translation>
    </message>
    <message>
        <source>Partial eclipse here: the Moon covers %1 % of the Sun</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, in the penumbra.</extracomment>
        <translation>Eclipse parcial aquí: la Luna cubre el %1&#xa0;% del Sol</translation>
    </message>
    <message>
        <source>No eclipse here: the whole Sun is seen</source>
        <extracomment>The eclipse view&apos;s tooltip over the Earth, outside the Moon&apos;s shadow.</extracomment>
        <translation>Sin eclipse aquí: se ve todo el Sol</translation>
    </message>
    <message>
        <source>Mark %1 is %2 cm left of the axis.</source>
        <translation>La marca %1 está a %2&#xa0;cm a la izquierda del eje.</translation>
    </message>
    <message>
        <source>Mark %1 is %2 cm right of the axis.</source>
        <translation>La marca %1 está a %2&#xa0;cm a la derecha del eje.</translation>
    </message>
    <message>
        <source>Mark %1 is on the axis.</source>
        <translation>La marca %1 está sobre el eje.</translation>
    </message>
    <message>
        <source>The whole Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth, in the umbra.</extracomment>
        <translation>Todo el Sol cubierto</translation>
    </message>
    <message>
        <source>None of the Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth, outside the Moon&apos;s shadow.</extracomment>
        <translation>Sol sin cubrir</translation>
    </message>
    <message>
        <source>%1 % of the Sun covered</source>
        <extracomment>The line under the look back at the Sun from the Earth: the part the Moon covers.</extracomment>
        <translation>%1&#xa0;% del Sol cubierto</translation>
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
        <translation>acertada</translation>
    </message>
    <message>
        <source>%1 px too far left</source>
        <translation>%1&#xa0;px demasiado a la izquierda</translation>
    </message>
    <message>
        <source>%1 px too far right</source>
        <translation>%1&#xa0;px demasiado a la derecha</translation>
    </message>
    <message>
        <source>%1 cm too far left</source>
        <translation>%1&#xa0;cm demasiado a la izquierda</translation>
    </message>
    <message>
        <source>%1 cm too far right</source>
        <translation>%1&#xa0;cm demasiado a la derecha</translation>
    </message>
    <message>
        <source>%1 of 4 marks right on, within %2. Outer left: %3; inner left: %4; inner right: %5; outer right: %6.</source>
        <extracomment>Predict mode&apos;s result: %1 is how many marks were right on, %2 the tolerance (&quot;3 px&quot;, &quot;0.30 cm&quot;), each %3 to %6 one of &quot;right on&quot;, &quot;12 px too far left&quot;, &quot;12 px too far right&quot; and the same in cm. What to do next follows, in a text of its own.</extracomment>
        <translation>Marcas acertadas: %1 de 4, con un margen de %2. Borde exterior izquierdo: %3; borde interior izquierdo: %4; borde interior derecho: %5; borde exterior derecho: %6.</translation>
    </message>
    <message>
        <source>No umbra: the penumbras overlap, and the middle marks are the edges of the overlap. %1 of 4 marks right on, within %2. Outer left: %3; overlap left: %4; overlap right: %5; outer right: %6.</source>
        <translation>Sin zona de sombra: las penumbras se superponen, y las marcas del medio son los bordes de la superposición. Marcas acertadas: %1 de 4, con un margen de %2. Borde exterior izquierdo: %3; borde izquierdo de la superposición: %4; borde derecho de la superposición: %5; borde exterior derecho: %6.</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Shadow widths in pixels (%1, %2)</source>
        <extracomment>The sweep plot&apos;s title; %1 and %2 are the inputs that stay fixed, e.g. &quot;Lamp to plate: 150 px&quot;.</extracomment>
        <translation>Anchos de la sombra en píxeles (%1, %2)</translation>
    </message>
    <message>
        <source>Distance from the plate to the screen in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the plate-to-screen distance is swept.</extracomment>
        <translation>Distancia de la placa a la pantalla en píxeles</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the lamp-to-plate distance is swept.</extracomment>
        <translation>Distancia de la lámpara a la placa en píxeles</translation>
    </message>
    <message>
        <source>Half-width of the lamp in pixels</source>
        <extracomment>The sweep plot&apos;s x axis when the lamp&apos;s half-width is swept.</extracomment>
        <translation>Semiancho de la lámpara en píxeles</translation>
    </message>
    <message>
        <source>whole shadow</source>
        <extracomment>The sweep plot&apos;s legend: the whole shadow&apos;s width.</extracomment>
        <translation>ancho total</translation>
    </message>
    <message>
        <source>penumbra (each)</source>
        <extracomment>The sweep plot&apos;s legend: the width of one penumbra.</extracomment>
        <translation>penumbra (cada una)</translation>
    </message>
    <message>
        <source>umbra</source>
        <extracomment>The sweep plot&apos;s legend: the umbra&apos;s width.</extracomment>
        <translation>zona de sombra</translation>
    </message>
</context>
<context>
    <name>dimmerlin::BarCaption</name>
    <message>
        <source>Plate to screen</source>
        <extracomment>The name beside the bar of the distance from the plate to the screen; short, since a phone shows it along the bar.</extracomment>
        <translation>Placa a pantalla</translation>
    </message>
    <message>
        <source>Lamp to plate</source>
        <extracomment>The name beside the bar of the distance from the lamp to the plate; short.</extracomment>
        <translation>Lámpara a placa</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <extracomment>The name beside the bar of the lamp&apos;s half-width; short.</extracomment>
        <translation>Semiancho de la lámpara</translation>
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
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Not enough memory for a bitmap of %L1 by %L2 pixels</source>
        <translation>Memoria insuficiente para una imagen de %L1&#xa0;×&#xa0;%L2 píxeles</translation>
    </message>
</context>
<context>
    <name>dimmerlin::HelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Moves between the three bars and the drawing area</source>
        <translation>Pasa entre las tres barras y el área de dibujo</translation>
    </message>
    <message>
        <source>Arrow keys, Page Up, Page Down, Home, End</source>
        <extracomment>The keys that move a bar; as the keyboard names them.</extracomment>
        <translation>Flechas, Re Pág, Av Pág, Inicio, Fin</translation>
    </message>
    <message>
        <source>Move the bar that has the focus: the left bar sets the distance from the plate to the screen, the right bar the distance from the lamp to the plate, the bottom bar the lamp&apos;s half-width</source>
        <translation>Mueven la barra que tiene el foco: la barra izquierda fija la distancia de la placa a la pantalla, la derecha la distancia de la lámpara a la placa, la de abajo el semiancho de la lámpara</translation>
    </message>
    <message>
        <source>Shows the whole apparatus, or the designed view again</source>
        <translation>Muestra todo el montaje, o de nuevo la vista original</translation>
    </message>
    <message>
        <source>Names the parts on the picture</source>
        <translation>Nombra las partes en la imagen</translation>
    </message>
    <message>
        <source>Shows the brightness along the screen as a graph</source>
        <translation>Muestra el brillo a lo largo de la pantalla como gráfica</translation>
    </message>
    <message>
        <source>Hides the shadow for a prediction of its edges: Space places the next mark, 1 to 4 pick a mark, the left and right arrow keys move it, Enter checks</source>
        <translation>Oculta la sombra para predecir sus bordes: Espacio coloca la marca siguiente, 1 a 4 eligen una marca, las flechas izquierda y derecha la mueven, Intro comprueba</translation>
    </message>
    <message>
        <source>The next kind of lamp: straight, point lamps, red, green and blue, round</source>
        <translation>El tipo de lámpara siguiente: recta, lámparas puntuales, roja, verde y azul, redonda</translation>
    </message>
    <message>
        <source>Returns every value and the view to the start</source>
        <translation>Devuelve todos los valores y la vista al inicio</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The Enter key.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>On the drawing area: looks back at the lamp from a point of the screen; the left and right arrow keys move the point</source>
        <translation>En el área de dibujo: mira la lámpara desde un punto de la pantalla; las flechas izquierda y derecha mueven el punto</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>The Escape key.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ends the look back, and closes this help</source>
        <translation>Termina la mirada a la lámpara y cierra esta ayuda</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <extracomment>The key that copies, as the keyboard names it.</extracomment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copies the picture</source>
        <translation>Copia la imagen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Saves the picture as PNG or SVG</source>
        <translation>Guarda la imagen como PNG o SVG</translation>
    </message>
    <message>
        <source>? or F1</source>
        <translation>? o F1</translation>
    </message>
    <message>
        <source>Opens this help</source>
        <translation>Abre esta ayuda</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Black: the umbra, where the plate hides the whole lamp.</source>
        <translation>Negro: la sombra, donde la placa oculta toda la lámpara.</translation>
    </message>
    <message>
        <source>Grey: the penumbra, where a point of the screen sees part of the lamp; the lighter the grey, the more of the lamp it sees.</source>
        <translation>Gris: la penumbra, donde un punto de la pantalla ve parte de la lámpara; cuanto más claro el gris, más ve de la lámpara.</translation>
    </message>
    <message>
        <source>Red lines: the four limiting rays, from the ends of the lamp past the edges of the plate; they bound the umbra and the penumbras.</source>
        <translation>Líneas rojas: los cuatro rayos límite, desde los extremos de la lámpara rozando los bordes de la placa; delimitan la sombra y las penumbras.</translation>
    </message>
    <message>
        <source>Blue: the plate. White: the lamp.</source>
        <translation>Azul: la placa. Blanco: la lámpara.</translation>
    </message>
    <message>
        <source>With the red, green and blue lamps, a point that sees only some of them takes their colours mixed: red and green give yellow, red and blue magenta, green and blue cyan, all three white.</source>
        <translation>Con las lámparas roja, verde y azul, un punto que solo ve algunas toma sus colores mezclados: rojo y verde dan amarillo, rojo y azul magenta, verde y azul cian, las tres blanco.</translation>
    </message>
    <message>
        <source>Pointing and looking back</source>
        <translation>Señalar y mirar la lámpara</translation>
    </message>
    <message>
        <source>Point at the shadow with the mouse: a tooltip says how much of the lamp that point of the screen sees.</source>
        <translation>Señale la sombra con el ratón: una información emergente dice qué parte de la lámpara ve ese punto de la pantalla.</translation>
    </message>
    <message>
        <source>Hold the left mouse button, or on a touch screen keep a finger pressed for a moment, to look back from the screen at the lamp: a small picture shows the lamp as that point sees it, and follows as you move along the screen.</source>
        <translation>Mantenga pulsado el botón izquierdo del ratón, o en una pantalla táctil mantenga un dedo un momento, para mirar la lámpara desde la pantalla: una imagen pequeña muestra la lámpara como la ve ese punto, y sigue mientras se mueve a lo largo de la pantalla.</translation>
    </message>
    <message>
        <source>Drag the bars, or click their arrows, to change the distances and the lamp&apos;s size.</source>
        <translation>Arrastre las barras, o haga clic en sus flechas, para cambiar las distancias y el tamaño de la lámpara.</translation>
    </message>
    <message>
        <source>The lessons&apos; set-ups, from the penumbras that just meet to the antumbra, are in the Presets submenu of the drawing area&apos;s context menu (right button).</source>
        <translation>Los montajes de las lecciones, desde las penumbras que apenas se tocan hasta la antumbra, están en el submenú Ejemplos del menú contextual del área de dibujo (botón derecho).</translation>
    </message>
    <message>
        <source>Switches the classroom layout: the view&apos;s commands on a toolbar, and the bars&apos; names and values on screen</source>
        <translation>Activa o desactiva la disposición de clase: las órdenes de la vista en una barra de herramientas, y los nombres y valores de las barras en pantalla</translation>
    </message>
    <message>
        <source>Shows an eclipse: the Sun, the Moon and the Earth, with the Earth-Moon and Earth-Sun distances on the left and right bars; again, the lamp, the plate and the screen as they were</source>
        <translation>Muestra un eclipse: el Sol, la Luna y la Tierra, con las distancias Tierra-Luna y Tierra-Sol en las barras izquierda y derecha; otra vez, la lámpara, la placa y la pantalla como estaban</translation>
    </message>
</context>
<context>
    <name>dimmerlin::LampInset</name>
    <message>
        <source>The lamp seen from the screen</source>
        <translation>La lámpara vista desde la pantalla</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
</context>
<context>
    <name>dimmerlin::OutputFailureText</name>
    <message>
        <source>no program is reading it</source>
        <translation>ningún programa lo está leyendo</translation>
    </message>
    <message>
        <source>%1 (making the new file in %2 that replaces it)</source>
        <extracomment>%1 is the system&apos;s reason, %2 a folder. A file is replaced by a new one, written in the same folder first.</extracomment>
        <translation>%1 (al crear en %2 el archivo nuevo que lo reemplaza)</translation>
    </message>
</context>
<context>
    <name>dimmerlin::PictureSaver</name>
    <message>
        <source>the drawing area is empty, so there is no picture</source>
        <translation>el área de dibujo está vacía, así que no hay imagen</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG vector picture (*.svg)</source>
        <translation>Imagen vectorial SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>shadow</source>
        <translation>sombra</translation>
    </message>
    <message>
        <source>Cannot save the picture as %1: %2</source>
        <translation>No se puede guardar la imagen como %1: %2</translation>
    </message>
    <message>
        <source>%1 is write-protected, so it cannot be replaced.
Choose another name.</source>
        <translation>%1 está protegido contra escritura y no se puede reemplazar.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 is write-protected.
Do you want to replace it anyway?</source>
        <translation>%1 está protegido contra escritura.
¿Desea reemplazarlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>dimmerlin::ShadowExplainer</name>
    <message>
        <source>Shadow diagram</source>
        <extracomment>What a screen reader calls the drawing area. The glossary of this language&apos;s physics terms is kept in this message&apos;s translator comment.</extracomment>
        <translatorcomment>Glosario (términos de los libros de texto): umbra = sombra, zona de sombra; whole shadow = ancho total (nunca «sombra total», que algunos libros usan para la zona de sombra); penumbra = penumbra; screen = pantalla; plate = placa (opaca); lamp = lámpara, fuente extensa; point lamp = fuente puntual; limiting rays = rayos límite; outer edge, inner edge = borde exterior, borde interior; half-width = semiancho; distance = distancia; bitmap = imagen; eclipse: antumbra = antumbra (el cono más allá del vértice de la sombra); annular eclipse = eclipse anular; total eclipse = eclipse total; apparent diameter = diámetro aparente; umbra of the Moon = sombra de la Luna. Espacios de no separación alrededor de «×». Porcentaje con espacio de no separación: «el 40 %». Otras lámparas: point lamps = fuentes puntuales; round lamp = lámpara redonda; red, green and blue lamps = lámparas roja, verde y azul; colores de la mezcla: amarillo, cian, magenta, blanco, negro (siempre con palabras).</translatorcomment>
        <translation>Diagrama de la sombra</translation>
    </message>
    <message>
        <source>Point at the shadow to see how much of the lamp each point of the screen sees. Hold the left button to look back from the screen at the lamp.</source>
        <translation>Señale la sombra para ver qué parte de la lámpara ve cada punto de la pantalla. Mantenga pulsado el botón izquierdo para mirar la lámpara desde la pantalla.</translation>
    </message>
    <message>
        <source>The shadow is hidden. The lamp, the plate and the screen line are shown; mark where the shadow&apos;s four edges fall on the screen line.</source>
        <translation>La sombra está oculta. Se muestran la lámpara, la placa y la línea de la pantalla; marque dónde caen los cuatro bordes de la sombra sobre la línea de la pantalla.</translation>
    </message>
    <message>
        <source>Press C, or choose it in the right-click menu, for the classroom layout: buttons for the views and the bars&apos; values on screen.</source>
        <translation>Pulse C, o elíjalo en el menú del botón derecho, para la disposición de clase: botones para las vistas y los valores de las barras en pantalla.</translation>
    </message>
</context>
<context>
    <name>dimmerlin::ShadowPredictor</name>
    <message>
        <source>Prediction</source>
        <translation>Predicción</translation>
    </message>
    <message>
        <source>All four edges are marked. Move a mark by dragging it or with the arrow keys, or press Enter to check.</source>
        <translation>Los cuatro bordes están marcados. Mueva una marca arrastrándola o con las flechas, o pulse Intro para comprobar.</translation>
    </message>
    <message>
        <source>Predict the shadow: mark its four edges on the screen line from left to right (outer left, inner left, inner right, outer right). Click or press Space to place the next mark, drag it or use 1 to 4 and the arrow keys to move it, Enter to check. Marks placed: %1 of 4.</source>
        <translation>Prediga la sombra: marque sus cuatro bordes en la línea de la pantalla de izquierda a derecha (borde exterior izquierdo, borde interior izquierdo, borde interior derecho, borde exterior derecho). Un clic o Espacio coloca la marca siguiente; arrástrela, o elíjala con 1 a 4 y muévala con las flechas; Intro comprueba. Marcas colocadas: %1 de 4.</translation>
    </message>
    <message>
        <source>Mark %1 is at column %2.</source>
        <translation>La marca %1 está en la columna %2.</translation>
    </message>
    <message>
        <source>Until the check, the whole apparatus (F), the graph (G) and Reset (R) are held back.</source>
        <translation>Hasta la comprobación, todo el montaje (F), la gráfica (G) y Restablecer (R) quedan en espera.</translation>
    </message>
    <message>
        <source>Press Enter for a new try.</source>
        <translation>Pulse Intro para un nuevo intento.</translation>
    </message>
</context>
<context>
    <name>dimmerlin::TFormMain</name>
    <message>
        <source>Not enough memory to copy a picture of %L1 by %L2 pixels</source>
        <translation>Memoria insuficiente para copiar una imagen de %L1&#xa0;×&#xa0;%L2 píxeles</translation>
    </message>
    <message>
        <source>Show the whole apparatus</source>
        <translation>Mostrar todo el montaje</translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <translation>Copiar la imagen</translation>
    </message>
    <message>
        <source>Save the picture…</source>
        <translation>Guardar la imagen…</translation>
    </message>
    <message>
        <source>Name the parts</source>
        <translation>Nombrar las partes</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Umbra</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Penumbra</source>
        <translation>Penumbra</translation>
    </message>
    <message>
        <source>Show the brightness along the screen</source>
        <translation>Mostrar el brillo a lo largo de la pantalla</translation>
    </message>
    <message>
        <source>Part of the lamp seen; widths in pixels</source>
        <translation>Parte visible de la lámpara; anchos en píxeles</translation>
    </message>
    <message>
        <source>penumbra</source>
        <comment>the graph&apos;s name of a penumbra&apos;s width</comment>
        <translation>penumbra</translation>
    </message>
    <message>
        <source>umbra</source>
        <comment>the graph&apos;s name of the umbra&apos;s width</comment>
        <translation>sombra</translation>
    </message>
    <message>
        <source>antumbra</source>
        <comment>the graph&apos;s name of the penumbras&apos; overlap</comment>
        <translation>antumbra</translation>
    </message>
    <message>
        <source>Predict the shadow&apos;s edges</source>
        <translation>Predecir los bordes de la sombra</translation>
    </message>
    <message>
        <source>Check the prediction</source>
        <translation>Comprobar la predicción</translation>
    </message>
    <message>
        <source>Again: a new prediction</source>
        <translation>Otra vez: una nueva predicción</translation>
    </message>
    <message>
        <source>Next kind of lamp</source>
        <translation>Siguiente tipo de lámpara</translation>
    </message>
    <message>
        <source>Straight lamp</source>
        <translation>Lámpara recta</translation>
    </message>
    <message numerus="yes">
        <source>%n point lamps</source>
        <translation>
            <numerusform>%n fuente puntual</numerusform>
            <numerusform>%n fuentes puntuales</numerusform>
        </translation>
    </message>
    <message>
        <source>Red, green and blue lamps</source>
        <translation>Lámparas roja, verde y azul</translation>
    </message>
    <message>
        <source>Round lamp</source>
        <translation>Lámpara redonda</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>umbra</source>
        <comment>the eclipse picture&apos;s name of the Moon&apos;s umbra</comment>
        <translation>sombra</translation>
    </message>
    <message>
        <source>antumbra</source>
        <comment>the eclipse picture&apos;s name of the cone beyond the umbra&apos;s apex, which gives an annular eclipse</comment>
        <translation>antumbra</translation>
    </message>
    <message>
        <source>penumbra</source>
        <comment>the eclipse picture&apos;s name of the Moon&apos;s penumbra</comment>
        <translation>penumbra</translation>
    </message>
    <message>
        <source>Not to scale; the numbers are true</source>
        <translation>No está a escala; los números son reales</translation>
    </message>
    <message>
        <source>Total eclipse: umbra %1 km wide on the Earth</source>
        <translation>Eclipse total: sombra de %1 km de ancho sobre la Tierra</translation>
    </message>
    <message>
        <source>Annular eclipse: antumbra %1 km wide on the Earth</source>
        <translation>Eclipse anular: antumbra de %1 km de ancho sobre la Tierra</translation>
    </message>
    <message>
        <source>Umbra %1 km long; penumbra %2 km wide on the Earth</source>
        <translation>Sombra de %1 km de largo; penumbra de %2 km de ancho sobre la Tierra</translation>
    </message>
    <message>
        <source>Seen from the Earth: the Sun %1&apos;, the Moon %2&apos; wide</source>
        <extracomment>The apparent diameters in minutes of arc; the apostrophe is the minute sign.</extracomment>
        <translation>Diámetro aparente desde la Tierra: Sol %1&apos;, Luna %2&apos;</translation>
    </message>
    <message>
        <source>From the Earth&apos;s centre: the Moon %1 km, the Sun %2 km</source>
        <translation>Desde el centro de la Tierra: Luna %1 km, Sol %2 km</translation>
    </message>
    <message>
        <source>From the shadow&apos;s middle</source>
        <comment>the caption of the Sun as the middle of the Moon&apos;s shadow on the Earth sees it</comment>
        <translation>Desde el centro de la sombra</translation>
    </message>
    <message>
        <source>Halfway out in the penumbra</source>
        <comment>the caption of the Sun as a point of the Earth halfway between the shadow&apos;s middle and the penumbra&apos;s edge sees it</comment>
        <translation>A medio camino en la penumbra</translation>
    </message>
    <message>
        <source>Presets</source>
        <extracomment>The submenu of the lessons&apos; set-ups; on the page the caption of their list, 48 pixels wide on one line.</extracomment>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Part of the lamp seen; widths in cm</source>
        <translation>Parte visible de la lámpara; anchos en cm</translation>
    </message>
    <message>
        <source>cm</source>
        <extracomment>The unit of the ruler along the screen line, after its last number.</extracomment>
        <translation>cm</translation>
    </message>
    <message>
        <source>Classroom layout: buttons and values on screen</source>
        <translation>Disposición de clase: botones y valores en pantalla</translation>
    </message>
    <message>
        <source>Classroom</source>
        <extracomment>The classroom toolbar&apos;s short caption of the classroom layout&apos;s own switch (key C).</extracomment>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show an eclipse: Sun, Moon and Earth</source>
        <translation>Mostrar un eclipse: Sol, Luna y Tierra</translation>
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
        <translation>Distancia entre la placa y la pantalla</translation>
    </message>
    <message>
        <source>Distance from the plate to the screen, %1 to %2</source>
        <translation>Distancia de la placa a la pantalla, de %1 a %2</translation>
    </message>
    <message>
        <source>Lamp to plate distance</source>
        <translation>Distancia entre la lámpara y la placa</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate, %1 to %2</source>
        <translation>Distancia de la lámpara a la placa, de %1 a %2</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <translation>Semiancho de la lámpara</translation>
    </message>
    <message>
        <source>Half-width of the lamp, %1 to %2; %1 is a point lamp</source>
        <translation>Semiancho de la lámpara, de %1 a %2; %1 es una fuente puntual</translation>
    </message>
    <message>
        <source>Earth to Moon distance</source>
        <translation>Distancia entre la Tierra y la Luna</translation>
    </message>
    <message>
        <source>Earth to Sun distance</source>
        <translation>Distancia entre la Tierra y el Sol</translation>
    </message>
    <message>
        <source>Distance from the Earth&apos;s centre to the Moon&apos;s, %1 to %2 km</source>
        <translation>Distancia del centro de la Tierra al de la Luna, de %1 a %2&#xa0;km</translation>
    </message>
    <message>
        <source>Distance from the Earth&apos;s centre to the Sun&apos;s, %1 to %2 km</source>
        <translation>Distancia del centro de la Tierra al del Sol, de %1 a %2&#xa0;km</translation>
    </message>
</context>
<context>
    <name>dimmerlin::UnitsSetting</name>
    <message>
        <source>Measure in centimetres…</source>
        <translation>Medir en centímetros…</translation>
    </message>
    <message>
        <source>Measure in centimetres</source>
        <translation>Medir en centímetros</translation>
    </message>
    <message>
        <source>The plate&apos;s real width in centimetres; every measure is then given at that scale. 0 measures in pixels.</source>
        <translation>El ancho real de la placa en centímetros; cada medida se da entonces a esa escala. 0 mide en píxeles.</translation>
    </message>
</context>
</TS>
