<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lumetra::Exercise</name>
    <message>
        <source>Probing Exercises</source>
        <translation>Übungsaufgaben</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktwerte</translation>
    </message>
    <message>
        <source>     Scratch Paper</source>
        <translation>     Notizzettel</translation>
    </message>
    <message>
        <source>Scratch Paper</source>
        <translation>Notizzettel</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Größen:</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Response</source>
        <translation>Rückmeldung</translation>
    </message>
</context>
<context>
    <name>lumetra::Instruct</name>
    <message>
        <source>Click the Next button.</source>
        <translation>Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Click the Animation button.</source>
        <translation>Klicken Sie auf „Animation“.</translation>
    </message>
    <message>
        <source>Click any button to go on.</source>
        <translation>Weiter mit einer beliebigen Schaltfläche.</translation>
    </message>
    <message>
        <source>The mean is the arithmetic average of a group of scores: the sum of the scores divided by the number of scores. Look at the distribution of scores in the graph on the right.</source>
        <translation>Der Mittelwert ist der Durchschnitt einer Gruppe von Werten: die Summe der Werte geteilt durch ihre Anzahl. Sehen Sie sich die Verteilung der Werte in der Grafik rechts an.</translation>
    </message>
    <message>
        <source>The graph holds the scores of 10 students. The first student scored 60, the second 40, and so on. To find the mean, you need two things: the number of students and their total score.</source>
        <translation>Die Grafik zeigt die Punktwerte von 10 Studierenden. Der erste erreichte 60, der zweite 40 und so weiter. Für den Mittelwert brauchen Sie zweierlei: die Anzahl der Studierenden und die Summe ihrer Werte.</translation>
    </message>
    <message>
        <source>The total score is 60 + 40 + 40 + ... + 60 = 600, and the number of students is 10.</source>
        <translation>Die Summe ist 60 + 40 + 40 + ... + 60 = 600, die Anzahl der Studierenden ist 10.</translation>
    </message>
    <message>
        <source>So the mean is 600 / 10 = 60. You can think of it this way: part of each high score is cut off and added to the low scores, until all the scores are the same.</source>
        <translation>Der Mittelwert ist also 600 / 10 = 60. Man kann es sich so vorstellen: Von jedem hohen Wert wird ein Teil abgeschnitten und den niedrigen Werten zugelegt, bis alle Werte gleich sind.</translation>
    </message>
    <message>
        <source>The standard deviation (SD) shows how far the scores, as a group, spread out from their mean. Consider the five scores on the right: the first is 30, the second is 70, and so on.</source>
        <translation>Die Standardabweichung (SD) zeigt, wie weit die Werte als Gruppe um ihren Mittelwert streuen. Betrachten Sie die fünf Werte rechts: Der erste ist 30, der zweite 70 und so weiter.</translation>
    </message>
    <message>
        <source>To understand the SD you need these concepts: the mean, the deviation from the mean, the number of scores, the sum of squares and the variance. First, find how far each score deviates from the mean.</source>
        <translation>Für die SD brauchen Sie diese Begriffe: den Mittelwert, die Abweichung vom Mittelwert, die Anzahl der Werte, die Quadratsumme und die Varianz. Bestimmen Sie zuerst, wie weit jeder Wert vom Mittelwert abweicht.</translation>
    </message>
    <message>
        <source>The mean of the five scores is 60. The first score, 30, deviates from the mean by 30 - 60 = -30: its green block lies on the left of the mean, so the deviation is negative. The second score, 70, deviates by +10 and lies on the right of the mean.</source>
        <translation>Der Mittelwert der fünf Werte ist 60. Der erste Wert, 30, weicht um 30 - 60 = -30 vom Mittelwert ab: Sein grüner Block liegt links vom Mittelwert, die Abweichung ist also negativ. Der zweite Wert, 70, weicht um +10 ab und liegt rechts vom Mittelwert.</translation>
    </message>
    <message>
        <source>The deviations cannot simply be added up, because their total is zero. So each deviation is squared first, and the square root is taken later.</source>
        <translation>Die Abweichungen lassen sich nicht einfach addieren, denn ihre Summe ist null. Deshalb wird jede Abweichung zuerst quadriert und später die Wurzel gezogen.</translation>
    </message>
    <message>
        <source>Squaring the deviations gives the five green squares. Their total, (-30)*(-30) + 10*10 + 30*30 + (-20)*(-20) + 10*10 = 2400, is called the sum of squares.</source>
        <translation>Das Quadrieren der Abweichungen ergibt die fünf grünen Quadrate. Ihre Summe, (-30)*(-30) + 10*10 + 30*30 + (-20)*(-20) + 10*10 = 2400, heißt Quadratsumme.</translation>
    </message>
    <message>
        <source>The variance is the sum of squares divided by the number of scores: 2400 / 5 = 480. The SD is the square root of the variance: 21.91.</source>
        <translation>Die Varianz ist die Quadratsumme geteilt durch die Anzahl der Werte: 2400 / 5 = 480. Die SD ist die Quadratwurzel der Varianz: 21,91.</translation>
    </message>
    <message>
        <source>A deviation from the mean divided by the SD is called a z-score. A z-score gives the position of a score relative to the other scores.</source>
        <translation>Eine Abweichung vom Mittelwert, geteilt durch die SD, heißt z-Wert. Ein z-Wert gibt die Lage eines Wertes im Verhältnis zu den anderen Werten an.</translation>
    </message>
    <message>
        <source>A score of 42 on its own says little about how well a student did. A z-score of 1, however, means that the score lies one SD above the mean.</source>
        <translation>Ein Punktwert von 42 allein sagt wenig darüber, wie gut jemand abgeschnitten hat. Ein z-Wert von 1 dagegen bedeutet, dass der Wert eine SD über dem Mittelwert liegt.</translation>
    </message>
    <message>
        <source>The sign of a z-score tells whether the score lies above or below the mean; its size tells how many SDs away from the mean the score lies.</source>
        <translation>Das Vorzeichen eines z-Wertes sagt, ob der Wert über oder unter dem Mittelwert liegt; sein Betrag sagt, wie viele SDs er vom Mittelwert entfernt ist.</translation>
    </message>
    <message>
        <source>The formula on the right turns a score into a z-score. For example, a test has a mean of 40 and an SD of 6, and a student scores 46. What is the student&apos;s standard score?</source>
        <translation>Die Formel rechts macht aus einem Wert einen z-Wert. Beispiel: Ein Test hat den Mittelwert 40 und die SD 6, und eine Studentin erreicht 46. Wie groß ist ihr Standardwert?</translation>
    </message>
    <message>
        <source>The z-score is (46 - 40) / 6 = 1, so the student&apos;s score lies one SD above the mean.</source>
        <translation>Der z-Wert ist (46 - 40) / 6 = 1; ihr Wert liegt also eine SD über dem Mittelwert.</translation>
    </message>
    <message>
        <source>A z-score can be converted to a score on any other standard distribution with a given mean and SD, using the general formula on the right.</source>
        <translation>Ein z-Wert lässt sich mit der allgemeinen Formel rechts in einen Wert jeder anderen Standardverteilung mit gegebenem Mittelwert und gegebener SD umrechnen.</translation>
    </message>
    <message>
        <source>The T-score has a mean of 50 and an SD of 10, so a T-score is 50 + 10 * z. A z-score of 1 gives a T-score of 60.</source>
        <translation>Der T-Wert hat den Mittelwert 50 und die SD 10, ein T-Wert ist also 50 + 10 * z. Ein z-Wert von 1 ergibt den T-Wert 60.</translation>
    </message>
    <message>
        <source>An IQ-type scale has a mean of 100 and an SD of 15. An IQ of 130 has the same percentile as a z-score of 2, because 100 + 15 * 2 = 130.</source>
        <translation>Eine IQ-Skala hat den Mittelwert 100 und die SD 15. Ein IQ von 130 hat dasselbe Perzentil wie ein z-Wert von 2, denn 100 + 15 * 2 = 130.</translation>
    </message>
    <message>
        <source>The GRE-score scale has a mean of 500 and an SD of 100.</source>
        <translation>Die Skala der GRE-Werte hat den Mittelwert 500 und die SD 100.</translation>
    </message>
    <message>
        <source>The ACT-score scale has a mean of 20 and an SD of 5.</source>
        <translation>Die Skala der ACT-Werte hat den Mittelwert 20 und die SD 5.</translation>
    </message>
    <message>
        <source>The percentile of a score is the share of the scores that lie below it: the green area under the curve. A z-score of 1 has an area of 0.8413 below it, so about 84% of the scores lie below it.</source>
        <translation>Das Perzentil eines Wertes ist der Anteil der Werte, die darunter liegen: die grüne Fläche unter der Kurve. Unterhalb eines z-Wertes von 1 liegt die Fläche 0,8413, also liegen etwa 84 % der Werte darunter.</translation>
    </message>
    <message>
        <source>The area above a score is 1 minus the area below it. For a z-score of 1, the area above is 1 - 0.8413 = 0.1587.</source>
        <translation>Die Fläche oberhalb eines Wertes ist 1 minus die Fläche unterhalb. Für einen z-Wert von 1 ist die Fläche oberhalb 1 - 0,8413 = 0,1587.</translation>
    </message>
    <message>
        <source>The area between two scores is the difference between their areas below. The areas are read from a normal curve table, and this system has an on-line z-table for them.</source>
        <translation>Die Fläche zwischen zwei Werten ist die Differenz ihrer Flächen unterhalb. Die Flächen liest man aus einer Tabelle der Normalverteilung ab; dieses Programm hat dafür eine z-Tabelle am Bildschirm.</translation>
    </message>
    <message>
        <source>green: the area between z = -1 and z = 1, .6826</source>
        <translation>grün: die Fläche zwischen z = -1 und z = 1, 0,6826</translation>
    </message>
    <message>
        <source>green: the area below z = 1, .8413</source>
        <translation>grün: die Fläche unterhalb z = 1, 0,8413</translation>
    </message>
    <message>
        <source>green: the area above z = 1, .1587</source>
        <translation>grün: die Fläche oberhalb z = 1, 0,1587</translation>
    </message>
    <message>
        <source>A bar chart of the scores of 10 students, 0 to 100: red bars with blocks on them show 60, 40, 40, 50, 70, 80, 90, 60, 50 and 60</source>
        <translation>Ein Balkendiagramm der Punktwerte von 10 Studierenden, 0 bis 100: Rote Balken mit Blöcken darauf zeigen 60, 40, 40, 50, 70, 80, 90, 60, 50 und 60</translation>
    </message>
    <message>
        <source>The mean line at 60: the blocks cut from the high bars have moved onto the low bars, and every bar ends at 60</source>
        <translation>Die Mittelwertlinie bei 60: Die von den hohen Balken abgeschnittenen Blöcke liegen jetzt auf den niedrigen Balken, und jeder Balken endet bei 60</translation>
    </message>
    <message>
        <source>Five scores as red bars, 30, 70, 90, 40 and 70, each with a block that reaches from the score to the mean, 60</source>
        <translation>Fünf Werte als rote Balken, 30, 70, 90, 40 und 70, jeder mit einem Block vom Wert bis zum Mittelwert 60</translation>
    </message>
    <message>
        <source>The mean line at 60 with a green block for each deviation from it: -30, +10, +30, -20 and +10</source>
        <translation>Die Mittelwertlinie bei 60 mit einem grünen Block für jede Abweichung davon: -30, +10, +30, -20 und +10</translation>
    </message>
    <message>
        <source>Each green deviation grown into a square: the squares of -30, 10, 30, -20 and 10, 2400 in all</source>
        <translation>Jede grüne Abweichung ist zu einem Quadrat gewachsen: die Quadrate von -30, 10, 30, -20 und 10, zusammen 2400</translation>
    </message>
    <message>
        <source>A red normal curve over z from -3 to 3 with a line at each whole z; the score 40 stands under the mean, z = 0, and 46 under z = 1</source>
        <translation>Eine rote Normalverteilungskurve über z von -3 bis 3 mit einer Linie bei jedem ganzen z; der Wert 40 steht unter dem Mittelwert, z = 0, und 46 unter z = 1</translation>
    </message>
    <message>
        <source>The score has moved from the mean, 40, to one SD above it: 46 at z = 1</source>
        <translation>Der Wert ist vom Mittelwert 40 um eine SD nach oben gewandert: 46 bei z = 1</translation>
    </message>
    <message>
        <source>A red normal curve over z from -4 to 4</source>
        <translation>Eine rote Normalverteilungskurve über z von -4 bis 4</translation>
    </message>
    <message>
        <source>Under the curve: T-score = 50 + 10 * Z-score</source>
        <translation>Unter der Kurve: T-Wert = 50 + 10 * z-Wert</translation>
    </message>
    <message>
        <source>Under the curve: IQ = 100 + 15 * Z-score</source>
        <translation>Unter der Kurve: IQ = 100 + 15 * z-Wert</translation>
    </message>
    <message>
        <source>Under the curve: GRE = 500 + 100 * Z-score</source>
        <translation>Unter der Kurve: GRE = 500 + 100 * z-Wert</translation>
    </message>
    <message>
        <source>A red normal curve over z from -3 to 3 with a line at each whole z</source>
        <translation>Eine rote Normalverteilungskurve über z von -3 bis 3 mit einer Linie bei jedem ganzen z</translation>
    </message>
    <message>
        <source>T-score = 50 + 10 * Z-score</source>
        <translation>T-Wert = 50 + 10 * z-Wert</translation>
    </message>
    <message>
        <source>IQ = 100 + 15 * Z-score</source>
        <translation>IQ = 100 + 15 * z-Wert</translation>
    </message>
    <message>
        <source>GRE = 500 + 100 * Z-score</source>
        <translation>GRE = 500 + 100 * z-Wert</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Basic  Concept  Explanation</source>
        <translation>Grundbegriffe  erklärt</translation>
    </message>
    <message>
        <source>Lesson page</source>
        <translation>Lektionsseite</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Lesson picture</source>
        <translation>Lektionsbild</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>Mean = Total Score / Number</source>
        <translation>Mittelwert = Summe / Anzahl</translation>
    </message>
    <message>
        <source>SD = sqr(Sum-of-Square/Number)</source>
        <translation>SD = √(Quadratsumme/Anzahl)</translation>
    </message>
    <message>
        <source>Z-Score = (Score - Mean) / SD</source>
        <translation>z-Wert = (Wert - Mittelwert) / SD</translation>
    </message>
    <message>
        <source>Score = Mean + SD * Z-Score</source>
        <translation>Wert = Mittelwert + SD * z-Wert</translation>
    </message>
    <message>
        <source>Page %1 of %2: %3 %4</source>
        <translation>Seite %1 von %2: %3 %4</translation>
    </message>
</context>
</TS>
