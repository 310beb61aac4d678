<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lumetra::T_ND1</name>
    <message>
        <source>The normal distribution is a distribution of observations with regular patterns, and many empirical distributions are approximated by it. We start by flipping coins and counting the heads.</source>
        <translation>Die Normalverteilung ist eine Verteilung von Beobachtungen mit regelmäßigem Muster; viele empirische Verteilungen werden durch sie angenähert. Wir beginnen damit, Münzen zu werfen und die Köpfe zu zählen.</translation>
    </message>
    <message>
        <source>A coin is tossed 10 times in each set, so each set gives 0 to 10 heads at random. The number of heads in each set is recorded in the box, and the procedure repeats without end.</source>
        <translation>In jeder Serie wird eine Münze 10-mal geworfen, jede Serie ergibt also zufällig 0 bis 10 Köpfe. Die Zahl der Köpfe jeder Serie wird im Feld notiert, und das Ganze wiederholt sich ohne Ende.</translation>
    </message>
    <message>
        <source>The collected numbers are now rearranged by their value. One number at a time is taken from the collection and put on the scale, and a pile builds up with the more frequent numbers in the middle.</source>
        <translation>Die gesammelten Zahlen werden jetzt nach ihrem Wert geordnet. Eine Zahl nach der anderen wird aus der Sammlung genommen und auf die Skala gelegt; es entsteht ein Stapel mit den häufigeren Zahlen in der Mitte.</translation>
    </message>
    <message>
        <source>The empirical distribution of the coin tossing approximates the normal distribution. With more units on the scale, the units get smaller and the curve gets smoother.</source>
        <translation>Die empirische Verteilung der Münzwürfe nähert die Normalverteilung an. Mit mehr Einheiten auf der Skala werden die Einheiten kleiner und die Kurve glatter.</translation>
    </message>
    <message>
        <source>Finally, this is the standard normal distribution. In the 19th century the measurements of many variables were found to be well approximated by it.</source>
        <translation>Zuletzt die Standard­normal­verteilung. Im 19. Jahrhundert zeigte sich, dass sie die Messwerte vieler Größen gut annähert.</translation>
    </message>
    <message>
        <source>Click the Animation button.</source>
        <translation>Klicken Sie auf „Animation“.</translation>
    </message>
    <message>
        <source>Click the Explore button</source>
        <translation>Klicken Sie auf „Erkunden“.</translation>
    </message>
    <message>
        <source>Instruction:  Normal Distribution  (Concepts)</source>
        <translation>Lektion:  Normalverteilung  (Grundbegriffe)</translation>
    </message>
    <message>
        <source>Basic  Concept  Explanation</source>
        <translation>Grundbegriffe  erklärt</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Demonstration picture</source>
        <translation>Vorführbild</translation>
    </message>
    <message>
        <source>Heads/10:</source>
        <translation>Köpfe/10:</translation>
    </message>
    <message>
        <source>Heads per set</source>
        <translation>Köpfe je Serie</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Erkunden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>A red normal curve over the numbers of heads 1 to 9</source>
        <translation>Eine rote Normalverteilungskurve über den Kopfzahlen 1 bis 9</translation>
    </message>
    <message>
        <source>Sets of ten coins fall and land, heads filled, tails empty; the heads of each set are added to the list</source>
        <translation>Serien von zehn Münzen fallen und landen, Kopf gefüllt, Zahl leer; die Köpfe jeder Serie kommen in die Liste</translation>
    </message>
    <message>
        <source>The numbers of heads piled on the scale: the more frequent numbers in the middle</source>
        <translation>Die Kopfzahlen auf der Skala gestapelt: die häufigeren Zahlen in der Mitte</translation>
    </message>
    <message>
        <source>A histogram of blocks over the numbers of heads 2 to 8, highest in the middle</source>
        <translation>Ein Histogramm aus Blöcken über den Kopfzahlen 2 bis 8, in der Mitte am höchsten</translation>
    </message>
    <message>
        <source>The histogram refined into the smooth standard normal curve</source>
        <translation>Das Histogramm, verfeinert zur glatten Kurve der Standardnormalverteilung</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>lumetra::T_ND2</name>
    <message>
        <source>A true normal distribution has three major features: 1) it is symmetrical about the mean, the right half mirroring the left half; 2) it has one mode, the mean being the highest point.</source>
        <translation>Eine echte Normalverteilung hat drei Hauptmerkmale: 1) Sie ist symmetrisch zum Mittelwert, die rechte Hälfte spiegelt die linke; 2) sie hat einen Modus, der Mittelwert ist der höchste Punkt.</translation>
    </message>
    <message>
        <source>3) It has an infinite range: the tails approach the horizontal axis but never touch it.</source>
        <translation>3) Sie reicht unendlich weit: Die Enden nähern sich der waagrechten Achse, berühren sie aber nie.</translation>
    </message>
    <message>
        <source>The shape of the curve varies with the SD, not with the mean. The unit of the scale affects the smoothness of the curve. Play with the scroll bars to see this.</source>
        <translation>Die Form der Kurve hängt von der SD ab, nicht vom Mittelwert. Die Einheit der Skala bestimmt, wie glatt die Kurve ist. Probieren Sie es mit den Schiebereglern aus.</translation>
    </message>
    <message>
        <source>Press the Updata button.</source>
        <translation>Klicken Sie auf „Zeichnen“.</translation>
    </message>
    <message>
        <source>Press the button &apos;Features&apos;.</source>
        <translation>Klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Move the tongue in any scrollbar and press &apos;Change&apos; button.</source>
        <translation>Schieben Sie einen Regler und klicken Sie auf „Zeichnen“.</translation>
    </message>
    <message>
        <source>Try each scrollbar, then press Update button.</source>
        <translation>Probieren Sie jeden Regler und dann „Zeichnen“.</translation>
    </message>
    <message>
        <source>Instrution:  Normal Distribution</source>
        <translation>Lektion:  Normalverteilung</translation>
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
        <source>Step:</source>
        <translation>Streifen:</translation>
    </message>
    <message>
        <source>Normal curve</source>
        <translation>Normalverteilungskurve</translation>
    </message>
    <message>
        <source>Basic  Concept  Explanation</source>
        <translation>Grundbegriffe  erklärt</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Important Features of Normal Distribution: Symmetrical, Unimodel, and an infinite range</source>
        <translation>Wichtige Merkmale der Normalverteilung: symmetrisch, eingipflig, unbegrenzt</translation>
    </message>
    <message>
        <source>A red normal curve of mean %1 and SD %2 in strips %3 wide, over z from -3 to 3</source>
        <translation>Eine rote Normalverteilungskurve mit Mittelwert %1 und SD %2 in Streifen der Breite %3, über z von -3 bis 3</translation>
    </message>
    <message>
        <source>The mean %1 is off the scale: set a mean of %2 or less.</source>
        <translation>Mittelwert %1 zu groß: höchstens %2.</translation>
    </message>
    <message>
        <source>The Change of the mean does does not change the nature of the distribution.</source>
        <translation>Ein anderer Mittelwert ändert nichts am Wesen der Verteilung.</translation>
    </message>
</context>
</TS>
