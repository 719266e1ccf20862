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
        <translation>Appuyez sur Entrée pour regarder la lampe depuis un point de l’écran ; les flèches gauche et droite déplacent le point, Échap termine.</translation>
    </message>
    <message>
        <source>This browser cannot run Dimmerlin: it does not support WebAssembly.</source>
        <translation>Ce navigateur ne peut pas exécuter Dimmerlin : il ne prend pas en charge WebAssembly.</translation>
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
        <translation>L’image n’a pas été copiée : le navigateur ne permet pas à cette page d’utiliser le presse-papiers ici.</translation>
    </message>
    <message>
        <source>Dimmerlin cannot draw here: the Content-Security-Policy of this page&apos;s web server forbids WebAssembly (%1 without &apos;wasm-unsafe-eval&apos;).</source>
        <extracomment>%1 is the rule of the web server&apos;s security policy that forbids it, e.g. script-src.</extracomment>
        <translation>Dimmerlin ne peut pas dessiner ici : la Content-Security-Policy du serveur web de cette page interdit WebAssembly (%1 sans &apos;wasm-unsafe-eval&apos;).</translation>
    </message>
    <message>
        <source>Dimmerlin could not start: it needs JavaScript, and a web server whose Content-Security-Policy allows the page&apos;s own inline scripts.</source>
        <extracomment>Shown when the page&apos;s scripts never run: JavaScript is off, or the web server&apos;s security policy forbids scripts written into the page.</extracomment>
        <translation>Dimmerlin n’a pas pu démarrer : il lui faut JavaScript et un serveur web dont la Content-Security-Policy autorise les scripts intégrés à la page.</translation>
    </message>
</context>
<context>
    <name>ShadowExplanation</name>
    <message>
        <source>Hard shadow: no penumbra; umbra %1 pixels</source>
        <translation>Ombre nette, sans pénombre&#xa0;: ombre de %1 pixels</translation>
    </message>
    <message>
        <source>Umbra %1 pixels; penumbras %2 pixels each; shadow %3 pixels</source>
        <translation>Ombre %1 pixels&#xa0;; pénombres %2 pixels chacune&#xa0;; en tout %3 pixels</translation>
    </message>
    <message>
        <source>The penumbras just meet: no umbra; penumbras %1 pixels each; shadow %2 pixels</source>
        <translation>Les pénombres se touchent tout juste&#xa0;: pas d’ombre&#xa0;; pénombres %1 pixels chacune&#xa0;; en tout %2 pixels</translation>
    </message>
    <message>
        <source>The penumbras overlap by %1 pixels: no umbra; penumbras %2 pixels each; shadow %3 pixels</source>
        <translation>Les pénombres se chevauchent sur %1 pixels&#xa0;: pas d’ombre&#xa0;; pénombres %2 pixels chacune&#xa0;; en tout %3 pixels</translation>
    </message>
    <message>
        <source>Lit: the whole lamp is seen</source>
        <translation>Éclairé&#xa0;: toute la lampe est visible</translation>
    </message>
    <message>
        <source>Umbra: the plate hides the whole lamp</source>
        <translation>Ombre&#xa0;: la plaque cache toute la lampe</translation>
    </message>
    <message>
        <source>Penumbra: this point sees %1 % of the lamp</source>
        <translation>Pénombre&#xa0;: ce point voit %1&#xa0;% de la lampe</translation>
    </message>
    <message>
        <source>Both penumbras: this point sees %1 % of the lamp, at both ends</source>
        <translation>Les deux pénombres&#xa0;: ce point voit %1&#xa0;% de la lampe, aux deux extrémités</translation>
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
</context>
<context>
    <name>dimmerlin::FailureReporter</name>
    <message>
        <source>Not enough memory for a bitmap of %1 by %2 pixels</source>
        <translation>Mémoire insuffisante pour une image de %1&#xa0;×&#xa0;%2 pixels</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>dimmerlin::LampInset</name>
    <message>
        <source>The lamp seen from the screen</source>
        <translation>La lampe vue depuis l’écran</translation>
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
</context>
<context>
    <name>dimmerlin::ShadowExplainer</name>
    <message>
        <source>Shadow diagram</source>
        <extracomment>What a screen reader calls the drawing area. The glossary of this language&apos;s physics terms is kept in this message&apos;s translator comment.</extracomment>
        <translatorcomment>Glossaire (termes des manuels scolaires) : umbra = ombre (ombre portée) ; penumbra = pénombre ; screen = écran ; plate = plaque (opaque) ; lamp = lampe, source étendue ; point lamp = source ponctuelle ; limiting rays = rayons limites ; half-width = demi-largeur ; distance = distance ; bitmap = image. Typographie : espace insécable avant « : » et « ; » et autour de « × », avant « % ».</translatorcomment>
        <translation>Schéma de l’ombre</translation>
    </message>
</context>
<context>
    <name>dimmerlin::TFormMain</name>
    <message>
        <source>Not enough memory to copy a picture of %1 by %2 pixels</source>
        <translation>Mémoire insuffisante pour copier une image de %1&#xa0;×&#xa0;%2 pixels</translation>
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
        <source>Distance from the plate to the screen, 0 to 300</source>
        <translation>Distance de la plaque à l’écran, de 0 à 300</translation>
    </message>
    <message>
        <source>Lamp to plate distance</source>
        <translation>Distance entre la lampe et la plaque</translation>
    </message>
    <message>
        <source>Distance from the lamp to the plate, 5 to 300</source>
        <translation>Distance de la lampe à la plaque, de 5 à 300</translation>
    </message>
    <message>
        <source>Lamp half-width</source>
        <translation>Demi-largeur de la lampe</translation>
    </message>
    <message>
        <source>Half-width of the lamp, 0 to 100; 0 is a point lamp</source>
        <translation>Demi-largeur de la lampe, de 0 à 100&#xa0;; 0 donne une source ponctuelle</translation>
    </message>
</context>
</TS>
