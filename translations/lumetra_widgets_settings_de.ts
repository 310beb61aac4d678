<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>LanguageText</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Lumetra speaks %1.</source>
        <translation>Lumetra spricht %1.</translation>
    </message>
    <message>
        <source>Lumetra speaks %1 from its next start.</source>
        <translation>Lumetra spricht %1 ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>ProblemBankText</name>
    <message>
        <source>%1

The built-in problems are used instead.</source>
        <translation>%1

Stattdessen werden die eingebauten Aufgaben verwendet.</translation>
    </message>
    <message>
        <source> %1 sets this file for every user of the computer.</source>
        <translation> %1 legt diese Datei für alle Benutzer des Computers fest.</translation>
    </message>
    <message>
        <source>Problem File</source>
        <translation>Aufgabendatei</translation>
    </message>
    <message>
        <source>The problem file &quot;%1&quot;, line %2:
%3</source>
        <translation>Die Aufgabendatei „%1“, Zeile %2:
%3</translation>
    </message>
    <message>
        <source>The problem file &quot;%1&quot;:
%2</source>
        <translation>Die Aufgabendatei „%1“:
%2</translation>
    </message>
    <message>
        <source>The problem bank &quot;%1&quot; that %2 sets wins over yours: the next start uses it again.</source>
        <translation>Die Aufgabensammlung „%1“, die %2 festlegt, gilt vor Ihrer: der nächste Start verwendet wieder sie.</translation>
    </message>
</context>
<context>
    <name>TextSizeText</name>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>The windows stay at %1.</source>
        <translation>Die Fenster bleiben bei %1.</translation>
    </message>
    <message>
        <source>Lumetra shows its windows at %1 from its next start.</source>
        <translation>Lumetra zeigt seine Fenster ab dem nächsten Start bei %1.</translation>
    </message>
    <message>
        <source>Too large for this screen: the situation and the template would not fit on it.</source>
        <translation>Zu groß für diesen Bildschirm: Situation und Vorlage hätten darauf keinen Platz.</translation>
    </message>
</context>
</TS>
