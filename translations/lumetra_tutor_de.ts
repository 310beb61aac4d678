<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExerciseText</name>
    <message>
        <source>In a sixth-grade class of 10 students, a &apos;guest who&apos; sociometric technique was administrated to assess the degress of positive peer relationships for each student. The scores were as follows. What is the mean of the score?</source>
        <translation>In einer sechsten Klasse mit 10 Schülerinnen und Schülern wurde mit einem soziometrischen „Rate mal, wer“-Verfahren erhoben, wie positiv die Beziehungen jedes Kindes zu den anderen sind. Die Werte waren wie folgt. Was ist der Mittelwert der Werte?</translation>
    </message>
    <message>
        <source>Find the mean, the sum of sqared deviation, the variance and the standard deviation for the following grade-placement scores for a standard reading test. </source>
        <translation>Bestimmen Sie den Mittelwert, die Summe der Abweichungsquadrate, die Varianz und die Standardabweichung der folgenden Werte eines standardisierten Lesetests. </translation>
    </message>
    <message>
        <source>In a normal distribution for which the mean is 30.1 and standard deviation is 2.15. What is the z-score if X = 34.4?</source>
        <translation>Eine Normalverteilung hat den Mittelwert 30,1 und die Standardabweichung 2,15. Wie groß ist der z-Wert für X = 34,4?</translation>
    </message>
    <message>
        <source>For a normal distribution with a mean 38.7, standard deviation 9.1, estimate the probability that a value will fall below 29.6.</source>
        <translation>Eine Normalverteilung hat den Mittelwert 38,7 und die Standardabweichung 9,1. Schätzen Sie die Wahrscheinlichkeit, dass ein Wert unter 29,6 liegt.</translation>
    </message>
    <message>
        <source>A normal distribution has a mean of 133 with a standard deviation of 20. Determine a number such that 84 % of all scores will fall below that score.</source>
        <translation>Eine Normalverteilung hat den Mittelwert 133 und die Standardabweichung 20. Bestimmen Sie die Zahl, unter der 84 % aller Werte liegen.</translation>
    </message>
    <message>
        <source>Find the area under the normal curve between z = -1.34 and z = 0.84.</source>
        <translation>Bestimmen Sie die Fläche unter der Normalverteilungskurve zwischen z = -1,34 und z = 0,84.</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Tota_Score</source>
        <translation>Summe_Werte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Varianz</translation>
    </message>
    <message>
        <source>Sum_of_Squared</source>
        <translation>Quadratsumme</translation>
    </message>
    <message>
        <source>Standard_Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Z_Score</source>
        <translation>z_Wert</translation>
    </message>
    <message>
        <source>Z_Score1</source>
        <translation>z_Wert1</translation>
    </message>
    <message>
        <source>Z_Score2</source>
        <translation>z_Wert2</translation>
    </message>
    <message>
        <source>Percent_Below</source>
        <translation>Anteil_unter</translation>
    </message>
    <message>
        <source>Percent_Below1</source>
        <translation>Anteil_unter1</translation>
    </message>
    <message>
        <source>Percent_Below2</source>
        <translation>Anteil_unter2</translation>
    </message>
    <message>
        <source>Percent_Between</source>
        <translation>Anteil_zwischen</translation>
    </message>
    <message>
        <source>%1 is Right.</source>
        <translation>%1 ist richtig.</translation>
    </message>
    <message>
        <source>%1 is Wrong.</source>
        <translation>%1 ist falsch.</translation>
    </message>
</context>
<context>
    <name>FeedbackText</name>
    <message>
        <source>The value for the given information is missing</source>
        <translation>Der Wert der gegebenen Information fehlt</translation>
    </message>
    <message>
        <source>You have selected a right given variable, %1</source>
        <translation>Sie haben eine richtige gegebene Größe gewählt: %1</translation>
    </message>
    <message>
        <source>But you must provide its value at the same time. Please try again.</source>
        <translation>Sie müssen aber zugleich ihren Wert angeben. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Given information is missing</source>
        <translation>Eine gegebene Information fehlt</translation>
    </message>
    <message>
        <source>You have to collect all the given information first.</source>
        <translation>Sammeln Sie zuerst alle gegebenen Informationen.</translation>
    </message>
    <message>
        <source>The variable, %1, is missing. Please add it on.</source>
        <translation>Die Größe %1 fehlt. Bitte fügen Sie sie hinzu.</translation>
    </message>
    <message>
        <source>The Goal is missing</source>
        <translation>Das Ziel fehlt</translation>
    </message>
    <message>
        <source>You have to find the goal of the problem first.</source>
        <translation>Bestimmen Sie zuerst das Ziel der Aufgabe.</translation>
    </message>
    <message>
        <source>The goal, %1, should be added on.</source>
        <translation>Das Ziel %1 sollte hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Given information is Wrong</source>
        <translation>Eine gegebene Information ist falsch</translation>
    </message>
    <message>
        <source>The variable of the given information, %1, is right.</source>
        <translation>Die Größe der gegebenen Information, %1, ist richtig.</translation>
    </message>
    <message>
        <source>But its value is wrong. Please try again.</source>
        <translation>Aber ihr Wert ist falsch. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Goal is wrongly selected</source>
        <translation>Das Ziel ist falsch gewählt</translation>
    </message>
    <message>
        <source>You have selected a wrong goal.</source>
        <translation>Sie haben ein falsches Ziel gewählt.</translation>
    </message>
    <message>
        <source>The goal, %1, is wrong. Please try again.</source>
        <translation>Das Ziel %1 ist falsch. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>You have selected a wrong given information.</source>
        <translation>Sie haben eine falsche gegebene Information gewählt.</translation>
    </message>
    <message>
        <source>The variable, %1, is wrong. Please try again.</source>
        <translation>Die Größe %1 ist falsch. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Congratulation, your final solution is right.</source>
        <translation>Glückwunsch, Ihre Endlösung ist richtig.</translation>
    </message>
    <message>
        <source>Your final solution is right.</source>
        <translation>Ihre Endlösung ist richtig.</translation>
    </message>
    <message>
        <source>But the subgoal topic, %1, is wrong.</source>
        <translation>Aber der Begriff des Teilziels, %1, ist falsch.</translation>
    </message>
    <message>
        <source>You may remove this subgoal and use Guide again.</source>
        <translation>Sie können dieses Teilziel entfernen und noch einmal „Hinweis“ wählen.</translation>
    </message>
    <message>
        <source>And all your subgoals&apos; topics are right.</source>
        <translation>Und alle Begriffe Ihrer Teilziele sind richtig.</translation>
    </message>
    <message>
        <source>But the value for the topic, %1, is wrong.</source>
        <translation>Aber der Wert des Begriffs %1 ist falsch.</translation>
    </message>
    <message>
        <source>You may Change the value of this subgoal.</source>
        <translation>Sie können den Wert dieses Teilziels ändern.</translation>
    </message>
    <message>
        <source>You have done a good job.</source>
        <translation>Das haben Sie gut gemacht.</translation>
    </message>
    <message>
        <source>But you didn&apos;t write down some intermediate steps.</source>
        <translation>Aber Sie haben einige Zwischenschritte nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>Would you like to add these steps as subgoals?</source>
        <translation>Möchten Sie diese Schritte als Teilziele hinzufügen?</translation>
    </message>
    <message>
        <source>Your final solution is right..</source>
        <translation>Ihre Endlösung ist richtig.</translation>
    </message>
    <message>
        <source>But you didn&apos;t write down the value for a topic.</source>
        <translation>Aber Sie haben den Wert eines Begriffs nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>You may add the value to the subgoal.</source>
        <translation>Sie können den Wert beim Teilziel ergänzen.</translation>
    </message>
    <message>
        <source>The subgoal topic is wrong.</source>
        <translation>Der Begriff des Teilziels ist falsch.</translation>
    </message>
    <message>
        <source>You have selected %1 as a subgoal.</source>
        <translation>Sie haben %1 als Teilziel gewählt.</translation>
    </message>
    <message>
        <source>This subgoal topic is not right.</source>
        <translation>Dieser Begriff ist als Teilziel nicht richtig.</translation>
    </message>
    <message>
        <source>Try to figure out the correct one.</source>
        <translation>Versuchen Sie, den richtigen herauszufinden.</translation>
    </message>
    <message>
        <source>The subgoal value is wrong.</source>
        <translation>Der Wert des Teilziels ist falsch.</translation>
    </message>
    <message>
        <source>All your subgoals&apos; topics are right.</source>
        <translation>Alle Begriffe Ihrer Teilziele sind richtig.</translation>
    </message>
    <message>
        <source>Try to correct the value of the subgoal now.</source>
        <translation>Versuchen Sie jetzt, den Wert des Teilziels zu berichtigen.</translation>
    </message>
    <message>
        <source>One of the subgoal topics is missing.</source>
        <translation>Einer der Begriffe der Teilziele fehlt.</translation>
    </message>
    <message>
        <source>You have found all the given information.</source>
        <translation>Sie haben alle gegebenen Informationen gefunden.</translation>
    </message>
    <message>
        <source>The final goal is %1</source>
        <translation>Das Endziel ist %1</translation>
    </message>
    <message>
        <source>Try to figure out a subgoal on the basis of the given information</source>
        <translation>Versuchen Sie, aus den gegebenen Informationen ein Teilziel zu finden,</translation>
    </message>
    <message>
        <source>  to reach the final goal.</source>
        <translation>  um das Endziel zu erreichen.</translation>
    </message>
    <message>
        <source>The subgoal value is missing.</source>
        <translation>Der Wert des Teilziels fehlt.</translation>
    </message>
    <message>
        <source>The subgoal topic, %1, is right.</source>
        <translation>Der Begriff des Teilziels, %1, ist richtig.</translation>
    </message>
    <message>
        <source>But you didn&apos;t write down the value for the topic.</source>
        <translation>Aber Sie haben den Wert des Begriffs nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>Try to figure out the value to the subgoal.</source>
        <translation>Versuchen Sie, den Wert des Teilziels herauszufinden.</translation>
    </message>
    <message>
        <source>Find out the final solution now.</source>
        <translation>Finden Sie jetzt die Endlösung.</translation>
    </message>
    <message>
        <source>All your subgoals are right.</source>
        <translation>Alle Ihre Teilziele sind richtig.</translation>
    </message>
    <message>
        <source>The topic of the final goal is right, too.</source>
        <translation>Auch der Begriff des Endziels ist richtig.</translation>
    </message>
    <message>
        <source>But you didn&apos;t write down the value for %1.</source>
        <translation>Aber Sie haben den Wert von %1 nicht aufgeschrieben.</translation>
    </message>
    <message>
        <source>Try to figure out the value now.</source>
        <translation>Versuchen Sie jetzt, den Wert herauszufinden.</translation>
    </message>
    <message>
        <source>The final solution is wrong.</source>
        <translation>Die Endlösung ist falsch.</translation>
    </message>
    <message>
        <source>But the value for %1 is wrong.</source>
        <translation>Aber der Wert von %1 ist falsch.</translation>
    </message>
    <message>
        <source>Try to figure out the value again.</source>
        <translation>Versuchen Sie noch einmal, den Wert herauszufinden.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Congratulation! Do you want to try another problem?</source>
        <translation>Glückwunsch! Möchten Sie eine weitere Aufgabe lösen?</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Do you want to exit now?</source>
        <translation>Möchten Sie das Programm jetzt beenden?</translation>
    </message>
    <message>
        <source>  %1 is %2  (%3)</source>
        <translation>  %1 ist %2  (%3)</translation>
    </message>
    <message>
        <source>You think the goal of this problem is %1</source>
        <translation>Sie halten %1 für das Ziel dieser Aufgabe</translation>
    </message>
    <message>
        <source>The final solution is still unknown.</source>
        <translation>Die Endlösung ist noch unbekannt.</translation>
    </message>
    <message>
        <source>The final solution you find is %1</source>
        <translation>Ihre Endlösung ist %1</translation>
    </message>
    <message>
        <source>Comment: %1</source>
        <translation>Bemerkung: %1</translation>
    </message>
    <message>
        <source>The given information you extracted from the problem includes: </source>
        <translation>Die gegebenen Informationen, die Sie der Aufgabe entnommen haben: </translation>
    </message>
    <message>
        <source>The subgoals you calculated as intermediate steps include: </source>
        <translation>Die Teilziele, die Sie als Zwischenschritte berechnet haben: </translation>
    </message>
    <message>
        <source>The variable, %1, is given in the problem: move it from Subgoals to Given.</source>
        <translation>Die Größe %1 ist in der Aufgabe gegeben: verschieben Sie sie von den Teilzielen zu „Gegeben“.</translation>
    </message>
    <message>
        <source>The variable, %1, is given in the problem: it belongs under Given, not as the Final Goal.</source>
        <translation>Die Größe %1 ist in der Aufgabe gegeben: sie gehört unter „Gegeben“, nicht als Endziel.</translation>
    </message>
</context>
<context>
    <name>FormulaText</name>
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
        <source>sum-squares = total-squares - mean * mean * number</source>
        <translation>Quadratsumme = Summe-Quadrate - Mittelwert * Mittelwert * Anzahl</translation>
    </message>
    <message>
        <source>z-score from the table, for percent-below</source>
        <translation>z-Wert aus der Tabelle, zu Anteil-unter</translation>
    </message>
    <message>
        <source>z-score = (score - mean) / sd</source>
        <translation>z-Wert = (Rohwert - Mittelwert) / SD</translation>
    </message>
    <message>
        <source>z-score2 from the table, for percent-below2</source>
        <translation>z-Wert2 aus der Tabelle, zu Anteil-unter2</translation>
    </message>
    <message>
        <source>z-score2 = (score2 - mean2) / sd2</source>
        <translation>z-Wert2 = (Rohwert2 - Mittelwert2) / SD2</translation>
    </message>
    <message>
        <source>z-score2 = z-score</source>
        <translation>z-Wert2 = z-Wert</translation>
    </message>
    <message>
        <source>t-score = mean2 + sd2 * z-score</source>
        <translation>T-Wert = Mittelwert2 + SD2 * z-Wert</translation>
    </message>
    <message>
        <source>t-score = 50 + 10 * z-score</source>
        <translation>T-Wert = 50 + 10 * z-Wert</translation>
    </message>
    <message>
        <source>percent-below = 1 - percent-above</source>
        <translation>Anteil-unter = 1 - Anteil-über</translation>
    </message>
    <message>
        <source>percent-below from the table, for z-score</source>
        <translation>Anteil-unter aus der Tabelle, zu z-Wert</translation>
    </message>
    <message>
        <source>percent-below2 = 1 - percent-above2</source>
        <translation>Anteil-unter2 = 1 - Anteil-über2</translation>
    </message>
    <message>
        <source>percent-below2 from the table, for z-score2</source>
        <translation>Anteil-unter2 aus der Tabelle, zu z-Wert2</translation>
    </message>
    <message>
        <source>percent-above = 1 - percent-below</source>
        <translation>Anteil-über = 1 - Anteil-unter</translation>
    </message>
    <message>
        <source>percent-above2 = 1 - percent-below2</source>
        <translation>Anteil-über2 = 1 - Anteil-unter2</translation>
    </message>
    <message>
        <source>score = z-score * sd + mean</source>
        <translation>Rohwert = z-Wert * SD + Mittelwert</translation>
    </message>
    <message>
        <source>percent-between = difference of percent-below and percent-below2</source>
        <translation>Anteil-zwischen = Differenz von Anteil-unter und Anteil-unter2</translation>
    </message>
    <message>
        <source>z-score2 = (score2 - mean) / sd</source>
        <translation>z-Wert2 = (Rohwert2 - Mittelwert) / SD</translation>
    </message>
</context>
<context>
    <name>GuidanceText</name>
    <message>
        <source>More</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Do you want to practise problem %1 again with new numbers?</source>
        <translation>Möchten Sie Aufgabe %1 mit neuen Zahlen noch einmal üben?</translation>
    </message>
    <message>
        <source>Your progress could not be saved in the user record file %1: %2.

Do you want to exit without saving?</source>
        <translation>Ihr Fortschritt konnte nicht in der Datei der Lernstände %1 gespeichert werden: %2.

Möchten Sie ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>User Record</source>
        <translation>Schülerdaten</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>data form %1</source>
        <translation>Datenform %1</translation>
    </message>
    <message>
        <source>The bank has no problem of %1, the kind wanted next; problem %2 is shown instead.</source>
        <translation>Die Sammlung hat keine Aufgabe von %1, der als Nächstes gewünschten Art; stattdessen wird Aufgabe %2 gezeigt.</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>No variant of problem %1 could be made. Try another problem.</source>
        <translation>Von Aufgabe %1 ließ sich keine Variante bilden. Versuchen Sie eine andere Aufgabe.</translation>
    </message>
</context>
<context>
    <name>HintText</name>
    <message>
        <source>Hint: write decimals with a point: {point}, not {typed}.</source>
        <translation>Hinweis: Schreiben Sie Dezimalzahlen mit Punkt: {point}, nicht {typed}.</translation>
    </message>
    <message>
        <source>Hint: your {topic} is the area below, not above.</source>
        <translation>Hinweis: Ihr {topic} ist die Fläche darunter, nicht darüber.</translation>
    </message>
    <message>
        <source>Hint: your {topic} is the area above, not below.</source>
        <translation>Hinweis: Ihr {topic} ist die Fläche darüber, nicht darunter.</translation>
    </message>
    <message>
        <source>Hint: your {topic} is the area outside, not between.</source>
        <translation>Hinweis: Ihr {topic} ist die Fläche außerhalb, nicht dazwischen.</translation>
    </message>
    <message>
        <source>Hint: your {topic} has the wrong sign.</source>
        <translation>Hinweis: Ihr {topic} hat das falsche Vorzeichen.</translation>
    </message>
    <message>
        <source>Hint: your {topic} has the sign of the z-score flipped.</source>
        <translation>Hinweis: In Ihrem {topic} ist das Vorzeichen des z-Werts vertauscht.</translation>
    </message>
    <message>
        <source>Hint: your {topic} has the mean and the sd swapped.</source>
        <translation>Hinweis: In Ihrem {topic} sind Mittelwert und SD vertauscht.</translation>
    </message>
    <message>
        <source>Hint: your sd is the variance; the sd is its square root.</source>
        <translation>Hinweis: Ihre SD ist die Varianz; die SD ist deren Quadratwurzel.</translation>
    </message>
    <message>
        <source>Hint: your {topic} uses the variance where the sd belongs.</source>
        <translation>Hinweis: Ihr {topic} nimmt die Varianz, wo die SD hingehört.</translation>
    </message>
    <message>
        <source>Hint: your variance is the sd; square the sd.</source>
        <translation>Hinweis: Ihre Varianz ist die SD; quadrieren Sie die SD.</translation>
    </message>
    <message>
        <source>Hint: your {topic} divides by n - 1; here divide by n.</source>
        <translation>Hinweis: Ihr {topic} teilt durch n - 1; teilen Sie hier durch n.</translation>
    </message>
    <message>
        <source>Hint: enter a percentage as a proportion: {proportion}, not {value}.</source>
        <translation>Hinweis: Geben Sie einen Prozentsatz als Anteil ein: {proportion}, nicht {value}.</translation>
    </message>
    <message>
        <source>Hint: your {topic} is the z-score; work on from it.</source>
        <translation>Hinweis: Ihr {topic} ist der z-Wert; rechnen Sie von ihm aus weiter.</translation>
    </message>
    <message>
        <source>Hint: your {topic} leaves the deviation undivided by the sd.</source>
        <translation>Hinweis: Ihr {topic} teilt die Abweichung nicht durch die SD.</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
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
        <source>squares</source>
        <translation>Quadratsumme</translation>
    </message>
    <message>
        <source>z-score.</source>
        <translation>z-Wert.</translation>
    </message>
    <message>
        <source>s-score.</source>
        <translation>S-Wert.</translation>
    </message>
    <message>
        <source>percent-below</source>
        <translation>Anteil-unter</translation>
    </message>
    <message>
        <source>percent-above</source>
        <translation>Anteil-über</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>percent-between</source>
        <translation>Anteil-zwischen</translation>
    </message>
</context>
<context>
    <name>SolvingText</name>
    <message>
        <source>it comes only from score data</source>
        <translation>er ergibt sich nur aus Daten</translation>
    </message>
    <message>
        <source>it comes only from score data, in a problem whose type is not M</source>
        <translation>er ergibt sich nur aus Daten, in einer Aufgabe, deren Typ nicht M ist</translation>
    </message>
    <message>
        <source>give it, or score data</source>
        <translation>geben Sie ihn an, oder Daten</translation>
    </message>
    <message>
        <source>the problem neither gives it nor has the score data to work it out from</source>
        <translation>die Aufgabe gibt ihn weder an, noch hat sie Daten, aus denen er sich berechnen lässt</translation>
    </message>
    <message>
        <source>the problem does not give it, and the tutor cannot work it out</source>
        <translation>die Aufgabe gibt ihn nicht an, und der Tutor kann ihn nicht berechnen</translation>
    </message>
    <message>
        <source>The given %1 is %2; it must be above 0.</source>
        <translation>Das Gegebene %1 ist %2; es muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The given %1 is %2; a percentage is written as a proportion from 0 to 1 (.10 for 10 %).</source>
        <translation>Das Gegebene %1 ist %2; ein Prozentsatz wird als Anteil von 0 bis 1 geschrieben (0,10 für 10 %).</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; needs %2: %3.</source>
        <translation>Der Schritt „%1“ braucht %2: %3.</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; is not defined: %2.</source>
        <translation>Der Schritt „%1“ ist nicht definiert: %2.</translation>
    </message>
    <message>
        <source>%1 is %2, and the mean divides by it</source>
        <translation>%1 ist %2, und der Mittelwert teilt dadurch</translation>
    </message>
    <message>
        <source>the variance is negative, and it has no square root</source>
        <translation>die Varianz ist negativ und hat keine Quadratwurzel</translation>
    </message>
    <message>
        <source>the variance is 0, so the sd would be 0</source>
        <translation>die Varianz ist 0, also wäre die SD 0</translation>
    </message>
    <message>
        <source>%1 is %2, and the variance divides by it</source>
        <translation>%1 ist %2, und die Varianz teilt dadurch</translation>
    </message>
    <message>
        <source>a standard deviation needs at least two scores</source>
        <translation>eine Standardabweichung braucht mindestens zwei Werte</translation>
    </message>
    <message>
        <source>the scores of the data are all the same, so the sd would be 0</source>
        <translation>die Werte der Daten sind alle gleich, also wäre die SD 0</translation>
    </message>
    <message>
        <source>%1 is %2, and the table has a z-score only for a proportion between 0 and 1</source>
        <translation>%1 ist %2, und die Tabelle hat einen z-Wert nur für einen Anteil zwischen 0 und 1</translation>
    </message>
    <message>
        <source>%1 is %2; it must be above 0</source>
        <translation>%1 ist %2; es muss größer als 0 sein</translation>
    </message>
    <message>
        <source>%1 is %2, beyond the normal table (-4 to 4)</source>
        <translation>%1 ist %2, außerhalb der Normalverteilungstabelle (-4 bis 4)</translation>
    </message>
    <message>
        <source>The goal %1 is also given, so there is nothing to work out.</source>
        <translation>Das Ziel %1 ist auch gegeben, es gibt also nichts zu berechnen.</translation>
    </message>
    <message>
        <source>The tutor has no formula for the goal %1, so it cannot work it out.</source>
        <translation>Der Tutor hat keine Formel für das Ziel %1 und kann es daher nicht berechnen.</translation>
    </message>
    <message>
        <source>The problem has no goal.</source>
        <translation>Die Aufgabe hat kein Ziel.</translation>
    </message>
    <message>
        <source>The normal table refuses a value of the solution: %1</source>
        <translation>Die Normalverteilungstabelle lehnt einen Wert der Lösung ab: %1</translation>
    </message>
    <message>
        <source>The tutor cannot solve problem %1: %2</source>
        <translation>Der Tutor kann Aufgabe %1 nicht lösen: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>give %1 (with %2 and %3 when it lies in a second distribution), or %4</source>
        <translation>geben Sie %1 an (mit %2 und %3, wenn er in einer zweiten Verteilung liegt), oder %4</translation>
    </message>
</context>
<context>
    <name>VariantText</name>
    <message>
        <source>There is no problem to vary.</source>
        <translation>Es gibt keine Aufgabe, die sich abwandeln ließe.</translation>
    </message>
    <message>
        <source>This problem names none of its numbers through markers such as {mean}, so it has no variants.</source>
        <translation>Diese Aufgabe nennt keine ihrer Zahlen durch Platzhalter wie {mean} und hat daher keine Varianten.</translation>
    </message>
    <message>
        <source>Every set of new numbers for this problem makes an extreme case (a proportion below .01 or above .99, or a z-score beyond 3), so it has no variants.</source>
        <translation>Jede neue Zahlenwahl für diese Aufgabe ergibt einen Extremfall (einen Anteil unter 0,01 oder über 0,99 oder einen z-Wert jenseits von 3), deshalb hat sie keine Varianten.</translation>
    </message>
</context>
<context>
    <name>WorksheetText</name>
    <message>
        <source>Choose at least one problem.</source>
        <translation>Wählen Sie mindestens eine Aufgabe.</translation>
    </message>
    <message>
        <source>There is no problem %1: the bank holds problems 1 to %2.</source>
        <translation>Es gibt keine Aufgabe %1: die Sammlung enthält die Aufgaben 1 bis %2.</translation>
    </message>
    <message>
        <source>Name at least one student.</source>
        <translation>Nennen Sie mindestens eine Person.</translation>
    </message>
    <message>
        <source>A worksheet takes at most %1 students; there are %2.</source>
        <translation>Ein Arbeitsblatt fasst höchstens %1 Personen; es sind %2.</translation>
    </message>
    <message>
        <source>The tutor cannot solve problem %1: %2</source>
        <translation>Der Tutor kann Aufgabe %1 nicht lösen: %2</translation>
    </message>
    <message>
        <source>it cannot be solved on its own.</source>
        <translation>sie lässt sich nicht für sich allein lösen.</translation>
    </message>
    <message>
        <source>No variant of problem %1 could be made for %2. Choose another problem, or another seed.</source>
        <translation>Für %2 ließ sich keine Variante von Aufgabe %1 bilden. Wählen Sie eine andere Aufgabe oder einen anderen Startwert.</translation>
    </message>
</context>
</TS>
