<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ToolText</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input for square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Z number is too big.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input number is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
