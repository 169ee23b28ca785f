<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Orvanta Parlavox</source>
        <translation>À propos d&apos;Orvanta Parlavox</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>À propos de ce programme…</translation>
    </message>
    <message>
        <source>Practice makes perfect. Orvanta Parlavox is a tool to help you practice any language or languages you are learning, even if you don&apos;t have a lot of time or someone to practice with. It prompts you with random questions that you are supposed to read aloud and then answer. More than one language may be included, making it a perfect tool for polyglots to keep their languages updated.</source>
        <translation>C&apos;est en forgeant qu&apos;on devient forgeron. Orvanta Parlavox vous aide à pratiquer la ou les langues que vous apprenez, même si vous avez peu de temps ou personne avec qui vous exercer. Il vous pose des questions au hasard, que vous lisez à voix haute avant d&apos;y répondre. Vous pouvez mêler plusieurs langues&#xa0;: l&apos;outil idéal des polyglottes pour entretenir toutes leurs langues.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Written by the Parlavox developers.</source>
        <translation>Écrit par les développeurs de Parlavox.</translation>
    </message>
    <message>
        <source>Made with Qt and SQLite (%1)</source>
        <translation>Réalisé avec Qt et SQLite (%1)</translation>
    </message>
    <message>
        <source>Questions written for Parlavox; more in the Tatoeba collection (%1)</source>
        <translation>Questions écrites pour Parlavox&#x202f;; d&apos;autres dans la collection Tatoeba (%1)</translation>
    </message>
    <message>
        <source>Tatoeba&apos;s sentences: CC-BY licence (%1)</source>
        <translation>Phrases de Tatoeba&#xa0;: licence CC-BY (%1)</translation>
    </message>
    <message>
        <source>Your languages and settings are kept in
%1</source>
        <translation>Vos langues et vos réglages sont conservés dans
%1</translation>
    </message>
    <message>
        <source>Open this folder</source>
        <translation>Ouvrir ce dossier</translation>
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
        <translation>Ajouter plusieurs questions</translation>
    </message>
    <message>
        <source>Questions, one per line</source>
        <translation>Questions, une par ligne</translation>
    </message>
    <message>
        <source>Questions Only</source>
        <translation>Questions seulement</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Retirer…</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Text to Remove</source>
        <translation>Texte à retirer</translation>
    </message>
    <message>
        <source>Remove all occurrences of the string: </source>
        <translation>Retirer toutes les occurrences de la chaîne&#xa0;: </translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Your answer could not be measured: %1</source>
        <translation>Votre réponse n&apos;a pas pu être mesurée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The practice log was damaged. It was set aside as %1, and a new one was begun.</source>
        <translation>Le journal d&apos;entraînement était endommagé. Il a été mis de côté sous le nom %1 et un nouveau a été commencé.</translation>
    </message>
    <message numerus="yes">
        <source>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</source>
        <translation>
            <numerusform>Le journal d’exercice %1 est utilisé par un autre programme&#xa0;: %n réponse attend d’y être écrite, et le sera dès qu’il sera libre (si Parlavox est encore ouvert).</numerusform>
            <numerusform>Le journal d’exercice %1 est utilisé par un autre programme&#xa0;: %n réponses attendent d’y être écrites, et le seront dès qu’il sera libre (si Parlavox est encore ouvert).</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers are not logged: %1</source>
        <translation>Les réponses ne sont pas consignées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AnswerMeasuring</name>
    <message>
        <source>No speech was heard in your answer.</source>
        <translation>Aucune parole n&apos;a été entendue dans votre réponse.</translation>
    </message>
    <message>
        <source>no pauses</source>
        <translation>aucune pause</translation>
    </message>
    <message>
        <source>1 pause (%1&#xa0;s)</source>
        <translation>1 pause (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 pauses (longest %2&#xa0;s)</source>
        <translation>%1 pauses (la plus longue %2&#xa0;s)</translation>
    </message>
    <message>
        <source>You spoke %1&#xa0;s · %2 syllables a second · %3</source>
        <translation>Vous avez parlé %1&#xa0;s · %2 syllabes par seconde · %3</translation>
    </message>
</context>
<context>
    <name>AnswerRecording</name>
    <message>
        <source>The disk is full: the recording of &quot;%1&quot; was not kept.</source>
        <translation>Le disque est plein&#xa0;: l&apos;enregistrement de «&#x202f;%1&#x202f;» n&apos;a pas été conservé.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; could not be written (%2) and was not kept.</source>
        <translation>L&apos;enregistrement de «&#x202f;%1&#x202f;» n&apos;a pas pu être écrit (%2) et n&apos;a pas été conservé.</translation>
    </message>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Aucun microphone ne peut servir à enregistrer.</translation>
    </message>
    <message>
        <source>Answers are not recorded: the folder %1 cannot be written.</source>
        <translation>Les réponses ne sont pas enregistrées&#xa0;: le dossier %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Recording is not possible.</source>
        <translation>L&apos;enregistrement n&apos;est pas possible.</translation>
    </message>
    <message>
        <source>Play my answer (R)</source>
        <translation>Écouter ma réponse (R)</translation>
    </message>
    <message>
        <source>Play my answer (R): no recording of this question</source>
        <translation>Écouter ma réponse (R)&#xa0;: aucun enregistrement pour cette question</translation>
    </message>
    <message>
        <source>Answers are not recorded: %1</source>
        <translation>Les réponses ne sont pas enregistrées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BuiltInSpeaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>La lecture ne s&apos;est pas terminée et a été arrêtée. Le son fonctionne-t-il&#x202f;?</translation>
    </message>
    <message>
        <source>Reading aloud is not available: %1.</source>
        <translation>La lecture à voix haute n’est pas disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed; the language&apos;s own voice reads instead.</source>
        <translation>La voix «&#xa0;%1&#xa0;» n’est pas installée&#xa0;; la voix propre à la langue lit à sa place.</translation>
    </message>
    <message>
        <source>The question could not be read aloud: %1</source>
        <translation>La question n’a pas pu être lue à voix haute&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sound output cannot be used, so nothing was read aloud.</source>
        <translation>La sortie sonore ne peut pas être utilisée&#xa0;: rien n’a été lu à voix haute.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n question dans la base.</numerusform>
            <numerusform>%n questions dans la base.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n questions done</source>
        <translation>
            <numerusform>%1 sur %n question faite</numerusform>
            <numerusform>%1 sur %n questions faites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDirectory</name>
    <message>
        <source>The data folder %1 cannot be used: %2</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a file, not a folder.</source>
        <translation>c&apos;est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be made.</source>
        <translation>il n&apos;existe pas et ne peut pas être créé.</translation>
    </message>
    <message>
        <source>it cannot be written to.</source>
        <translation>il n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The starter file %1 could not be copied to %2.</source>
        <translation>Le fichier de départ %1 n&apos;a pas pu être copié dans %2.</translation>
    </message>
    <message>
        <source>No folder for your data could be found: the desktop names no data folder (is HOME set?). Start Parlavox with --data-dir FOLDER.</source>
        <translation>Aucun dossier pour vos données n&apos;a été trouvé&#xa0;: le bureau n&apos;indique aucun dossier de données (HOME est-il défini&#x202f;?). Lancez Parlavox avec --data-dir DOSSIER.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>DatabaseSentenceActions</name>
    <message numerus="yes">
        <source>%n questions added, %1 skipped.</source>
        <translation>
            <numerusform>%n question ajoutée, %1 ignorée(s).</numerusform>
            <numerusform>%n questions ajoutées, %1 ignorée(s).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were of another language.</source>
        <translation>
            <numerusform> %n ligne était dans une autre langue.</numerusform>
            <numerusform> %n lignes étaient dans une autre langue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</source>
        <translation>
            <numerusform> %n ligne n&apos;était pas de la forme «&#x202f;id, code de langue, texte&#x202f;» et a été laissée de côté.</numerusform>
            <numerusform> %n lignes n&apos;étaient pas de la forme «&#x202f;id, code de langue, texte&#x202f;» et ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must first select a language!</source>
        <translation>Sélectionnez d&apos;abord une langue&#x202f;!</translation>
    </message>
    <message numerus="yes">
        <source> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</source>
        <translation>
            <numerusform> %n des lignes ignorées contenait des caractères de contrôle (comme NUL), qu’une question ne peut pas contenir.</numerusform>
            <numerusform> %n des lignes ignorées contenaient des caractères de contrôle (comme NUL), qu’une question ne peut pas contenir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>%1 is a link to a file that does not exist, so nothing was made there.</source>
        <translation>%1 est un lien vers un fichier qui n&apos;existe pas&#x202f;; rien n&apos;y a donc été créé.</translation>
    </message>
    <message>
        <source>%1 is empty, not a language file; it was left as it is.</source>
        <translation>%1 est vide, ce n&apos;est pas un fichier de langue&#x202f;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>No file is open for this work.</source>
        <translation>Aucun fichier n’est ouvert pour ce travail.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it there, or wait until that program is done, and try again.</source>
        <translation>%1 est utilisé par un autre programme. Fermez-le dans ce programme, ou attendez qu’il ait fini, puis réessayez.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1. Free some space and try again.</source>
        <translation>Il n’y a plus de place sur le disque pour %1. Libérez de l’espace et réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it or its folder is read-only. Allow writing to it and try again.</source>
        <translation>Impossible d’écrire dans %1&#xa0;: le fichier ou son dossier est en lecture seule. Autorisez l’écriture et réessayez.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a database (%2). Restore it from a copy, or move it out of the folder.</source>
        <translation>%1 est endommagé&#xa0;: il ne peut pas être lu comme une base de données (%2). Restaurez-le depuis une copie, ou sortez-le du dossier.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1 (%2). Free some space and try again.</source>
        <translation>Il n’y a plus de place sur le disque pour %1 (%2). Libérez de l’espace et réessayez.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>%1 n’a pas pu être lu ou écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be used: %2.</source>
        <translation>%1 n’a pas pu être utilisé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseWindow</name>
    <message>
        <source>New language name</source>
        <translation>Nom de la nouvelle langue</translation>
    </message>
    <message>
        <source>New language name:</source>
        <translation>Nom de la nouvelle langue&#xa0;:</translation>
    </message>
    <message>
        <source>New language two-letter code</source>
        <translation>Code à deux lettres de la nouvelle langue</translation>
    </message>
    <message>
        <source>New language code:</source>
        <translation>Code de la nouvelle langue&#xa0;:</translation>
    </message>
    <message>
        <source>Not a valid name!</source>
        <translation>Ce nom n&apos;est pas valide&#x202f;!</translation>
    </message>
    <message>
        <source>This language is already installed.</source>
        <translation>Cette langue est déjà installée.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>The language file %1 could not be removed: %2</source>
        <translation>Le fichier de langue %1 n&apos;a pas pu être supprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Nouvelle question</translation>
    </message>
    <message>
        <source>Enter a new question</source>
        <translation>Saisissez une nouvelle question</translation>
    </message>
    <message>
        <source>Edit sentence</source>
        <translation>Modifier la question</translation>
    </message>
    <message>
        <source>Edit sentence:</source>
        <translation>Modifier la question&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Confirmer la réinitialisation</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n questions found</source>
        <translation>
            <numerusform>Enregistrer la %n question trouvée</numerusform>
            <numerusform>Enregistrer les %n questions trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Adding the questions of %1...</source>
        <translation>Ajout des questions de %1…</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Edit language</source>
        <translation>Modifier la langue</translation>
    </message>
    <message>
        <source>Edit selected language</source>
        <translation>Modifier la langue sélectionnée</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Ajouter une langue</translation>
    </message>
    <message>
        <source>Add new language</source>
        <translation>Ajouter une nouvelle langue</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Remove language</source>
        <translation>Supprimer la langue</translation>
    </message>
    <message>
        <source>Remove selected language</source>
        <translation>Supprimer la langue sélectionnée</translation>
    </message>
    <message>
        <source>Questions / Sentences</source>
        <translation>Questions / Phrases</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Modifier la question</translation>
    </message>
    <message>
        <source>Edit selected sentence</source>
        <translation>Modifier la question sélectionnée</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <source>Remove selected sentence</source>
        <translation>Supprimer la question sélectionnée</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Ajouter une question</translation>
    </message>
    <message>
        <source>Add new sentence</source>
        <translation>Ajouter une nouvelle question</translation>
    </message>
    <message>
        <source>Add several questions</source>
        <translation>Ajouter plusieurs questions</translation>
    </message>
    <message>
        <source>Add multiple sentences</source>
        <translation>Ajouter plusieurs questions</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Add questions from a text file</source>
        <translation>Ajouter des questions depuis un fichier texte</translation>
    </message>
    <message>
        <source>Reset Sentences</source>
        <translation>Réinitialiser les questions</translation>
    </message>
    <message>
        <source>Set all sentences in this language as unused.</source>
        <translation>Marquer toutes les questions de cette langue comme inutilisées.</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Set ALL sentences in ALL languages as unused.</source>
        <translation>Marquer TOUTES les questions de TOUTES les langues comme inutilisées.</translation>
    </message>
    <message>
        <source>Save as Text</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences.</source>
        <translation>
            <numerusform>%n question.</numerusform>
            <numerusform>%n questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find questions</source>
        <translation>Rechercher des questions</translation>
    </message>
    <message>
        <source>Ctrl+F; Esc clears it</source>
        <translation>Ctrl+F&#x202f;; Échap l&apos;efface</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>     Close     </source>
        <translation>     Fermer     </translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <translation>%1 (endommagé&#xa0;: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences found.</source>
        <translation>
            <numerusform>%n question trouvée.</numerusform>
            <numerusform>%n questions trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting sentences…</source>
        <translation>Comptage des questions…</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>[x]: Active (in use)</source>
        <translation>[x]&#xa0;: active (utilisée)</translation>
    </message>
    <message>
        <source>[_]: Inactive (not used)</source>
        <translation>[_]&#xa0;: inactive (non utilisée)</translation>
    </message>
    <message>
        <source>The language %1 is already using this code.<byte value="xd"/>
Please choose another language code</source>
        <translation>La langue %1 utilise déjà ce code.<byte value="xd"/>
Veuillez choisir un autre code de langue</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the language %1?</source>
        <translation>Voulez-vous vraiment supprimer la langue %1&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the sentence &quot;%1&quot; from %2?</source>
        <translation>Voulez-vous vraiment supprimer la question «&#x202f;%1&#x202f;» de %2&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
all the sentences in %1?</source>
        <translation>Voulez-vous vraiment réinitialiser (c.-à-d. marquer comme «&#x202f;inutilisées&#x202f;»)<byte value="xd"/>
toutes les questions de %1&#x202f;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
ALL the sentences in ALL the languages?</source>
        <translation>Voulez-vous vraiment réinitialiser (c.-à-d. marquer comme «&#x202f;inutilisées&#x202f;»)<byte value="xd"/>
TOUTES les questions de TOUTES les langues&#x202f;?</translation>
    </message>
    <message>
        <source>Add multiple sentences to %1</source>
        <translation>Ajouter plusieurs questions à %1</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>HardQuestions</name>
    <message>
        <source>Hard questions cannot be brought back: %1</source>
        <translation>Les questions difficiles ne peuvent pas revenir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HistoryTools</name>
    <message>
        <source>The help address is not a web address (http or https), so it was not opened: %1</source>
        <translation>L&apos;adresse d&apos;aide n&apos;est pas une adresse web (http ou https)&#x202f;; elle n&apos;a donc pas été ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>No web browser is set up to open %1

The address was copied to the clipboard.</source>
        <translation>Aucun navigateur web n&apos;est configuré pour ouvrir %1

L&apos;adresse a été copiée dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Language in the file:</source>
        <translation>Langue du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Skip questions already in this language</source>
        <translation>Ignorer les questions déjà présentes dans cette langue</translation>
    </message>
    <message>
        <source>Add the questions of %1 to %2.</source>
        <translation>Ajouter les questions de %1 à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1%2 (%Ln lines)</source>
        <translation>
            <numerusform>%1%2 (%Ln ligne)</numerusform>
            <numerusform>%1%2 (%Ln lignes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</source>
        <translation>
            <numerusform>%n ligne ressemble à une ligne «&#xa0;id, code de langue, texte&#xa0;» séparée par des tabulations, mais pas toutes&#xa0;: chaque ligne est ajoutée entière, comme une question.</numerusform>
            <numerusform>%n lignes ressemblent à des lignes «&#xa0;id, code de langue, texte&#xa0;» séparées par des tabulations, mais pas toutes&#xa0;: chaque ligne est ajoutée entière, comme une question.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageEditWindow</name>
    <message>
        <source>Edit Language Info</source>
        <translation>Modifier les informations de la langue</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Nom de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nom de la langue</translation>
    </message>
    <message>
        <source>Properties:</source>
        <translation>Propriétés&#xa0;:</translation>
    </message>
    <message>
        <source>Active     </source>
        <translation>Active     </translation>
    </message>
    <message>
        <source>Selected   </source>
        <translation>Sélectionnée   </translation>
    </message>
    <message>
        <source>Reading aloud:</source>
        <translation>Lecture à voix haute&#xa0;:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voix&#xa0;:</translation>
    </message>
    <message>
        <source>Speed, slow to fast</source>
        <translation>Vitesse, de lente à rapide</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image&#xa0;:</translation>
    </message>
    <message>
        <source> x </source>
        <translation> x </translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Effacer l&apos;image</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Changer l&apos;image</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (non installée)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hear each question read, repeat it at once, and see how closely you matched it (S)</source>
        <translation>Écouter chaque question lue, la répéter aussitôt et voir à quel point vous l&apos;avez imitée (S)</translation>
    </message>
    <message>
        <source>Language(s) to Practice:</source>
        <translation>Langue(s) à pratiquer&#xa0;:</translation>
    </message>
    <message>
        <source>Time between Questions:</source>
        <translation>Temps entre les questions&#xa0;:</translation>
    </message>
    <message>
        <source>Time to wait for you to read and answer a question, before prompting the next question</source>
        <translation>Temps laissé pour lire et répondre à une question avant de proposer la suivante</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> secondes</translation>
    </message>
    <message>
        <source>Time between Questions: seconds</source>
        <translation>Temps entre les questions&#xa0;: secondes</translation>
    </message>
    <message>
        <source>Record my answers</source>
        <translation>M’enregistrer</translation>
    </message>
    <message>
        <source>Record each answer, to hear it back with Play my answer</source>
        <translation>Enregistrer chaque réponse, pour la réécouter avec «&#x202f;Écouter ma réponse&#x202f;»</translation>
    </message>
    <message>
        <source>Repeat after me</source>
        <translation>Répéter après moi</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Niveau du microphone</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Démarrer&#x202f;!</translation>
    </message>
    <message>
        <source>Start a practice session (Space)</source>
        <translation>Commencer une séance d&apos;entraînement (Espace)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause the current practice session (Space)</source>
        <translation>Mettre en pause la séance en cours (Espace)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Suiva&amp;nte &gt;</translation>
    </message>
    <message>
        <source>Show another random sentence (N or Right arrow)</source>
        <translation>Afficher une autre question au hasard (N ou flèche droite)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Play my answer</source>
        <translation>Ma réponse</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Hear the question read aloud, then your answer (C)</source>
        <translation>Écouter la question lue, puis votre réponse (C)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>F11: full screen; Esc leaves it</source>
        <translation>F11&#xa0;: plein écran&#x202f;; Échap pour en sortir</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>How are you?</source>
        <translation>Comment ça va&#x202f;?</translation>
    </message>
    <message>
        <source>How you spoke</source>
        <translation>Comment vous avez parlé</translation>
    </message>
    <message>
        <source>Match with the model</source>
        <translation>Ressemblance avec le modèle</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n question dans la base.</numerusform>
            <numerusform>%n questions dans la base.</numerusform>
        </translation>
    </message>
    <message>
        <source>   Settings   </source>
        <translation>   Réglages   </translation>
    </message>
    <message>
        <source>Manage program settings</source>
        <translation>Gérer les réglages du programme</translation>
    </message>
    <message>
        <source>   Database   </source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Manage languages and sentences</source>
        <translation>Gérer les langues et les questions</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progression…</translation>
    </message>
    <message>
        <source>How your speaking grows: time spoken, answers and speech rate (P)</source>
        <translation>Comment votre expression progresse&#xa0;: temps de parole, réponses et débit (P)</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Aide&#x202f;!</translation>
    </message>
    <message>
        <source>Look the question up on the help page (F1)</source>
        <translation>Chercher la question sur la page d&apos;aide (F1)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the current sentence to clipboard. (Ctrl+C)</source>
        <translation>Copier la question affichée dans le presse-papiers. (Ctrl+C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>État de la séance</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objectif du jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minutes today</source>
        <translation>
            <numerusform>%1 sur %n minute aujourd’hui</numerusform>
            <numerusform>%1 sur %n minutes aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s goal is reached!</source>
        <translation>Objectif du jour atteint&#x202f;!</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Reading speed of this language: slower to the left, faster to the right</source>
        <translation>Vitesse de lecture de cette langue&#xa0;: plus lente à gauche, plus rapide à droite</translation>
    </message>
    <message>
        <source>Parts of the match</source>
        <translation>Parties de la correspondance</translation>
    </message>
</context>
<context>
    <name>MelodyPicture</name>
    <message>
        <source>Melody of the model and of your answer</source>
        <translation>Mélodie du modèle et de votre réponse</translation>
    </message>
    <message>
        <source>Pitch in semitones over %1 seconds: the model in blue, your answer in orange</source>
        <translation>Hauteur en demi-tons sur %1 secondes&#xa0;: le modèle en bleu, votre réponse en orange</translation>
    </message>
    <message>
        <source>−%1 st</source>
        <translation>−%1 dt</translation>
    </message>
    <message>
        <source>0 st</source>
        <translation>0 dt</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pitch in semitones (st) above and below each voice&apos;s usual pitch: the model in blue, your answer in orange</source>
        <translation>Hauteur en demi-tons (st) au-dessus et au-dessous de la hauteur habituelle de chaque voix&#xa0;: le modèle en bleu, votre réponse en orange</translation>
    </message>
    <message>
        <source>These were not the model&apos;s words</source>
        <translation>Ce n&apos;étaient pas les mots du modèle</translation>
    </message>
    <message>
        <source>A part of the sentence was missing</source>
        <translation>Une partie de la phrase manquait</translation>
    </message>
    <message>
        <source>You paused or changed your pace where the model did not</source>
        <translation>Vous avez marqué une pause ou changé de rythme là où le modèle ne l&apos;a pas fait</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model rose</source>
        <translation>Votre mélodie est restée plate là où le modèle montait</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model fell</source>
        <translation>Votre mélodie est restée plate là où le modèle descendait</translation>
    </message>
    <message>
        <source>Your melody went another way than the model&apos;s</source>
        <translation>Votre mélodie a pris un autre chemin que celle du modèle</translation>
    </message>
    <message>
        <source>Shaded, from %1 to %2 seconds: %3</source>
        <translation>En grisé, de %1 à %2 secondes&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>L&apos;image «&#x202f;%1&#x202f;» ne peut pas être chargée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>The recording cannot be played: %1</source>
        <translation>L&apos;enregistrement ne peut pas être lu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PracticeCalendar</name>
    <message>
        <source>Calendar of practice days</source>
        <translation>Calendrier des jours d’exercice</translation>
    </message>
    <message numerus="yes">
        <source>%n days practised from %1 to %2, %3 minutes spoken</source>
        <translation>
            <numerusform>%n jour d’exercice du %1 au %2, %3 minutes parlées</numerusform>
            <numerusform>%n jours d’exercice du %1 au %2, %3 minutes parlées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min spoken</source>
        <translation>%1&#xa0;: %2&#xa0;min parlées</translation>
    </message>
    <message>
        <source>%1: no practice</source>
        <translation>%1&#xa0;: pas d’exercice</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>The practice log %1 is damaged and could not be set aside.</source>
        <translation>Le journal d&apos;entraînement %1 est endommagé et n&apos;a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>The practice log %1 was written by a newer Parlavox (version %2).</source>
        <translation>Le journal d&apos;entraînement %1 a été écrit par une version plus récente de Parlavox (version %2).</translation>
    </message>
    <message>
        <source>The practice log %1 is a link; answers are not logged through it. Remove the link to begin a new log.</source>
        <translation>Le journal d’exercice %1 est un lien&#xa0;; aucune réponse n’est consignée à travers lui. Supprimez le lien pour commencer un nouveau journal.</translation>
    </message>
</context>
<context>
    <name>PracticeLogCsv</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>“%1” — %2</source>
        <translation>«&#x202f;%1&#x202f;» — %2</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>The program&apos;s part %1 cannot be loaded: %2</source>
        <translation>La partie du programme %1 ne peut pas être chargée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 min spoken</source>
        <translation>%1 min de parole</translation>
    </message>
    <message numerus="yes">
        <source>%n questions answered</source>
        <translation>
            <numerusform>%n réponse donnée</numerusform>
            <numerusform>%n réponses données</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Jours d&apos;affilée</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Minutes spoken per day</source>
        <translation>Minutes de parole par jour</translation>
    </message>
    <message>
        <source>Questions answered per day</source>
        <translation>Questions répondues par jour</translation>
    </message>
    <message>
        <source>Speech rate per week</source>
        <translation>Débit de parole par semaine</translation>
    </message>
    <message>
        <source>Minutes spoken</source>
        <translation>Minutes de parole</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Questions répondues</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Débit de parole</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Save every logged answer as a CSV file, for a spreadsheet</source>
        <translation>Enregistrer toutes les réponses consignées dans un fichier CSV, pour un tableur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Lecture du journal d&apos;entraînement…</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Le journal d&apos;entraînement ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>No answers are logged yet. Start a practice session: every question you answer is counted here, and with &quot;Record my answers&quot; ticked, how long and how fast you spoke.</source>
        <translation>Aucune réponse n&apos;est encore consignée. Commencez une séance d&apos;entraînement&#xa0;: chaque question à laquelle vous répondez est comptée ici et, si «&#x202f;Enregistrer mes réponses&#x202f;» est coché, combien de temps et à quel rythme vous avez parlé.</translation>
    </message>
    <message>
        <source>Minutes spoken per day, last 30 days</source>
        <translation>Minutes de parole par jour, 30 derniers jours</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Questions answered per day, last 30 days</source>
        <translation>Questions répondues par jour, 30 derniers jours</translation>
    </message>
    <message>
        <source>Speech rate per week (syllables a second)</source>
        <translation>Débit de parole par semaine (syllabes par seconde)</translation>
    </message>
    <message>
        <source>syllables a second</source>
        <translation>syllabes par seconde</translation>
    </message>
    <message>
        <source>Export the practice log</source>
        <translation>Exporter le journal d&apos;entraînement</translation>
    </message>
    <message>
        <source>Exporting the practice log to %1…</source>
        <translation>Export du journal d’exercice vers %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n answers exported to %1.</source>
        <translation>
            <numerusform>%n réponse exportée vers %1.</numerusform>
            <numerusform>%n réponses exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min</source>
        <translation>%1&#xa0;: %2&#xa0;min</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Daily goal met</source>
        <translation>Objectif du jour atteint</translation>
    </message>
    <message>
        <source>Weakest questions of the last 30 days</source>
        <translation>Questions les plus faibles des 30 derniers jours</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>À travailler</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <translation>
            <numerusform>%n jour d’affilée</numerusform>
            <numerusform>%n jours d’affilée</numerusform>
        </translation>
    </message>
    <message>
        <source>no speech</source>
        <translation>aucune parole</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>ressemblance %1</translation>
    </message>
    <message>
        <source>long pause %1&#xa0;s</source>
        <translation>longue pause %1&#xa0;s</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions to review today</source>
        <translation>
            <numerusform>%1&#xa0;: %n question à revoir aujourd’hui</numerusform>
            <numerusform>%1&#xa0;: %n questions à revoir aujourd’hui</numerusform>
        </translation>
    </message>
    <message>
        <source>No question is due for review today.</source>
        <translation>Aucune question à revoir aujourd’hui.</translation>
    </message>
    <message>
        <source>“%1” — %2 — %3</source>
        <translation>«&#x202f;%1&#x202f;» — %2 — %3</translation>
    </message>
    <message>
        <source>Practise now</source>
        <translation>Travailler maintenant</translation>
    </message>
    <message>
        <source>Show this question in the main window</source>
        <translation>Afficher cette question dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message numerus="yes">
        <source>Longest run in these 26 weeks: %n days in a row; now: %1</source>
        <translation>
            <numerusform>Plus longue série de ces 26 semaines&#xa0;: %n jour d’affilée&#x202f;; maintenant&#xa0;: %1</numerusform>
            <numerusform>Plus longue série de ces 26 semaines&#xa0;: %n jours d’affilée&#x202f;; maintenant&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds spoken per day, last 30 days</source>
        <translation>Secondes parlées par jour, 30 derniers jours</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Images (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.tsv *.csv);;All files (*)</source>
        <translation>Fichiers texte (*.txt *.tsv *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>QtUserInteraction</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>The file %1 is not UTF-8 text at line %2; nothing was added.</source>
        <translation>Le fichier %1 n&apos;est pas du texte UTF-8 à la ligne %2&#x202f;; rien n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <source>the file does not exist (%1)</source>
        <translation>le fichier n&apos;existe pas (%1)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read the question aloud (L)</source>
        <translation>Lire la question à voix haute (L)</translation>
    </message>
    <message>
        <source>Reading aloud is not available</source>
        <translation>La lecture à voix haute n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Reading aloud is getting ready</source>
        <translation>La lecture à voix haute se prépare</translation>
    </message>
    <message>
        <source>No voice installed for this language</source>
        <translation>Aucune voix installée pour cette langue</translation>
    </message>
    <message>
        <source>The reading speed stored for the language &quot;%1&quot; (%2) is not a number from -1 to 1; %3 is used.</source>
        <translation>La vitesse de lecture enregistrée pour la langue «&#x202f;%1&#x202f;» (%2) n&apos;est pas un nombre de -1 à 1&#x202f;; %3 est utilisé.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Aucun microphone ne peut servir à enregistrer.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Le microphone n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The recording cannot be written to %1: %2</source>
        <translation>L&apos;enregistrement ne peut pas être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>aucun nom libre</translation>
    </message>
    <message>
        <source>The recording could not be kept in %1: %2</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être conservé dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RepeatAfterMe</name>
    <message>
        <source>the model could not be spoken</source>
        <translation>le modèle n&apos;a pas pu être prononcé</translation>
    </message>
    <message>
        <source>espeak-ng has no voice for the language &quot;%1&quot;, so its questions cannot be repeated after.</source>
        <translation>espeak-ng n&apos;a pas de voix pour la langue «&#x202f;%1&#x202f;»&#x202f;; ses questions ne peuvent donc pas être répétées.</translation>
    </message>
    <message>
        <source>Repeat after me needs espeak-ng: %1.</source>
        <translation>«&#x202f;Répéter après moi&#x202f;» a besoin d&apos;espeak-ng&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not scored: %1</source>
        <translation>Pas de score&#xa0;: %1</translation>
    </message>
    <message>
        <source>No answer heard</source>
        <translation>Aucune réponse entendue</translation>
    </message>
    <message>
        <source>Match: %1</source>
        <translation>Ressemblance&#xa0;: %1</translation>
    </message>
    <message>
        <source> (the question&apos;s first 30 seconds)</source>
        <translation> (les 30 premières secondes de la question)</translation>
    </message>
    <message numerus="yes">
        <source> (the first %n seconds of your answer)</source>
        <translation>
            <numerusform> (la première seconde de votre réponse)</numerusform>
            <numerusform> (les %n premières secondes de votre réponse)</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete %1 · Rhythm %2 · Melody %3 · Sounds %4</source>
        <translation>Complet %1 · Rythme %2 · Mélodie %3 · Sons %4</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>the system gave no reason</source>
        <translation>le système n’a donné aucune raison</translation>
    </message>
    <message>
        <source>%1 is a link; nothing was written through it. Remove the link and try again.</source>
        <translation>%1 est un lien&#xa0;; rien n’a été écrit à travers lui. Supprimez le lien et réessayez.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file of its own (it has another name elsewhere); it was left as it is. Remove it and try again.</source>
        <translation>%1 n’est pas un fichier indépendant (il porte un autre nom ailleurs)&#xa0;; il a été laissé tel quel. Supprimez-le et réessayez.</translation>
    </message>
    <message>
        <source>The folder %1 is a link; nothing is written into it or deleted from it. Make it a real folder inside %2.</source>
        <translation>Le dossier %1 est un lien&#xa0;; rien n’y est écrit ni supprimé. Faites-en un vrai dossier dans %2.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; it was left as it is.</source>
        <translation>%1 est un fichier, pas un dossier&#xa0;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the data folder %2; nothing is written into it or deleted from it.</source>
        <translation>Le dossier %1 se trouve hors du dossier de données %2&#xa0;; rien n’y est écrit ni supprimé.</translation>
    </message>
</context>
<context>
    <name>SessionTiming</name>
    <message numerus="yes">
        <source>%n seconds remaining.</source>
        <translation>
            <numerusform>%n seconde restante.</numerusform>
            <numerusform>%n secondes restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>-1 seconds remaining.</source>
        <translation>-1 seconde restante.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help url</source>
        <translation>Adresse d&apos;aide</translation>
    </message>
    <message>
        <source>Language label font</source>
        <translation>Police du nom de la langue</translation>
    </message>
    <message>
        <source>Do Androids Dream of Electric Sheep?</source>
        <translation>Les androïdes rêvent-ils de moutons électriques&#x202f;?</translation>
    </message>
    <message>
        <source>Question display font</source>
        <translation>Police d&apos;affichage des questions</translation>
    </message>
    <message>
        <source>Language label font:</source>
        <translation>Police du nom de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Question display font:</source>
        <translation>Police d&apos;affichage des questions&#xa0;:</translation>
    </message>
    <message>
        <source>Read each question aloud</source>
        <translation>Lire chaque question à voix haute</translation>
    </message>
    <message>
        <source>Every new question is read aloud; the time to answer starts when the reading ends.</source>
        <translation>Chaque nouvelle question est lue à voix haute&#x202f;; le temps de réponse commence à la fin de la lecture.</translation>
    </message>
    <message>
        <source>Recording my answers</source>
        <translation>Enregistrement de mes réponses</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Show the microphone&apos;s level for three seconds</source>
        <translation>Afficher le niveau du microphone pendant trois secondes</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Niveau du microphone</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microphone&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <translation>
            <numerusform> jour</numerusform>
            <numerusform> jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep recordings for</source>
        <translation>Conserver les enregistrements pendant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Langue de l&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Applied at the next start.</source>
        <translation>Appliquée au prochain démarrage.</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégrée</translation>
    </message>
    <message>
        <source>Desktop speech service</source>
        <translation>Service vocal du bureau</translation>
    </message>
    <message>
        <source>Built-in reads at once, offline, in the voice Repeat after me uses; the desktop speech service may have other voices.</source>
        <translation>La voix intégrée lit tout de suite, hors ligne, avec la voix de «&#xa0;Répétez après moi&#xa0;»&#xa0;; le service vocal du bureau peut avoir d’autres voix.</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Voix&#xa0;:</translation>
    </message>
    <message>
        <source>Bring back hard questions</source>
        <translation>Revoir les questions difficiles</translation>
    </message>
    <message>
        <source>A question you answered with silence, a long pause, slow speech or a low match comes back after five other questions, then after a day, three days, a week and three weeks while you answer it well.</source>
        <translation>Une question à laquelle vous avez répondu par un silence, une longue pause, un débit lent ou une faible ressemblance revient après cinq autres questions, puis après un jour, trois jours, une semaine et trois semaines tant que vous y répondez bien.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Minutes to speak each day; the main window shows how many you have today.</source>
        <translation>Minutes à parler chaque jour&#x202f;; la fenêtre principale montre où vous en êtes aujourd’hui.</translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <translation>
            <numerusform> minute</numerusform>
            <numerusform> minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal:</source>
        <translation>Objectif quotidien&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>La lecture ne s&apos;est pas terminée et a été arrêtée. Le son fonctionne-t-il&#x202f;?</translation>
    </message>
    <message>
        <source>The speech service did not answer within %1 seconds, so reading aloud is not available.</source>
        <translation>Le service vocal n&apos;a pas répondu dans les %1 secondes&#x202f;; la lecture à voix haute n&apos;est donc pas disponible.</translation>
    </message>
    <message>
        <source>No speech engine is installed (%1).</source>
        <translation>Aucun moteur vocal n&apos;est installé (%1).</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>Le moteur vocal n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The speech engine failed while reading aloud.</source>
        <translation>Le moteur vocal a échoué pendant la lecture.</translation>
    </message>
</context>
<context>
    <name>StoredCommands</name>
    <message>
        <source>%1 holds stored commands (%2) and was not opened</source>
        <translation>%1 contient des commandes enregistrées (%2) et n&apos;a pas été ouvert</translation>
    </message>
</context>
<context>
    <name>StoredNumber</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for the key &quot;%2&quot; (%3)</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas une valeur entière valide pour la clé «&#x202f;%2&#x202f;» (%3)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>not a WAV file</source>
        <translation>ce n&apos;est pas un fichier WAV</translation>
    </message>
    <message>
        <source>not 16-bit PCM</source>
        <translation>pas en PCM 16 bits</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>aucun son dans le fichier</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Keep the configuration and the languages in &lt;folder&gt; (made when missing).</source>
        <translation>Conserver la configuration et les langues dans &lt;folder&gt; (créé s&apos;il manque).</translation>
    </message>
    <message>
        <source>Practise foreign languages by speaking.</source>
        <translation>Pratiquer les langues étrangères en parlant.</translation>
    </message>
    <message>
        <source>Parlavox cannot start: the name of the folder it was started from cannot be used (it is missing or not valid UTF-8), so its files cannot be found. Move the program to a folder with another name.

The program: %1</source>
        <translation>Parlavox ne peut pas démarrer&#xa0;: le nom du dossier d&apos;où il a été lancé n&apos;est pas utilisable (il manque ou n&apos;est pas de l&apos;UTF-8 valide)&#x202f;; ses fichiers sont donc introuvables. Déplacez le programme dans un dossier portant un autre nom.

Le programme : %1</translation>
    </message>
    <message>
        <source>The starter languages that come with Parlavox are missing (%1), so it starts without languages. Add one in the Database window.</source>
        <translation>Les langues de départ fournies avec Parlavox sont absentes (%1)&#x202f;; il démarre donc sans langue. Ajoutez-en une dans la fenêtre «&#x202f;Base de données&#x202f;».</translation>
    </message>
    <message>
        <source>--data-dir needs the name of a folder; it was given none.</source>
        <translation>--data-dir attend le nom d’un dossier&#xa0;; aucun n’a été donné.</translation>
    </message>
</context>
</TS>
