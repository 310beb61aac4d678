<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLineText</name>
    <message>
        <source>The system names no data folder for this user.</source>
        <translation>Das System nennt keinen Datenordner für diesen Benutzer.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens steht im Weg</translation>
    </message>
    <message>
        <source>The data folder %1 could not be made: %2.</source>
        <translation>Der Datenordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Ask twice for a new teacher password and store it; no window opens.</source>
        <translation>Zweimal nach einem neuen Lehrerpasswort fragen und es speichern; kein Fenster öffnet sich.</translation>
    </message>
    <message>
        <source>With --set-teacher-password: the password of the whole computer (needs root).</source>
        <translation>Mit --set-teacher-password: das Passwort des ganzen Computers (braucht root).</translation>
    </message>
    <message>
        <source>Keep the user records in &lt;file&gt; instead of s_rec1.dat in the working directory.</source>
        <translation>Die Schülerdaten in &lt;Datei&gt; statt in s_rec1.dat im Arbeitsverzeichnis führen.</translation>
    </message>
    <message>
        <source>Keep the user records in s_rec1.dat in the user&apos;s data folder, created when missing; the applications menu starts the program so.</source>
        <translation>Die Schülerdaten in s_rec1.dat im Datenordner des Benutzers führen, der bei Bedarf angelegt wird; so startet das Anwendungsmenü das Programm.</translation>
    </message>
    <message>
        <source>Draw the practice variants from seed &lt;n&gt;, so that a run&apos;s variants repeat.</source>
        <translation>Die Übungsvarianten aus dem Startwert &lt;n&gt; ziehen, damit sich die Varianten eines Laufs wiederholen.</translation>
    </message>
    <message>
        <source>Write worksheets and their key to the PDF &lt;file&gt;, with --problems, --students and --seed; no window opens.</source>
        <translation>Arbeitsblätter und ihre Lösungen in die PDF-Datei &lt;Datei&gt; schreiben, mit --problems, --students und --seed; kein Fenster öffnet sich.</translation>
    </message>
    <message>
        <source>With --worksheets: the problems of the bank, such as 17,25,28 or 17-20.</source>
        <translation>Mit --worksheets: die Aufgaben der Sammlung, etwa 17,25,28 oder 17-20.</translation>
    </message>
    <message>
        <source>With --worksheets: a file of the students&apos; names, one a line, or all for every student of the record file.</source>
        <translation>Mit --worksheets: eine Datei mit den Namen der Lernenden, einer je Zeile, oder all für alle Lernenden der Datei der Lernstände.</translation>
    </message>
    <message>
        <source>With --worksheets: the title of the sheets (Worksheet unless given).</source>
        <translation>Mit --worksheets: der Titel der Blätter (sonst Arbeitsblatt).</translation>
    </message>
    <message>
        <source>Show the windows at this text size for this run: a factor from 1 to 2, or 100% to 200%.</source>
        <translation>Die Fenster in diesem Lauf in dieser Textgröße zeigen: ein Faktor von 1 bis 2 oder 100% bis 200%.</translation>
    </message>
    <message>
        <source>Speak this language for this run: en (English) or de (Deutsch). Without it the program speaks the language chosen in Program &gt; Language, else the desktop&apos;s.</source>
        <translation>In diesem Lauf diese Sprache sprechen: en (English) oder de (Deutsch). Ohne die Option spricht das Programm die unter Programm &gt; Sprache gewählte Sprache, sonst die des Desktops.</translation>
    </message>
    <message>
        <source>Lumetra: an Intelligent Tutoring System for Statistics</source>
        <translation>Lumetra: ein intelligentes Tutorsystem für Statistik</translation>
    </message>
    <message>
        <source>Choose either --records or --data-folder, not both.</source>
        <translation>Wählen Sie entweder --records oder --data-folder, nicht beide.</translation>
    </message>
    <message>
        <source>--records needs the name of a file.</source>
        <translation>--records braucht den Namen einer Datei.</translation>
    </message>
    <message>
        <source>--records needs the name of a file, and &quot;%1&quot; reads as an option. Write a file whose name starts with &quot;-&quot; as ./%1.</source>
        <translation>--records braucht den Namen einer Datei, und „%1“ liest sich als Option. Schreiben Sie eine Datei, deren Name mit „-“ beginnt, als ./%1.</translation>
    </message>
    <message>
        <source>%1%2 is given more than once.</source>
        <translation>%1%2 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--%1 goes with --worksheets.</source>
        <translation>--%1 gehört zu --worksheets.</translation>
    </message>
    <message>
        <source>--worksheets needs the name of the PDF file to write.</source>
        <translation>--worksheets braucht den Namen der PDF-Datei, die geschrieben werden soll.</translation>
    </message>
    <message>
        <source>--worksheets needs --problems, such as --problems 17,25,28.</source>
        <translation>--worksheets braucht --problems, etwa --problems 17,25,28.</translation>
    </message>
    <message>
        <source>--worksheets needs --students: a file of names, one a line, or all.</source>
        <translation>--worksheets braucht --students: eine Datei mit Namen, einer je Zeile, oder all.</translation>
    </message>
    <message>
        <source>--worksheets needs --seed &lt;n&gt;, so that the same sheets can be made again.</source>
        <translation>--worksheets braucht --seed &lt;n&gt;, damit sich dieselben Blätter wieder erstellen lassen.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 4294967295.</source>
        <translation>--seed braucht eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>--language needs a language the program speaks: %1.</source>
        <translation>--language braucht eine Sprache, die das Programm spricht: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--system goes with --set-teacher-password.</source>
        <translation>--system gehört zu --set-teacher-password.</translation>
    </message>
    <message>
        <source>--scale needs a text size from 1 to 2, or 100% to 200%.</source>
        <translation>--scale braucht eine Textgröße von 1 bis 2 oder 100% bis 200%.</translation>
    </message>
    <message>
        <source>Try &quot;lumetra --help&quot; for the options.</source>
        <translation>„lumetra --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>file|all</source>
        <translation>Datei|all</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TeacherPasswordText</name>
    <message>
        <source>%1 The teacher password is unchanged.</source>
        <translation>%1 Das Lehrerpasswort bleibt unverändert.</translation>
    </message>
    <message>
        <source>The teacher password is set for this whole computer; change it as root with lumetra --set-teacher-password --system.</source>
        <translation>Das Lehrerpasswort gilt für den ganzen Computer; ändern Sie es als root mit lumetra --set-teacher-password --system.</translation>
    </message>
    <message>
        <source>Current teacher password: </source>
        <translation>Bisheriges Lehrerpasswort: </translation>
    </message>
    <message>
        <source>The current password was not typed.</source>
        <translation>Das bisherige Passwort wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>The current password is wrong.</source>
        <translation>Das bisherige Passwort ist falsch.</translation>
    </message>
    <message>
        <source>New teacher password: </source>
        <translation>Neues Lehrerpasswort: </translation>
    </message>
    <message>
        <source>No password was typed.</source>
        <translation>Es wurde kein Passwort eingegeben.</translation>
    </message>
    <message>
        <source>The password may not be empty.</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>Noch einmal eingeben: </translation>
    </message>
    <message>
        <source>The password was not typed again.</source>
        <translation>Das Passwort wurde nicht noch einmal eingegeben.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter sind verschieden.</translation>
    </message>
    <message>
        <source>The password could not be hashed.</source>
        <translation>Das Passwort konnte nicht gehasht werden.</translation>
    </message>
    <message>
        <source>The settings could not be written.</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The teacher password is changed.</source>
        <translation>Das Lehrerpasswort ist geändert.</translation>
    </message>
    <message>
        <source>Usage: lumetra --set-teacher-password [--system]</source>
        <translation>Aufruf: lumetra --set-teacher-password [--system]</translation>
    </message>
    <message>
        <source>Setting the password for the whole computer needs root.</source>
        <translation>Das Passwort für den ganzen Computer kann nur root setzen.</translation>
    </message>
    <message>
        <source>The teacher password is set in %1, in a folder that XDG_CONFIG_DIRS adds to the system&apos;s settings, and it wins over yours; change it in that file, or start without that folder in XDG_CONFIG_DIRS.</source>
        <translation>Das Lehrerpasswort ist in %1 gesetzt, in einem Ordner, den XDG_CONFIG_DIRS zu den Einstellungen des Systems hinzufügt, und es gilt vor Ihrem; ändern Sie es in dieser Datei, oder starten Sie ohne diesen Ordner in XDG_CONFIG_DIRS.</translation>
    </message>
</context>
<context>
    <name>WorksheetCommandText</name>
    <message>
        <source>The record file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Datei der Lernstände „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The record file &quot;%1&quot; holds no student yet.</source>
        <translation>Die Datei der Lernstände „%1“ enthält noch keine Lernenden.</translation>
    </message>
    <message>
        <source>There is no name list &quot;%1&quot;: give a file of names, one a line, or all.</source>
        <translation>Es gibt keine Namensliste „%1“: geben Sie eine Datei mit Namen an, einer je Zeile, oder all.</translation>
    </message>
    <message>
        <source>The name list &quot;%1&quot; is not a regular file.</source>
        <translation>Die Namensliste „%1“ ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The name list &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Namensliste „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The name list &quot;%1&quot; is too large to be a list of names.</source>
        <translation>Die Namensliste „%1“ ist zu groß für eine Liste von Namen.</translation>
    </message>
    <message>
        <source>The name list &quot;%1&quot; holds no name.</source>
        <translation>Die Namensliste „%1“ enthält keinen Namen.</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
</context>
<context>
    <name>lumetra::StartUp</name>
    <message>
        <source>Coach</source>
        <translation>Lernhilfe</translation>
    </message>
    <message>
        <source>Do you want to learn how to use this program?</source>
        <translation>Möchten Sie lernen, wie man dieses Programm benutzt?</translation>
    </message>
</context>
</TS>
