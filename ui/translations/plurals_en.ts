<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>The same for two to nine point lamps.</extracomment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShadowExplanation</name>
    <message numerus="yes">
        <source>Hard shadow: no penumbra; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Hard shadow: no penumbra; umbra %n pixel</numerusform>
            <numerusform>Hard shadow: no penumbra; umbra %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The penumbras are narrower than a pixel; umbra %n pixel(s)</source>
        <translation>
            <numerusform>The penumbras are narrower than a pixel; umbra %n pixel</numerusform>
            <numerusform>The penumbras are narrower than a pixel; umbra %n pixels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fully lit: this point sees all %n lamps</source>
        <translation>
            <numerusform>Fully lit: this point sees %n lamp</numerusform>
            <numerusform>Fully lit: this point sees all %n lamps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Penumbra: this point sees %1 of %n lamps</source>
        <translation>
            <numerusform>Penumbra: this point sees %1 of %n lamp</numerusform>
            <numerusform>Penumbra: this point sees %1 of %n lamps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Umbra: the plate hides all %n lamps</source>
        <translation>
            <numerusform>Umbra: the plate hides %n lamp</numerusform>
            <numerusform>Umbra: the plate hides all %n lamps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n lamps seen</source>
        <translation>
            <numerusform>%1 of %n lamp seen</numerusform>
            <numerusform>%1 of %n lamps seen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dimmerlin::TFormMain</name>
    <message numerus="yes">
        <source>%n point lamps</source>
        <translation>
            <numerusform>%n point lamp</numerusform>
            <numerusform>%n point lamps</numerusform>
        </translation>
    </message>
</context>
</TS>
