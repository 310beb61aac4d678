<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ToolMenus</name>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use Generic Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use Working Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use On-line Z-Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::FormulaLine</name>
    <message>
        <source>Operator sign: drag it, or press Space, to put it in the operation box</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::SheetPanel</name>
    <message>
        <source>Spreadsheet panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First operand column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::StatusCells</name>
    <message>
        <source>%1: not a status the tutor knows (stored as %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skills and data forms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::StatusLegend</name>
    <message>
        <source>The tutor knows nothing of it yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practised first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Went wrong: the lesson explains it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known: the computation tutor practises it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used to solve a problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours of the statuses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::ZTablePanel</name>
    <message>
        <source>Z-table panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the right number in the table; Or type in a number in an appropriate box and then click &apos;Go&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
