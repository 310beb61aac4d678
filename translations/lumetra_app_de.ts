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
</context>
</TS>
