<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>RecordColumns</name>
    <message>
        <source>Solution topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace roles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workspace states</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLines</name>
    <message>
        <source>    Mean: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        SD: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Z-score: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> S-Score: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Percent: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Value: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Score: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Freq: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Range: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Compare: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherInfo</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::FileChooser</name>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::LoadFile</name>
    <message>
        <source>Load File ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Modify</name>
    <message>
        <source>Problem Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S-score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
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
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bank holds %1 problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem Bank Modification Utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem is not %1:
Row %2 of the given information needs both a topic and its value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem is not %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem is not %1: the tutor cannot solve it.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved problem %1 in the bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank is full: it holds %1 problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added problem %1 after the last; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inserted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserted problem %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank keeps at least one problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete problem %1 from the bank?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted problem %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file name first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the file &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 problems to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded %1 problems from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem bank has changes that no problem file holds yet.

Save them to a file?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::Report</name>
    <message>
        <source>Users&apos;  Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Record:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::SaveFile</name>
    <message>
        <source>Save File ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::SystemInfo</name>
    <message>
        <source>System Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction Act:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instruction Act</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s Knowledge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>explain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
