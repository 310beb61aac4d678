<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>lumetra::FormulaLine</name>
    <message>
        <source>Operator sign: drag it, or press Space, to put it in the operation box</source>
        <translation>Rechenzeichen: ziehen Sie es oder drücken Sie die Leertaste, um es in das Feld der Rechenart zu setzen</translation>
    </message>
</context>
<context>
    <name>lumetra::SheetPanel</name>
    <message>
        <source>Spreadsheet panel</source>
        <translation>Tabellenfeld</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tabelle</translation>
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
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Result column</source>
        <translation>Ergebnisspalte</translation>
    </message>
    <message>
        <source>First operand column</source>
        <translation>Spalte des ersten Operanden</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Rechenart</translation>
    </message>
    <message>
        <source>Second operand</source>
        <translation>Zweiter Operand</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Only %1 of the %2 numbers fit in the column from the selected cell down; the other %3 were left out. Select a cell higher up and try again.</source>
        <translation>Nur %1 der %2 Zahlen passen ab der gewählten Zelle abwärts in die Spalte; die übrigen %3 wurden weggelassen. Wählen Sie eine weiter oben liegende Zelle und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>lumetra::StatusCells</name>
    <message>
        <source>%1: not a status the tutor knows (stored as %2)</source>
        <translation>%1: kein Stand, den der Tutor kennt (gespeichert als %2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Skills and data forms</source>
        <translation>Fähigkeiten und Datenformen</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>This record is damaged: %1 holds a value the tutor does not know (%2); it is kept as stored.</source>
        <translation>Dieser Datensatz ist beschädigt: %1 enthält einen Wert, den der Tutor nicht kennt (%2); er bleibt, wie er gespeichert ist.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>This record is damaged: %1 hold values the tutor does not know (%2); they are kept as stored.</source>
        <translation>Dieser Datensatz ist beschädigt: %1 enthalten Werte, die der Tutor nicht kennt (%2); sie bleiben, wie sie gespeichert sind.</translation>
    </message>
    <message>
        <source>Damaged record</source>
        <translation>Beschädigter Datensatz</translation>
    </message>
</context>
<context>
    <name>lumetra::StatusLegend</name>
    <message>
        <source>The tutor knows nothing of it yet</source>
        <translation>Der Tutor weiß noch nichts darüber</translation>
    </message>
    <message>
        <source>Practised first</source>
        <translation>Wird zuerst geübt</translation>
    </message>
    <message>
        <source>Went wrong: the lesson explains it again</source>
        <translation>Ging schief: die Lektion erklärt es noch einmal</translation>
    </message>
    <message>
        <source>Known: the computation tutor practises it</source>
        <translation>Bekannt: der Rechentutor übt es</translation>
    </message>
    <message>
        <source>Used to solve a problem</source>
        <translation>Zum Lösen einer Aufgabe benutzt</translation>
    </message>
    <message>
        <source>Colours of the statuses</source>
        <translation>Farben der Lernstände</translation>
    </message>
</context>
<context>
    <name>lumetra::ZTablePanel</name>
    <message>
        <source>Z-table panel</source>
        <translation>z-Tabellenfeld</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Ablesen</translation>
    </message>
    <message>
        <source>Data Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Z Score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>Area Below</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Z-table</source>
        <translation>z-Tabelle</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Z Score:</source>
        <translation>z-Wert:</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Area Below:</source>
        <translation>Fläche unter:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Click the right number in the table; Or type in a number in an appropriate box and then click &apos;Go&apos;</source>
        <translation>Klicken Sie auf die passende Zahl in der Tabelle, oder geben Sie eine Zahl in das passende Feld ein und klicken Sie dann auf „Los“</translation>
    </message>
</context>
</TS>
