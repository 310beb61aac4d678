<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>RecordColumns</name>
    <message>
        <source>Solution topics</source>
        <translation>Größen der Lösung</translation>
    </message>
    <message>
        <source>Solution values</source>
        <translation>Werte der Lösung</translation>
    </message>
    <message>
        <source>Solution roles</source>
        <translation>Rollen der Lösung</translation>
    </message>
    <message>
        <source>Solution formulas</source>
        <translation>Formeln der Lösung</translation>
    </message>
    <message>
        <source>Solution states</source>
        <translation>Zustände der Lösung</translation>
    </message>
    <message>
        <source>Workspace topics</source>
        <translation>Größen der Vorlage</translation>
    </message>
    <message>
        <source>Workspace values</source>
        <translation>Werte der Vorlage</translation>
    </message>
    <message>
        <source>Workspace roles</source>
        <translation>Rollen der Vorlage</translation>
    </message>
    <message>
        <source>Workspace states</source>
        <translation>Zustände der Vorlage</translation>
    </message>
</context>
<context>
    <name>StatusLines</name>
    <message>
        <source>    Mean: </source>
        <translation> Mittelwert: </translation>
    </message>
    <message>
        <source>        SD: </source>
        <translation>            SD: </translation>
    </message>
    <message>
        <source> Z-score: </source>
        <translation>       z-Wert: </translation>
    </message>
    <message>
        <source> S-Score: </source>
        <translation> Standardwert: </translation>
    </message>
    <message>
        <source> Percent: </source>
        <translation>       Prozent: </translation>
    </message>
    <message>
        <source>     Value: </source>
        <translation>         Wert: </translation>
    </message>
    <message>
        <source>   Score: </source>
        <translation>    Messwert: </translation>
    </message>
    <message>
        <source>      Freq: </source>
        <translation>  Häufigkeit: </translation>
    </message>
    <message>
        <source>   Range: </source>
        <translation>        Klasse: </translation>
    </message>
    <message>
        <source> Compare: </source>
        <translation>    Vergleich: </translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>SD:</source>
        <translation>SD:</translation>
    </message>
    <message>
        <source>Z-score:</source>
        <translation>z-Wert:</translation>
    </message>
    <message>
        <source>S-Score:</source>
        <translation>Standardwert:</translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation>Prozent:</translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation>Vergleich:</translation>
    </message>
    <message>
        <source>Transform:</source>
        <translation>Umrechnung:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Messwert:</translation>
    </message>
    <message>
        <source>Freq:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Klasse:</translation>
    </message>
</context>
<context>
    <name>TeacherInfo</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Course:</source>
        <translation>Kurs:</translation>
    </message>
    <message>
        <source>Last Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
</context>
<context>
    <name>lumetra::FileChooser</name>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumetra::LoadFile</name>
    <message>
        <source>Load File ...</source>
        <translation>Datei laden ...</translation>
    </message>
</context>
<context>
    <name>lumetra::Modify</name>
    <message>
        <source>Problem Bank</source>
        <translation>Aufgabensammlung</translation>
    </message>
    <message>
        <source>Problem File</source>
        <translation>Aufgabendatei</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Z-score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>S-score</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Perzentil</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeiten</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>the bank holds %1 problems.</source>
        <translation>die Sammlung enthält %1 Aufgaben.</translation>
    </message>
    <message>
        <source>Problem Bank Modification Utility</source>
        <translation>Aufgabensammlung bearbeiten</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht benutzt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Sachverhalt</translation>
    </message>
    <message>
        <source>Situation:</source>
        <translation>Sachverhalt:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Set Information</source>
        <translation>Angaben</translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Gegeben</translation>
    </message>
    <message>
        <source>Problem Type</source>
        <translation>Aufgabentyp</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Datenform:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Item No</source>
        <translation>Aufgabe Nr.</translation>
    </message>
    <message>
        <source>Problem number</source>
        <translation>Aufgabennummer</translation>
    </message>
    <message>
        <source>The problem is not %1:
Row %2 of the given information needs both a topic and its value.</source>
        <translation>Die Aufgabe wurde nicht %1:
Zeile %2 der gegebenen Angaben braucht eine Größe und ihren Wert.</translation>
    </message>
    <message>
        <source>The problem is not %1:
%2</source>
        <translation>Die Aufgabe wurde nicht %1:
%2</translation>
    </message>
    <message>
        <source>The problem is not %1: the tutor cannot solve it.
%2</source>
        <translation>Die Aufgabe wurde nicht %1: der Tutor kann sie nicht lösen.
%2</translation>
    </message>
    <message>
        <source>saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>Saved problem %1 in the bank.</source>
        <translation>Aufgabe %1 in der Sammlung gespeichert.</translation>
    </message>
    <message>
        <source>The bank is full: it holds %1 problems.</source>
        <translation>Die Sammlung ist voll: sie enthält %1 Aufgaben.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>angehängt</translation>
    </message>
    <message>
        <source>Added problem %1 after the last; %2</source>
        <translation>Aufgabe %1 hinter der letzten angehängt; %2</translation>
    </message>
    <message>
        <source>inserted</source>
        <translation>eingefügt</translation>
    </message>
    <message>
        <source>Inserted problem %1; %2</source>
        <translation>Aufgabe %1 eingefügt; %2</translation>
    </message>
    <message>
        <source>The bank keeps at least one problem.</source>
        <translation>Die Sammlung behält mindestens eine Aufgabe.</translation>
    </message>
    <message>
        <source>Delete problem %1 from the bank?</source>
        <translation>Aufgabe %1 aus der Sammlung löschen?</translation>
    </message>
    <message>
        <source>Deleted problem %1; %2</source>
        <translation>Aufgabe %1 gelöscht; %2</translation>
    </message>
    <message>
        <source>Choose a file name first.</source>
        <translation>Wählen Sie zuerst einen Dateinamen.</translation>
    </message>
    <message>
        <source>Replace the file &quot;%1&quot;?</source>
        <translation>Die Datei „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>Choose a file first.</source>
        <translation>Wählen Sie zuerst eine Datei.</translation>
    </message>
    <message>
        <source>Saved %1 problems to %2</source>
        <translation>%1 Aufgaben in %2 gespeichert</translation>
    </message>
    <message>
        <source>Loaded %1 problems from %2</source>
        <translation>%1 Aufgaben aus %2 geladen</translation>
    </message>
    <message>
        <source>The problem bank has changes that no problem file holds yet.

Save them to a file?</source>
        <translation>Die Aufgabensammlung hat Änderungen, die noch in keiner Aufgabendatei stehen.

In einer Datei speichern?</translation>
    </message>
</context>
<context>
    <name>lumetra::Report</name>
    <message>
        <source>Users&apos;  Report</source>
        <translation>Bericht  über die Benutzer</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>Angaben zur Person</translation>
    </message>
    <message>
        <source>User Record:</source>
        <translation>Lernstand:</translation>
    </message>
    <message>
        <source>User Record</source>
        <translation>Lernstand</translation>
    </message>
    <message>
        <source>Students:</source>
        <translation>Lernende:</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Lernende</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>lumetra::SaveFile</name>
    <message>
        <source>Save File ...</source>
        <translation>Datei speichern ...</translation>
    </message>
</context>
<context>
    <name>lumetra::SystemInfo</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation>Angaben zur Person</translation>
    </message>
    <message>
        <source>Problem Info</source>
        <translation>Angaben zur Aufgabe</translation>
    </message>
    <message>
        <source>Item No:</source>
        <translation>Aufgabe Nr.:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Unterweisung</translation>
    </message>
    <message>
        <source>Instruction Act:</source>
        <translation>Unterweisung:</translation>
    </message>
    <message>
        <source>Instruction Act</source>
        <translation>Unterweisung</translation>
    </message>
    <message>
        <source>User&apos;s Knowledge</source>
        <translation>Wissen des Benutzers</translation>
    </message>
    <message>
        <source>Solution Record</source>
        <translation>Lösung des Tutors</translation>
    </message>
    <message>
        <source>Performance Record</source>
        <translation>Arbeit in der Vorlage</translation>
    </message>
    <message>
        <source>Performance History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>explain</source>
        <translation>erklären</translation>
    </message>
</context>
</TS>
