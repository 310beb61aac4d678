<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ToolText</name>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>The result is too large.</source>
        <translation>Das Ergebnis ist zu groß.</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Durch null kann nicht geteilt werden</translation>
    </message>
    <message>
        <source>Invalid input for square root</source>
        <translation>Ungültige Eingabe für die Quadratwurzel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The Z number is too big.</source>
        <translation>Der z-Wert ist zu groß.</translation>
    </message>
    <message>
        <source>The input number is not valid.</source>
        <translation>Die eingegebene Zahl ist ungültig.</translation>
    </message>
</context>
</TS>
