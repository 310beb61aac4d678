<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Tips</name>
    <message>
        <source>Drag a topic name here from the orange box, or press Space to choose one from a list. Double-click or Delete to clear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the value here. Percentages are proportions: .1587, not 15.87.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag onto a row&apos;s caption. From the keyboard: Tab to a caption and press Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks what you have so far and says what is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks your whole solution and says what is right or wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column that gets the results: a letter from A to G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column of the first operand: a letter from A to G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation: + - * or /, typed or dragged from the red signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second operand: a column letter from A to G, or a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag this sign into the operation box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works the formula out for every filled row of column A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a z-score, then press Go to read the area below it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks up the area below the z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type an area between 0 and 1, then press Go to read its z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks up the z-score below which this area lies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
