<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BankText</name>
    <message>
        <source>You have done all the types of the problems.</source>
        <translation>Sie haben alle Arten von Aufgaben gelöst.</translation>
    </message>
    <message>
        <source>Variant of problem %1</source>
        <translation>Variante von Aufgabe %1</translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>The type must be a type letter (M, D, Z, S, P, C or T) followed by a data-form digit (1 to 4), for example &quot;M2&quot;.</source>
        <translation>Der Typ muss ein Typbuchstabe (M, D, Z, S, P, C oder T) mit einer Ziffer der Datenform (1 bis 4) sein, zum Beispiel „M2“.</translation>
    </message>
    <message>
        <source>The problem has no goal.</source>
        <translation>Die Aufgabe hat kein Ziel.</translation>
    </message>
    <message>
        <source>The goal must be one topic.</source>
        <translation>Das Ziel muss ein einziger Begriff sein.</translation>
    </message>
    <message>
        <source>The goal %1 is not a topic the tutor knows.</source>
        <translation>Das Ziel %1 ist kein Begriff, den der Tutor kennt.</translation>
    </message>
    <message>
        <source>The given pairs are longer than %1 characters.</source>
        <translation>Die gegebenen Paare sind länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The given %1 is not a topic the tutor knows.</source>
        <translation>Das Gegebene %1 ist kein Begriff, den der Tutor kennt.</translation>
    </message>
    <message>
        <source>The given %1 has no value.</source>
        <translation>Das Gegebene %1 hat keinen Wert.</translation>
    </message>
    <message>
        <source>The value %1 of %2 is not a number.</source>
        <translation>Der Wert %1 von %2 ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist zweimal gegeben.</translation>
    </message>
    <message>
        <source>The data text is longer than %1 characters.</source>
        <translation>Der Datentext ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>A problem of this type needs score data.</source>
        <translation>Eine Aufgabe dieses Typs braucht Daten.</translation>
    </message>
    <message>
        <source>The last score of the data has no frequency.</source>
        <translation>Der letzte Wert der Daten hat keine Häufigkeit.</translation>
    </message>
    <message>
        <source>The last interval of the data has no frequency.</source>
        <translation>Die letzte Klasse der Daten hat keine Häufigkeit.</translation>
    </message>
    <message>
        <source>%1 is not an interval such as &quot;45-49&quot;.</source>
        <translation>%1 ist keine Klasse wie „45-49“.</translation>
    </message>
    <message>
        <source>The interval %1 ends below its start.</source>
        <translation>Die Klasse %1 endet unter ihrem Anfang.</translation>
    </message>
    <message>
        <source>The frequency %1 is not a number.</source>
        <translation>Die Häufigkeit %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The score %1 is not a number.</source>
        <translation>Der Wert %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The frequency %1 is below 0.</source>
        <translation>Die Häufigkeit %1 ist kleiner als 0.</translation>
    </message>
    <message>
        <source>The situation is longer than %1 characters.</source>
        <translation>Die Situation ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The question is longer than %1 characters.</source>
        <translation>Die Frage ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The frequency %1 is not a whole number.</source>
        <translation>Die Häufigkeit %1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The frequency %1 is above %2, the most scores a problem&apos;s data may count.</source>
        <translation>Die Häufigkeit %1 ist größer als %2, die höchste Zahl von Werten, die die Daten einer Aufgabe zählen dürfen.</translation>
    </message>
    <message>
        <source>The data count %1 scores; the most a problem may count is %2.</source>
        <translation>Die Daten zählen %1 Werte; eine Aufgabe darf höchstens %2 zählen.</translation>
    </message>
    <message>
        <source>The total of the scores is %1, beyond %2, the largest number the tutor keeps.</source>
        <translation>Die Summe der Werte ist %1 und liegt über %2, der größten Zahl, die der Tutor speichert.</translation>
    </message>
    <message>
        <source>The total of their squares is %1, beyond %2, the largest number the tutor keeps.</source>
        <translation>Die Summe ihrer Quadrate ist %1 und liegt über %2, der größten Zahl, die der Tutor speichert.</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>The file is of version %1; this program reads version 1.</source>
        <translation>Die Datei hat die Version %1; dieses Programm liest Version 1.</translation>
    </message>
    <message>
        <source>This is not a problem file of this program.</source>
        <translation>Dies ist keine Aufgabendatei dieses Programms.</translation>
    </message>
    <message>
        <source>The file ends in the middle of a problem; it may have been cut short.</source>
        <translation>Die Datei endet mitten in einer Aufgabe; vielleicht wurde sie abgeschnitten.</translation>
    </message>
    <message>
        <source>The line holds characters that are not text.</source>
        <translation>Die Zeile enthält Zeichen, die kein Text sind.</translation>
    </message>
    <message>
        <source>The line should start with &quot;%1&quot;.</source>
        <translation>Die Zeile sollte mit „%1“ beginnen.</translation>
    </message>
    <message>
        <source>The line holds a backslash that starts no known escape.</source>
        <translation>Die Zeile enthält einen umgekehrten Schrägstrich, der keine bekannte Escape-Folge beginnt.</translation>
    </message>
    <message>
        <source>The file is too large to be a problem file.</source>
        <translation>Die Datei ist zu groß für eine Aufgabendatei.</translation>
    </message>
    <message>
        <source>The file holds more than %1 problems.</source>
        <translation>Die Datei enthält mehr als %1 Aufgaben.</translation>
    </message>
    <message>
        <source>The file has no last line &quot;end&quot;; it may have been cut short.</source>
        <translation>Der Datei fehlt die letzte Zeile „end“; vielleicht wurde sie abgeschnitten.</translation>
    </message>
    <message>
        <source>The file goes on after its last line &quot;end&quot;.</source>
        <translation>Die Datei geht nach ihrer letzten Zeile „end“ weiter.</translation>
    </message>
    <message>
        <source>The file holds no problems.</source>
        <translation>Die Datei enthält keine Aufgaben.</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>This is not a file that can be read.</source>
        <translation>Dies ist keine Datei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>This is the user record file in use: it holds every student&apos;s progress, and a problem bank is never written over it. Nothing was written.</source>
        <translation>Dies ist die verwendete Datei der Schülerdaten: Sie enthält den Fortschritt aller Lernenden, und eine Aufgabensammlung wird nie über sie geschrieben. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>This is a folder. Nothing was written.</source>
        <translation>Dies ist ein Ordner. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>This is not a regular file. Nothing was written.</source>
        <translation>Dies ist keine gewöhnliche Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>This file is not a problem file of this program (its first line names no version of one), so it is not replaced. Nothing was written.</source>
        <translation>Diese Datei ist keine Aufgabendatei dieses Programms (ihre erste Zeile nennt keine Version), deshalb wird sie nicht ersetzt. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Die Datei kann nicht geschrieben werden: %1.</translation>
    </message>
</context>
<context>
    <name>MarkerText</name>
    <message>
        <source>The text holds a &quot;}&quot; that closes no marker.</source>
        <translation>Der Text enthält eine „}“, die keinen Platzhalter schließt.</translation>
    </message>
    <message>
        <source>The marker &quot;%1&quot; has no closing &quot;}&quot;.</source>
        <translation>Dem Platzhalter „%1“ fehlt die schließende „}“.</translation>
    </message>
    <message>
        <source>The marker &quot;%1&quot; holds another &quot;{&quot;; a marker is one name in braces, such as &quot;{mean}&quot;.</source>
        <translation>Der Platzhalter „%1“ enthält eine weitere „{“; ein Platzhalter ist ein Name in geschweiften Klammern, etwa „{mean}“.</translation>
    </message>
    <message>
        <source>The marker &quot;%1&quot; names nothing this problem has: a marker names a given topic (&quot;{mean}&quot;), its percentage (&quot;{percent-above%}&quot;) or, with score data, the number of scores (&quot;{count}&quot;).</source>
        <translation>Der Platzhalter „%1“ nennt nichts, was diese Aufgabe hat: ein Platzhalter nennt einen gegebenen Begriff („{mean}“), seinen Prozentwert („{percent-above%}“) oder, bei Daten, die Anzahl der Werte („{count}“).</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file ended inside a record</source>
        <translation>die Datei endete mitten in einem Datensatz</translation>
    </message>
    <message>
        <source>User Record</source>
        <translation>Schülerdaten</translation>
    </message>
    <message>
        <source>the file holds as many records as it can</source>
        <translation>die Datei enthält so viele Datensätze, wie sie fassen kann</translation>
    </message>
    <message>
        <source>File Error

The user record file %1
%2.</source>
        <translation>Dateifehler

Die Datei der Schülerdaten %1
%2.</translation>
    </message>
</context>
<context>
    <name>State</name>
    <message>
        <source>Goal_Topic_Missing</source>
        <translation>Ziel_Begriff_fehlt</translation>
    </message>
    <message>
        <source>Goal_Topic_Wrong</source>
        <translation>Ziel_Begriff_falsch</translation>
    </message>
    <message>
        <source>Goal_Topic_Right</source>
        <translation>Ziel_Begriff_richtig</translation>
    </message>
    <message>
        <source>Goal_Value_Missing</source>
        <translation>Ziel_Wert_fehlt</translation>
    </message>
    <message>
        <source>Goal_Value_Wrong</source>
        <translation>Ziel_Wert_falsch</translation>
    </message>
    <message>
        <source>Goal_Value_Right</source>
        <translation>Ziel_Wert_richtig</translation>
    </message>
    <message>
        <source>Given_Topic_Missing</source>
        <translation>Gegeben_Begriff_fehlt</translation>
    </message>
    <message>
        <source>Given_Topic_Wrong</source>
        <translation>Gegeben_Begriff_falsch</translation>
    </message>
    <message>
        <source>Given_Topic_Right</source>
        <translation>Gegeben_Begriff_richtig</translation>
    </message>
    <message>
        <source>Given_Value_Missing</source>
        <translation>Gegeben_Wert_fehlt</translation>
    </message>
    <message>
        <source>Given_Value_Wrong</source>
        <translation>Gegeben_Wert_falsch</translation>
    </message>
    <message>
        <source>Given_Value_Right</source>
        <translation>Gegeben_Wert_richtig</translation>
    </message>
    <message>
        <source>Subgoal_Topic_Missing</source>
        <translation>Teilziel_Begriff_fehlt</translation>
    </message>
    <message>
        <source>Subgoal_Topic_Wrong</source>
        <translation>Teilziel_Begriff_falsch</translation>
    </message>
    <message>
        <source>Subgoal_Topic_Right</source>
        <translation>Teilziel_Begriff_richtig</translation>
    </message>
    <message>
        <source>Subgoal_Value_Missing</source>
        <translation>Teilziel_Wert_fehlt</translation>
    </message>
    <message>
        <source>Subgoal_Value_Wrong</source>
        <translation>Teilziel_Wert_falsch</translation>
    </message>
    <message>
        <source>Subgoal_Value_Right</source>
        <translation>Teilziel_Wert_richtig</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Nil</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angewandt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Mean</source>
        <translation>Mittelw.</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Z-score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>S-Score</source>
        <translation>S-Wert</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umrechn.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Häufigk.</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Klassen</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The Number is Out of Range.</source>
        <translation>Die Zahl liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The Z-score is Out of Range.</source>
        <translation>Der z-Wert liegt außerhalb des Bereichs.</translation>
    </message>
</context>
<context>
    <name>Topic</name>
    <message>
        <source>mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>sd</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>sum-squares</source>
        <translation>Quadratsumme</translation>
    </message>
    <message>
        <source>z-score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>percent-below</source>
        <translation>Anteil-unter</translation>
    </message>
    <message>
        <source>t-score</source>
        <translation>T-Wert</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>total-scores</source>
        <translation>Summe-Werte</translation>
    </message>
    <message>
        <source>total-squares</source>
        <translation>Summe-Quadrate</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>percent-above</source>
        <translation>Anteil-über</translation>
    </message>
    <message>
        <source>mean2</source>
        <translation>Mittelwert2</translation>
    </message>
    <message>
        <source>sd2</source>
        <translation>SD2</translation>
    </message>
    <message>
        <source>score2</source>
        <translation>Rohwert2</translation>
    </message>
    <message>
        <source>z-score2</source>
        <translation>z-Wert2</translation>
    </message>
    <message>
        <source>percent-below2</source>
        <translation>Anteil-unter2</translation>
    </message>
    <message>
        <source>percent-above2</source>
        <translation>Anteil-über2</translation>
    </message>
    <message>
        <source>percent-between</source>
        <translation>Anteil-zwischen</translation>
    </message>
</context>
</TS>
