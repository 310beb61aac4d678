<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TeacherPasswordSetting</name>
    <message>
        <source>The teacher password set for this computer is damaged, so no one can sign in as a teacher. The administrator sets it again with: lumetra --set-teacher-password --system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher password set in %1 (a folder that XDG_CONFIG_DIRS adds) is damaged, so no one can sign in as a teacher. Mend that file, or start without that folder in XDG_CONFIG_DIRS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher password setting is damaged, so no one can sign in as a teacher. Set it again with: lumetra --set-teacher-password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Explain2</name>
    <message>
        <source>Classified Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::HelpTerm</name>
    <message>
        <source>average of the individual scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of students or scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value of an individual score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a special kind of standard score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum of the values of all scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum of the squared scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a standard score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AtoZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converting area-below to z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sqrt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>squared root </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZtoA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converting z-score to area-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help:  On-line Label Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Illustrate</name>
    <message>
        <source>mean = total-scores / number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sd = square root of variance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variance = sum-squares / number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sum-squares = total-squares - number * mean * mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AtoZ(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score = AtoZ of percent-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z-score = (score - mean) / sd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t-score = 50 + 10 * z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below = 1 - percent-above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZtoA(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-below = ZtoA of z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-above = 1 - percent-below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score = z-score * sd + mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent-between = absolute value of (percent-below - percent-below2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem  Solving  Explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explanation panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this situation, you have known:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You final goal is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To solve this problem, you need to know:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At present, your task is to find out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the following formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subgoals needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic to find now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Info</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Intelligent Tutoring System for Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lumetra project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal distribution problem solving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software for teaching statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0, December 2026</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::MDIForm1</name>
    <message>
        <source>Generic Template-based Design for Problem Solving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Passwd</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Progress</name>
    <message>
        <source>Variant of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, on record since %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problem solved yet in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems solved in this run:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Response</name>
    <message>
        <source>Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Situate</name>
    <message>
        <source>Situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw-score data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use Generic Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use Working Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use On-line Z-Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-line Label Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Title</name>
    <message>
        <source>Lumetra: an Intelligent Tutoring System for Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title picture: a normal curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A normal curve with the area below z = 1 shaded dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the Lumetra project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software for teaching statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
