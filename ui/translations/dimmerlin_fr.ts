<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>dimmerlin::TFormMain</name>
    <message>
        <source>Shadow diagram</source>
        <extracomment>What a screen reader calls the drawing area. The glossary of this language&apos;s physics terms is kept in this message&apos;s translator comment.</extracomment>
        <translatorcomment>Glossaire (termes des manuels scolaires) : umbra = ombre (ombre portée) ; penumbra = pénombre ; screen = écran ; plate = plaque (opaque) ; lamp = lampe, source étendue ; point lamp = source ponctuelle ; limiting rays = rayons limites ; half-width = demi-largeur ; distance = distance ; bitmap = image. Typographie : espace insécable avant « : » et « ; » et autour de « × ».</translatorcomment>
        <translation>Schéma de l’ombre</translation>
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
