<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra speaks %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra speaks %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemBankSetting</name>
    <message>
        <source>Problem File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

The built-in problems are used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem file &quot;%1&quot;, line %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem file &quot;%1&quot;:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextSize</name>
    <message>
        <source>Text Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The windows stay at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra shows its windows at %1 from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
