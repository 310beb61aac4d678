<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ToolMenus</name>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>How to Use Generic Template</source>
        <translation>Anleitung zur Vorlage</translation>
    </message>
    <message>
        <source>How to Use Working Spreadsheet</source>
        <translation>Anleitung zur Tabellenkalkulation</translation>
    </message>
    <message>
        <source>How to Use On-line Z-Table</source>
        <translation>Anleitung zur z-Tabelle</translation>
    </message>
</context>
<context>
    <name>lumetra::Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>sqrt</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>On-line Label Library</source>
        <translation>Begriffssammlung</translation>
    </message>
    <message>
        <source>Display: %1</source>
        <translation>Anzeige: %1</translation>
    </message>
</context>
<context>
    <name>lumetra::Spread</name>
    <message>
        <source> Working Spreadsheet</source>
        <translation> Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clean All</source>
        <translation>Alles leeren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to Use </source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>On-lin Label Library</source>
        <translation>Begriffssammlung</translation>
    </message>
</context>
<context>
    <name>lumetra::ZTable</name>
    <message>
        <source>Z-Score Table</source>
        <translation>z-Wert-Tabelle</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How to Use Z-Table</source>
        <translation>So benutzen Sie die z-Tabelle</translation>
    </message>
    <message>
        <source>On-line Label Library</source>
        <translation>Begriffssammlung</translation>
    </message>
</context>
</TS>
