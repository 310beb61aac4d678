<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TeacherPasswordSetting</name>
    <message>
        <source>The teacher password set for this computer is damaged, so no one can sign in as a teacher. The administrator sets it again with: lumetra --set-teacher-password --system</source>
        <translation>Das für diesen Computer gesetzte Lehrerpasswort ist beschädigt, deshalb kann sich niemand als Lehrkraft anmelden. Der Administrator setzt es neu mit: lumetra --set-teacher-password --system</translation>
    </message>
    <message>
        <source>The teacher password set in %1 (a folder that XDG_CONFIG_DIRS adds) is damaged, so no one can sign in as a teacher. Mend that file, or start without that folder in XDG_CONFIG_DIRS.</source>
        <translation>Das in %1 gesetzte Lehrerpasswort (ein Ordner, den XDG_CONFIG_DIRS hinzufügt) ist beschädigt, deshalb kann sich niemand als Lehrkraft anmelden. Reparieren Sie diese Datei, oder starten Sie ohne diesen Ordner in XDG_CONFIG_DIRS.</translation>
    </message>
    <message>
        <source>The teacher password setting is damaged, so no one can sign in as a teacher. Set it again with: lumetra --set-teacher-password</source>
        <translation>Die Einstellung des Lehrerpassworts ist beschädigt, deshalb kann sich niemand als Lehrkraft anmelden. Setzen Sie es neu mit: lumetra --set-teacher-password</translation>
    </message>
</context>
<context>
    <name>lumetra::Explain2</name>
    <message>
        <source>Classified Explanation</source>
        <translation>Erklärung im Einzelnen</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>lumetra::Generic</name>
    <message>
        <source>Generic Template for Problem Solving</source>
        <translation>Allgemeine Vorlage zum Lösen von Aufgaben</translation>
    </message>
    <message>
        <source>Final goal</source>
        <translation>Endziel</translation>
    </message>
    <message>
        <source>Given %1</source>
        <translation>Gegeben %1</translation>
    </message>
    <message>
        <source>Subgoal %1</source>
        <translation>Zwischenziel %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, answer</source>
        <translation>%1, Antwort</translation>
    </message>
    <message>
        <source>%1, value</source>
        <translation>%1, Wert</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>Subgoals:</source>
        <translation>Zwischenziele:</translation>
    </message>
    <message>
        <source>Final Goal:</source>
        <translation>Endziel:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Topic palette</source>
        <translation>Größenpalette</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Smart Next</source>
        <translation>Passende nächste Aufgabe</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Previous Problem</source>
        <translation>Vorige Aufgabe</translation>
    </message>
    <message>
        <source>Practice a Variant</source>
        <translation>Variante üben</translation>
    </message>
    <message>
        <source>The current problem with new numbers</source>
        <translation>Die aktuelle Aufgabe mit neuen Zahlen</translation>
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
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Clean All Cells</source>
        <translation>Alle Felder leeren</translation>
    </message>
    <message>
        <source>Normal Distribution</source>
        <translation>Normalverteilung</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Z-Score</source>
        <translation>z-Wert</translation>
    </message>
    <message>
        <source>Standard Score</source>
        <translation>Standardwert</translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation>Perzentil</translation>
    </message>
    <message>
        <source>Mean from Scores</source>
        <translation>Mittelwert aus Rohwerten</translation>
    </message>
    <message>
        <source>Mean from Frequency</source>
        <translation>Mittelwert aus Häufigkeiten</translation>
    </message>
    <message>
        <source>Mean from Range</source>
        <translation>Mittelwert aus Klassen</translation>
    </message>
    <message>
        <source>SD from Value</source>
        <translation>SD aus Werten</translation>
    </message>
    <message>
        <source>SD from Range</source>
        <translation>SD aus Klassen</translation>
    </message>
    <message>
        <source>Z-score from Value</source>
        <translation>z-Wert aus Rohwert</translation>
    </message>
    <message>
        <source>Z-score to T-score</source>
        <translation>z-Wert in T-Wert</translation>
    </message>
    <message>
        <source>Z-score to Percentile</source>
        <translation>z-Wert in Perzentil</translation>
    </message>
    <message>
        <source>Percentile to Z-score</source>
        <translation>Perzentil in z-Wert</translation>
    </message>
    <message>
        <source>Compare Percentiles</source>
        <translation>Perzentile vergleichen</translation>
    </message>
    <message>
        <source>Percent Below</source>
        <translation>Anteil unter</translation>
    </message>
    <message>
        <source>Score from Percent</source>
        <translation>Rohwert aus Anteil</translation>
    </message>
    <message>
        <source>Percent Between</source>
        <translation>Anteil zwischen</translation>
    </message>
    <message>
        <source>Tutor</source>
        <translation>Lernhilfe</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Lektionen</translation>
    </message>
    <message>
        <source>Computation</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Probing Exercises</source>
        <translation>Kurztests</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Z Table</source>
        <translation>z-Tabelle</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Users&apos; Report</source>
        <translation>Bericht über die Benutzer</translation>
    </message>
    <message>
        <source>System Show</source>
        <translation>Systemansicht</translation>
    </message>
    <message>
        <source>Bank Modification</source>
        <translation>Aufgabensammlung bearbeiten</translation>
    </message>
    <message>
        <source>Class View</source>
        <translation>Klassenübersicht</translation>
    </message>
    <message>
        <source>Worksheets...</source>
        <translation>Arbeitsblätter...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
        <source>How to Use On-line Z-table</source>
        <translation>Anleitung zur z-Tabelle</translation>
    </message>
    <message>
        <source>On-line Label Dictionary</source>
        <translation>Wörterbuch der Begriffe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Lumetra</translation>
    </message>
    <message>
        <source>Topics of the palette</source>
        <translation>Größen der Palette</translation>
    </message>
    <message>
        <source>Sorry, you are in STUDENT mode. Permission Denied.</source>
        <translation>Sie sind im Modus für Lernende. Zugriff verweigert.</translation>
    </message>
</context>
<context>
    <name>lumetra::Greeting</name>
    <message>
        <source>Greeting</source>
        <translation>Begrüßung</translation>
    </message>
    <message>
        <source>Welcome to Lumetra</source>
        <translation>Willkommen bei Lumetra</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>You are:</source>
        <translation>Sie sind:</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Lernende(r)</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>In Statistics Class Now:</source>
        <translation>Zurzeit im Statistikkurs:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Lumetra keeps this name as &quot;%1&quot;: a name has room for 20 letters, and an accented letter takes two.</source>
        <translation>Lumetra behält diesen Namen als „%1“: ein Name hat Platz für 20 Buchstaben, und ein Buchstabe mit Akzent oder Umlaut braucht zwei.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Enter your name first.</source>
        <translation>Geben Sie zuerst Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Are you a student or teacher? Select one.</source>
        <translation>Sind Sie Lernende(r) oder Lehrkraft? Wählen Sie eines.</translation>
    </message>
    <message>
        <source>Are you in any Statistics Classed now? Select one.</source>
        <translation>Besuchen Sie zurzeit einen Statistikkurs? Wählen Sie eines.</translation>
    </message>
    <message>
        <source>%1, welcome to use the Lumetra.  In the next 20 minutes, you are going to learn how to solve educational problems by using Normal Distribution. Click on &apos;Next&apos; again.</source>
        <translation>%1, willkommen bei Lumetra.  In den nächsten 20 Minuten lernen Sie, Aufgaben mit Hilfe der Normalverteilung zu lösen. Klicken Sie noch einmal auf „Weiter“.</translation>
    </message>
    <message>
        <source>%1, welcome back to the Lumetra.  Your record was started on %2.  In the next 20 minutes, you are going to learn how to solve educational problems by using Normal Distribution. Click on &apos;Next&apos; again.</source>
        <translation>%1, willkommen zurück bei Lumetra.  Ihr Lernstand wurde am %2 angelegt.  In den nächsten 20 Minuten lernen Sie, Aufgaben mit Hilfe der Normalverteilung zu lösen. Klicken Sie noch einmal auf „Weiter“.</translation>
    </message>
</context>
<context>
    <name>lumetra::HelpTerm</name>
    <message>
        <source>average of the individual scores</source>
        <translation>Durchschnitt der einzelnen Werte</translation>
    </message>
    <message>
        <source>number of students or scores</source>
        <translation>Zahl der Lernenden oder der Werte</translation>
    </message>
    <message>
        <source>value of an individual score</source>
        <translation>Wert eines einzelnen Rohwerts</translation>
    </message>
    <message>
        <source>standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>a special kind of standard score</source>
        <translation>eine besondere Art von Standardwert</translation>
    </message>
    <message>
        <source>sum of the values of all scores</source>
        <translation>Summe aller Werte</translation>
    </message>
    <message>
        <source>sum of the squared scores</source>
        <translation>Summe der quadrierten Werte</translation>
    </message>
    <message>
        <source>a standard score</source>
        <translation>ein Standardwert</translation>
    </message>
    <message>
        <source>AtoZ</source>
        <translation>FzuZ</translation>
    </message>
    <message>
        <source>converting area-below to z-score</source>
        <translation>rechnet die Fläche darunter in den z-Wert um</translation>
    </message>
    <message>
        <source>Sqrt</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>squared root </source>
        <translation>Quadratwurzel </translation>
    </message>
    <message>
        <source>ZtoA</source>
        <translation>ZzuF</translation>
    </message>
    <message>
        <source>converting z-score to area-below</source>
        <translation>rechnet den z-Wert in die Fläche darunter um</translation>
    </message>
    <message>
        <source>Help:  On-line Label Dictionary</source>
        <translation>Hilfe:  Wörterbuch der Begriffe</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Begriffe</translation>
    </message>
    <message>
        <source>Explanations</source>
        <translation>Erklärungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lumetra::Illustrate</name>
    <message>
        <source>mean = total-scores / number</source>
        <translation>Mittelwert = Summe-Werte / Anzahl</translation>
    </message>
    <message>
        <source>sd = square root of variance</source>
        <translation>SD = Quadratwurzel der Varianz</translation>
    </message>
    <message>
        <source>variance = sum-squares / number</source>
        <translation>Varianz = Quadratsumme / Anzahl</translation>
    </message>
    <message>
        <source>sum-squares = total-squares - number * mean * mean</source>
        <translation>Quadratsumme = Summe-Quadrate - Anzahl * Mittelwert * Mittelwert</translation>
    </message>
    <message>
        <source>AtoZ(</source>
        <translation>FzuZ(</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>z-score = AtoZ of percent-below</source>
        <translation>z-Wert = FzuZ von Anteil-unter</translation>
    </message>
    <message>
        <source>z-score = (score - mean) / sd</source>
        <translation>z-Wert = (Rohwert - Mittelwert) / SD</translation>
    </message>
    <message>
        <source>t-score = 50 + 10 * z-score</source>
        <translation>T-Wert = 50 + 10 * z-Wert</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>percent-below = 1 - percent-above</source>
        <translation>Anteil-unter = 1 - Anteil-über</translation>
    </message>
    <message>
        <source>ZtoA(</source>
        <translation>ZzuF(</translation>
    </message>
    <message>
        <source>percent-below = ZtoA of z-score</source>
        <translation>Anteil-unter = ZzuF von z-Wert</translation>
    </message>
    <message>
        <source>percent-above = 1 - percent-below</source>
        <translation>Anteil-über = 1 - Anteil-unter</translation>
    </message>
    <message>
        <source>score = z-score * sd + mean</source>
        <translation>Rohwert = z-Wert * SD + Mittelwert</translation>
    </message>
    <message>
        <source>between</source>
        <translation>zwischen</translation>
    </message>
    <message>
        <source>below2</source>
        <translation>unter2</translation>
    </message>
    <message>
        <source>percent-between = absolute value of (percent-below - percent-below2)</source>
        <translation>Anteil-zwischen = Betrag von (Anteil-unter - Anteil-unter2)</translation>
    </message>
    <message>
        <source>More Explanation</source>
        <translation>Weitere Erklärung</translation>
    </message>
    <message>
        <source>Problem  Solving  Explanation</source>
        <translation>Erklärung  zum  Lösungsweg</translation>
    </message>
    <message>
        <source>Explanation panel</source>
        <translation>Erklärungsfeld</translation>
    </message>
    <message>
        <source>Panel divider</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>In this situation, you have known:</source>
        <translation>Sie kennen schon:</translation>
    </message>
    <message>
        <source>You final goal is:</source>
        <translation>Ihr Endziel ist:</translation>
    </message>
    <message>
        <source>To solve this problem, you need to know:</source>
        <translation>Um die Aufgabe zu lösen, brauchen Sie:</translation>
    </message>
    <message>
        <source>At present, your task is to find out:</source>
        <translation>Jetzt sollen Sie herausfinden:</translation>
    </message>
    <message>
        <source>Use the following formula:</source>
        <translation>Verwenden Sie diese Formel:</translation>
    </message>
    <message>
        <source>Known topics</source>
        <translation>Bekannte Größen</translation>
    </message>
    <message>
        <source>Final goal</source>
        <translation>Endziel</translation>
    </message>
    <message>
        <source>Subgoals needed</source>
        <translation>Nötige Zwischenziele</translation>
    </message>
    <message>
        <source>Topic to find now</source>
        <translation>Jetzt gesuchte Größe</translation>
    </message>
    <message>
        <source>Formula in words</source>
        <translation>Formel in Worten</translation>
    </message>
</context>
<context>
    <name>lumetra::Info</name>
    <message>
        <source>Information</source>
        <translation>Über Lumetra</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>An Intelligent Tutoring System for Statistics</source>
        <translation>Ein intelligentes Tutorsystem für Statistik</translation>
    </message>
    <message>
        <source>The Lumetra project</source>
        <translation>Das Lumetra-Projekt</translation>
    </message>
    <message>
        <source>Normal distribution problem solving</source>
        <translation>Aufgaben zur Normalverteilung lösen</translation>
    </message>
    <message>
        <source>Free software for teaching statistics</source>
        <translation>Freie Software für den Statistikunterricht</translation>
    </message>
    <message>
        <source>Version 1.0, December 2026</source>
        <translation>Version 1.0, Dezember 2026</translation>
    </message>
</context>
<context>
    <name>lumetra::MDIForm1</name>
    <message>
        <source>Generic Template-based Design for Problem Solving</source>
        <translation>Aufgaben lösen mit der allgemeinen Vorlage</translation>
    </message>
</context>
<context>
    <name>lumetra::Passwd</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>No teacher password has been set on this computer yet: the first one is written in the teachers&apos; guide (Lumetra for teachers). Change it at once, from a terminal, with
lumetra --set-teacher-password</source>
        <translation>Auf diesem Computer wurde noch kein Lehrerpasswort gesetzt: das erste steht im Handbuch für Lehrkräfte (Lumetra für Lehrkräfte). Ändern Sie es sofort in einem Terminal mit
lumetra --set-teacher-password</translation>
    </message>
    <message>
        <source>The password your school set for its teachers. A wrong one signs you in as a student.</source>
        <translation>Das Passwort, das Ihre Schule für ihre Lehrkräfte gesetzt hat. Mit einem falschen melden Sie sich als Lernende(r) an.</translation>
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
    <name>lumetra::Progress</name>
    <message>
        <source>Variant of %1</source>
        <translation>Variante von %1</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>Problems solved</source>
        <translation>Gelöste Aufgaben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1, on record since %2</source>
        <translation>%1, erfasst seit %2</translation>
    </message>
    <message>
        <source>No problem solved yet in this run.</source>
        <translation>In dieser Sitzung noch keine Aufgabe gelöst.</translation>
    </message>
    <message>
        <source>Problems solved in this run:</source>
        <translation>In dieser Sitzung gelöste Aufgaben:</translation>
    </message>
</context>
<context>
    <name>lumetra::Response</name>
    <message>
        <source>Response</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
</context>
<context>
    <name>lumetra::Situate</name>
    <message>
        <source>Situation</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Raw-score data</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Raw scores</source>
        <translation>Rohwerte</translation>
    </message>
    <message>
        <source>Paired data</source>
        <translation>Wertepaare</translation>
    </message>
    <message>
        <source> Scores</source>
        <translation> Werte</translation>
    </message>
    <message>
        <source> Freq</source>
        <translation> Häuf.</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Frequency %1</source>
        <translation>Häufigkeit %1</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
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
    <message>
        <source>On-line Label Library</source>
        <translation>Begriffssammlung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Lumetra</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <translation>Aufgabe %1</translation>
    </message>
</context>
<context>
    <name>lumetra::Title</name>
    <message>
        <source>Lumetra: an Intelligent Tutoring System for Statistics</source>
        <translation>Lumetra: ein intelligentes Tutorsystem für Statistik</translation>
    </message>
    <message>
        <source>Title picture: a normal curve</source>
        <translation>Titelbild: eine Normalverteilungskurve</translation>
    </message>
    <message>
        <source>A normal curve with the area below z = 1 shaded dark blue</source>
        <translation>Eine Normalverteilungskurve, die Fläche unter z = 1 dunkelblau</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>By the Lumetra project</source>
        <translation>Vom Lumetra-Projekt</translation>
    </message>
    <message>
        <source>Free software for teaching statistics</source>
        <translation>Freie Software für den Statistikunterricht</translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation>Dezember 2026</translation>
    </message>
    <message>
        <source>Click to begin</source>
        <translation>Zum Beginnen klicken</translation>
    </message>
</context>
</TS>
