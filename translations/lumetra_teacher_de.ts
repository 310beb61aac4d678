<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActivityLog</name>
    <message>
        <source>Problem</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>ProbingTest</source>
        <translation>Kurztest</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Sd</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>ND</source>
        <translation>NV</translation>
    </message>
    <message>
        <source>Z-score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>S-score</source>
        <translation>Std.-Wert</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Percent-</source>
        <translation>Prozent-</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Häufigk.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>ZtoA</source>
        <translation>ZzuF</translation>
    </message>
    <message>
        <source>AtoZ</source>
        <translation>FzuZ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Above</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>Variant %1</source>
        <translation>Variante %1</translation>
    </message>
</context>
<context>
    <name>ClassExport</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 student</source>
        <translation>%1 Lernende(r)</translation>
    </message>
    <message>
        <source>%1 students</source>
        <translation>%1 Lernende</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the user record file, which keeps every student&apos;s progress: the class is not exported over it. Choose another file.</source>
        <translation>„%1“ ist die Datei der Lernstände, die den Fortschritt aller Lernenden hält: die Klasse wird nicht darüber exportiert. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps the students&apos; answers at the sign-in beside the user record file: the class is not exported over it. Choose another file.</source>
        <translation>„%1“ hält die Antworten der Lernenden bei der Anmeldung neben der Datei der Lernstände: die Klasse wird nicht darüber exportiert. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>The class could not be exported to &quot;%1&quot;: it is a folder. Choose a file.</source>
        <translation>Die Klasse konnte nicht nach „%1“ exportiert werden: das ist ein Ordner. Wählen Sie eine Datei.</translation>
    </message>
    <message>
        <source>The class could not be exported to &quot;%1&quot;: it is not a regular file (a device or a pipe), and the class is only written to a file. Choose another file.</source>
        <translation>Die Klasse konnte nicht nach „%1“ exportiert werden: das ist keine gewöhnliche Datei (ein Gerät oder eine Pipe), und die Klasse wird nur in eine Datei geschrieben. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>The record file &quot;%1&quot; cannot be read: %2. Nothing was exported.</source>
        <translation>Die Datei der Lernstände „%1“ kann nicht gelesen werden: %2. Nichts wurde exportiert.</translation>
    </message>
    <message>
        <source>The class could not be exported to &quot;%1&quot;: %2. The file was left as it was.</source>
        <translation>Die Klasse konnte nicht nach „%1“ exportiert werden: %2. Die Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Exported %1 to &quot;%2&quot;.</source>
        <translation>%1 nach „%2“ exportiert.</translation>
    </message>
    <message>
        <source>Export the Class</source>
        <translation>Klasse exportieren</translation>
    </message>
    <message>
        <source>class.csv</source>
        <translation>klasse.csv</translation>
    </message>
    <message>
        <source>Spreadsheet files (*.csv);;All files (*)</source>
        <translation>Tabellendateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ gibt es schon. Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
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
    <name>RecordWords</name>
    <message>
        <source>%1, on record since %2</source>
        <translation>%1, erfasst seit %2</translation>
    </message>
    <message>
        <source>%1; a teacher&apos;s record</source>
        <translation>%1; Datensatz einer Lehrkraft</translation>
    </message>
    <message>
        <source>%1; the record is damaged</source>
        <translation>%1; der Datensatz ist beschädigt</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht erfasst</translation>
    </message>
    <message>
        <source>in a class: %1</source>
        <translation>in einem Kurs: %1</translation>
    </message>
</context>
<context>
    <name>Role</name>
    <message>
        <source>nil</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>given</source>
        <translation>gegeben</translation>
    </message>
    <message>
        <source>calc</source>
        <translation>berechnet</translation>
    </message>
    <message>
        <source>goal</source>
        <translation>Ziel</translation>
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
        <translation>    Std.-Wert: </translation>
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
        <translation>     Rohwert: </translation>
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
        <translation>Std.-Wert:</translation>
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
        <translation>Rohwert:</translation>
    </message>
    <message>
        <source>Freq:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Damaged (%1)</source>
        <translation>Beschädigt (%1)</translation>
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
        <translation>Modus:</translation>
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
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>WorksheetFile</name>
    <message>
        <source>Give the name of the PDF file to write.</source>
        <translation>Geben Sie den Namen der PDF-Datei an, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the user record file, which keeps every student&apos;s progress: the worksheet is not written over it. Choose another file.</source>
        <translation>„%1“ ist die Datei der Lernstände, die den Fortschritt aller Lernenden hält: das Arbeitsblatt wird nicht darüber geschrieben. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder. Choose a file name in it.</source>
        <translation>„%1“ ist ein Ordner. Wählen Sie einen Dateinamen darin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file. Choose another file.</source>
        <translation>„%1“ ist keine gewöhnliche Datei. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds something other than a PDF, which would be lost: the worksheet is not written over it. Choose another file.</source>
        <translation>„%1“ enthält etwas anderes als ein PDF, das verloren ginge: das Arbeitsblatt wird nicht darüber geschrieben. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to &quot;%1&quot;: %2.</source>
        <translation>Das Arbeitsblatt konnte nicht nach „%1“ geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>nothing could be drawn</source>
        <translation>es konnte nichts gezeichnet werden</translation>
    </message>
    <message>
        <source>Wrote the worksheet for %1, %2 each, and the key: %3 in &quot;%4&quot;.</source>
        <translation>Das Arbeitsblatt für %1 mit je %2 und die Lösungen geschrieben: %3 in „%4“.</translation>
    </message>
    <message>
        <source>%1 student</source>
        <translation>%1 Lernende(r)</translation>
    </message>
    <message>
        <source>%1 students</source>
        <translation>%1 Lernende</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 Aufgabe</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>%1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
</context>
<context>
    <name>WorksheetPages</name>
    <message>
        <source>Key: %1</source>
        <translation>Lösungen: %1</translation>
    </message>
    <message>
        <source>%1    Seed %2    %3</source>
        <translation>%1    Startwert %2    %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Scores: %1</source>
        <translation>Werte: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Problem %1 (problem %2 of the bank, %3)</source>
        <translation>Aufgabe %1 (Aufgabe %2 der Sammlung, %3)</translation>
    </message>
    <message>
        <source>Problem %1 (problem %2 of the bank, %3, the same for every student)</source>
        <translation>Aufgabe %1 (Aufgabe %2 der Sammlung, %3, für alle Lernenden gleich)</translation>
    </message>
    <message>
        <source>Given: %1</source>
        <translation>Gegeben: %1</translation>
    </message>
    <message>
        <source>Worked out: %1</source>
        <translation>Berechnet: %1</translation>
    </message>
    <message>
        <source>Answer: %1 %2</source>
        <translation>Antwort: %1 %2</translation>
    </message>
</context>
<context>
    <name>lumetra::ClassModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>lumetra::ClassView</name>
    <message>
        <source>No student in the record file yet.</source>
        <translation>Noch keine Lernenden in der Datei der Lernstände.</translation>
    </message>
    <message>
        <source>%1 student in the record file</source>
        <translation>%1 Lernende(r) in der Datei der Lernstände</translation>
    </message>
    <message>
        <source>%1 students in the record file</source>
        <translation>%1 Lernende in der Datei der Lernstände</translation>
    </message>
    <message>
        <source>A damaged record (kept as stored): %1.</source>
        <translation>Ein beschädigter Datensatz (unverändert aufbewahrt): %1.</translation>
    </message>
    <message>
        <source>Damaged records (kept as stored): %1.</source>
        <translation>Beschädigte Datensätze (unverändert aufbewahrt): %1.</translation>
    </message>
    <message>
        <source>Damaged records (kept as stored): %1 and %2 more.</source>
        <translation>Beschädigte Datensätze (unverändert aufbewahrt): %1 und %2 weitere.</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Rohwerte</translation>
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
        <translation>Sichern</translation>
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
    <name>lumetra::NameListModel</name>
    <message>
        <source>%1, teacher</source>
        <translation>%1, Lehrkraft</translation>
    </message>
    <message>
        <source>%1, damaged record</source>
        <translation>%1, beschädigter Datensatz</translation>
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
        <translation>Aufgabe:</translation>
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
<context>
    <name>lumetra::Worksheets</name>
    <message>
        <source>Worksheets</source>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>arbeitsblatt</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Students:</source>
        <translation>Lernende:</translation>
    </message>
    <message>
        <source>&amp;Every student of the record file (none yet)</source>
        <translation>Alle &amp;Lernenden der Datei (noch keine)</translation>
    </message>
    <message>
        <source>&amp;Every student of the record file (%1)</source>
        <translation>Alle &amp;Lernenden der Datei (%1)</translation>
    </message>
    <message>
        <source>&amp;These names, one a line:</source>
        <translation>&amp;Diese Namen, einer je Zeile:</translation>
    </message>
    <message>
        <source>Names, one a line</source>
        <translation>Namen, einer je Zeile</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>The same seed gives every student the same numbers again.</source>
        <translation>Derselbe Startwert gibt allen Lernenden wieder dieselben Zahlen.</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save P&amp;DF...</source>
        <translation>&amp;PDF sichern...</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>D&amp;rucken...</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>%1 for %2.</source>
        <translation>%1 für %2.</translation>
    </message>
    <message>
        <source>%1 problem</source>
        <translation>%1 Aufgabe</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <source>%1 student</source>
        <translation>%1 Lernende(r)</translation>
    </message>
    <message>
        <source>%1 students</source>
        <translation>%1 Lernende</translation>
    </message>
    <message>
        <source>The record file holds no student yet: type the names instead.</source>
        <translation>Die Datei der Lernstände enthält noch keine Lernenden: geben Sie stattdessen die Namen ein.</translation>
    </message>
    <message>
        <source>Type or paste the students&apos; names, one a line.</source>
        <translation>Geben Sie die Namen der Lernenden ein oder fügen Sie sie ein, einen je Zeile.</translation>
    </message>
    <message>
        <source>Tick at least one problem for the sheets.</source>
        <translation>Kreuzen Sie mindestens eine Aufgabe für die Blätter an.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>Der Startwert ist eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>Worksheets: Preview</source>
        <translation>Arbeitsblätter: Vorschau</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Save the Worksheet</source>
        <translation>Arbeitsblatt sichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Problems (tick those for the sheets):</source>
        <translation>&amp;Aufgaben (für die Blätter ankreuzen):</translation>
    </message>
</context>
</TS>
