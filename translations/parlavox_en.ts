<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AnswerLog</name>
    <message numerus="yes">
        <source>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</source>
        <translation>
            <numerusform>The practice log %1 is in use by another program: %n answer waits to be written, and is written once it is free (if Parlavox is still open then).</numerusform>
            <numerusform>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n question in the database.</numerusform>
            <numerusform>%n questions in the database.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n questions done</source>
        <translation>
            <numerusform>%1 of %n question done</numerusform>
            <numerusform>%1 of %n questions done</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseSentenceActions</name>
    <message numerus="yes">
        <source>%n questions added, %1 skipped.</source>
        <translation>
            <numerusform>%n question added, %1 skipped.</numerusform>
            <numerusform>%n questions added, %1 skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were of another language.</source>
        <translation>
            <numerusform> %n line was of another language.</numerusform>
            <numerusform> %n lines were of another language.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</source>
        <translation>
            <numerusform> %n line was not in the form &quot;id, language code, text&quot; and was left out.</numerusform>
            <numerusform> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</source>
        <translation>
            <numerusform> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</numerusform>
            <numerusform> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseWindow</name>
    <message numerus="yes">
        <source>Save the %n questions found</source>
        <translation>
            <numerusform>Save the %n question found</numerusform>
            <numerusform>Save the %n questions found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sentences.</source>
        <translation>
            <numerusform>%n sentence.</numerusform>
            <numerusform>%n sentences.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sentences found.</source>
        <translation>
            <numerusform>%n sentence found.</numerusform>
            <numerusform>%n sentences found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message numerus="yes">
        <source>%1%2 (%Ln lines)</source>
        <translation>
            <numerusform>%1%2 (%Ln line)</numerusform>
            <numerusform>%1%2 (%Ln lines)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</source>
        <translation>
            <numerusform>%n line looks like an &quot;id, language code, text&quot; line separated by tabs, but not every line does: each line is added whole, as a question.</numerusform>
            <numerusform>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n question in the database.</numerusform>
            <numerusform>%n questions in the database.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minutes today</source>
        <translation>
            <numerusform>%1 of %n minute today</numerusform>
            <numerusform>%1 of %n minutes today</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeCalendar</name>
    <message numerus="yes">
        <source>%n days practised from %1 to %2, %3 minutes spoken</source>
        <translation>
            <numerusform>%n day practised from %1 to %2, %3 minutes spoken</numerusform>
            <numerusform>%n days practised from %1 to %2, %3 minutes spoken</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%n questions answered</source>
        <translation>
            <numerusform>%n question answered</numerusform>
            <numerusform>%n questions answered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers exported to %1.</source>
        <translation>
            <numerusform>%n answer exported to %1.</numerusform>
            <numerusform>%n answers exported to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <translation>
            <numerusform>%n day in a row</numerusform>
            <numerusform>%n days in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions to review today</source>
        <translation>
            <numerusform>%1: %n question to review today</numerusform>
            <numerusform>%1: %n questions to review today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run in these 26 weeks: %n days in a row; now: %1</source>
        <translation>
            <numerusform>Longest run in these 26 weeks: %n day in a row; now: %1</numerusform>
            <numerusform>Longest run in these 26 weeks: %n days in a row; now: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepeatAfterMe</name>
    <message numerus="yes">
        <source> (the first %n seconds of your answer)</source>
        <translation>
            <numerusform> (the first %n second of your answer)</numerusform>
            <numerusform> (the first %n seconds of your answer)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionTiming</name>
    <message numerus="yes">
        <source>%n seconds remaining.</source>
        <translation>
            <numerusform>%n second remaining.</numerusform>
            <numerusform>%n seconds remaining.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message numerus="yes">
        <source> days</source>
        <translation>
            <numerusform> day</numerusform>
            <numerusform> days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <translation>
            <numerusform> minute</numerusform>
            <numerusform> minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
