<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Topic</name>
    <message>
        <source>mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum-squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total-scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total-squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sd2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-above2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-between</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
