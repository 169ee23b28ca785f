<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Orvanta Parlavox</source>
        <translation>Informazioni su Orvanta Parlavox</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>Informazioni su questo programma...</translation>
    </message>
    <message>
        <source>Practice makes perfect. Orvanta Parlavox is a tool to help you practice any language or languages you are learning, even if you don&apos;t have a lot of time or someone to practice with. It prompts you with random questions that you are supposed to read aloud and then answer. More than one language may be included, making it a perfect tool for polyglots to keep their languages updated.</source>
        <translation>La pratica rende perfetti. Orvanta Parlavox ti aiuta a esercitarti nella lingua o nelle lingue che stai imparando, anche se hai poco tempo o nessuno con cui fare pratica. Ti propone domande a caso, che leggi ad alta voce e a cui poi rispondi. Puoi includere più lingue: lo strumento perfetto per i poliglotti che vogliono tenere allenate tutte le loro lingue.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Written by the Parlavox developers.</source>
        <translation>Scritto dagli sviluppatori di Parlavox.</translation>
    </message>
    <message>
        <source>Made with Qt and SQLite (%1)</source>
        <translation>Realizzato con Qt e SQLite (%1)</translation>
    </message>
    <message>
        <source>Questions written for Parlavox; more in the Tatoeba collection (%1)</source>
        <translation>Domande scritte per Parlavox; altre nella raccolta Tatoeba (%1)</translation>
    </message>
    <message>
        <source>Tatoeba&apos;s sentences: CC-BY licence (%1)</source>
        <translation>Frasi di Tatoeba: licenza CC-BY (%1)</translation>
    </message>
    <message>
        <source>Your languages and settings are kept in
%1</source>
        <translation>Le tue lingue e impostazioni sono conservate in
%1</translation>
    </message>
    <message>
        <source>Open this folder</source>
        <translation>Apri questa cartella</translation>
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
        <translation>Aggiungi più domande</translation>
    </message>
    <message>
        <source>Questions, one per line</source>
        <translation>Domande, una per riga</translation>
    </message>
    <message>
        <source>Questions Only</source>
        <translation>Solo domande</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Rimuovi...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Text to Remove</source>
        <translation>Testo da rimuovere</translation>
    </message>
    <message>
        <source>Remove all occurrences of the string: </source>
        <translation>Rimuovi tutte le occorrenze del testo: </translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Your answer could not be measured: %1</source>
        <translation>Non è stato possibile misurare la tua risposta: %1</translation>
    </message>
    <message>
        <source>The practice log was damaged. It was set aside as %1, and a new one was begun.</source>
        <translation>Il registro di pratica era danneggiato. È stato messo da parte come %1 e ne è stato iniziato uno nuovo.</translation>
    </message>
    <message numerus="yes">
        <source>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</source>
        <translation>
            <numerusform>Il registro degli esercizi %1 è in uso da un altro programma: %n risposta attende di essere scritta, e lo sarà appena sarà libero (se Parlavox è ancora aperto).</numerusform>
            <numerusform>Il registro degli esercizi %1 è in uso da un altro programma: %n risposte attendono di essere scritte, e lo saranno appena sarà libero (se Parlavox è ancora aperto).</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers are not logged: %1</source>
        <translation>Le risposte non vengono registrate: %1</translation>
    </message>
</context>
<context>
    <name>AnswerMeasuring</name>
    <message>
        <source>No speech was heard in your answer.</source>
        <translation>Nella tua risposta non si è sentita alcuna voce.</translation>
    </message>
    <message>
        <source>no pauses</source>
        <translation>nessuna pausa</translation>
    </message>
    <message>
        <source>1 pause (%1&#xa0;s)</source>
        <translation>1 pausa (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 pauses (longest %2&#xa0;s)</source>
        <translation>%1 pause (la più lunga %2&#xa0;s)</translation>
    </message>
    <message>
        <source>You spoke %1&#xa0;s · %2 syllables a second · %3</source>
        <translation>Hai parlato %1&#xa0;s · %2 sillabe al secondo · %3</translation>
    </message>
</context>
<context>
    <name>AnswerRecording</name>
    <message>
        <source>The disk is full: the recording of &quot;%1&quot; was not kept.</source>
        <translation>Il disco è pieno: la registrazione di «%1» non è stata conservata.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; could not be written (%2) and was not kept.</source>
        <translation>Non è stato possibile scrivere la registrazione di «%1» (%2), che non è stata conservata.</translation>
    </message>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Non c&apos;è alcun microfono utilizzabile per registrare.</translation>
    </message>
    <message>
        <source>Answers are not recorded: the folder %1 cannot be written.</source>
        <translation>Le risposte non vengono registrate: non si può scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>Recording is not possible.</source>
        <translation>Non è possibile registrare.</translation>
    </message>
    <message>
        <source>Play my answer (R)</source>
        <translation>Ascolta la mia risposta (R)</translation>
    </message>
    <message>
        <source>Play my answer (R): no recording of this question</source>
        <translation>Ascolta la mia risposta (R): nessuna registrazione per questa domanda</translation>
    </message>
    <message>
        <source>Answers are not recorded: %1</source>
        <translation>Le risposte non vengono registrate in audio: %1</translation>
    </message>
</context>
<context>
    <name>BuiltInSpeaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>La lettura non è finita ed è stata interrotta. L&apos;audio funziona?</translation>
    </message>
    <message>
        <source>Reading aloud is not available: %1.</source>
        <translation>La lettura ad alta voce non è disponibile: %1.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed; the language&apos;s own voice reads instead.</source>
        <translation>La voce «%1» non è installata; legge al suo posto la voce propria della lingua.</translation>
    </message>
    <message>
        <source>The question could not be read aloud: %1</source>
        <translation>Impossibile leggere la domanda ad alta voce: %1</translation>
    </message>
    <message>
        <source>The sound output cannot be used, so nothing was read aloud.</source>
        <translation>L’uscita audio non può essere usata, quindi non è stato letto nulla ad alta voce.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n domanda nel database.</numerusform>
            <numerusform>%n domande nel database.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n questions done</source>
        <translation>
            <numerusform>%1 di %n domanda fatta</numerusform>
            <numerusform>%1 di %n domande fatte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDirectory</name>
    <message>
        <source>The data folder %1 cannot be used: %2</source>
        <translation>Non si può usare la cartella dei dati %1: %2</translation>
    </message>
    <message>
        <source>it is a file, not a folder.</source>
        <translation>è un file, non una cartella.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be made.</source>
        <translation>non esiste e non può essere creata.</translation>
    </message>
    <message>
        <source>it cannot be written to.</source>
        <translation>non è scrivibile.</translation>
    </message>
    <message>
        <source>The starter file %1 could not be copied to %2.</source>
        <translation>Non è stato possibile copiare il file iniziale %1 in %2.</translation>
    </message>
    <message>
        <source>No folder for your data could be found: the desktop names no data folder (is HOME set?). Start Parlavox with --data-dir FOLDER.</source>
        <translation>Non è stata trovata alcuna cartella per i tuoi dati: il desktop non indica una cartella dei dati (HOME è impostata?). Avvia Parlavox con --data-dir CARTELLA.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>non si può creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseSentenceActions</name>
    <message numerus="yes">
        <source>%n questions added, %1 skipped.</source>
        <translation>
            <numerusform>%n domanda aggiunta, %1 saltata/e.</numerusform>
            <numerusform>%n domande aggiunte, %1 saltata/e.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were of another language.</source>
        <translation>
            <numerusform> %n riga era in un&apos;altra lingua.</numerusform>
            <numerusform> %n righe erano in un&apos;altra lingua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</source>
        <translation>
            <numerusform> %n riga non era nella forma «id, codice lingua, testo» ed è stata tralasciata.</numerusform>
            <numerusform> %n righe non erano nella forma «id, codice lingua, testo» e sono state tralasciate.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must first select a language!</source>
        <translation>Devi prima selezionare una lingua!</translation>
    </message>
    <message numerus="yes">
        <source> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</source>
        <translation>
            <numerusform> %n delle righe saltate conteneva caratteri di controllo (come NUL), che una domanda non può contenere.</numerusform>
            <numerusform> %n delle righe saltate contenevano caratteri di controllo (come NUL), che una domanda non può contenere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>%1 is a link to a file that does not exist, so nothing was made there.</source>
        <translation>%1 è un collegamento a un file che non esiste, quindi lì non è stato creato nulla.</translation>
    </message>
    <message>
        <source>%1 is empty, not a language file; it was left as it is.</source>
        <translation>%1 è vuoto, non è un file di lingua; è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>No file is open for this work.</source>
        <translation>Nessun file è aperto per questo lavoro.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it there, or wait until that program is done, and try again.</source>
        <translation>%1 è in uso da un altro programma. Chiudilo lì, o attendi che quel programma finisca, e riprova.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1. Free some space and try again.</source>
        <translation>Non c’è più spazio sul disco per %1. Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it or its folder is read-only. Allow writing to it and try again.</source>
        <translation>Impossibile scrivere %1: il file o la sua cartella è di sola lettura. Consenti la scrittura e riprova.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a database (%2). Restore it from a copy, or move it out of the folder.</source>
        <translation>%1 è danneggiato: non può essere letto come database (%2). Ripristinalo da una copia o spostalo fuori dalla cartella.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1 (%2). Free some space and try again.</source>
        <translation>Non c’è più spazio sul disco per %1 (%2). Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>Impossibile leggere o scrivere %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be used: %2.</source>
        <translation>Impossibile usare %1: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseWindow</name>
    <message>
        <source>New language name</source>
        <translation>Nome della nuova lingua</translation>
    </message>
    <message>
        <source>New language name:</source>
        <translation>Nome della nuova lingua:</translation>
    </message>
    <message>
        <source>New language two-letter code</source>
        <translation>Codice di due lettere della nuova lingua</translation>
    </message>
    <message>
        <source>New language code:</source>
        <translation>Codice della nuova lingua:</translation>
    </message>
    <message>
        <source>Not a valid name!</source>
        <translation>Non è un nome valido!</translation>
    </message>
    <message>
        <source>This language is already installed.</source>
        <translation>Questa lingua è già installata.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Conferma rimozione</translation>
    </message>
    <message>
        <source>The language file %1 could not be removed: %2</source>
        <translation>Non è stato possibile rimuovere il file di lingua %1: %2</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Nuova domanda</translation>
    </message>
    <message>
        <source>Enter a new question</source>
        <translation>Inserisci una nuova domanda</translation>
    </message>
    <message>
        <source>Edit sentence</source>
        <translation>Modifica domanda</translation>
    </message>
    <message>
        <source>Edit sentence:</source>
        <translation>Modifica domanda:</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Conferma azzeramento</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n questions found</source>
        <translation>
            <numerusform>Salva la %n domanda trovata</numerusform>
            <numerusform>Salva le %n domande trovate</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Non è stato possibile scrivere il file %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lettura di %1...</translation>
    </message>
    <message>
        <source>Adding the questions of %1...</source>
        <translation>Aggiunta delle domande di %1...</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Edit language</source>
        <translation>Modifica lingua</translation>
    </message>
    <message>
        <source>Edit selected language</source>
        <translation>Modifica la lingua selezionata</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Aggiungi lingua</translation>
    </message>
    <message>
        <source>Add new language</source>
        <translation>Aggiungi una nuova lingua</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Remove language</source>
        <translation>Rimuovi lingua</translation>
    </message>
    <message>
        <source>Remove selected language</source>
        <translation>Rimuovi la lingua selezionata</translation>
    </message>
    <message>
        <source>Questions / Sentences</source>
        <translation>Domande / Frasi</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Modifica domanda</translation>
    </message>
    <message>
        <source>Edit selected sentence</source>
        <translation>Modifica la domanda selezionata</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Rimuovi domanda</translation>
    </message>
    <message>
        <source>Remove selected sentence</source>
        <translation>Rimuovi la domanda selezionata</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Aggiungi domanda</translation>
    </message>
    <message>
        <source>Add new sentence</source>
        <translation>Aggiungi una nuova domanda</translation>
    </message>
    <message>
        <source>Add several questions</source>
        <translation>Aggiungi più domande</translation>
    </message>
    <message>
        <source>Add multiple sentences</source>
        <translation>Aggiungi più domande</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Add questions from a text file</source>
        <translation>Aggiungi domande da un file di testo</translation>
    </message>
    <message>
        <source>Reset Sentences</source>
        <translation>Azzera domande</translation>
    </message>
    <message>
        <source>Set all sentences in this language as unused.</source>
        <translation>Segna tutte le domande di questa lingua come non usate.</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Azzera tutto</translation>
    </message>
    <message>
        <source>Set ALL sentences in ALL languages as unused.</source>
        <translation>Segna TUTTE le domande di TUTTE le lingue come non usate.</translation>
    </message>
    <message>
        <source>Save as Text</source>
        <translation>Salva come testo</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences.</source>
        <translation>
            <numerusform>%n domanda.</numerusform>
            <numerusform>%n domande.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Find questions</source>
        <translation>Cerca domande</translation>
    </message>
    <message>
        <source>Ctrl+F; Esc clears it</source>
        <translation>Ctrl+F; Esc lo svuota</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>     Close     </source>
        <translation>     Chiudi     </translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <translation>%1 (danneggiato: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences found.</source>
        <translation>
            <numerusform>%n domanda trovata.</numerusform>
            <numerusform>%n domande trovate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting sentences…</source>
        <translation>Conteggio delle domande…</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>[x]: Active (in use)</source>
        <translation>[x]: attiva (in uso)</translation>
    </message>
    <message>
        <source>[_]: Inactive (not used)</source>
        <translation>[_]: inattiva (non usata)</translation>
    </message>
    <message>
        <source>The language %1 is already using this code.<byte value="xd"/>
Please choose another language code</source>
        <translation>La lingua %1 usa già questo codice.<byte value="xd"/>
Scegli un altro codice di lingua</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the language %1?</source>
        <translation>Vuoi davvero rimuovere la lingua %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the sentence &quot;%1&quot; from %2?</source>
        <translation>Vuoi davvero rimuovere la domanda «%1» da %2?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
all the sentences in %1?</source>
        <translation>Vuoi davvero azzerare (cioè segnare come «non usate»)<byte value="xd"/>
tutte le domande di %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
ALL the sentences in ALL the languages?</source>
        <translation>Vuoi davvero azzerare (cioè segnare come «non usate»)<byte value="xd"/>
TUTTE le domande di TUTTE le lingue?</translation>
    </message>
    <message>
        <source>Add multiple sentences to %1</source>
        <translation>Aggiungi più domande a %1</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>HardQuestions</name>
    <message>
        <source>Hard questions cannot be brought back: %1</source>
        <translation>Le domande difficili non possono tornare: %1</translation>
    </message>
</context>
<context>
    <name>HistoryTools</name>
    <message>
        <source>The help address is not a web address (http or https), so it was not opened: %1</source>
        <translation>L&apos;indirizzo di aiuto non è un indirizzo web (http o https), quindi non è stato aperto: %1</translation>
    </message>
    <message>
        <source>No web browser is set up to open %1

The address was copied to the clipboard.</source>
        <translation>Nessun browser web è configurato per aprire %1

L&apos;indirizzo è stato copiato negli appunti.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Language in the file:</source>
        <translation>Lingua nel file:</translation>
    </message>
    <message>
        <source>Skip questions already in this language</source>
        <translation>Salta le domande già presenti in questa lingua</translation>
    </message>
    <message>
        <source>Add the questions of %1 to %2.</source>
        <translation>Aggiungi le domande di %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1%2 (%Ln lines)</source>
        <translation>
            <numerusform>%1%2 (%Ln riga)</numerusform>
            <numerusform>%1%2 (%Ln righe)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</source>
        <translation>
            <numerusform>%n riga sembra una riga «id, codice della lingua, testo» separata da tabulazioni, ma non tutte lo sono: ogni riga viene aggiunta intera, come una domanda.</numerusform>
            <numerusform>%n righe sembrano righe «id, codice della lingua, testo» separate da tabulazioni, ma non tutte lo sono: ogni riga viene aggiunta intera, come una domanda.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageEditWindow</name>
    <message>
        <source>Edit Language Info</source>
        <translation>Modifica i dati della lingua</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Nome della lingua:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nome della lingua</translation>
    </message>
    <message>
        <source>Properties:</source>
        <translation>Proprietà:</translation>
    </message>
    <message>
        <source>Active     </source>
        <translation>Attiva     </translation>
    </message>
    <message>
        <source>Selected   </source>
        <translation>Selezionata   </translation>
    </message>
    <message>
        <source>Reading aloud:</source>
        <translation>Lettura ad alta voce:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voce:</translation>
    </message>
    <message>
        <source>Speed, slow to fast</source>
        <translation>Velocità, da lenta a veloce</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>veloce</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source> x </source>
        <translation> x </translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Anteprima dell&apos;immagine</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installata)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 non è un numero</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hear each question read, repeat it at once, and see how closely you matched it (S)</source>
        <translation>Ascolta ogni domanda letta, ripetila subito e guarda quanto ti sei avvicinato (S)</translation>
    </message>
    <message>
        <source>Language(s) to Practice:</source>
        <translation>Lingue da praticare:</translation>
    </message>
    <message>
        <source>Time between Questions:</source>
        <translation>Tempo tra le domande:</translation>
    </message>
    <message>
        <source>Time to wait for you to read and answer a question, before prompting the next question</source>
        <translation>Tempo di attesa per leggere e rispondere a una domanda prima di proporre la successiva</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondi</translation>
    </message>
    <message>
        <source>Time between Questions: seconds</source>
        <translation>Tempo tra le domande: secondi</translation>
    </message>
    <message>
        <source>Record my answers</source>
        <translation>Registra risposte</translation>
    </message>
    <message>
        <source>Record each answer, to hear it back with Play my answer</source>
        <translation>Registra ogni risposta, per riascoltarla con «Ascolta la mia risposta»</translation>
    </message>
    <message>
        <source>Repeat after me</source>
        <translation>Ripeti dopo di me</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Livello del microfono</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Inizia!</translation>
    </message>
    <message>
        <source>Start a practice session (Space)</source>
        <translation>Inizia una sessione di pratica (Spazio)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause the current practice session (Space)</source>
        <translation>Metti in pausa la sessione di pratica in corso (Spazio)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Ava&amp;nti &gt;</translation>
    </message>
    <message>
        <source>Show another random sentence (N or Right arrow)</source>
        <translation>Mostra un&apos;altra domanda a caso (N o freccia destra)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Play my answer</source>
        <translation>La mia risposta</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Hear the question read aloud, then your answer (C)</source>
        <translation>Ascolta la domanda letta e poi la tua risposta (C)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>F11: full screen; Esc leaves it</source>
        <translation>F11: schermo intero; Esc per uscire</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandiera</translation>
    </message>
    <message>
        <source>How are you?</source>
        <translation>Come stai?</translation>
    </message>
    <message>
        <source>How you spoke</source>
        <translation>Come hai parlato</translation>
    </message>
    <message>
        <source>Match with the model</source>
        <translation>Somiglianza con il modello</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n domanda nel database.</numerusform>
            <numerusform>%n domande nel database.</numerusform>
        </translation>
    </message>
    <message>
        <source>   Settings   </source>
        <translation>   Impostazioni   </translation>
    </message>
    <message>
        <source>Manage program settings</source>
        <translation>Gestisci le impostazioni del programma</translation>
    </message>
    <message>
        <source>   Database   </source>
        <translation>   Database   </translation>
    </message>
    <message>
        <source>Manage languages and sentences</source>
        <translation>Gestisci lingue e domande</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progressi...</translation>
    </message>
    <message>
        <source>How your speaking grows: time spoken, answers and speech rate (P)</source>
        <translation>Come cresce il tuo parlato: tempo di parola, risposte e velocità di eloquio (P)</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aiuto!</translation>
    </message>
    <message>
        <source>Look the question up on the help page (F1)</source>
        <translation>Cerca la domanda nella pagina di aiuto (F1)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the current sentence to clipboard. (Ctrl+C)</source>
        <translation>Copia la domanda attuale negli appunti. (Ctrl+C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>Stato della sessione</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Obiettivo giornaliero</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minutes today</source>
        <translation>
            <numerusform>%1 di %n minuto oggi</numerusform>
            <numerusform>%1 di %n minuti oggi</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s goal is reached!</source>
        <translation>Obiettivo di oggi raggiunto!</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Velocità di lettura</translation>
    </message>
    <message>
        <source>Reading speed of this language: slower to the left, faster to the right</source>
        <translation>Velocità di lettura di questa lingua: più lenta a sinistra, più veloce a destra</translation>
    </message>
    <message>
        <source>Parts of the match</source>
        <translation>Parti della corrispondenza</translation>
    </message>
</context>
<context>
    <name>MelodyPicture</name>
    <message>
        <source>Melody of the model and of your answer</source>
        <translation>Intonazione del modello e della tua risposta</translation>
    </message>
    <message>
        <source>Pitch in semitones over %1 seconds: the model in blue, your answer in orange</source>
        <translation>Altezza in semitoni su %1 secondi: il modello in blu, la tua risposta in arancione</translation>
    </message>
    <message>
        <source>−%1 st</source>
        <translation>−%1 st</translation>
    </message>
    <message>
        <source>0 st</source>
        <translation>0 st</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pitch in semitones (st) above and below each voice&apos;s usual pitch: the model in blue, your answer in orange</source>
        <translation>Altezza in semitoni (st) sopra e sotto l&apos;altezza abituale di ogni voce: il modello in blu, la tua risposta in arancione</translation>
    </message>
    <message>
        <source>These were not the model&apos;s words</source>
        <translation>Queste non erano le parole del modello</translation>
    </message>
    <message>
        <source>A part of the sentence was missing</source>
        <translation>Mancava una parte della frase</translation>
    </message>
    <message>
        <source>You paused or changed your pace where the model did not</source>
        <translation>Hai fatto una pausa o cambiato ritmo dove il modello non l&apos;ha fatto</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model rose</source>
        <translation>La tua melodia è rimasta piatta dove il modello saliva</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model fell</source>
        <translation>La tua melodia è rimasta piatta dove il modello scendeva</translation>
    </message>
    <message>
        <source>Your melody went another way than the model&apos;s</source>
        <translation>La tua melodia ha preso un&apos;altra strada rispetto a quella del modello</translation>
    </message>
    <message>
        <source>Shaded, from %1 to %2 seconds: %3</source>
        <translation>In ombra, da %1 a %2 secondi: %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Non si può caricare l&apos;immagine «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>The recording cannot be played: %1</source>
        <translation>Non si può riprodurre la registrazione: %1</translation>
    </message>
</context>
<context>
    <name>PracticeCalendar</name>
    <message>
        <source>Calendar of practice days</source>
        <translation>Calendario dei giorni di esercizio</translation>
    </message>
    <message numerus="yes">
        <source>%n days practised from %1 to %2, %3 minutes spoken</source>
        <translation>
            <numerusform>%n giorno di esercizio dal %1 al %2, %3 minuti parlati</numerusform>
            <numerusform>%n giorni di esercizio dal %1 al %2, %3 minuti parlati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min spoken</source>
        <translation>%1: %2&#xa0;min parlati</translation>
    </message>
    <message>
        <source>%1: no practice</source>
        <translation>%1: nessun esercizio</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>The practice log %1 is damaged and could not be set aside.</source>
        <translation>Il registro di pratica %1 è danneggiato e non è stato possibile metterlo da parte.</translation>
    </message>
    <message>
        <source>The practice log %1 was written by a newer Parlavox (version %2).</source>
        <translation>Il registro di pratica %1 è stato scritto da un Parlavox più recente (versione %2).</translation>
    </message>
    <message>
        <source>The practice log %1 is a link; answers are not logged through it. Remove the link to begin a new log.</source>
        <translation>Il registro degli esercizi %1 è un collegamento; nessuna risposta viene registrata attraverso di esso. Rimuovi il collegamento per iniziare un nuovo registro.</translation>
    </message>
</context>
<context>
    <name>PracticeLogCsv</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Non si può scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Reading…</source>
        <translation>Lettura…</translation>
    </message>
    <message>
        <source>“%1” — %2</source>
        <translation>«%1» — %2</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>The program&apos;s part %1 cannot be loaded: %2</source>
        <translation>Impossibile caricare la parte del programma %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 min spoken</source>
        <translation>%1 min di parlato</translation>
    </message>
    <message numerus="yes">
        <source>%n questions answered</source>
        <translation>
            <numerusform>%n domanda con risposta</numerusform>
            <numerusform>%n domande con risposta</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Giorni di fila</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Minutes spoken per day</source>
        <translation>Minuti di parlato al giorno</translation>
    </message>
    <message>
        <source>Questions answered per day</source>
        <translation>Domande con risposta al giorno</translation>
    </message>
    <message>
        <source>Speech rate per week</source>
        <translation>Velocità di eloquio per settimana</translation>
    </message>
    <message>
        <source>Minutes spoken</source>
        <translation>Minuti di parlato</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Domande con risposta</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Velocità di eloquio</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Save every logged answer as a CSV file, for a spreadsheet</source>
        <translation>Salva tutte le risposte registrate in un file CSV, per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Lettura del registro di pratica…</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Non si può leggere il registro di pratica: %1</translation>
    </message>
    <message>
        <source>No answers are logged yet. Start a practice session: every question you answer is counted here, and with &quot;Record my answers&quot; ticked, how long and how fast you spoke.</source>
        <translation>Non ci sono ancora risposte registrate. Inizia una sessione di pratica: qui si conta ogni domanda a cui rispondi e, con «Registra le mie risposte» selezionato, per quanto tempo e a che velocità hai parlato.</translation>
    </message>
    <message>
        <source>Minutes spoken per day, last 30 days</source>
        <translation>Minuti di parlato al giorno, ultimi 30 giorni</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Questions answered per day, last 30 days</source>
        <translation>Domande con risposta al giorno, ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Speech rate per week (syllables a second)</source>
        <translation>Velocità di eloquio per settimana (sillabe al secondo)</translation>
    </message>
    <message>
        <source>syllables a second</source>
        <translation>sillabe al secondo</translation>
    </message>
    <message>
        <source>Export the practice log</source>
        <translation>Esporta il registro di pratica</translation>
    </message>
    <message>
        <source>Exporting the practice log to %1…</source>
        <translation>Esportazione del registro degli esercizi in %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n answers exported to %1.</source>
        <translation>
            <numerusform>%n risposta esportata in %1.</numerusform>
            <numerusform>%n risposte esportate in %1.</numerusform>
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
        <translation>Obiettivo giornaliero raggiunto</translation>
    </message>
    <message>
        <source>Weakest questions of the last 30 days</source>
        <translation>Domande più deboli degli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>Da esercitare</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <translation>
            <numerusform>%n giorno di fila</numerusform>
            <numerusform>%n giorni di fila</numerusform>
        </translation>
    </message>
    <message>
        <source>no speech</source>
        <translation>nessun parlato</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>somiglianza %1</translation>
    </message>
    <message>
        <source>long pause %1&#xa0;s</source>
        <translation>pausa lunga %1&#xa0;s</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions to review today</source>
        <translation>
            <numerusform>%1: %n domanda da ripassare oggi</numerusform>
            <numerusform>%1: %n domande da ripassare oggi</numerusform>
        </translation>
    </message>
    <message>
        <source>No question is due for review today.</source>
        <translation>Oggi nessuna domanda da ripassare.</translation>
    </message>
    <message>
        <source>“%1” — %2 — %3</source>
        <translation>«%1» — %2 — %3</translation>
    </message>
    <message>
        <source>Practise now</source>
        <translation>Esercitati ora</translation>
    </message>
    <message>
        <source>Show this question in the main window</source>
        <translation>Mostra questa domanda nella finestra principale</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message numerus="yes">
        <source>Longest run in these 26 weeks: %n days in a row; now: %1</source>
        <translation>
            <numerusform>Serie più lunga in queste 26 settimane: %n giorno di fila; ora: %1</numerusform>
            <numerusform>Serie più lunga in queste 26 settimane: %n giorni di fila; ora: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds spoken per day, last 30 days</source>
        <translation>Secondi parlati al giorno, ultimi 30 giorni</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Immagini (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.tsv *.csv);;All files (*)</source>
        <translation>File di testo (*.txt *.tsv *.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>QtUserInteraction</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>The file %1 is not UTF-8 text at line %2; nothing was added.</source>
        <translation>Il file %1 non è testo UTF-8 alla riga %2; non è stato aggiunto nulla.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <source>the file does not exist (%1)</source>
        <translation>il file non esiste (%1)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read the question aloud (L)</source>
        <translation>Leggi la domanda ad alta voce (L)</translation>
    </message>
    <message>
        <source>Reading aloud is not available</source>
        <translation>La lettura ad alta voce non è disponibile</translation>
    </message>
    <message>
        <source>Reading aloud is getting ready</source>
        <translation>La lettura ad alta voce si sta preparando</translation>
    </message>
    <message>
        <source>No voice installed for this language</source>
        <translation>Nessuna voce installata per questa lingua</translation>
    </message>
    <message>
        <source>The reading speed stored for the language &quot;%1&quot; (%2) is not a number from -1 to 1; %3 is used.</source>
        <translation>La velocità di lettura salvata per la lingua «%1» (%2) non è un numero da -1 a 1; si usa %3.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Non c&apos;è alcun microfono utilizzabile per registrare.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Non è stato possibile aprire il microfono.</translation>
    </message>
    <message>
        <source>The recording cannot be written to %1: %2</source>
        <translation>Non si può scrivere la registrazione in %1: %2</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>nessun nome libero</translation>
    </message>
    <message>
        <source>The recording could not be kept in %1: %2</source>
        <translation>Non è stato possibile conservare la registrazione in %1: %2</translation>
    </message>
</context>
<context>
    <name>RepeatAfterMe</name>
    <message>
        <source>the model could not be spoken</source>
        <translation>non è stato possibile pronunciare il modello</translation>
    </message>
    <message>
        <source>espeak-ng has no voice for the language &quot;%1&quot;, so its questions cannot be repeated after.</source>
        <translation>espeak-ng non ha una voce per la lingua «%1», quindi le sue domande non si possono ripetere.</translation>
    </message>
    <message>
        <source>Repeat after me needs espeak-ng: %1.</source>
        <translation>«Ripeti dopo di me» richiede espeak-ng: %1.</translation>
    </message>
    <message>
        <source>Not scored: %1</source>
        <translation>Nessun punteggio: %1</translation>
    </message>
    <message>
        <source>No answer heard</source>
        <translation>Nessuna risposta sentita</translation>
    </message>
    <message>
        <source>Match: %1</source>
        <translation>Somiglianza: %1</translation>
    </message>
    <message>
        <source> (the question&apos;s first 30 seconds)</source>
        <translation> (i primi 30 secondi della domanda)</translation>
    </message>
    <message numerus="yes">
        <source> (the first %n seconds of your answer)</source>
        <translation>
            <numerusform> (il primo secondo della tua risposta)</numerusform>
            <numerusform> (i primi %n secondi della tua risposta)</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete %1 · Rhythm %2 · Melody %3 · Sounds %4</source>
        <translation>Completo %1 · Ritmo %2 · Melodia %3 · Suoni %4</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>the system gave no reason</source>
        <translation>il sistema non ha indicato alcun motivo</translation>
    </message>
    <message>
        <source>%1 is a link; nothing was written through it. Remove the link and try again.</source>
        <translation>%1 è un collegamento; non è stato scritto nulla attraverso di esso. Rimuovi il collegamento e riprova.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file of its own (it has another name elsewhere); it was left as it is. Remove it and try again.</source>
        <translation>%1 non è un file a sé (ha un altro nome altrove); è stato lasciato com’è. Rimuovilo e riprova.</translation>
    </message>
    <message>
        <source>The folder %1 is a link; nothing is written into it or deleted from it. Make it a real folder inside %2.</source>
        <translation>La cartella %1 è un collegamento; non vi si scrive né vi si elimina nulla. Rendila una cartella vera dentro %2.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; it was left as it is.</source>
        <translation>%1 è un file, non una cartella; è stato lasciato com’è.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the data folder %2; nothing is written into it or deleted from it.</source>
        <translation>La cartella %1 si trova fuori dalla cartella dei dati %2; non vi si scrive né vi si elimina nulla.</translation>
    </message>
</context>
<context>
    <name>SessionTiming</name>
    <message numerus="yes">
        <source>%n seconds remaining.</source>
        <translation>
            <numerusform>Manca %n secondo.</numerusform>
            <numerusform>Mancano %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>-1 seconds remaining.</source>
        <translation>Mancano -1 secondi.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help url</source>
        <translation>Indirizzo di aiuto</translation>
    </message>
    <message>
        <source>Language label font</source>
        <translation>Carattere del nome della lingua</translation>
    </message>
    <message>
        <source>Do Androids Dream of Electric Sheep?</source>
        <translation>Ma gli androidi sognano pecore elettriche?</translation>
    </message>
    <message>
        <source>Question display font</source>
        <translation>Carattere delle domande</translation>
    </message>
    <message>
        <source>Language label font:</source>
        <translation>Carattere del nome della lingua:</translation>
    </message>
    <message>
        <source>Question display font:</source>
        <translation>Carattere delle domande:</translation>
    </message>
    <message>
        <source>Read each question aloud</source>
        <translation>Leggi ogni domanda ad alta voce</translation>
    </message>
    <message>
        <source>Every new question is read aloud; the time to answer starts when the reading ends.</source>
        <translation>Ogni nuova domanda viene letta ad alta voce; il tempo per rispondere inizia quando la lettura finisce.</translation>
    </message>
    <message>
        <source>Recording my answers</source>
        <translation>Registrazione delle mie risposte</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Show the microphone&apos;s level for three seconds</source>
        <translation>Mostra il livello del microfono per tre secondi</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Livello del microfono</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfono:</translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <translation>
            <numerusform> giorno</numerusform>
            <numerusform> giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep recordings for</source>
        <translation>Conserva le registrazioni per</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Lingua del desktop</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Lingua dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>Applied at the next start.</source>
        <translation>Si applica al prossimo avvio.</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrata</translation>
    </message>
    <message>
        <source>Desktop speech service</source>
        <translation>Servizio vocale del desktop</translation>
    </message>
    <message>
        <source>Built-in reads at once, offline, in the voice Repeat after me uses; the desktop speech service may have other voices.</source>
        <translation>Quella integrata legge subito, offline, con la voce usata da «Ripeti dopo di me»; il servizio vocale del desktop può avere altre voci.</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Voce:</translation>
    </message>
    <message>
        <source>Bring back hard questions</source>
        <translation>Ripeti le domande difficili</translation>
    </message>
    <message>
        <source>A question you answered with silence, a long pause, slow speech or a low match comes back after five other questions, then after a day, three days, a week and three weeks while you answer it well.</source>
        <translation>Una domanda a cui ha risposto con il silenzio, una lunga pausa, un parlato lento o una bassa somiglianza torna dopo altre cinque domande, poi dopo un giorno, tre giorni, una settimana e tre settimane finché risponde bene.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Minutes to speak each day; the main window shows how many you have today.</source>
        <translation>Minuti da parlare ogni giorno; la finestra principale mostra quanti ne ha oggi.</translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <translation>
            <numerusform> minuto</numerusform>
            <numerusform> minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal:</source>
        <translation>Obiettivo giornaliero:</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>La lettura non è finita ed è stata interrotta. L&apos;audio funziona?</translation>
    </message>
    <message>
        <source>The speech service did not answer within %1 seconds, so reading aloud is not available.</source>
        <translation>Il servizio vocale non ha risposto entro %1 secondi, quindi la lettura ad alta voce non è disponibile.</translation>
    </message>
    <message>
        <source>No speech engine is installed (%1).</source>
        <translation>Nessun motore vocale è installato (%1).</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Il motore vocale non è riuscito ad avviarsi.</translation>
    </message>
    <message>
        <source>The speech engine failed while reading aloud.</source>
        <translation>Il motore vocale si è guastato durante la lettura.</translation>
    </message>
</context>
<context>
    <name>StoredCommands</name>
    <message>
        <source>%1 holds stored commands (%2) and was not opened</source>
        <translation>%1 contiene comandi salvati (%2) e non è stato aperto</translation>
    </message>
</context>
<context>
    <name>StoredNumber</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for the key &quot;%2&quot; (%3)</source>
        <translation>«%1» non è un valore intero valido per la chiave «%2» (%3)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Non è stato possibile leggere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>not a WAV file</source>
        <translation>non è un file WAV</translation>
    </message>
    <message>
        <source>not 16-bit PCM</source>
        <translation>non è PCM a 16 bit</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>nessun suono nel file</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Keep the configuration and the languages in &lt;folder&gt; (made when missing).</source>
        <translation>Conserva la configurazione e le lingue in &lt;folder&gt; (creata se manca).</translation>
    </message>
    <message>
        <source>Practise foreign languages by speaking.</source>
        <translation>Esercitati nelle lingue straniere parlando.</translation>
    </message>
    <message>
        <source>Parlavox cannot start: the name of the folder it was started from cannot be used (it is missing or not valid UTF-8), so its files cannot be found. Move the program to a folder with another name.

The program: %1</source>
        <translation>Parlavox non può avviarsi: il nome della cartella da cui è stato avviato non è utilizzabile (manca o non è UTF-8 valido), quindi i suoi file non si trovano. Sposta il programma in una cartella con un altro nome.

Il programma: %1</translation>
    </message>
    <message>
        <source>The starter languages that come with Parlavox are missing (%1), so it starts without languages. Add one in the Database window.</source>
        <translation>Mancano le lingue iniziali fornite con Parlavox (%1), quindi si avvia senza lingue. Aggiungine una nella finestra «Database».</translation>
    </message>
    <message>
        <source>--data-dir needs the name of a folder; it was given none.</source>
        <translation>--data-dir richiede il nome di una cartella; non ne è stato dato nessuno.</translation>
    </message>
</context>
</TS>
