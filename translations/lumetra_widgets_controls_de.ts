<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tips</name>
    <message>
        <source>Drag a topic name here from the orange box, or press Space to choose one from a list. Double-click or Delete to clear.</source>
        <translation>Ziehen Sie einen Begriff aus dem orangen Feld hierher, oder wählen Sie mit der Leertaste einen aus einer Liste. Doppelklick oder Entf leert das Feld.</translation>
    </message>
    <message>
        <source>Type the value here. Percentages are proportions: .1587, not 15.87.</source>
        <translation>Geben Sie hier den Wert ein. Prozentsätze sind Anteile: 0,1587, nicht 15,87.</translation>
    </message>
    <message>
        <source>Drag onto a row&apos;s caption. From the keyboard: Tab to a caption and press Space</source>
        <translation>Auf die Beschriftung einer Zeile ziehen. Mit der Tastatur: mit Tab zu einer Beschriftung gehen und die Leertaste drücken</translation>
    </message>
    <message>
        <source>Checks what you have so far and says what is missing</source>
        <translation>Prüft, was Sie bisher haben, und sagt, was fehlt</translation>
    </message>
    <message>
        <source>Checks your whole solution and says what is right or wrong</source>
        <translation>Prüft Ihre ganze Lösung und sagt, was richtig oder falsch ist</translation>
    </message>
    <message>
        <source>The column that gets the results: a letter from A to G</source>
        <translation>Die Spalte, die die Ergebnisse erhält: ein Buchstabe von A bis G</translation>
    </message>
    <message>
        <source>The column of the first operand: a letter from A to G</source>
        <translation>Die Spalte des ersten Operanden: ein Buchstabe von A bis G</translation>
    </message>
    <message>
        <source>The operation: + - * or /, typed or dragged from the red signs</source>
        <translation>Die Rechenart: + - * oder /, getippt oder von den roten Zeichen hergezogen</translation>
    </message>
    <message>
        <source>The second operand: a column letter from A to G, or a number</source>
        <translation>Der zweite Operand: ein Spaltenbuchstabe von A bis G oder eine Zahl</translation>
    </message>
    <message>
        <source>Drag this sign into the operation box</source>
        <translation>Ziehen Sie dieses Zeichen in das Feld der Rechenart</translation>
    </message>
    <message>
        <source>Works the formula out for every filled row of column A</source>
        <translation>Rechnet die Formel für jede gefüllte Zeile der Spalte A aus</translation>
    </message>
    <message>
        <source>Type a z-score, then press Go to read the area below it</source>
        <translation>Geben Sie einen z-Wert ein und drücken Sie „Los“, um die Fläche darunter abzulesen</translation>
    </message>
    <message>
        <source>Looks up the area below the z-score</source>
        <translation>Sucht die Fläche unter dem z-Wert</translation>
    </message>
    <message>
        <source>Type an area between 0 and 1, then press Go to read its z-score</source>
        <translation>Geben Sie eine Fläche zwischen 0 und 1 ein und drücken Sie „Los“, um ihren z-Wert abzulesen</translation>
    </message>
    <message>
        <source>Looks up the z-score below which this area lies</source>
        <translation>Sucht den z-Wert, unter dem diese Fläche liegt</translation>
    </message>
    <message>
        <source>Type into a cell; Return or an arrow key goes on, Backspace corrects, Escape takes the typing back. Paste or drop a list of scores to fill a column from the selected cell down.</source>
        <translation>Tippen Sie in eine Zelle; die Eingabetaste oder eine Pfeiltaste geht weiter, die Rücktaste berichtigt, Esc nimmt die Eingabe zurück. Fügen Sie eine Liste von Werten ein oder lassen Sie sie fallen, um eine Spalte ab der gewählten Zelle abwärts zu füllen.</translation>
    </message>
</context>
</TS>
