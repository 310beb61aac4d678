<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Ask twice for a new teacher password and store it; no window opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --set-teacher-password: the password of the whole computer (needs root).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the user records in &lt;file&gt; instead of s_rec1.dat in the working directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the user records in s_rec1.dat in the user&apos;s data folder, created when missing; the applications menu starts the program so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the practice variants from seed &lt;n&gt;, so that a run&apos;s variants repeat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the windows at this text size for this run: a factor from 1 to 2, or 100% to 200%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak this language for this run: en (English) or de (Deutsch). Without it the program speaks the language chosen in Program &gt; Language, else the desktop&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra: an Intelligent Tutoring System for Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose either --records or --data-folder, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--records needs the name of a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language needs a language the program speaks: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--system goes with --set-teacher-password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--scale needs a text size from 1 to 2, or 100% to 200%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;lumetra --help&quot; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system names no data folder for this user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 could not be made: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeacherPassword</name>
    <message>
        <source>%1 The teacher password is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher password is set for this whole computer; change it as root with lumetra --set-teacher-password --system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current teacher password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current password was not typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New teacher password: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password was typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password may not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not typed again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher password is changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lumetra --set-teacher-password [--system]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the password for the whole computer needs root.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumetra::StartUp</name>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to learn how to use this program?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
