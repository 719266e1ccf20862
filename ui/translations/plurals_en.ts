<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ShadowExplanation</name>
    <message numerus="yes">
        <source>Hard shadow: no penumbra; umbra %n pixel(s)</source>
        <translation>
            <numerusform>Hard shadow: no penumbra; umbra %n pixel</numerusform>
            <numerusform>Hard shadow: no penumbra; umbra %n pixels</numerusform>
        </translation>
    </message>
</context>
</TS>
