<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Orvanta Parlavox</source>
        <translation>Über Orvanta Parlavox</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>Über dieses Programm …</translation>
    </message>
    <message>
        <source>Practice makes perfect. Orvanta Parlavox is a tool to help you practice any language or languages you are learning, even if you don&apos;t have a lot of time or someone to practice with. It prompts you with random questions that you are supposed to read aloud and then answer. More than one language may be included, making it a perfect tool for polyglots to keep their languages updated.</source>
        <translation>Übung macht den Meister. Orvanta Parlavox hilft Ihnen, jede Sprache zu üben, die Sie lernen – auch wenn Sie wenig Zeit oder niemanden zum Üben haben. Es stellt Ihnen zufällige Fragen, die Sie laut vorlesen und dann beantworten. Mehrere Sprachen lassen sich mischen: ideal für Polyglotte, die alle ihre Sprachen in Schwung halten wollen.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Written by the Parlavox developers.</source>
        <translation>Geschrieben von den Parlavox-Entwicklern.</translation>
    </message>
    <message>
        <source>Made with Qt and SQLite (%1)</source>
        <translation>Erstellt mit Qt und SQLite (%1)</translation>
    </message>
    <message>
        <source>Questions written for Parlavox; more in the Tatoeba collection (%1)</source>
        <translation>Fragen für Parlavox geschrieben; mehr in der Tatoeba-Sammlung (%1)</translation>
    </message>
    <message>
        <source>Tatoeba&apos;s sentences: CC-BY licence (%1)</source>
        <translation>Sätze von Tatoeba: Lizenz CC-BY (%1)</translation>
    </message>
    <message>
        <source>Your languages and settings are kept in
%1</source>
        <translation>Ihre Sprachen und Einstellungen liegen in
%1</translation>
    </message>
    <message>
        <source>Open this folder</source>
        <translation>Diesen Ordner öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AddMultiWindow</name>
    <message>
        <source>Add multiple sentences</source>
        <translation>Mehrere Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Questions, one per line</source>
        <translation>Fragen, eine pro Zeile</translation>
    </message>
    <message>
        <source>Questions Only</source>
        <translation>Nur Fragen</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Entfernen …</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Text to Remove</source>
        <translation>Zu entfernender Text</translation>
    </message>
    <message>
        <source>Remove all occurrences of the string: </source>
        <translation>Jedes Vorkommen dieser Zeichenfolge entfernen: </translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Your answer could not be measured: %1</source>
        <translation>Ihre Antwort konnte nicht gemessen werden: %1</translation>
    </message>
    <message>
        <source>The practice log was damaged. It was set aside as %1, and a new one was begun.</source>
        <translation>Das Übungsprotokoll war beschädigt. Es wurde als %1 beiseitegelegt und ein neues begonnen.</translation>
    </message>
    <message numerus="yes">
        <source>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</source>
        <translation>
            <numerusform>Das Übungsprotokoll %1 wird von einem anderen Programm verwendet: %n Antwort wartet darauf, geschrieben zu werden, und wird geschrieben, sobald es frei ist (wenn Parlavox dann noch geöffnet ist).</numerusform>
            <numerusform>Das Übungsprotokoll %1 wird von einem anderen Programm verwendet: %n Antworten warten darauf, geschrieben zu werden, und werden geschrieben, sobald es frei ist (wenn Parlavox dann noch geöffnet ist).</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers are not logged: %1</source>
        <translation>Antworten werden nicht protokolliert: %1</translation>
    </message>
</context>
<context>
    <name>AnswerMeasuring</name>
    <message>
        <source>No speech was heard in your answer.</source>
        <translation>In Ihrer Antwort war keine Sprache zu hören.</translation>
    </message>
    <message>
        <source>no pauses</source>
        <translation>keine Pausen</translation>
    </message>
    <message>
        <source>1 pause (%1&#xa0;s)</source>
        <translation>1 Pause (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 pauses (longest %2&#xa0;s)</source>
        <translation>%1 Pausen (längste %2&#xa0;s)</translation>
    </message>
    <message>
        <source>You spoke %1&#xa0;s · %2 syllables a second · %3</source>
        <translation>Sie sprachen %1&#xa0;s · %2 Silben pro Sekunde · %3</translation>
    </message>
</context>
<context>
    <name>AnswerRecording</name>
    <message>
        <source>The disk is full: the recording of &quot;%1&quot; was not kept.</source>
        <translation>Der Datenträger ist voll: Die Aufnahme von „%1“ wurde nicht behalten.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; could not be written (%2) and was not kept.</source>
        <translation>Die Aufnahme von „%1“ konnte nicht geschrieben werden (%2) und wurde nicht behalten.</translation>
    </message>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Es gibt kein Mikrofon, mit dem aufgenommen werden kann.</translation>
    </message>
    <message>
        <source>Answers are not recorded: the folder %1 cannot be written.</source>
        <translation>Antworten werden nicht aufgenommen: In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Recording is not possible.</source>
        <translation>Aufnehmen ist nicht möglich.</translation>
    </message>
    <message>
        <source>Play my answer (R)</source>
        <translation>Meine Antwort abspielen (R)</translation>
    </message>
    <message>
        <source>Play my answer (R): no recording of this question</source>
        <translation>Meine Antwort abspielen (R): keine Aufnahme zu dieser Frage</translation>
    </message>
    <message>
        <source>Answers are not recorded: %1</source>
        <translation>Antworten werden nicht aufgenommen: %1</translation>
    </message>
</context>
<context>
    <name>BuiltInSpeaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>Das Vorlesen wurde nicht fertig und wurde angehalten. Funktioniert der Ton?</translation>
    </message>
    <message>
        <source>Reading aloud is not available: %1.</source>
        <translation>Vorlesen ist nicht verfügbar: %1.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed; the language&apos;s own voice reads instead.</source>
        <translation>Die Stimme „%1“ ist nicht installiert; stattdessen liest die Stimme der Sprache.</translation>
    </message>
    <message>
        <source>The question could not be read aloud: %1</source>
        <translation>Die Frage konnte nicht vorgelesen werden: %1</translation>
    </message>
    <message>
        <source>The sound output cannot be used, so nothing was read aloud.</source>
        <translation>Die Tonausgabe kann nicht verwendet werden; daher wurde nichts vorgelesen.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n Frage in der Datenbank.</numerusform>
            <numerusform>%n Fragen in der Datenbank.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n questions done</source>
        <translation>
            <numerusform>%1 von %n Frage erledigt</numerusform>
            <numerusform>%1 von %n Fragen erledigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDirectory</name>
    <message>
        <source>The data folder %1 cannot be used: %2</source>
        <translation>Der Datenordner %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is a file, not a folder.</source>
        <translation>Es ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be made.</source>
        <translation>Er existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>it cannot be written to.</source>
        <translation>Er ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The starter file %1 could not be copied to %2.</source>
        <translation>Die Startdatei %1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>No folder for your data could be found: the desktop names no data folder (is HOME set?). Start Parlavox with --data-dir FOLDER.</source>
        <translation>Es wurde kein Ordner für Ihre Daten gefunden: Die Arbeitsumgebung nennt keinen Datenordner (ist HOME gesetzt?). Starten Sie Parlavox mit --data-dir ORDNER.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>DatabaseSentenceActions</name>
    <message numerus="yes">
        <source>%n questions added, %1 skipped.</source>
        <translation>
            <numerusform>%n Frage hinzugefügt, %1 übersprungen.</numerusform>
            <numerusform>%n Fragen hinzugefügt, %1 übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were of another language.</source>
        <translation>
            <numerusform> %n Zeile war in einer anderen Sprache.</numerusform>
            <numerusform> %n Zeilen waren in einer anderen Sprache.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</source>
        <translation>
            <numerusform> %n Zeile hatte nicht die Form „ID, Sprachcode, Text“ und wurde ausgelassen.</numerusform>
            <numerusform> %n Zeilen hatten nicht die Form „ID, Sprachcode, Text“ und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must first select a language!</source>
        <translation>Wählen Sie zuerst eine Sprache aus!</translation>
    </message>
    <message numerus="yes">
        <source> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</source>
        <translation>
            <numerusform> %n der übersprungenen Zeilen enthielt Steuerzeichen (etwa NUL), die eine Frage nicht enthalten kann.</numerusform>
            <numerusform> %n der übersprungenen Zeilen enthielten Steuerzeichen (etwa NUL), die eine Frage nicht enthalten kann.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>%1 is a link to a file that does not exist, so nothing was made there.</source>
        <translation>%1 ist ein Verweis auf eine Datei, die nicht existiert; dort wurde nichts angelegt.</translation>
    </message>
    <message>
        <source>%1 is empty, not a language file; it was left as it is.</source>
        <translation>%1 ist leer und keine Sprachdatei; sie wurde belassen, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>No file is open for this work.</source>
        <translation>Für diese Arbeit ist keine Datei geöffnet.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it there, or wait until that program is done, and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet. Schließen Sie die Datei dort oder warten Sie, bis das Programm fertig ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1. Free some space and try again.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für %1. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it or its folder is read-only. Allow writing to it and try again.</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt. Erlauben Sie das Schreiben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a database (%2). Restore it from a copy, or move it out of the folder.</source>
        <translation>%1 ist beschädigt: Die Datei kann nicht als Datenbank gelesen werden (%2). Stellen Sie sie aus einer Kopie wieder her oder verschieben Sie sie aus dem Ordner.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1 (%2). Free some space and try again.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für %1 (%2). Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>%1 konnte nicht gelesen oder geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be used: %2.</source>
        <translation>%1 konnte nicht verwendet werden: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseWindow</name>
    <message>
        <source>New language name</source>
        <translation>Name der neuen Sprache</translation>
    </message>
    <message>
        <source>New language name:</source>
        <translation>Name der neuen Sprache:</translation>
    </message>
    <message>
        <source>New language two-letter code</source>
        <translation>Zweistelliger Sprachcode der neuen Sprache (z.&#xa0;B. de)</translation>
    </message>
    <message>
        <source>New language code:</source>
        <translation>Code der neuen Sprache:</translation>
    </message>
    <message>
        <source>Not a valid name!</source>
        <translation>Kein gültiger Name!</translation>
    </message>
    <message>
        <source>This language is already installed.</source>
        <translation>Diese Sprache ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>The language file %1 could not be removed: %2</source>
        <translation>Die Sprachdatei %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Neue Frage</translation>
    </message>
    <message>
        <source>Enter a new question</source>
        <translation>Geben Sie eine neue Frage ein</translation>
    </message>
    <message>
        <source>Edit sentence</source>
        <translation>Frage bearbeiten</translation>
    </message>
    <message>
        <source>Edit sentence:</source>
        <translation>Frage bearbeiten:</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Zurücksetzen bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n questions found</source>
        <translation>
            <numerusform>Die %n gefundene Frage speichern</numerusform>
            <numerusform>Die %n gefundenen Fragen speichern</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Adding the questions of %1...</source>
        <translation>Die Fragen aus %1 werden hinzugefügt …</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Edit language</source>
        <translation>Sprache bearbeiten</translation>
    </message>
    <message>
        <source>Edit selected language</source>
        <translation>Ausgewählte Sprache bearbeiten</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Sprache hinzufügen</translation>
    </message>
    <message>
        <source>Add new language</source>
        <translation>Neue Sprache hinzufügen</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Remove language</source>
        <translation>Sprache entfernen</translation>
    </message>
    <message>
        <source>Remove selected language</source>
        <translation>Ausgewählte Sprache entfernen</translation>
    </message>
    <message>
        <source>Questions / Sentences</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Frage bearbeiten</translation>
    </message>
    <message>
        <source>Edit selected sentence</source>
        <translation>Ausgewählte Frage bearbeiten</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Frage entfernen</translation>
    </message>
    <message>
        <source>Remove selected sentence</source>
        <translation>Ausgewählte Frage entfernen</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>Add new sentence</source>
        <translation>Neue Frage hinzufügen</translation>
    </message>
    <message>
        <source>Add several questions</source>
        <translation>Mehrere Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Add multiple sentences</source>
        <translation>Mehrere Fragen hinzufügen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Add questions from a text file</source>
        <translation>Fragen aus einer Textdatei hinzufügen</translation>
    </message>
    <message>
        <source>Reset Sentences</source>
        <translation>Fragen zurücksetzen</translation>
    </message>
    <message>
        <source>Set all sentences in this language as unused.</source>
        <translation>Alle Fragen dieser Sprache als unbenutzt markieren.</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Set ALL sentences in ALL languages as unused.</source>
        <translation>ALLE Fragen in ALLEN Sprachen als unbenutzt markieren.</translation>
    </message>
    <message>
        <source>Save as Text</source>
        <translation>Als Text speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences.</source>
        <translation>
            <numerusform>%n Frage.</numerusform>
            <numerusform>%n Fragen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find questions</source>
        <translation>Fragen suchen</translation>
    </message>
    <message>
        <source>Ctrl+F; Esc clears it</source>
        <translation>Strg+F; Esc leert das Feld</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>     Close     </source>
        <translation>     Schließen     </translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <translation>%1 (beschädigt: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences found.</source>
        <translation>
            <numerusform>%n Frage gefunden.</numerusform>
            <numerusform>%n Fragen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting sentences…</source>
        <translation>Fragen werden gezählt …</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>[x]: Active (in use)</source>
        <translation>[x]: Aktiv (in Gebrauch)</translation>
    </message>
    <message>
        <source>[_]: Inactive (not used)</source>
        <translation>[_]: Inaktiv (nicht verwendet)</translation>
    </message>
    <message>
        <source>The language %1 is already using this code.<byte value="xd"/>
Please choose another language code</source>
        <translation>Die Sprache %1 verwendet diesen Code bereits.<byte value="xd"/>
Bitte wählen Sie einen anderen Sprachcode</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the language %1?</source>
        <translation>Möchten Sie die Sprache %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the sentence &quot;%1&quot; from %2?</source>
        <translation>Möchten Sie die Frage „%1“ wirklich aus %2 entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
all the sentences in %1?</source>
        <translation>Möchten Sie alle Fragen in %1 wirklich zurücksetzen<byte value="xd"/>
(d.&#xa0;h. als „unbenutzt“ markieren)?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
ALL the sentences in ALL the languages?</source>
        <translation>Möchten Sie ALLE Fragen in ALLEN Sprachen wirklich zurücksetzen<byte value="xd"/>
(d.&#xa0;h. als „unbenutzt“ markieren)?</translation>
    </message>
    <message>
        <source>Add multiple sentences to %1</source>
        <translation>Mehrere Fragen zu %1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>HardQuestions</name>
    <message>
        <source>Hard questions cannot be brought back: %1</source>
        <translation>Schwierige Fragen können nicht wiederholt werden: %1</translation>
    </message>
</context>
<context>
    <name>HistoryTools</name>
    <message>
        <source>The help address is not a web address (http or https), so it was not opened: %1</source>
        <translation>Die Hilfeadresse ist keine Webadresse (http oder https) und wurde daher nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>No web browser is set up to open %1

The address was copied to the clipboard.</source>
        <translation>Es ist kein Webbrowser eingerichtet, um %1 zu öffnen.

Die Adresse wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Language in the file:</source>
        <translation>Sprache in der Datei:</translation>
    </message>
    <message>
        <source>Skip questions already in this language</source>
        <translation>Fragen überspringen, die diese Sprache schon hat</translation>
    </message>
    <message>
        <source>Add the questions of %1 to %2.</source>
        <translation>Die Fragen aus %1 zu %2 hinzufügen.</translation>
    </message>
    <message numerus="yes">
        <source>%1%2 (%Ln lines)</source>
        <translation>
            <numerusform>%1%2 (%Ln Zeile)</numerusform>
            <numerusform>%1%2 (%Ln Zeilen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</source>
        <translation>
            <numerusform>%n Zeile sieht aus wie eine durch Tabulatoren getrennte Zeile „ID, Sprachcode, Text“, aber nicht jede Zeile: Jede Zeile wird ganz als Frage hinzugefügt.</numerusform>
            <numerusform>%n Zeilen sehen aus wie durch Tabulatoren getrennte Zeilen „ID, Sprachcode, Text“, aber nicht jede Zeile: Jede Zeile wird ganz als Frage hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageEditWindow</name>
    <message>
        <source>Edit Language Info</source>
        <translation>Sprachangaben bearbeiten</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Name der Sprache:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Name der Sprache</translation>
    </message>
    <message>
        <source>Properties:</source>
        <translation>Eigenschaften:</translation>
    </message>
    <message>
        <source>Active     </source>
        <translation>Aktiv     </translation>
    </message>
    <message>
        <source>Selected   </source>
        <translation>Ausgewählt   </translation>
    </message>
    <message>
        <source>Reading aloud:</source>
        <translation>Vorlesen:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Speed, slow to fast</source>
        <translation>Geschwindigkeit, langsam bis schnell</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source> x </source>
        <translation> x </translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht installiert)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hear each question read, repeat it at once, and see how closely you matched it (S)</source>
        <translation>Jede Frage vorgelesen hören, sofort nachsprechen und sehen, wie genau Sie getroffen haben (S)</translation>
    </message>
    <message>
        <source>Language(s) to Practice:</source>
        <translation>Zu übende Sprache(n):</translation>
    </message>
    <message>
        <source>Time between Questions:</source>
        <translation>Zeit zwischen den Fragen:</translation>
    </message>
    <message>
        <source>Time to wait for you to read and answer a question, before prompting the next question</source>
        <translation>Wie lange auf das Lesen und Beantworten einer Frage gewartet wird, bevor die nächste kommt</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> Sekunden</translation>
    </message>
    <message>
        <source>Time between Questions: seconds</source>
        <translation>Zeit zwischen den Fragen: Sekunden</translation>
    </message>
    <message>
        <source>Record my answers</source>
        <translation>Antworten aufnehmen</translation>
    </message>
    <message>
        <source>Record each answer, to hear it back with Play my answer</source>
        <translation>Jede Antwort aufnehmen, um sie mit „Meine Antwort abspielen“ anzuhören</translation>
    </message>
    <message>
        <source>Repeat after me</source>
        <translation>Nachsprechen</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Starten!</translation>
    </message>
    <message>
        <source>Start a practice session (Space)</source>
        <translation>Eine Übungsrunde beginnen (Leertaste)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the current practice session (Space)</source>
        <translation>Die laufende Übungsrunde anhalten (Leertaste)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Show another random sentence (N or Right arrow)</source>
        <translation>Eine weitere zufällige Frage zeigen (N oder Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Play my answer</source>
        <translation>Meine Antwort</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Hear the question read aloud, then your answer (C)</source>
        <translation>Erst die vorgelesene Frage hören, dann Ihre Antwort (C)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>F11: full screen; Esc leaves it</source>
        <translation>F11: Vollbild; Esc beendet es</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>How are you?</source>
        <translation>Wie geht es dir?</translation>
    </message>
    <message>
        <source>How you spoke</source>
        <translation>Wie Sie gesprochen haben</translation>
    </message>
    <message>
        <source>Match with the model</source>
        <translation>Übereinstimmung mit dem Vorbild</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n Frage in der Datenbank.</numerusform>
            <numerusform>%n Fragen in der Datenbank.</numerusform>
        </translation>
    </message>
    <message>
        <source>   Settings   </source>
        <translation>   Einstellungen   </translation>
    </message>
    <message>
        <source>Manage program settings</source>
        <translation>Programmeinstellungen verwalten</translation>
    </message>
    <message>
        <source>   Database   </source>
        <translation>   Datenbank   </translation>
    </message>
    <message>
        <source>Manage languages and sentences</source>
        <translation>Sprachen und Fragen verwalten</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Fortschritt …</translation>
    </message>
    <message>
        <source>How your speaking grows: time spoken, answers and speech rate (P)</source>
        <translation>Wie Ihr Sprechen wächst: Sprechzeit, Antworten und Sprechtempo (P)</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Hilfe!</translation>
    </message>
    <message>
        <source>Look the question up on the help page (F1)</source>
        <translation>Die Frage auf der Hilfeseite nachschlagen (F1)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the current sentence to clipboard. (Ctrl+C)</source>
        <translation>Die aktuelle Frage in die Zwischenablage kopieren. (Strg+C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>Status der Übung</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minutes today</source>
        <translation>
            <numerusform>heute %1 von %n Minute</numerusform>
            <numerusform>heute %1 von %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s goal is reached!</source>
        <translation>Tagesziel erreicht!</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Lesetempo</translation>
    </message>
    <message>
        <source>Reading speed of this language: slower to the left, faster to the right</source>
        <translation>Lesetempo dieser Sprache: nach links langsamer, nach rechts schneller</translation>
    </message>
    <message>
        <source>Parts of the match</source>
        <translation>Teile der Übereinstimmung</translation>
    </message>
</context>
<context>
    <name>MelodyPicture</name>
    <message>
        <source>Melody of the model and of your answer</source>
        <translation>Sprachmelodie des Vorbilds und Ihrer Antwort</translation>
    </message>
    <message>
        <source>Pitch in semitones over %1 seconds: the model in blue, your answer in orange</source>
        <translation>Tonhöhe in Halbtönen über %1 Sekunden: das Vorbild in Blau, Ihre Antwort in Orange</translation>
    </message>
    <message>
        <source>−%1 st</source>
        <translation>−%1 HT</translation>
    </message>
    <message>
        <source>0 st</source>
        <translation>0 HT</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Vorbild</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pitch in semitones (st) above and below each voice&apos;s usual pitch: the model in blue, your answer in orange</source>
        <translation>Tonhöhe in Halbtönen (st) über und unter der üblichen Tonhöhe jeder Stimme: das Vorbild in Blau, Ihre Antwort in Orange</translation>
    </message>
    <message>
        <source>These were not the model&apos;s words</source>
        <translation>Das waren nicht die Wörter des Vorbilds</translation>
    </message>
    <message>
        <source>A part of the sentence was missing</source>
        <translation>Ein Teil des Satzes fehlte</translation>
    </message>
    <message>
        <source>You paused or changed your pace where the model did not</source>
        <translation>Sie haben pausiert oder Ihr Tempo geändert, wo das Vorbild es nicht tat</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model rose</source>
        <translation>Ihre Melodie blieb flach, wo das Vorbild anstieg</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model fell</source>
        <translation>Ihre Melodie blieb flach, wo das Vorbild abfiel</translation>
    </message>
    <message>
        <source>Your melody went another way than the model&apos;s</source>
        <translation>Ihre Melodie verlief anders als die des Vorbilds</translation>
    </message>
    <message>
        <source>Shaded, from %1 to %2 seconds: %3</source>
        <translation>Schattiert, von %1 bis %2 Sekunden: %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Das Bild „%1“ kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>The recording cannot be played: %1</source>
        <translation>Die Aufnahme kann nicht abgespielt werden: %1</translation>
    </message>
</context>
<context>
    <name>PracticeCalendar</name>
    <message>
        <source>Calendar of practice days</source>
        <translation>Kalender der Übungstage</translation>
    </message>
    <message numerus="yes">
        <source>%n days practised from %1 to %2, %3 minutes spoken</source>
        <translation>
            <numerusform>%n Tag geübt vom %1 bis %2, %3 Minuten gesprochen</numerusform>
            <numerusform>%n Tage geübt vom %1 bis %2, %3 Minuten gesprochen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min spoken</source>
        <translation>%1: %2&#xa0;min gesprochen</translation>
    </message>
    <message>
        <source>%1: no practice</source>
        <translation>%1: nicht geübt</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>The practice log %1 is damaged and could not be set aside.</source>
        <translation>Das Übungsprotokoll %1 ist beschädigt und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The practice log %1 was written by a newer Parlavox (version %2).</source>
        <translation>Das Übungsprotokoll %1 wurde von einem neueren Parlavox geschrieben (Version %2).</translation>
    </message>
    <message>
        <source>The practice log %1 is a link; answers are not logged through it. Remove the link to begin a new log.</source>
        <translation>Das Übungsprotokoll %1 ist ein Verweis; über ihn werden keine Antworten protokolliert. Entfernen Sie den Verweis, um ein neues Protokoll zu beginnen.</translation>
    </message>
</context>
<context>
    <name>PracticeLogCsv</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Reading…</source>
        <translation>Wird vorgelesen …</translation>
    </message>
    <message>
        <source>“%1” — %2</source>
        <translation>„%1“ – %2</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>The program&apos;s part %1 cannot be loaded: %2</source>
        <translation>Der Programmteil %1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 min spoken</source>
        <translation>%1 min gesprochen</translation>
    </message>
    <message numerus="yes">
        <source>%n questions answered</source>
        <translation>
            <numerusform>%n Frage beantwortet</numerusform>
            <numerusform>%n Fragen beantwortet</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Tage in Folge</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Minutes spoken per day</source>
        <translation>Gesprochene Minuten pro Tag</translation>
    </message>
    <message>
        <source>Questions answered per day</source>
        <translation>Beantwortete Fragen pro Tag</translation>
    </message>
    <message>
        <source>Speech rate per week</source>
        <translation>Sprechtempo pro Woche</translation>
    </message>
    <message>
        <source>Minutes spoken</source>
        <translation>Gesprochene Minuten</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Beantwortete Fragen</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Sprechtempo</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Save every logged answer as a CSV file, for a spreadsheet</source>
        <translation>Alle protokollierten Antworten als CSV-Datei speichern, für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Das Übungsprotokoll wird gelesen …</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Das Übungsprotokoll kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No answers are logged yet. Start a practice session: every question you answer is counted here, and with &quot;Record my answers&quot; ticked, how long and how fast you spoke.</source>
        <translation>Noch sind keine Antworten protokolliert. Beginnen Sie eine Übungsrunde: Jede beantwortete Frage wird hier gezählt und, wenn „Antworten aufnehmen“ angehakt ist, auch wie lange und wie schnell Sie gesprochen haben.</translation>
    </message>
    <message>
        <source>Minutes spoken per day, last 30 days</source>
        <translation>Gesprochene Minuten pro Tag, letzte 30 Tage</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Questions answered per day, last 30 days</source>
        <translation>Beantwortete Fragen pro Tag, letzte 30 Tage</translation>
    </message>
    <message>
        <source>Speech rate per week (syllables a second)</source>
        <translation>Sprechtempo pro Woche (Silben pro Sekunde)</translation>
    </message>
    <message>
        <source>syllables a second</source>
        <translation>Silben pro Sekunde</translation>
    </message>
    <message>
        <source>Export the practice log</source>
        <translation>Übungsprotokoll exportieren</translation>
    </message>
    <message>
        <source>Exporting the practice log to %1…</source>
        <translation>Das Übungsprotokoll wird nach %1 exportiert …</translation>
    </message>
    <message numerus="yes">
        <source>%n answers exported to %1.</source>
        <translation>
            <numerusform>%n Antwort nach %1 exportiert.</numerusform>
            <numerusform>%n Antworten nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1: %2 min</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Daily goal met</source>
        <translation>Tagesziel erreicht</translation>
    </message>
    <message>
        <source>Weakest questions of the last 30 days</source>
        <translation>Schwächste Fragen der letzten 30 Tage</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>Zu üben</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <source>no speech</source>
        <translation>nichts gesprochen</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>Übereinstimmung %1</translation>
    </message>
    <message>
        <source>long pause %1&#xa0;s</source>
        <translation>lange Pause %1&#xa0;s</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions to review today</source>
        <translation>
            <numerusform>%1: heute %n Frage zu wiederholen</numerusform>
            <numerusform>%1: heute %n Fragen zu wiederholen</numerusform>
        </translation>
    </message>
    <message>
        <source>No question is due for review today.</source>
        <translation>Heute ist keine Frage zu wiederholen.</translation>
    </message>
    <message>
        <source>“%1” — %2 — %3</source>
        <translation>„%1“ — %2 — %3</translation>
    </message>
    <message>
        <source>Practise now</source>
        <translation>Jetzt üben</translation>
    </message>
    <message>
        <source>Show this question in the main window</source>
        <translation>Diese Frage im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message numerus="yes">
        <source>Longest run in these 26 weeks: %n days in a row; now: %1</source>
        <translation>
            <numerusform>Längste Folge in diesen 26 Wochen: %n Tag in Folge; jetzt: %1</numerusform>
            <numerusform>Längste Folge in diesen 26 Wochen: %n Tage in Folge; jetzt: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds spoken per day, last 30 days</source>
        <translation>Gesprochene Sekunden pro Tag, letzte 30 Tage</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.tsv *.csv);;All files (*)</source>
        <translation>Textdateien (*.txt *.tsv *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortfahren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>QtUserInteraction</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>The file %1 is not UTF-8 text at line %2; nothing was added.</source>
        <translation>Die Datei %1 ist in Zeile %2 kein UTF-8-Text; es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <source>the file does not exist (%1)</source>
        <translation>Die Datei existiert nicht (%1)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read the question aloud (L)</source>
        <translation>Die Frage vorlesen (L)</translation>
    </message>
    <message>
        <source>Reading aloud is not available</source>
        <translation>Vorlesen ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Reading aloud is getting ready</source>
        <translation>Das Vorlesen wird vorbereitet</translation>
    </message>
    <message>
        <source>No voice installed for this language</source>
        <translation>Für diese Sprache ist keine Stimme installiert</translation>
    </message>
    <message>
        <source>The reading speed stored for the language &quot;%1&quot; (%2) is not a number from -1 to 1; %3 is used.</source>
        <translation>Die für die Sprache „%1“ gespeicherte Lesegeschwindigkeit (%2) ist keine Zahl von -1 bis 1; es wird %3 verwendet.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Es gibt kein Mikrofon, mit dem aufgenommen werden kann.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Das Mikrofon konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The recording cannot be written to %1: %2</source>
        <translation>Die Aufnahme kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>kein freier Name</translation>
    </message>
    <message>
        <source>The recording could not be kept in %1: %2</source>
        <translation>Die Aufnahme konnte nicht in %1 behalten werden: %2</translation>
    </message>
</context>
<context>
    <name>RepeatAfterMe</name>
    <message>
        <source>the model could not be spoken</source>
        <translation>Das Vorbild konnte nicht gesprochen werden</translation>
    </message>
    <message>
        <source>espeak-ng has no voice for the language &quot;%1&quot;, so its questions cannot be repeated after.</source>
        <translation>espeak-ng hat keine Stimme für die Sprache „%1“; ihre Fragen können daher nicht nachgesprochen werden.</translation>
    </message>
    <message>
        <source>Repeat after me needs espeak-ng: %1.</source>
        <translation>Nachsprechen braucht espeak-ng: %1.</translation>
    </message>
    <message>
        <source>Not scored: %1</source>
        <translation>Nicht bewertet: %1</translation>
    </message>
    <message>
        <source>No answer heard</source>
        <translation>Keine Antwort gehört</translation>
    </message>
    <message>
        <source>Match: %1</source>
        <translation>Übereinstimmung: %1</translation>
    </message>
    <message>
        <source> (the question&apos;s first 30 seconds)</source>
        <translation> (die ersten 30 Sekunden der Frage)</translation>
    </message>
    <message numerus="yes">
        <source> (the first %n seconds of your answer)</source>
        <translation>
            <numerusform> (die erste Sekunde Ihrer Antwort)</numerusform>
            <numerusform> (die ersten %n Sekunden Ihrer Antwort)</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete %1 · Rhythm %2 · Melody %3 · Sounds %4</source>
        <translation>Vollständig %1 · Rhythmus %2 · Melodie %3 · Laute %4</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <source>%1 is a link; nothing was written through it. Remove the link and try again.</source>
        <translation>%1 ist ein Verweis; über ihn wurde nichts geschrieben. Entfernen Sie den Verweis und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file of its own (it has another name elsewhere); it was left as it is. Remove it and try again.</source>
        <translation>%1 ist keine eigenständige Datei (sie hat anderswo einen weiteren Namen); sie wurde belassen, wie sie ist. Entfernen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The folder %1 is a link; nothing is written into it or deleted from it. Make it a real folder inside %2.</source>
        <translation>Der Ordner %1 ist ein Verweis; in ihn wird nichts geschrieben und aus ihm nichts gelöscht. Machen Sie daraus einen echten Ordner in %2.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; it was left as it is.</source>
        <translation>%1 ist eine Datei, kein Ordner; sie wurde belassen, wie sie ist.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the data folder %2; nothing is written into it or deleted from it.</source>
        <translation>Der Ordner %1 liegt außerhalb des Datenordners %2; in ihn wird nichts geschrieben und aus ihm nichts gelöscht.</translation>
    </message>
</context>
<context>
    <name>SessionTiming</name>
    <message numerus="yes">
        <source>%n seconds remaining.</source>
        <translation>
            <numerusform>Noch %n Sekunde.</numerusform>
            <numerusform>Noch %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>-1 seconds remaining.</source>
        <translation>Noch -1 Sekunden.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help url</source>
        <translation>Hilfeadresse</translation>
    </message>
    <message>
        <source>Language label font</source>
        <translation>Schrift der Sprachbezeichnung</translation>
    </message>
    <message>
        <source>Do Androids Dream of Electric Sheep?</source>
        <translation>Träumen Androiden von elektrischen Schafen?</translation>
    </message>
    <message>
        <source>Question display font</source>
        <translation>Schrift der Frageanzeige</translation>
    </message>
    <message>
        <source>Language label font:</source>
        <translation>Schrift der Sprachbezeichnung:</translation>
    </message>
    <message>
        <source>Question display font:</source>
        <translation>Schrift der Frageanzeige:</translation>
    </message>
    <message>
        <source>Read each question aloud</source>
        <translation>Jede Frage vorlesen</translation>
    </message>
    <message>
        <source>Every new question is read aloud; the time to answer starts when the reading ends.</source>
        <translation>Jede neue Frage wird vorgelesen; die Antwortzeit beginnt, wenn das Vorlesen endet.</translation>
    </message>
    <message>
        <source>Recording my answers</source>
        <translation>Meine Antworten aufnehmen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Show the microphone&apos;s level for three seconds</source>
        <translation>Den Mikrofonpegel drei Sekunden lang zeigen</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <translation>
            <numerusform> Tag</numerusform>
            <numerusform> Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep recordings for</source>
        <translation>Aufnahmen behalten für</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
    <message>
        <source>Applied at the next start.</source>
        <translation>Gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Desktop speech service</source>
        <translation>Sprachdienst der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Built-in reads at once, offline, in the voice Repeat after me uses; the desktop speech service may have other voices.</source>
        <translation>Eingebaut liest sofort und offline vor, mit der Stimme, die auch Nachsprechen verwendet; der Sprachdienst der Arbeitsumgebung hat vielleicht andere Stimmen.</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Sprachausgabe:</translation>
    </message>
    <message>
        <source>Bring back hard questions</source>
        <translation>Schwierige Fragen wiederholen</translation>
    </message>
    <message>
        <source>A question you answered with silence, a long pause, slow speech or a low match comes back after five other questions, then after a day, three days, a week and three weeks while you answer it well.</source>
        <translation>Eine Frage, auf die Sie geschwiegen, lange gezögert, langsam gesprochen oder wenig übereinstimmend geantwortet haben, kommt nach fünf anderen Fragen wieder, dann nach einem Tag, drei Tagen, einer Woche und drei Wochen, solange Sie gut antworten.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Minutes to speak each day; the main window shows how many you have today.</source>
        <translation>Minuten, die Sie täglich sprechen möchten; das Hauptfenster zeigt, wie viele es heute sind.</translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <translation>
            <numerusform> Minute</numerusform>
            <numerusform> Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal:</source>
        <translation>Tagesziel:</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>Das Vorlesen wurde nicht fertig und wurde angehalten. Funktioniert der Ton?</translation>
    </message>
    <message>
        <source>The speech service did not answer within %1 seconds, so reading aloud is not available.</source>
        <translation>Der Sprachdienst hat nicht innerhalb von %1 Sekunden geantwortet; Vorlesen ist daher nicht verfügbar.</translation>
    </message>
    <message>
        <source>No speech engine is installed (%1).</source>
        <translation>Es ist keine Sprachausgabe installiert (%1).</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Die Sprachausgabe konnte nicht starten.</translation>
    </message>
    <message>
        <source>The speech engine failed while reading aloud.</source>
        <translation>Die Sprachausgabe ist beim Vorlesen ausgefallen.</translation>
    </message>
</context>
<context>
    <name>StoredCommands</name>
    <message>
        <source>%1 holds stored commands (%2) and was not opened</source>
        <translation>%1 enthält gespeicherte Befehle (%2) und wurde nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>StoredNumber</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for the key &quot;%2&quot; (%3)</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert für den Schlüssel „%2“ (%3)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>not a WAV file</source>
        <translation>keine WAV-Datei</translation>
    </message>
    <message>
        <source>not 16-bit PCM</source>
        <translation>nicht 16-Bit-PCM</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>kein Ton in der Datei</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Keep the configuration and the languages in &lt;folder&gt; (made when missing).</source>
        <translation>Konfiguration und Sprachen in &lt;folder&gt; aufbewahren (wird bei Bedarf angelegt).</translation>
    </message>
    <message>
        <source>Practise foreign languages by speaking.</source>
        <translation>Fremdsprachen sprechend üben.</translation>
    </message>
    <message>
        <source>Parlavox cannot start: the name of the folder it was started from cannot be used (it is missing or not valid UTF-8), so its files cannot be found. Move the program to a folder with another name.

The program: %1</source>
        <translation>Parlavox kann nicht starten: Der Name des Ordners, aus dem es gestartet wurde, ist nicht verwendbar (er fehlt oder ist kein gültiges UTF-8), daher werden seine Dateien nicht gefunden. Verschieben Sie das Programm in einen Ordner mit anderem Namen.

Das Programm: %1</translation>
    </message>
    <message>
        <source>The starter languages that come with Parlavox are missing (%1), so it starts without languages. Add one in the Database window.</source>
        <translation>Die mitgelieferten Startsprachen von Parlavox fehlen (%1); es startet daher ohne Sprachen. Fügen Sie im Fenster „Datenbank“ eine hinzu.</translation>
    </message>
    <message>
        <source>--data-dir needs the name of a folder; it was given none.</source>
        <translation>--data-dir braucht den Namen eines Ordners; es wurde keiner angegeben.</translation>
    </message>
</context>
</TS>
