<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BankText</name>
    <message>
        <source>You have done all the types of the problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variant of problem %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckText</name>
    <message>
        <source>The type must be a type letter (M, D, Z, S, P, C or T) followed by a data-form digit (1 to 4), for example &quot;M2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem has no goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal must be one topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal %1 is not a topic the tutor knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given pairs are longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given %1 is not a topic the tutor knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given %1 has no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value %1 of %2 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data text is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem of this type needs score data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last score of the data has no frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last interval of the data has no frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not an interval such as &quot;45-49&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interval %1 ends below its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency %1 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score %1 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency %1 is below 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The situation is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question is longer than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>The file is of version %1; this program reads version 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a problem file of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends in the middle of a problem; it may have been cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line holds characters that are not text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line should start with &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line holds a backslash that starts no known escape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a problem file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no last line &quot;end&quot;; it may have been cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file goes on after its last line &quot;end&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a file that can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the user record file in use: it holds every student&apos;s progress, and a problem bank is never written over it. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a problem file of this program (its first line names no version of one), so it is not replaced. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ended inside a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds as many records as it can</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>State</name>
    <message>
        <source>Goal_Topic_Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal_Topic_Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal_Topic_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal_Value_Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal_Value_Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal_Value_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given_Topic_Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given_Topic_Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given_Topic_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given_Value_Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given_Value_Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given_Value_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoal_Topic_Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoal_Topic_Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoal_Topic_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoal_Value_Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoal_Value_Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoal_Value_Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Nil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusField</name>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Number is Out of Range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Z-score is Out of Range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
