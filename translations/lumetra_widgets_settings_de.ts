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
</TS>
