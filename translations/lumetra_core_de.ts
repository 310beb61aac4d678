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
        <translation>Dies ist die verwendete Datei der Lernstände: Sie enthält den Fortschritt aller Lernenden, und eine Aufgabensammlung wird nie über sie geschrieben. Es wurde nichts geschrieben.</translation>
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
    <name>ProblemText</name>
    <message>
        <source>There are {number} students in a mathematics class. Their mid-term exam is scored from 0 to 100, and the total of their scores is {total-scores}.</source>
        <translation>In einer Mathematikklasse sind {number} Schülerinnen und Schüler. Ihre Zwischenprüfung wird mit 0 bis 100 Punkten bewertet, und die Summe ihrer Punkte ist {total-scores}.</translation>
    </message>
    <message>
        <source>A first-year class of {count} students took its first examinations. These are the marks the students gained.</source>
        <translation>Eine Anfängerklasse mit {count} Lernenden hat ihre ersten Prüfungen geschrieben. Dies sind die erreichten Noten.</translation>
    </message>
    <message>
        <source>A &quot;guess who&quot; sociometric technique was used to assess positive peer relationships in a sixth-grade class of {count} students.</source>
        <translation>Mit einem soziometrischen „Rate mal, wer“-Verfahren wurden in einer sechsten Klasse mit {count} Kindern die positiven Beziehungen untereinander erhoben.</translation>
    </message>
    <message>
        <source>{count} students of a middle school took an English achievement test at the end of the semester. Their scores are grouped in intervals.</source>
        <translation>{count} Lernende einer Mittelschule haben am Ende des Halbjahres einen Leistungstest in Englisch geschrieben. Ihre Werte sind in Klassen zusammengefasst.</translation>
    </message>
    <message>
        <source>Thousands of seniors took a college entrance examination. The scores have a mean of {mean} and a standard deviation of {sd}, and they are assumed to be normally distributed.</source>
        <translation>Tausende Abschlussschülerinnen und -schüler haben eine Aufnahmeprüfung für das Studium geschrieben. Die Werte haben den Mittelwert {mean} und die Standardabweichung {sd}, und sie gelten als normalverteilt.</translation>
    </message>
    <message>
        <source>The table is the frequency distribution of the scores of soldiers on an office qualification test.</source>
        <translation>Die Tabelle ist die Häufigkeitsverteilung der Werte von Soldaten in einem Eignungstest für den Bürodienst.</translation>
    </message>
    <message>
        <source>A college proposes cut-off scores for admission. The table gives the frequencies of the predicted first-year average grades of its applicants.</source>
        <translation>Eine Hochschule schlägt Mindestwerte für die Zulassung vor. Die Tabelle gibt die Häufigkeiten der vorhergesagten Durchschnittsnoten ihrer Bewerberinnen und Bewerber im ersten Jahr an.</translation>
    </message>
    <message>
        <source>The heights in inches of {number} adult men born in one country in the nineteenth century are shown in the table beside this text.</source>
        <translation>Die Körpergrößen in Zoll von {number} erwachsenen Männern, die im neunzehnten Jahrhundert in einem Land geboren wurden, stehen in der Tabelle neben diesem Text.</translation>
    </message>
    <message>
        <source>What is the mean of the exam?</source>
        <translation>Wie groß ist der Mittelwert der Prüfung?</translation>
    </message>
    <message>
        <source>What is the average score of the class?</source>
        <translation>Wie groß ist der Durchschnittswert der Klasse?</translation>
    </message>
    <message>
        <source>What is the mean of the raw scores with these frequencies?</source>
        <translation>Wie groß ist der Mittelwert der Rohwerte mit diesen Häufigkeiten?</translation>
    </message>
    <message>
        <source>What is the average score in the test?</source>
        <translation>Wie groß ist der Durchschnittswert im Test?</translation>
    </message>
    <message>
        <source>Each of the {number} members of a club named the three persons who showed the most leadership ability; a member&apos;s score is the number of times the others named him or her. The sum of the squared deviations of the scores from their mean is {sum-squares}.</source>
        <translation>Jedes der {number} Mitglieder eines Vereins hat die drei Personen mit der größten Führungsfähigkeit genannt; der Wert eines Mitglieds ist die Zahl, wie oft die anderen es genannt haben. Die Summe der quadrierten Abweichungen der Werte von ihrem Mittelwert ist {sum-squares}.</translation>
    </message>
    <message>
        <source>What is the standard deviation of the scores?</source>
        <translation>Wie groß ist die Standardabweichung der Werte?</translation>
    </message>
    <message>
        <source>What is the standard deviation of the marks of the class?</source>
        <translation>Wie groß ist die Standardabweichung der Noten der Klasse?</translation>
    </message>
    <message>
        <source>{count} students took a standardized reading test. Their grade-placement scores are grouped in a distribution.</source>
        <translation>{count} Lernende haben einen standardisierten Lesetest geschrieben. Ihre Werte sind in einer Verteilung zusammengefasst.</translation>
    </message>
    <message>
        <source>What is the standard deviation of the distribution?</source>
        <translation>Wie groß ist die Standardabweichung der Verteilung?</translation>
    </message>
    <message>
        <source>What is the standard deviation of the scores in this test?</source>
        <translation>Wie groß ist die Standardabweichung der Werte in diesem Test?</translation>
    </message>
    <message>
        <source>A distribution has a standard deviation of {sd} and a mean of {mean}.</source>
        <translation>Eine Verteilung hat die Standardabweichung {sd} und den Mittelwert {mean}.</translation>
    </message>
    <message>
        <source>What is the z-score of the score {score}?</source>
        <translation>Wie groß ist der z-Wert des Werts {score}?</translation>
    </message>
    <message>
        <source>A store manager recorded how many units of a product were sold in each of the last {count} weeks. The highest value is {score}.</source>
        <translation>Ein Filialleiter hat notiert, wie viele Stück eines Produkts in jeder der letzten {count} Wochen verkauft wurden. Der höchste Wert ist {score}.</translation>
    </message>
    <message>
        <source>What is the standard score of the highest value?</source>
        <translation>Wie groß ist der Standardwert des höchsten Werts?</translation>
    </message>
    <message>
        <source>A soldier scored {score} on the test. What is his z-score?</source>
        <translation>Ein Soldat hat im Test {score} erreicht. Wie groß ist sein z-Wert?</translation>
    </message>
    <message>
        <source>A student got {score} on the test. What is the student&apos;s z-score?</source>
        <translation>Eine Schülerin hat im Test {score} erreicht. Wie groß ist ihr z-Wert?</translation>
    </message>
    <message>
        <source>In a mid-term examination of a psychology course the class mean was {mean} and the standard deviation was {sd}.</source>
        <translation>In einer Zwischenprüfung eines Psychologiekurses war der Mittelwert {mean} und die Standardabweichung {sd}.</translation>
    </message>
    <message>
        <source>A student scored {score}. What is the t-score (mean 50, standard deviation 10) of this exam score?</source>
        <translation>Ein Student hat {score} erreicht. Wie groß ist der T-Wert (Mittelwert 50, Standardabweichung 10) dieses Prüfungswerts?</translation>
    </message>
    <message>
        <source>{count} third graders took a 100-item spelling test. These are their numbers of correct answers.</source>
        <translation>{count} Kinder einer dritten Klasse haben einen Rechtschreibtest mit 100 Aufgaben geschrieben. Dies sind ihre Zahlen richtiger Antworten.</translation>
    </message>
    <message>
        <source>What is the score on a scale with mean 100 and standard deviation 20 for the raw score {score}?</source>
        <translation>Welcher Wert auf einer Skala mit Mittelwert 100 und Standardabweichung 20 entspricht dem Rohwert {score}?</translation>
    </message>
    <message>
        <source>The table is the frequency distribution of the results of an introductory psychology test.</source>
        <translation>Die Tabelle ist die Häufigkeitsverteilung der Ergebnisse eines Einführungstests in Psychologie.</translation>
    </message>
    <message>
        <source>What is the t-score (mean 50, standard deviation 10) of the score {score}?</source>
        <translation>Wie groß ist der T-Wert (Mittelwert 50, Standardabweichung 10) des Werts {score}?</translation>
    </message>
    <message>
        <source>What is the score on a scale with mean 100 and standard deviation 20 for the score {score}?</source>
        <translation>Welcher Wert auf einer Skala mit Mittelwert 100 und Standardabweichung 20 entspricht dem Wert {score}?</translation>
    </message>
    <message>
        <source>What proportion of the seniors scored above {score}?</source>
        <translation>Welcher Anteil der Prüflinge hat mehr als {score} erreicht?</translation>
    </message>
    <message>
        <source>{count} hospital patients were tested for blood sugar. These are their results.</source>
        <translation>Bei {count} Krankenhauspatienten wurde der Blutzucker gemessen. Dies sind ihre Ergebnisse.</translation>
    </message>
    <message>
        <source>What is the percentile of the patient who scored {score}, as a proportion? Take the results as normally distributed.</source>
        <translation>Welchen Prozentrang hat der Patient mit dem Wert {score}, als Anteil? Nehmen Sie die Ergebnisse als normalverteilt an.</translation>
    </message>
    <message>
        <source>A 10-question attitude inventory was given to {number} science majors.</source>
        <translation>{number} Studierende der Naturwissenschaften haben einen Einstellungsfragebogen mit 10 Fragen ausgefüllt.</translation>
    </message>
    <message>
        <source>What is the percentile rank of the attitude score {score}, as a proportion? Take the scores as normally distributed.</source>
        <translation>Welchen Prozentrang hat der Einstellungswert {score}, als Anteil? Nehmen Sie die Werte als normalverteilt an.</translation>
    </message>
    <message>
        <source>What proportion of the students scored above {score}? Take the scores as normally distributed.</source>
        <translation>Welcher Anteil der Lernenden hat mehr als {score} erreicht? Nehmen Sie die Werte als normalverteilt an.</translation>
    </message>
    <message>
        <source>28 students of a middle school took an English achievement test at the end of the semester, with mean = {mean} and sd = {sd}. The scores of this test and of the math exam below are normally distributed.</source>
        <translation>28 Lernende einer Mittelschule haben am Ende des Halbjahres einen Leistungstest in Englisch geschrieben, mit Mittelwert = {mean} und SD = {sd}. Die Werte dieses Tests und der Mathematikprüfung unten sind normalverteilt.</translation>
    </message>
    <message>
        <source>A student who scored {score} in this test also scored {score2} in a math exam with mean {mean2} and standard deviation {sd2}. By how much do the student&apos;s two percentile ranks differ, as a proportion?</source>
        <translation>Eine Schülerin mit {score} in diesem Test hat außerdem {score2} in einer Mathematikprüfung mit Mittelwert {mean2} und Standardabweichung {sd2} erreicht. Um wie viel unterscheiden sich ihre beiden Prozentränge, als Anteil?</translation>
    </message>
    <message>
        <source>These are the mid-term test scores of a class of {count} students.</source>
        <translation>Dies sind die Werte der Zwischenprüfung einer Klasse mit {count} Lernenden.</translation>
    </message>
    <message>
        <source>What is the percentile equivalent of the score {score}, as a proportion? Take the scores as normally distributed.</source>
        <translation>Welchem Prozentrang entspricht der Wert {score}, als Anteil? Nehmen Sie die Werte als normalverteilt an.</translation>
    </message>
    <message>
        <source>What proportion of the applicants is predicted to get above {score}? Take the grades as normally distributed.</source>
        <translation>Für welchen Anteil der Bewerber wird ein Wert über {score} vorhergesagt? Nehmen Sie die Noten als normalverteilt an.</translation>
    </message>
    <message>
        <source>What score does a senior need to be in the top {percent-above%} %?</source>
        <translation>Welchen Wert braucht ein Prüfling, um zu den besten {percent-above%} % zu gehören?</translation>
    </message>
    <message>
        <source>{count} soldiers took an office qualification test. These are their scores.</source>
        <translation>{count} Soldaten haben einen Eignungstest für den Bürodienst geschrieben. Dies sind ihre Werte.</translation>
    </message>
    <message>
        <source>What is the standard score of the score {score}?</source>
        <translation>Wie groß ist der Standardwert des Werts {score}?</translation>
    </message>
    <message>
        <source>Which predicted grade has {percent-below%} % of the grades below it? Take the grades as normally distributed.</source>
        <translation>Unter welcher vorhergesagten Note liegen {percent-below%} % der Noten? Nehmen Sie die Noten als normalverteilt an.</translation>
    </message>
    <message>
        <source>How tall must a man be to be among the tallest {percent-above%} %? Take the heights as normally distributed.</source>
        <translation>Wie groß muss ein Mann sein, um zu den größten {percent-above%} % zu gehören? Nehmen Sie die Körpergrößen als normalverteilt an.</translation>
    </message>
    <message>
        <source>Which score has {percent-below%} % of the seniors below it?</source>
        <translation>Unter welchem Wert liegen {percent-below%} % der Prüflinge?</translation>
    </message>
    <message>
        <source>What is the probability that a senior scored {score} or above?</source>
        <translation>Wie groß ist die Wahrscheinlichkeit, dass ein Prüfling {score} oder mehr erreicht hat?</translation>
    </message>
    <message>
        <source>What proportion of the seniors scored {score} or above?</source>
        <translation>Welcher Anteil der Prüflinge hat {score} oder mehr erreicht?</translation>
    </message>
    <message>
        <source>What is the average height of these men?</source>
        <translation>Wie groß ist die durchschnittliche Körpergröße dieser Männer?</translation>
    </message>
    <message>
        <source>What proportion of the men are taller than {score} inches? Take the heights as normally distributed.</source>
        <translation>Welcher Anteil der Männer ist größer als {score} Zoll? Nehmen Sie die Körpergrößen als normalverteilt an.</translation>
    </message>
    <message>
        <source>These are the scores of {count} students. What is the mean of the test?</source>
        <translation>Dies sind die Werte von {count} Lernenden. Wie groß ist der Mittelwert des Tests?</translation>
    </message>
    <message>
        <source>What is the mean of the raw scores given as intervals with frequencies?</source>
        <translation>Wie groß ist der Mittelwert der Rohwerte, die als Klassen mit Häufigkeiten gegeben sind?</translation>
    </message>
    <message>
        <source>What is the standard deviation of these {count} grade-placement scores of a reading test?</source>
        <translation>Wie groß ist die Standardabweichung dieser {count} Werte eines Lesetests?</translation>
    </message>
    <message>
        <source>What is the percentile equivalent of {score}, as a proportion, when the scores are normally distributed with mean = {mean} and sd = {sd}?</source>
        <translation>Welchem Prozentrang entspricht {score}, als Anteil, wenn die Werte normalverteilt sind mit Mittelwert = {mean} und SD = {sd}?</translation>
    </message>
    <message>
        <source>The heights of adult women are normally distributed with a mean of about {mean} inches and a standard deviation of about {sd} inches.</source>
        <translation>Die Körpergrößen erwachsener Frauen sind normalverteilt mit einem Mittelwert von etwa {mean} Zoll und einer Standardabweichung von etwa {sd} Zoll.</translation>
    </message>
    <message>
        <source>What proportion of women have heights between {score} and {score2} inches?</source>
        <translation>Welcher Anteil der Frauen ist zwischen {score} und {score2} Zoll groß?</translation>
    </message>
    <message>
        <source>The systolic blood pressure of one group should be {mean} with a standard deviation of {sd}; that of another group {mean2} with a standard deviation of {sd2}.</source>
        <translation>Der systolische Blutdruck einer Gruppe soll {mean} betragen, mit einer Standardabweichung von {sd}; der einer anderen Gruppe {mean2}, mit einer Standardabweichung von {sd2}.</translation>
    </message>
    <message>
        <source>One person of the first group has {score} and one of the second group {score2}. Which is higher relative to its group?</source>
        <translation>Eine Person der ersten Gruppe hat {score}, eine der zweiten Gruppe {score2}. Welcher Wert ist im Verhältnis zu seiner Gruppe höher?</translation>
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

Die Datei der Lernstände %1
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
    <name>SystemText</name>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz ist erschöpft</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem nur lesbar</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Die Ressource ist zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Kein solches Gerät oder keine solche Adresse</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei ist belegt</translation>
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
