<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lumetra::CD_Range</name>
    <message>
        <source>For grouped data further columns are added when the SD is computed by hand. The equation shown on the right works on the raw data.</source>
        <translation>Bei gruppierten Daten kommen weitere Spalten hinzu, wenn man die SD von Hand berechnet. Die Gleichung rechts arbeitet mit den Rohdaten.</translation>
    </message>
    <message>
        <source>Now Click any button to go on.</source>
        <translation>Weiter mit einer beliebigen Schaltfläche.</translation>
    </message>
    <message>
        <source>X^2 841 1089 1369 1521 1600 1764 1849 2025 2209 2500</source>
        <translation>X^2 841 1089 1369 1521 1600 1764 1849 2025 2209 2500</translation>
    </message>
    <message>
        <source>X^2*F 841 2178 4107 6084 3200 5292 7396 4050 6627 2500</source>
        <translation>X^2*F 841 2178 4107 6084 3200 5292 7396 4050 6627 2500</translation>
    </message>
    <message>
        <source>The ages of 25 people in a certain income bracket are distributed as follows:  What is the standard deviation of the age in this sample.</source>
        <translation>Das Alter von 25 Personen einer bestimmten Einkommensgruppe verteilt sich wie folgt:  Wie groß ist die Standardabweichung des Alters in dieser Stichprobe?</translation>
    </message>
    <message>
        <source>SD = square root of ((N * sum of X^2 * F - (sum of X * F)^2) / N^2)</source>
        <translation>SD = Quadratwurzel aus ((N * Summe von X^2 * F - (Summe von X * F)^2) / N^2)</translation>
    </message>
    <message>
        <source>N = 25</source>
        <translation>N = 25</translation>
    </message>
    <message>
        <source>Sum of  X * F = 1021</source>
        <translation>Summe X * F = 1021</translation>
    </message>
    <message>
        <source>Sum of X^2 * F = 42,275</source>
        <translation>Summe X^2 * F = 42&#xa0;275</translation>
    </message>
    <message>
        <source>SD = square root of ((25 * 42,275 - 1021^2) / (25 * 25)) = square root of (14,434 / 625) = square root of 23.09 = 4.81</source>
        <translation>SD = Quadratwurzel aus ((25 * 42&#xa0;275 - 1021^2) / (25 * 25)) = Quadratwurzel aus (14&#xa0;434 / 625) = Quadratwurzel aus 23,09 = 4,81</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Σ</translation>
    </message>
    <message>
        <source>42,275</source>
        <translation>42&#xa0;275</translation>
    </message>
    <message>
        <source>14,434</source>
        <translation>14&#xa0;434</translation>
    </message>
</context>
<context>
    <name>lumetra::CD_Score</name>
    <message>
        <source>The standard deviation (SD) of N values with the mean M is given by the equation on the right.</source>
        <translation>Die Standard­abweichung (SD) von N Werten mit dem Mittelwert M gibt die Gleichung rechts an.</translation>
    </message>
    <message>
        <source>Computing the SD takes four steps. First, find the deviation of each score from the mean. The mean is 16, so the deviations are 10 - 16 = -6, 14 - 16 = -2 and so on. They are kept in a column.</source>
        <translation>Die SD wird in vier Schritten berechnet. Erstens: die Abweichung jedes Wertes vom Mittelwert. Der Mittelwert ist 16, die Abweichungen sind also 10 - 16 = -6, 14 - 16 = -2 und so weiter. Sie stehen in einer Spalte.</translation>
    </message>
    <message>
        <source>Second, the deviations are squared to remove their signs: (-6)^2 = 36, (-2)^2 = 4, ..., 4^2 = 16. The squares are kept in another column.</source>
        <translation>Zweitens werden die Abweichungen quadriert, damit die Vorzeichen wegfallen: (-6)^2 = 36, (-2)^2 = 4, ..., 4^2 = 16. Die Quadrate stehen in einer weiteren Spalte.</translation>
    </message>
    <message>
        <source>Third, the sum of the squared deviations divided by the number of students, 66 / 8 = 8.25, is the variance.</source>
        <translation>Drittens ist die Summe der quadrierten Abweichungen, geteilt durch die Anzahl der Studierenden, 66 / 8 = 8,25, die Varianz.</translation>
    </message>
    <message>
        <source>Finally, the SD is the square root of the variance: SD = (8.25)^(1/2).</source>
        <translation>Zuletzt ist die SD die Quadrat­wurzel der Varianz: SD = (8,25)^(1/2).</translation>
    </message>
    <message>
        <source>  Click the Next button.</source>
        <translation>  Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>  Click the Next button</source>
        <translation>  Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>  Now Click all those empty text boxes.</source>
        <translation>  Klicken Sie jetzt alle leeren Felder an.</translation>
    </message>
    <message>
        <source>Name 1 2 3 4 5 6 7 8</source>
        <translation>Nr. 1 2 3 4 5 6 7 8</translation>
    </message>
    <message>
        <source>Scores 10 14 15 16 17 18 18 20</source>
        <translation>Werte 10 14 15 16 17 18 18 20</translation>
    </message>
    <message>
        <source>X-M -6 -2 -1 0 1 2 2 4</source>
        <translation>X-M -6 -2 -1 0 1 2 2 4</translation>
    </message>
    <message>
        <source>Square 36 4 1 0 1 4 4 16</source>
        <translation>(X-M)² 36 4 1 0 1 4 4 16</translation>
    </message>
    <message>
        <source>The Following are the scores of a group of eight high school seniors on a short skills test. Find the standard deviation for the data.</source>
        <translation>Hier sind die Punktwerte von acht Abschlussschülern in einem kurzen Fähigkeitstest. Bestimmen Sie die Standardabweichung der Daten.</translation>
    </message>
    <message>
        <source>SD = square root of (sum of (X - mean)^2 / N)</source>
        <translation>SD = Quadratwurzel aus (Summe von (X - Mittelwert)^2 / N)</translation>
    </message>
    <message>
        <source>Sum of Square:</source>
        <translation>Quadratsumme:</translation>
    </message>
    <message>
        <source>No of Students</source>
        <translation>Anzahl Schüler</translation>
    </message>
    <message>
        <source>Variance:</source>
        <translation>Varianz:</translation>
    </message>
    <message>
        <source>Standard Deviation:</source>
        <translation>Standardabw.:</translation>
    </message>
    <message>
        <source>Mean = 128/8 = 16</source>
        <translation>Mittelwert = 128/8 = 16</translation>
    </message>
    <message>
        <source>Variance = 66/8 = 8.25</source>
        <translation>Varianz = 66/8 = 8,25</translation>
    </message>
    <message>
        <source>SD = sqr(8.25) = 2.87</source>
        <translation>SD = √8,25 = 2,87</translation>
    </message>
</context>
<context>
    <name>lumetra::CM_Freq</name>
    <message>
        <source>Some values occur several times: two people are aged 33 and three are aged 37. Each value is multiplied by its frequency to make up the total.</source>
        <translation>Manche Werte kommen mehrmals vor: Zwei Personen sind 33 und drei sind 37 Jahre alt. Jeder Wert wird mit seiner Häufigkeit multipliziert, um die Summe zu bilden.</translation>
    </message>
    <message>
        <source>An alternate formula for the mean is the equation on the right.</source>
        <translation>Eine andere Formel für den Mittelwert ist die Gleichung rechts.</translation>
    </message>
    <message>
        <source>N is the sum of the frequencies, and the products of each value times its frequency make up the total.</source>
        <translation>N ist die Summe der Häufigkeiten, und die Produkte aus jedem Wert und seiner Häufigkeit ergeben zusammen die Summe.</translation>
    </message>
    <message>
        <source>A common error is to overlook the frequencies, in the total or in N. Each value must be counted as often as it occurs.</source>
        <translation>Ein häufiger Fehler ist, die Häufigkeiten zu übersehen, in der Summe oder in N. Jeder Wert muss so oft gezählt werden, wie er vorkommt.</translation>
    </message>
    <message>
        <source>The ages of 25 people in a certain income bracket are distributed as follows:  What is the mean age in this sample.</source>
        <translation>Das Alter von 25 Personen einer bestimmten Einkommensgruppe verteilt sich wie folgt:  Wie hoch ist das mittlere Alter in dieser Stichprobe?</translation>
    </message>
    <message>
        <source>mean = sum of X * F / N</source>
        <translation>Mittelwert = Summe von X * F / N</translation>
    </message>
    <message>
        <source>Total Scores:</source>
        <translation>Summe der Werte:</translation>
    </message>
    <message>
        <source>No. of People:</source>
        <translation>Anzahl Personen:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Mean = 1021/25 = 40.84</source>
        <translation>Mittelwert = 1021/25 = 40,84</translation>
    </message>
</context>
<context>
    <name>lumetra::CM_Range</name>
    <message>
        <source>Grouped data with an interval size above one (such as 80-84) are represented by the midpoint of the interval (82) and computed with the frequencies.</source>
        <translation>Gruppierte Daten mit einer Klassenbreite über eins (etwa 80-84) werden durch die Klassenmitte (82) vertreten und mit den Häufigkeiten berechnet.</translation>
    </message>
    <message>
        <source>The first step is to find the midpoints. Which value of the interval is chosen is arbitrary and does not change the result.</source>
        <translation>Der erste Schritt ist, die Klassenmitten zu bestimmen. Welchen Wert der Klasse man wählt, ist beliebig und ändert das Ergebnis nicht.</translation>
    </message>
    <message>
        <source>Scores 45-49 50-54 55-59 60-64 65-69 70-74 75-79 80-84 85-89 90-94</source>
        <translation>Werte 45-49 50-54 55-59 60-64 65-69 70-74 75-79 80-84 85-89 90-94</translation>
    </message>
    <message>
        <source>Freq 1 1 3 4 2 3 4 6 3 1</source>
        <translation>Häuf. 1 1 3 4 2 3 4 6 3 1</translation>
    </message>
    <message>
        <source>Mid 47 52 57 62 67 72 77 82 87 92</source>
        <translation>Mitte 47 52 57 62 67 72 77 82 87 92</translation>
    </message>
    <message>
        <source>Mid*F 47 52 171 248 134 216 308 492 261 92</source>
        <translation>Mitte*F 47 52 171 248 134 216 308 492 261 92</translation>
    </message>
    <message>
        <source>The Following scores were obtained on a reading achievement test in an English class. What is the average score of this class?</source>
        <translation>Diese Punktwerte wurden in einem Lesetest einer Englischklasse erzielt. Wie hoch ist der Durchschnitt dieser Klasse?</translation>
    </message>
    <message>
        <source>More explanation</source>
        <translation>Weitere Erklärung</translation>
    </message>
    <message>
        <source>Total Scores:</source>
        <translation>Summe der Werte:</translation>
    </message>
    <message>
        <source>No. of Students:</source>
        <translation>Anzahl Schüler:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>A third column is set up. This colum is labled &apos;Midpoint&apos; to represent the value of the whole group.</source>
        <translation>Eine dritte Spalte kommt hinzu. Sie heißt „Mitte“ und steht für den Wert der ganzen Klasse.</translation>
    </message>
    <message>
        <source>E(Mid*F) = 47 + 52 + 57(3) + 62(4) + ... + 92 = 2021          N = 1 + 1 + 3 + ... + 1          Mean = 2021/28 = 72.18</source>
        <translation>E(Mitte*F) = 47 + 52 + 57(3) + 62(4) + ... + 92 = 2021          N = 1 + 1 + 3 + ... + 1          Mittelwert = 2021/28 = 72,18</translation>
    </message>
</context>
<context>
    <name>lumetra::CM_Score</name>
    <message>
        <source>The mean is the sum of the observations divided by the number of observations.</source>
        <translation>Der Mittelwert ist die Summe der Beobachtungen geteilt durch ihre Anzahl.</translation>
    </message>
    <message>
        <source>Its definition is the equation on the right.</source>
        <translation>Seine Definition ist die Gleichung rechts.</translation>
    </message>
    <message>
        <source>Here X1 = 10, X2 = 13, X3 = 14, ..., X8 = 20. With the equation the mean is computed.</source>
        <translation>Hier ist X1 = 10, X2 = 13, X3 = 14, ..., X8 = 20. Mit der Gleichung wird der Mittelwert berechnet.</translation>
    </message>
    <message>
        <source>The Following are the scores of a group of eight high school seniors on a short skills test. Find the mean for the data.</source>
        <translation>Hier sind die Punktwerte von acht Abschlussschülern in einem kurzen Fähigkeitstest. Bestimmen Sie den Mittelwert der Daten.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Total of No.</source>
        <translation>Summe der Nr.</translation>
    </message>
    <message>
        <source>Total of Scores</source>
        <translation>Summe der Werte</translation>
    </message>
    <message>
        <source>mean = sum of X / N = (X1 + X2 + ... + Xn) / N</source>
        <translation>Mittelwert = Summe von X / N = (X1 + X2 + ... + Xn) / N</translation>
    </message>
    <message>
        <source>Total Scores:</source>
        <translation>Summe der Werte:</translation>
    </message>
    <message>
        <source>No. of Students:</source>
        <translation>Anzahl Schüler:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Mittelwert:</translation>
    </message>
</context>
<context>
    <name>lumetra::CP_AtoZ</name>
    <message>
        <source>The raw score is predicted through its z-score: find the z-score in the z-table from the given percentile, then use the formula on the right.</source>
        <translation>Der Rohwert wird über seinen z-Wert bestimmt: Suchen Sie zum gegebenen Perzentil den z-Wert in der z-Tabelle und verwenden Sie dann die Formel rechts.</translation>
    </message>
    <message>
        <source>For percentiles above 0.50 the table can be used directly. Below 0.50, type the value into the box and the program converts it.</source>
        <translation>Für Perzentile über 0,50 lässt sich die Tabelle direkt verwenden. Unter 0,50 tippen Sie den Wert in das Feld, und das Programm rechnet ihn um.</translation>
    </message>
    <message>
        <source>The raw score comes from the z-score formula turned around.</source>
        <translation>Der Rohwert ergibt sich aus der umgestellten Formel des z-Wertes.</translation>
    </message>
    <message>
        <source>The z-table converts both ways.</source>
        <translation>Die z-Tabelle rechnet in beide Richtungen um.</translation>
    </message>
    <message>
        <source>Click the text box &apos;Percentile&apos; and then type &apos;.95&apos; in.</source>
        <translation>Klicken Sie in das Feld „Perzentil“ und tippen Sie „0,95“ ein.</translation>
    </message>
    <message>
        <source>Find .95 on the right column of the z-table and then click it.</source>
        <translation>Suchen Sie 0,95 in der rechten Spalte der z-Tabelle und klicken Sie darauf.</translation>
    </message>
    <message>
        <source>Click the Z-score box, press down the button and drag it to empty z-score box.</source>
        <translation>Drücken Sie die Maustaste auf dem Feld „z-Wert“ und ziehen Sie es auf das leere z-Wert-Feld.</translation>
    </message>
    <message>
        <source>In a reading test,  the average score is 6.0 and the SD is 1.6 . If a performance above 95% qualifies a student for an accelerated program, what score is required?</source>
        <translation>In einem Lesetest ist der Durchschnitt 6,0 und die SD 1,6. Wenn eine Leistung über 95 % für ein Förderprogramm qualifiziert, welcher Wert ist dann nötig?</translation>
    </message>
    <message>
        <source>Percentile :  95%</source>
        <translation>Perzentil :  95 %</translation>
    </message>
    <message>
        <source>Mean :  6</source>
        <translation>Mittelwert :  6</translation>
    </message>
    <message>
        <source>SD :  1.6</source>
        <translation>SD :  1,6</translation>
    </message>
    <message>
        <source>Percentile:</source>
        <translation>Perzentil:</translation>
    </message>
    <message>
        <source>Z-Score:</source>
        <translation>z-Wert:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>X = mean + SD * z</source>
        <translation>X = Mittelwert + SD * z</translation>
    </message>
    <message>
        <source>X = 6 + 1.6 (1.64) = 6 + 2.624 = 8.62</source>
        <translation>X = 6 + 1,6 (1,64) = 6 + 2,624 = 8,62</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Add .95 to the Percentile box.</source>
        <translation>Tragen Sie 0,95 in das Feld „Perzentil“ ein.</translation>
    </message>
</context>
<context>
    <name>lumetra::CP_Compare</name>
    <message>
        <source>The task is the area between two scores: find the z-scores of both, then their percentiles, then the difference.</source>
        <translation>Gesucht ist die Fläche zwischen zwei Werten: Bestimmen Sie die z-Werte beider, dann ihre Perzentile, dann die Differenz.</translation>
    </message>
    <message>
        <source>First find the z-scores with the formula.</source>
        <translation>Bestimmen Sie zuerst die z-Werte mit der Formel.</translation>
    </message>
    <message>
        <source>Second, convert them to percentiles with the z-table.</source>
        <translation>Zweitens rechnen Sie sie mit der z-Tabelle in Perzentile um.</translation>
    </message>
    <message>
        <source>Third, the difference of the percentiles is the share between the scores.</source>
        <translation>Drittens ist die Differenz der Perzentile der Anteil zwischen den Werten.</translation>
    </message>
    <message>
        <source>Type the two z-scores in their boxes, then click the Next button.</source>
        <translation>Tippen Sie die beiden z-Werte in ihre Felder und klicken Sie dann auf „Weiter“.</translation>
    </message>
    <message>
        <source>Area Between:</source>
        <translation>Fläche zw.:</translation>
    </message>
    <message>
        <source>The graph  for this problem :</source>
        <translation>Die Grafik zu dieser Aufgabe:</translation>
    </message>
    <message>
        <source>z = (X - mean) / SD</source>
        <translation>z = (X - Mittelwert) / SD</translation>
    </message>
    <message>
        <source>z1 = (85 - 100) / 15 = -1, z2 = (115 - 100) / 15 = 1</source>
        <translation>z1 = (85 - 100) / 15 = -1, z2 = (115 - 100) / 15 = 1</translation>
    </message>
    <message>
        <source>Area Between: 0.8413 - 0.1587 = 0.6826</source>
        <translation>Fläche zwischen: 0,8413 - 0,1587 = 0,6826</translation>
    </message>
    <message>
        <source>Z-Score 1:</source>
        <translation>z-Wert 1:</translation>
    </message>
    <message>
        <source>Area Below1:</source>
        <translation>Fläche unter 1:</translation>
    </message>
    <message>
        <source>Z-Score 2:</source>
        <translation>z-Wert 2:</translation>
    </message>
    <message>
        <source>Area Below2:</source>
        <translation>Fläche unter 2:</translation>
    </message>
    <message>
        <source>z from %1 to %2</source>
        <translation>z von %1 bis %2</translation>
    </message>
    <message>
        <source>green: the area between z = %1 and z = %2, %3; red: outside it</source>
        <translation>grün: die Fläche zwischen z = %1 und z = %2, %3; rot: außerhalb</translation>
    </message>
    <message>
        <source>Area Between:</source>
        <comment>worked picture</comment>
        <translation>Fläche zwischen:</translation>
    </message>
    <message>
        <source>IQ scores are normally distributed with a mean of 100 and an SD of 15. What share of IQ scores falls between 85 and 115?</source>
        <translation>IQ-Werte sind normalverteilt mit dem Mittelwert 100 und der SD 15. Welcher Anteil der IQ-Werte liegt zwischen 85 und 115?</translation>
    </message>
</context>
<context>
    <name>lumetra::CP_ZtoA</name>
    <message>
        <source>To find the percentile of a score, convert the score to a z-score and read the percentile from a z-score table.</source>
        <translation>Um das Perzentil eines Wertes zu finden, rechnen Sie den Wert in einen z-Wert um und lesen das Perzentil in einer z-Tabelle ab.</translation>
    </message>
    <message>
        <source>One way is to look the number up in the table directly: scroll with the arrow and put the number found into the text box.</source>
        <translation>Ein Weg ist, die Zahl direkt in der Tabelle nachzuschlagen: Blättern Sie mit dem Pfeil und tragen Sie die gefundene Zahl in das Feld ein.</translation>
    </message>
    <message>
        <source>Another way is to type the number into the z-score box and use the z-table.</source>
        <translation>Ein anderer Weg ist, die Zahl in das Feld „z-Wert“ zu tippen und die z-Tabelle zu verwenden.</translation>
    </message>
    <message>
        <source>The z-table is available in the program from the Tools menu.</source>
        <translation>Die z-Tabelle gibt es im Programm auch als eigenes Werkzeug.</translation>
    </message>
    <message>
        <source>The question asks for the share above 130, the red portion. The area above z = 2 is 1 minus the area below it:
1 - .9772 = .0228
So about 2.28% of people have IQs above 130.</source>
        <translation>Gefragt ist der Anteil über 130, der rote Teil. Die Fläche oberhalb z = 2 ist 1 minus die Fläche unterhalb:
1 - 0,9772 = 0,0228
Etwa 2,28 % der Menschen haben also einen IQ über 130.</translation>
    </message>
    <message>
        <source>Click the Next button to see the red portion.</source>
        <translation>Klicken Sie auf „Weiter“, um den roten Teil zu sehen.</translation>
    </message>
    <message>
        <source>Area Above</source>
        <translation>Fläche über</translation>
    </message>
    <message>
        <source>If IQs are normally distributed, what share of people have IQs above 130?</source>
        <translation>Wenn IQ-Werte normalverteilt sind, welcher Anteil der Menschen hat einen IQ über 130?</translation>
    </message>
    <message>
        <source>Hold the left mouse button on the scroll bar until the number is found.</source>
        <translation>Halten Sie die Maustaste auf dem Pfeil gedrückt, bis die Zahl erscheint.</translation>
    </message>
    <message>
        <source>Double-click the number you found, then put it into the Area Below box.</source>
        <translation>Doppelklicken Sie auf die Zahl und tragen Sie sie in „Fläche unter“ ein.</translation>
    </message>
    <message>
        <source>Z-Score:</source>
        <translation>z-Wert:</translation>
    </message>
    <message>
        <source>Area Below:</source>
        <translation>Fläche unter:</translation>
    </message>
    <message>
        <source>Area Above:</source>
        <translation>Fläche über:</translation>
    </message>
    <message>
        <source>Area Above = 1 - .9772 = .0228</source>
        <translation>Fläche über = 1 - 0,9772 = 0,0228</translation>
    </message>
</context>
<context>
    <name>lumetra::CS_ZtoS</name>
    <message>
        <source>This problem converts a score from one scale to another: arrange the given data, find the z-score, then convert it with the formula.</source>
        <translation>Diese Aufgabe rechnet einen Wert von einer Skala in eine andere um: Ordnen Sie die gegebenen Daten, bestimmen Sie den z-Wert und rechnen Sie ihn dann mit der Formel um.</translation>
    </message>
    <message>
        <source>The task is the standard score on the other scale.</source>
        <translation>Gesucht ist der Standardwert auf der anderen Skala.</translation>
    </message>
    <message>
        <source>First find the means and the SDs of both scales in the problem.</source>
        <translation>Suchen Sie zuerst die Mittelwerte und SDs beider Skalen in der Aufgabe.</translation>
    </message>
    <message>
        <source>Compute the z-score with the formula. Both scales share it.</source>
        <translation>Berechnen Sie den z-Wert mit der Formel. Beide Skalen haben ihn gemeinsam.</translation>
    </message>
    <message>
        <source>With that z-score, the mean and the SD of the second scale give the score.</source>
        <translation>Mit diesem z-Wert ergeben der Mittelwert und die SD der zweiten Skala den Wert.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>A student reads at 6.1 in a standardized reading test with a mean of 8.0 and an SD of 1.9. If the student&apos;s IQ (IQ scale) has the same percentile rank, what is the IQ score?</source>
        <translation>Ein Schüler erreicht 6,1 in einem standardisierten Lesetest mit dem Mittelwert 8,0 und der SD 1,9. Wenn sein IQ (IQ-Skala) denselben Prozentrang hat, wie hoch ist sein IQ?</translation>
    </message>
    <message>
        <source>Mean1:</source>
        <translation>Mittelw. 1:</translation>
    </message>
    <message>
        <source>SD1:</source>
        <translation>SD 1:</translation>
    </message>
    <message>
        <source>S-Score1:</source>
        <translation>S-Wert 1:</translation>
    </message>
    <message>
        <source>Mean2:</source>
        <translation>Mittelw. 2:</translation>
    </message>
    <message>
        <source>SD2:</source>
        <translation>SD 2:</translation>
    </message>
    <message>
        <source>S-Score2:</source>
        <translation>S-Wert 2:</translation>
    </message>
    <message>
        <source>Z-Score:</source>
        <translation>z-Wert:</translation>
    </message>
    <message>
        <source>z = (6.1 - 8) / 1.9 = -1.9 / 1.9 = -1</source>
        <translation>z = (6,1 - 8) / 1,9 = -1,9 / 1,9 = -1</translation>
    </message>
    <message>
        <source>Score = 100 + 15 * -1 = 100 - 15 = 85</source>
        <translation>Wert = 100 + 15 * -1 = 100 - 15 = 85</translation>
    </message>
    <message>
        <source>    Z = (Score - Mean) / SD</source>
        <translation>    z = (Wert - Mittelwert) / SD</translation>
    </message>
    <message>
        <source>Score = Mean + SD * Z-score</source>
        <translation>Wert = Mittelwert + SD * z</translation>
    </message>
</context>
<context>
    <name>lumetra::CZ_Value</name>
    <message>
        <source>A deviation x = X - M divided by the SD is a z-score. The z-score places the score in the distribution.</source>
        <translation>Eine Abweichung x = X - M, geteilt durch die SD, ist ein z-Wert. Der z-Wert ordnet den Wert in die Verteilung ein.</translation>
    </message>
    <message>
        <source>The middle line is the mean, 100 on the IQ scale; 130 lies to its right. Use the formula on the right.</source>
        <translation>Die mittlere Linie ist der Mittelwert, 100 auf der IQ-Skala; 130 liegt rechts davon. Verwenden Sie die Formel rechts.</translation>
    </message>
    <message>
        <source>The IQ of 130 becomes z = 2: two SDs above the mean. Positive z-scores lie above the mean, negative ones below it.</source>
        <translation>Der IQ von 130 wird zu z = 2: zwei SDs über dem Mittelwert. Positive z-Werte liegen über dem Mittelwert, negative darunter.</translation>
    </message>
    <message>
        <source>The IQ scale has a mean of 100 and an SD of 15. What is the z-score of an IQ of 130?</source>
        <translation>Die IQ-Skala hat den Mittelwert 100 und die SD 15. Wie groß ist der z-Wert eines IQ von 130?</translation>
    </message>
    <message>
        <source>z = (X - mean) / SD</source>
        <translation>z = (X - Mittelwert) / SD</translation>
    </message>
    <message>
        <source>Z-Score:</source>
        <translation>z-Wert:</translation>
    </message>
</context>
<context>
    <name>lumetra::ComputationTutor</name>
    <message>
        <source>Computation:  </source>
        <translation>Berechnung:  </translation>
    </message>
    <message>
        <source>Computation  Explanation</source>
        <translation>Berechnung  erklärt</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Worked example</source>
        <translation>Durchgerechnetes Beispiel</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hinweis</translation>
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
        <source>Scores grid</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>Graph of the problem</source>
        <translation>Grafik zur Aufgabe</translation>
    </message>
    <message>
        <source>Formula line</source>
        <translation>Formelzeile</translation>
    </message>
    <message>
        <source>Score : 130</source>
        <translation>Wert :  130</translation>
    </message>
    <message>
        <source>Mean :  100</source>
        <translation>Mittelwert :  100</translation>
    </message>
    <message>
        <source>SD :  15</source>
        <translation>SD :  15</translation>
    </message>
    <message>
        <source>The graph  for this problem is illustrated as follows:</source>
        <translation>Die Grafik zu dieser Aufgabe sieht so aus:</translation>
    </message>
    <message>
        <source>z = (130 - 100) / 15 = 2</source>
        <translation>z = (130 - 100) / 15 = 2</translation>
    </message>
    <message>
        <source>below z = 2</source>
        <translation>unterhalb z = 2</translation>
    </message>
    <message>
        <source>green: the area below z = 2, .9772; red: above it</source>
        <translation>grün: die Fläche unterhalb z = 2, 0,9772; rot: oberhalb</translation>
    </message>
    <message>
        <source>green: %1,</source>
        <translation>grün: %1,</translation>
    </message>
    <message>
        <source>area %1</source>
        <translation>Fläche %1</translation>
    </message>
    <message>
        <source>Age 29 33 37 39 40 42 43 45 47 50</source>
        <translation>Alter 29 33 37 39 40 42 43 45 47 50</translation>
    </message>
    <message>
        <source>Freq 1 2 3 4 2 3 4 2 3 1</source>
        <translation>Häuf. 1 2 3 4 2 3 4 2 3 1</translation>
    </message>
    <message>
        <source>X*F 29 66 111 156 80 126 172 90 141 50</source>
        <translation>X*F 29 66 111 156 80 126 172 90 141 50</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Click the Next button.</source>
        <translation>Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Click any button to go on.</source>
        <translation>Weiter mit einer beliebigen Schaltfläche.</translation>
    </message>
    <message>
        <source>Press any button to go on.</source>
        <translation>Weiter mit einer beliebigen Schaltfläche.</translation>
    </message>
    <message>
        <source>Now Click all those empty text boxes.</source>
        <translation>Klicken Sie jetzt alle leeren Felder an.</translation>
    </message>
</context>
</TS>
