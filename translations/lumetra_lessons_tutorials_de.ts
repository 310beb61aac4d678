<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lumetra::Tu_Contents</name>
    <message>
        <source>C = A * B    Go</source>
        <translation>C = A * B    Los</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Template tutorial</source>
        <translation>Anleitung zur Vorlage</translation>
    </message>
    <message>
        <source>Spreadsheet tutorial</source>
        <translation>Anleitung zur Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Z-table tutorial</source>
        <translation>Anleitung zur z-Tabelle</translation>
    </message>
    <message>
        <source>A template with rows for the givens, the subgoals and the goal, and the topic names</source>
        <translation>Eine Vorlage mit Zeilen für die gegebenen Größen, die Zwischenziele und das Ziel, dazu die Namen der Größen</translation>
    </message>
    <message>
        <source>A spreadsheet grid with columns A to G and a formula line</source>
        <translation>Ein Tabellenblatt mit den Spalten A bis G und einer Formelzeile</translation>
    </message>
    <message>
        <source>A z-table list of z-scores and areas beside two boxes to look them up</source>
        <translation>Eine z-Tabelle mit z-Werten und Flächen neben zwei Feldern zum Nachschlagen</translation>
    </message>
    <message>
        <source>Welcome to the system tutorial.</source>
        <translation>Willkommen zur Einführung.</translation>
    </message>
    <message>
        <source>Click on any picture to select a topic.</source>
        <translation>Klicken Sie auf ein Bild, um ein Thema zu wählen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>lumetra::Tu_Spread</name>
    <message>
        <source>You can click the last raw of each column to get the total of the column.</source>
        <translation>Klicken Sie auf die letzte Zeile einer Spalte, um die Summe der Spalte zu erhalten.</translation>
    </message>
    <message>
        <source> Tutorial:  How to Use Working Spreadsheet</source>
        <translation> Anleitung:  So arbeiten Sie mit der Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>This spreadsheet helps the user to arrange and calculate the raw data. </source>
        <translation>Diese Tabellenkalkulation hilft Ihnen, die Rohdaten zu ordnen und zu berechnen. </translation>
    </message>
    <message>
        <source>To enter data, click a cell and type in the number.</source>
        <translation>Daten eingeben: Zelle anklicken und die Zahl eintippen.</translation>
    </message>
    <message>
        <source>If you need more cells than the screen can hold, use the scrollbars to get more.</source>
        <translation>Für weitere Zellen blättern Sie mit den Bildlaufleisten.</translation>
    </message>
    <message>
        <source>To copy a group of cells:</source>
        <translation>So kopieren Sie mehrere Zellen:</translation>
    </message>
    <message>
        <source>1. Select the cells by dragging the mouse over them; and then click the button &quot;COPY&quot;.</source>
        <translation>1. Markieren Sie die Zellen, indem Sie die Maus darüber ziehen, und klicken Sie dann auf „Kopieren“.</translation>
    </message>
    <message>
        <source>2. Select the destination cells in the same way and click the button &quot;PASTE&quot;.</source>
        <translation>2. Markieren Sie die Zielzellen ebenso und klicken Sie auf „Einfügen“.</translation>
    </message>
    <message>
        <source>Clean the selected cells.</source>
        <translation>Leert die markierten Zellen.</translation>
    </message>
    <message>
        <source>You can use the formula to calculate the data:</source>
        <translation>Mit der Formelzeile können Sie die Daten berechnen:</translation>
    </message>
    <message>
        <source>1. Fill the operant boxes with the column lable such as A, B, or G.</source>
        <translation>1. Tragen Sie in die Operandenfelder Spaltennamen wie A, B oder G ein.</translation>
    </message>
    <message>
        <source>Note: The second operator box can be either a Letter or any real number.</source>
        <translation>Hinweis: Ins zweite Feld passt ein Buchstabe oder jede Zahl.</translation>
    </message>
    <message>
        <source>2. Select an operator and drag it to the operator box.</source>
        <translation>2. Wählen Sie einen Operator und ziehen Sie ihn in das Operatorfeld.</translation>
    </message>
    <message>
        <source>3. Click the button &quot;Go&quot; to start.</source>
        <translation>3. Klicken Sie auf „Los“, um zu rechnen.</translation>
    </message>
    <message>
        <source>Now click the last row of the first two cloumns.</source>
        <translation>Klicken Sie jetzt auf die letzte Zeile der ersten beiden Spalten.</translation>
    </message>
    <message>
        <source>Now fill the formula as &apos;C = A * B&apos;; then click &apos;GO&apos;.</source>
        <translation>Füllen Sie jetzt die Formel als „C = A * B“ aus und klicken Sie dann auf „Los“.</translation>
    </message>
    <message>
        <source>Congratulation. Play round by yourself.</source>
        <translation>Glückwunsch! Probieren Sie jetzt selbst weiter.</translation>
    </message>
</context>
<context>
    <name>lumetra::Tu_Template</name>
    <message>
        <source>Tutorial:  How to Use Generic Template for Problem Solving</source>
        <translation>Anleitung:  So lösen Sie Aufgaben mit der Vorlage</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>To solve a problem, you need to find out the given information from the problem context, the  intermediate results and your final answer; and store each of them in slots of the template.</source>
        <translation>Um eine Aufgabe zu lösen, entnehmen Sie dem Aufgabentext die gegebenen Angaben, bestimmen die Zwischenergebnisse und Ihre Antwort und tragen jedes davon in ein Feld der Vorlage ein.</translation>
    </message>
    <message>
        <source>Problem 1:</source>
        <translation>Aufgabe 1:</translation>
    </message>
    <message>
        <source>Each piece of information consists of two parts:</source>
        <translation>Jede Angabe besteht aus zwei Teilen:</translation>
    </message>
    <message>
        <source>Variable </source>
        <translation>Größe </translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Variable names are fixed and availabe in the right bottom of the template. You can copy them to the designated slots by dragging them:</source>
        <translation>Die Namen der Größen sind fest vorgegeben und stehen rechts unten in der Vorlage. Ziehen Sie sie in die passenden Felder:</translation>
    </message>
    <message>
        <source>1. Move the mouse onto a variable name</source>
        <translation>1. Zeigen Sie mit der Maus auf einen Namen</translation>
    </message>
    <message>
        <source>2. Press the left button down </source>
        <translation>2. Drücken Sie die linke Maustaste </translation>
    </message>
    <message>
        <source>3. Drag the mouse to the designated slot and release it.</source>
        <translation>3. Ziehen Sie die Maus auf das passende Feld und lassen Sie los.</translation>
    </message>
    <message>
        <source>Values have to be typed in by yourself. </source>
        <translation>Werte tippen Sie selbst ein. </translation>
    </message>
    <message>
        <source>1. Click on a corresponding slot,</source>
        <translation>1. Klicken Sie auf das passende Feld,</translation>
    </message>
    <message>
        <source>2. Entry a value from the keyboard.</source>
        <translation>2. Geben Sie den Wert über die Tastatur ein.</translation>
    </message>
    <message>
        <source>Erase a variable or a value:</source>
        <translation>Eine Größe oder einen Wert löschen:</translation>
    </message>
    <message>
        <source>Double click the slots.</source>
        <translation>Doppelklicken Sie auf das Feld.</translation>
    </message>
    <message>
        <source>predefined variables</source>
        <translation>vorgegebene Größen</translation>
    </message>
    <message>
        <source>Given %1</source>
        <translation>Gegeben %1</translation>
    </message>
    <message>
        <source>Query %1</source>
        <translation>Zwischenziel %1</translation>
    </message>
    <message>
        <source>Final query</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>%1, Wert</translation>
    </message>
    <message>
        <source>Workshop</source>
        <translation>Werkstatt</translation>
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
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>Variable names</source>
        <translation>Namen der Größen</translation>
    </message>
    <message>
        <source>Blank name</source>
        <translation>Leerer Name</translation>
    </message>
    <message>
        <source>An IQ score above 115 is obtained by what proportion of the population (normally distributed, mean = 100, standard  deviation = 15) ?</source>
        <translation>Welcher Anteil der Bevölkerung erreicht einen IQ über 115 (normalverteilt, Mittelwert = 100, Standardabweichung = 15)?</translation>
    </message>
    <message>
        <source>By keyboard: Tab to a slot, press Space, choose a name with the arrows and Enter; Delete erases it.</source>
        <translation>Mit der Tastatur: Tab zu einem Feld, Leertaste, Namen mit den Pfeiltasten und Enter wählen; Entf löscht ihn.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 variable: %2</source>
        <translation>%1 Variable: %2</translation>
    </message>
</context>
<context>
    <name>lumetra::Tu_ZTable</name>
    <message>
        <source>Tutorial:  How to Use an On-line Z-Score Table</source>
        <translation>Anleitung:  So benutzen Sie die z-Tabelle am Bildschirm</translation>
    </message>
    <message>
        <source>There are two ways to look up a z-table.</source>
        <translation>Es gibt zwei Wege, in der z-Tabelle nachzuschlagen.</translation>
    </message>
    <message>
        <source>One is to look up the z-table by moving the scrollbar. The z-score and area-below are arranged in order.</source>
        <translation>Der eine: mit der Bildlaufleiste durch die Tabelle blättern. z-Werte und Flächen stehen der Reihe nach.</translation>
    </message>
    <message>
        <source>If you want to use a negative z-score, you have to use Data Entry.</source>
        <translation>Für einen negativen z-Wert benutzen Sie die „Eingabe“.</translation>
    </message>
    <message>
        <source>When you found the z-score or the area below,  you may click on the number, the two figures will automatically pop up in the boxes on the right.</source>
        <translation>Haben Sie den z-Wert oder die Fläche unterhalb gefunden, klicken Sie auf die Zahl: Beide Zahlen erscheinen dann von selbst in den Feldern rechts.</translation>
    </message>
    <message>
        <source>Another way of search is to use the data boxes. You can enter a z-score in the Z-score box and click &apos;GO&apos; beside it. The result will be in the Aear Below box. If you enter a percentile, the z-score will pop up in the Z-score box.</source>
        <translation>Der andere Weg sind die Eingabefelder. Tippen Sie einen z-Wert in das Feld „z-Wert“ und klicken Sie daneben auf „Los“: Das Ergebnis erscheint im Feld „Fläche unter“. Geben Sie ein Perzentil ein, erscheint der z-Wert im Feld „z-Wert“.</translation>
    </message>
    <message>
        <source>The system will find the closest the number if it is not on the z-table.</source>
        <translation>Steht die Zahl nicht in der z-Tabelle, sucht das Programm die nächstgelegene.</translation>
    </message>
</context>
<context>
    <name>lumetra::TutorialParts</name>
    <message>
        <source>Connector lines</source>
        <translation>Verbindungslinien</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
</TS>
