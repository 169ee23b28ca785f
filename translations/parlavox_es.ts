<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Orvanta Parlavox</source>
        <translation>Acerca de Orvanta Parlavox</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>Acerca de este programa...</translation>
    </message>
    <message>
        <source>Practice makes perfect. Orvanta Parlavox is a tool to help you practice any language or languages you are learning, even if you don&apos;t have a lot of time or someone to practice with. It prompts you with random questions that you are supposed to read aloud and then answer. More than one language may be included, making it a perfect tool for polyglots to keep their languages updated.</source>
        <translation>La práctica hace al maestro. Orvanta Parlavox te ayuda a practicar el idioma o los idiomas que estás aprendiendo, aunque tengas poco tiempo o nadie con quien practicar. Te plantea preguntas al azar que debes leer en voz alta y luego responder. Puedes incluir varios idiomas: la herramienta perfecta para que los políglotas mantengan al día todos los suyos.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Written by the Parlavox developers.</source>
        <translation>Escrito por los desarrolladores de Parlavox.</translation>
    </message>
    <message>
        <source>Made with Qt and SQLite (%1)</source>
        <translation>Hecho con Qt y SQLite (%1)</translation>
    </message>
    <message>
        <source>Questions written for Parlavox; more in the Tatoeba collection (%1)</source>
        <translation>Preguntas escritas para Parlavox; más en la colección Tatoeba (%1)</translation>
    </message>
    <message>
        <source>Tatoeba&apos;s sentences: CC-BY licence (%1)</source>
        <translation>Frases de Tatoeba: licencia CC-BY (%1)</translation>
    </message>
    <message>
        <source>Your languages and settings are kept in
%1</source>
        <translation>Tus idiomas y ajustes se guardan en
%1</translation>
    </message>
    <message>
        <source>Open this folder</source>
        <translation>Abrir esta carpeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AddMultiWindow</name>
    <message>
        <source>Add multiple sentences</source>
        <translation>Añadir varias preguntas</translation>
    </message>
    <message>
        <source>Questions, one per line</source>
        <translation>Preguntas, una por línea</translation>
    </message>
    <message>
        <source>Questions Only</source>
        <translation>Solo preguntas</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Quitar...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text to Remove</source>
        <translation>Texto que quitar</translation>
    </message>
    <message>
        <source>Remove all occurrences of the string: </source>
        <translation>Quitar todas las apariciones del texto: </translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Your answer could not be measured: %1</source>
        <translation>No se pudo medir tu respuesta: %1</translation>
    </message>
    <message>
        <source>The practice log was damaged. It was set aside as %1, and a new one was begun.</source>
        <translation>El registro de práctica estaba dañado. Se ha apartado como %1 y se ha empezado uno nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</source>
        <translation>
            <numerusform>Otro programa está usando el registro de práctica %1: %n respuesta espera a escribirse, y se escribirá en cuanto quede libre (si Parlavox sigue abierto).</numerusform>
            <numerusform>Otro programa está usando el registro de práctica %1: %n respuestas esperan a escribirse, y se escribirán en cuanto quede libre (si Parlavox sigue abierto).</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers are not logged: %1</source>
        <translation>Las respuestas no se registran: %1</translation>
    </message>
</context>
<context>
    <name>AnswerMeasuring</name>
    <message>
        <source>No speech was heard in your answer.</source>
        <translation>No se oyó ninguna voz en tu respuesta.</translation>
    </message>
    <message>
        <source>no pauses</source>
        <translation>sin pausas</translation>
    </message>
    <message>
        <source>1 pause (%1&#xa0;s)</source>
        <translation>1 pausa (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 pauses (longest %2&#xa0;s)</source>
        <translation>%1 pausas (la más larga, %2&#xa0;s)</translation>
    </message>
    <message>
        <source>You spoke %1&#xa0;s · %2 syllables a second · %3</source>
        <translation>Has hablado %1&#xa0;s · %2 sílabas por segundo · %3</translation>
    </message>
</context>
<context>
    <name>AnswerRecording</name>
    <message>
        <source>The disk is full: the recording of &quot;%1&quot; was not kept.</source>
        <translation>El disco está lleno: no se ha guardado la grabación de «%1».</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; could not be written (%2) and was not kept.</source>
        <translation>No se pudo escribir la grabación de «%1» (%2) y no se ha guardado.</translation>
    </message>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>No hay ningún micrófono que se pueda usar para grabar.</translation>
    </message>
    <message>
        <source>Answers are not recorded: the folder %1 cannot be written.</source>
        <translation>Las respuestas no se graban: no se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Recording is not possible.</source>
        <translation>No es posible grabar.</translation>
    </message>
    <message>
        <source>Play my answer (R)</source>
        <translation>Reproducir mi respuesta (R)</translation>
    </message>
    <message>
        <source>Play my answer (R): no recording of this question</source>
        <translation>Reproducir mi respuesta (R): no hay grabación de esta pregunta</translation>
    </message>
    <message>
        <source>Answers are not recorded: %1</source>
        <translation>Las respuestas no se graban: %1</translation>
    </message>
</context>
<context>
    <name>BuiltInSpeaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>La lectura no terminó y se detuvo. ¿Funciona el sonido?</translation>
    </message>
    <message>
        <source>Reading aloud is not available: %1.</source>
        <translation>La lectura en voz alta no está disponible: %1.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed; the language&apos;s own voice reads instead.</source>
        <translation>La voz «%1» no está instalada; lee en su lugar la voz propia del idioma.</translation>
    </message>
    <message>
        <source>The question could not be read aloud: %1</source>
        <translation>No se pudo leer la pregunta en voz alta: %1</translation>
    </message>
    <message>
        <source>The sound output cannot be used, so nothing was read aloud.</source>
        <translation>No se puede usar la salida de sonido, así que no se leyó nada en voz alta.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n pregunta en la base de datos.</numerusform>
            <numerusform>%n preguntas en la base de datos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n questions done</source>
        <translation>
            <numerusform>%1 de %n pregunta hecha</numerusform>
            <numerusform>%1 de %n preguntas hechas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDirectory</name>
    <message>
        <source>The data folder %1 cannot be used: %2</source>
        <translation>No se puede usar la carpeta de datos %1: %2</translation>
    </message>
    <message>
        <source>it is a file, not a folder.</source>
        <translation>es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be made.</source>
        <translation>no existe y no se puede crear.</translation>
    </message>
    <message>
        <source>it cannot be written to.</source>
        <translation>no se puede escribir en ella.</translation>
    </message>
    <message>
        <source>The starter file %1 could not be copied to %2.</source>
        <translation>No se pudo copiar el archivo inicial %1 a %2.</translation>
    </message>
    <message>
        <source>No folder for your data could be found: the desktop names no data folder (is HOME set?). Start Parlavox with --data-dir FOLDER.</source>
        <translation>No se encontró ninguna carpeta para tus datos: el escritorio no indica ninguna carpeta de datos (¿está definido HOME?). Inicia Parlavox con --data-dir CARPETA.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>no se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseSentenceActions</name>
    <message numerus="yes">
        <source>%n questions added, %1 skipped.</source>
        <translation>
            <numerusform>%n pregunta añadida, %1 omitida(s).</numerusform>
            <numerusform>%n preguntas añadidas, %1 omitida(s).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were of another language.</source>
        <translation>
            <numerusform> %n línea era de otro idioma.</numerusform>
            <numerusform> %n líneas eran de otro idioma.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</source>
        <translation>
            <numerusform> %n línea no tenía la forma «id, código de idioma, texto» y se ha omitido.</numerusform>
            <numerusform> %n líneas no tenían la forma «id, código de idioma, texto» y se han omitido.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must first select a language!</source>
        <translation>¡Primero tienes que seleccionar un idioma!</translation>
    </message>
    <message numerus="yes">
        <source> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</source>
        <translation>
            <numerusform> %n de las líneas omitidas contenía caracteres de control (como NUL), que una pregunta no puede contener.</numerusform>
            <numerusform> %n de las líneas omitidas contenían caracteres de control (como NUL), que una pregunta no puede contener.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>%1 is a link to a file that does not exist, so nothing was made there.</source>
        <translation>%1 es un enlace a un archivo que no existe, así que no se ha creado nada allí.</translation>
    </message>
    <message>
        <source>%1 is empty, not a language file; it was left as it is.</source>
        <translation>%1 está vacío, no es un archivo de idioma; se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>No file is open for this work.</source>
        <translation>No hay ningún archivo abierto para este trabajo.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it there, or wait until that program is done, and try again.</source>
        <translation>Otro programa está usando %1. Ciérralo allí, o espera a que ese programa termine, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1. Free some space and try again.</source>
        <translation>No queda espacio en el disco para %1. Libera espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it or its folder is read-only. Allow writing to it and try again.</source>
        <translation>No se puede escribir en %1: el archivo o su carpeta es de solo lectura. Permite la escritura y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a database (%2). Restore it from a copy, or move it out of the folder.</source>
        <translation>%1 está dañado: no se puede leer como base de datos (%2). Restáuralo desde una copia o sácalo de la carpeta.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1 (%2). Free some space and try again.</source>
        <translation>No queda espacio en el disco para %1 (%2). Libera espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>No se pudo leer ni escribir %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be used: %2.</source>
        <translation>No se pudo usar %1: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseWindow</name>
    <message>
        <source>New language name</source>
        <translation>Nombre del nuevo idioma</translation>
    </message>
    <message>
        <source>New language name:</source>
        <translation>Nombre del nuevo idioma:</translation>
    </message>
    <message>
        <source>New language two-letter code</source>
        <translation>Código de dos letras del nuevo idioma</translation>
    </message>
    <message>
        <source>New language code:</source>
        <translation>Código del nuevo idioma:</translation>
    </message>
    <message>
        <source>Not a valid name!</source>
        <translation>¡No es un nombre válido!</translation>
    </message>
    <message>
        <source>This language is already installed.</source>
        <translation>Este idioma ya está instalado.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>The language file %1 could not be removed: %2</source>
        <translation>No se pudo eliminar el archivo de idioma %1: %2</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Nueva pregunta</translation>
    </message>
    <message>
        <source>Enter a new question</source>
        <translation>Escribe una nueva pregunta</translation>
    </message>
    <message>
        <source>Edit sentence</source>
        <translation>Editar pregunta</translation>
    </message>
    <message>
        <source>Edit sentence:</source>
        <translation>Editar pregunta:</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Confirmar restablecimiento</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n questions found</source>
        <translation>
            <numerusform>Guardar la %n pregunta encontrada</numerusform>
            <numerusform>Guardar las %n preguntas encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Adding the questions of %1...</source>
        <translation>Añadiendo las preguntas de %1...</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Edit language</source>
        <translation>Editar idioma</translation>
    </message>
    <message>
        <source>Edit selected language</source>
        <translation>Editar el idioma seleccionado</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Añadir idioma</translation>
    </message>
    <message>
        <source>Add new language</source>
        <translation>Añadir un idioma nuevo</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Remove language</source>
        <translation>Eliminar idioma</translation>
    </message>
    <message>
        <source>Remove selected language</source>
        <translation>Eliminar el idioma seleccionado</translation>
    </message>
    <message>
        <source>Questions / Sentences</source>
        <translation>Preguntas / Frases</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Editar pregunta</translation>
    </message>
    <message>
        <source>Edit selected sentence</source>
        <translation>Editar la pregunta seleccionada</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Eliminar pregunta</translation>
    </message>
    <message>
        <source>Remove selected sentence</source>
        <translation>Eliminar la pregunta seleccionada</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>Add new sentence</source>
        <translation>Añadir una pregunta nueva</translation>
    </message>
    <message>
        <source>Add several questions</source>
        <translation>Añadir varias preguntas</translation>
    </message>
    <message>
        <source>Add multiple sentences</source>
        <translation>Añadir varias preguntas</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Add questions from a text file</source>
        <translation>Añadir preguntas desde un archivo de texto</translation>
    </message>
    <message>
        <source>Reset Sentences</source>
        <translation>Restablecer preguntas</translation>
    </message>
    <message>
        <source>Set all sentences in this language as unused.</source>
        <translation>Marcar todas las preguntas de este idioma como sin usar.</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Set ALL sentences in ALL languages as unused.</source>
        <translation>Marcar TODAS las preguntas de TODOS los idiomas como sin usar.</translation>
    </message>
    <message>
        <source>Save as Text</source>
        <translation>Guardar como texto</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences.</source>
        <translation>
            <numerusform>%n pregunta.</numerusform>
            <numerusform>%n preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find questions</source>
        <translation>Buscar preguntas</translation>
    </message>
    <message>
        <source>Ctrl+F; Esc clears it</source>
        <translation>Ctrl+F; Esc lo borra</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>     Close     </source>
        <translation>     Cerrar     </translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <translation>%1 (dañado: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences found.</source>
        <translation>
            <numerusform>%n pregunta encontrada.</numerusform>
            <numerusform>%n preguntas encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting sentences…</source>
        <translation>Contando preguntas…</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>[x]: Active (in use)</source>
        <translation>[x]: activo (en uso)</translation>
    </message>
    <message>
        <source>[_]: Inactive (not used)</source>
        <translation>[_]: inactivo (sin usar)</translation>
    </message>
    <message>
        <source>The language %1 is already using this code.<byte value="xd"/>
Please choose another language code</source>
        <translation>El idioma %1 ya usa este código.<byte value="xd"/>
Elige otro código de idioma</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the language %1?</source>
        <translation>¿Seguro que quieres eliminar el idioma %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the sentence &quot;%1&quot; from %2?</source>
        <translation>¿Seguro que quieres eliminar la pregunta «%1» de %2?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
all the sentences in %1?</source>
        <translation>¿Seguro que quieres restablecer (es decir, marcar como «sin usar»)<byte value="xd"/>
todas las preguntas de %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
ALL the sentences in ALL the languages?</source>
        <translation>¿Seguro que quieres restablecer (es decir, marcar como «sin usar»)<byte value="xd"/>
TODAS las preguntas de TODOS los idiomas?</translation>
    </message>
    <message>
        <source>Add multiple sentences to %1</source>
        <translation>Añadir varias preguntas a %1</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>HardQuestions</name>
    <message>
        <source>Hard questions cannot be brought back: %1</source>
        <translation>Las preguntas difíciles no pueden volver: %1</translation>
    </message>
</context>
<context>
    <name>HistoryTools</name>
    <message>
        <source>The help address is not a web address (http or https), so it was not opened: %1</source>
        <translation>La dirección de ayuda no es una dirección web (http o https), así que no se ha abierto: %1</translation>
    </message>
    <message>
        <source>No web browser is set up to open %1

The address was copied to the clipboard.</source>
        <translation>No hay ningún navegador web configurado para abrir %1

La dirección se ha copiado al portapapeles.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Language in the file:</source>
        <translation>Idioma del archivo:</translation>
    </message>
    <message>
        <source>Skip questions already in this language</source>
        <translation>Omitir las preguntas que ya están en este idioma</translation>
    </message>
    <message>
        <source>Add the questions of %1 to %2.</source>
        <translation>Añadir las preguntas de %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1%2 (%Ln lines)</source>
        <translation>
            <numerusform>%1%2 (%Ln línea)</numerusform>
            <numerusform>%1%2 (%Ln líneas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</source>
        <translation>
            <numerusform>%n línea parece una línea «id, código de idioma, texto» separada por tabuladores, pero no todas lo son: cada línea se añade entera, como una pregunta.</numerusform>
            <numerusform>%n líneas parecen líneas «id, código de idioma, texto» separadas por tabuladores, pero no todas lo son: cada línea se añade entera, como una pregunta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageEditWindow</name>
    <message>
        <source>Edit Language Info</source>
        <translation>Editar datos del idioma</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Nombre del idioma:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nombre del idioma</translation>
    </message>
    <message>
        <source>Properties:</source>
        <translation>Propiedades:</translation>
    </message>
    <message>
        <source>Active     </source>
        <translation>Activo     </translation>
    </message>
    <message>
        <source>Selected   </source>
        <translation>Seleccionado   </translation>
    </message>
    <message>
        <source>Reading aloud:</source>
        <translation>Lectura en voz alta:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Speed, slow to fast</source>
        <translation>Velocidad, de lenta a rápida</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>lenta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rápida</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source> x </source>
        <translation> x </translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>%1 (not installed)</source>
        <translation>%1 (no instalada)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hear each question read, repeat it at once, and see how closely you matched it (S)</source>
        <translation>Escuchar cada pregunta leída, repetirla enseguida y ver cuánto se parece tu versión (S)</translation>
    </message>
    <message>
        <source>Language(s) to Practice:</source>
        <translation>Idioma(s) que practicar:</translation>
    </message>
    <message>
        <source>Time between Questions:</source>
        <translation>Tiempo entre preguntas:</translation>
    </message>
    <message>
        <source>Time to wait for you to read and answer a question, before prompting the next question</source>
        <translation>Tiempo de espera para que leas y respondas una pregunta antes de mostrar la siguiente</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Time between Questions: seconds</source>
        <translation>Tiempo entre preguntas: segundos</translation>
    </message>
    <message>
        <source>Record my answers</source>
        <translation>Grabar respuestas</translation>
    </message>
    <message>
        <source>Record each answer, to hear it back with Play my answer</source>
        <translation>Grabar cada respuesta para escucharla con «Reproducir mi respuesta»</translation>
    </message>
    <message>
        <source>Repeat after me</source>
        <translation>Repite después de mí</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>¡Empezar!</translation>
    </message>
    <message>
        <source>Start a practice session (Space)</source>
        <translation>Empezar una sesión de práctica (Espacio)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause the current practice session (Space)</source>
        <translation>Pausar la sesión de práctica actual (Espacio)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Siguie&amp;nte &gt;</translation>
    </message>
    <message>
        <source>Show another random sentence (N or Right arrow)</source>
        <translation>Mostrar otra pregunta al azar (N o flecha derecha)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Play my answer</source>
        <translation>Mi respuesta</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Hear the question read aloud, then your answer (C)</source>
        <translation>Escuchar la pregunta leída y después tu respuesta (C)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>F11: full screen; Esc leaves it</source>
        <translation>F11: pantalla completa; Esc para salir</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandera</translation>
    </message>
    <message>
        <source>How are you?</source>
        <translation>¿Cómo estás?</translation>
    </message>
    <message>
        <source>How you spoke</source>
        <translation>Cómo hablaste</translation>
    </message>
    <message>
        <source>Match with the model</source>
        <translation>Similitud con el modelo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n pregunta en la base de datos.</numerusform>
            <numerusform>%n preguntas en la base de datos.</numerusform>
        </translation>
    </message>
    <message>
        <source>   Settings   </source>
        <translation>   Ajustes   </translation>
    </message>
    <message>
        <source>Manage program settings</source>
        <translation>Gestionar los ajustes del programa</translation>
    </message>
    <message>
        <source>   Database   </source>
        <translation>   Base de datos   </translation>
    </message>
    <message>
        <source>Manage languages and sentences</source>
        <translation>Gestionar idiomas y preguntas</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progreso...</translation>
    </message>
    <message>
        <source>How your speaking grows: time spoken, answers and speech rate (P)</source>
        <translation>Cómo mejora tu expresión oral: tiempo hablado, respuestas y ritmo del habla (P)</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>¡Ayuda!</translation>
    </message>
    <message>
        <source>Look the question up on the help page (F1)</source>
        <translation>Buscar la pregunta en la página de ayuda (F1)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the current sentence to clipboard. (Ctrl+C)</source>
        <translation>Copiar la pregunta actual al portapapeles. (Ctrl+C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>Estado de la sesión</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objetivo diario</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minutes today</source>
        <translation>
            <numerusform>%1 de %n minuto hoy</numerusform>
            <numerusform>%1 de %n minutos hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s goal is reached!</source>
        <translation>¡Objetivo de hoy alcanzado!</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Velocidad de lectura</translation>
    </message>
    <message>
        <source>Reading speed of this language: slower to the left, faster to the right</source>
        <translation>Velocidad de lectura de este idioma: más lenta a la izquierda, más rápida a la derecha</translation>
    </message>
    <message>
        <source>Parts of the match</source>
        <translation>Partes de la coincidencia</translation>
    </message>
</context>
<context>
    <name>MelodyPicture</name>
    <message>
        <source>Melody of the model and of your answer</source>
        <translation>Entonación del modelo y de tu respuesta</translation>
    </message>
    <message>
        <source>Pitch in semitones over %1 seconds: the model in blue, your answer in orange</source>
        <translation>Tono en semitonos durante %1 segundos: el modelo en azul, tu respuesta en naranja</translation>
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
        <translation>Modelo</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pitch in semitones (st) above and below each voice&apos;s usual pitch: the model in blue, your answer in orange</source>
        <translation>Tono en semitonos (st) por encima y por debajo del tono habitual de cada voz: el modelo en azul, tu respuesta en naranja</translation>
    </message>
    <message>
        <source>These were not the model&apos;s words</source>
        <translation>Estas no eran las palabras del modelo</translation>
    </message>
    <message>
        <source>A part of the sentence was missing</source>
        <translation>Faltó una parte de la frase</translation>
    </message>
    <message>
        <source>You paused or changed your pace where the model did not</source>
        <translation>Hiciste una pausa o cambiaste de ritmo donde el modelo no lo hizo</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model rose</source>
        <translation>Tu melodía se quedó plana donde el modelo subía</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model fell</source>
        <translation>Tu melodía se quedó plana donde el modelo bajaba</translation>
    </message>
    <message>
        <source>Your melody went another way than the model&apos;s</source>
        <translation>Tu melodía fue por otro camino que la del modelo</translation>
    </message>
    <message>
        <source>Shaded, from %1 to %2 seconds: %3</source>
        <translation>Sombreado, de %1 a %2 segundos: %3</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be loaded: %2</source>
        <translation>No se puede cargar la imagen «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>The recording cannot be played: %1</source>
        <translation>No se puede reproducir la grabación: %1</translation>
    </message>
</context>
<context>
    <name>PracticeCalendar</name>
    <message>
        <source>Calendar of practice days</source>
        <translation>Calendario de días de práctica</translation>
    </message>
    <message numerus="yes">
        <source>%n days practised from %1 to %2, %3 minutes spoken</source>
        <translation>
            <numerusform>%n día de práctica del %1 al %2, %3 minutos hablados</numerusform>
            <numerusform>%n días de práctica del %1 al %2, %3 minutos hablados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min spoken</source>
        <translation>%1: %2&#xa0;min hablados</translation>
    </message>
    <message>
        <source>%1: no practice</source>
        <translation>%1: sin práctica</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>The practice log %1 is damaged and could not be set aside.</source>
        <translation>El registro de práctica %1 está dañado y no se pudo apartar.</translation>
    </message>
    <message>
        <source>The practice log %1 was written by a newer Parlavox (version %2).</source>
        <translation>El registro de práctica %1 lo escribió un Parlavox más reciente (versión %2).</translation>
    </message>
    <message>
        <source>The practice log %1 is a link; answers are not logged through it. Remove the link to begin a new log.</source>
        <translation>El registro de práctica %1 es un enlace; no se registran respuestas a través de él. Quita el enlace para empezar un registro nuevo.</translation>
    </message>
</context>
<context>
    <name>PracticeLogCsv</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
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
        <translation>No se puede cargar la parte del programa %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 min spoken</source>
        <translation>%1 min hablados</translation>
    </message>
    <message numerus="yes">
        <source>%n questions answered</source>
        <translation>
            <numerusform>%n pregunta respondida</numerusform>
            <numerusform>%n preguntas respondidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Días seguidos</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Minutes spoken per day</source>
        <translation>Minutos hablados por día</translation>
    </message>
    <message>
        <source>Questions answered per day</source>
        <translation>Preguntas respondidas por día</translation>
    </message>
    <message>
        <source>Speech rate per week</source>
        <translation>Ritmo del habla por semana</translation>
    </message>
    <message>
        <source>Minutes spoken</source>
        <translation>Minutos hablados</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Preguntas respondidas</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Ritmo del habla</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save every logged answer as a CSV file, for a spreadsheet</source>
        <translation>Guardar todas las respuestas registradas en un archivo CSV, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>Leyendo el registro de práctica…</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>No se puede leer el registro de práctica: %1</translation>
    </message>
    <message>
        <source>No answers are logged yet. Start a practice session: every question you answer is counted here, and with &quot;Record my answers&quot; ticked, how long and how fast you spoke.</source>
        <translation>Aún no hay respuestas registradas. Empieza una sesión de práctica: aquí se cuenta cada pregunta que respondas y, con «Grabar mis respuestas» marcado, cuánto tiempo y a qué ritmo hablaste.</translation>
    </message>
    <message>
        <source>Minutes spoken per day, last 30 days</source>
        <translation>Minutos hablados por día, últimos 30 días</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Questions answered per day, last 30 days</source>
        <translation>Preguntas respondidas por día, últimos 30 días</translation>
    </message>
    <message>
        <source>Speech rate per week (syllables a second)</source>
        <translation>Ritmo del habla por semana (sílabas por segundo)</translation>
    </message>
    <message>
        <source>syllables a second</source>
        <translation>sílabas por segundo</translation>
    </message>
    <message>
        <source>Export the practice log</source>
        <translation>Exportar el registro de práctica</translation>
    </message>
    <message>
        <source>Exporting the practice log to %1…</source>
        <translation>Exportando el registro de práctica a %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n answers exported to %1.</source>
        <translation>
            <numerusform>%n respuesta exportada a %1.</numerusform>
            <numerusform>%n respuestas exportadas a %1.</numerusform>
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
        <translation>Objetivo diario cumplido</translation>
    </message>
    <message>
        <source>Weakest questions of the last 30 days</source>
        <translation>Preguntas más flojas de los últimos 30 días</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>Para practicar</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <translation>
            <numerusform>%n día seguido</numerusform>
            <numerusform>%n días seguidos</numerusform>
        </translation>
    </message>
    <message>
        <source>no speech</source>
        <translation>sin habla</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>similitud %1</translation>
    </message>
    <message>
        <source>long pause %1&#xa0;s</source>
        <translation>pausa larga %1&#xa0;s</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions to review today</source>
        <translation>
            <numerusform>%1: %n pregunta para repasar hoy</numerusform>
            <numerusform>%1: %n preguntas para repasar hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>No question is due for review today.</source>
        <translation>Hoy no hay preguntas para repasar.</translation>
    </message>
    <message>
        <source>“%1” — %2 — %3</source>
        <translation>«%1» — %2 — %3</translation>
    </message>
    <message>
        <source>Practise now</source>
        <translation>Practicar ahora</translation>
    </message>
    <message>
        <source>Show this question in the main window</source>
        <translation>Mostrar esta pregunta en la ventana principal</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message numerus="yes">
        <source>Longest run in these 26 weeks: %n days in a row; now: %1</source>
        <translation>
            <numerusform>Racha más larga en estas 26 semanas: %n día seguido; ahora: %1</numerusform>
            <numerusform>Racha más larga en estas 26 semanas: %n días seguidos; ahora: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds spoken per day, last 30 days</source>
        <translation>Segundos hablados por día, últimos 30 días</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Imágenes (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.tsv *.csv);;All files (*)</source>
        <translation>Archivos de texto (*.txt *.tsv *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>QtUserInteraction</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>The file %1 is not UTF-8 text at line %2; nothing was added.</source>
        <translation>El archivo %1 no es texto UTF-8 en la línea %2; no se ha añadido nada.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <source>the file does not exist (%1)</source>
        <translation>el archivo no existe (%1)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read the question aloud (L)</source>
        <translation>Leer la pregunta en voz alta (L)</translation>
    </message>
    <message>
        <source>Reading aloud is not available</source>
        <translation>La lectura en voz alta no está disponible</translation>
    </message>
    <message>
        <source>Reading aloud is getting ready</source>
        <translation>La lectura en voz alta se está preparando</translation>
    </message>
    <message>
        <source>No voice installed for this language</source>
        <translation>No hay ninguna voz instalada para este idioma</translation>
    </message>
    <message>
        <source>The reading speed stored for the language &quot;%1&quot; (%2) is not a number from -1 to 1; %3 is used.</source>
        <translation>La velocidad de lectura guardada para el idioma «%1» (%2) no es un número de -1 a 1; se usa %3.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>No hay ningún micrófono que se pueda usar para grabar.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>No se pudo abrir el micrófono.</translation>
    </message>
    <message>
        <source>The recording cannot be written to %1: %2</source>
        <translation>No se puede escribir la grabación en %1: %2</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>no hay ningún nombre libre</translation>
    </message>
    <message>
        <source>The recording could not be kept in %1: %2</source>
        <translation>No se pudo guardar la grabación en %1: %2</translation>
    </message>
</context>
<context>
    <name>RepeatAfterMe</name>
    <message>
        <source>the model could not be spoken</source>
        <translation>no se pudo pronunciar el modelo</translation>
    </message>
    <message>
        <source>espeak-ng has no voice for the language &quot;%1&quot;, so its questions cannot be repeated after.</source>
        <translation>espeak-ng no tiene voz para el idioma «%1», así que sus preguntas no se pueden repetir.</translation>
    </message>
    <message>
        <source>Repeat after me needs espeak-ng: %1.</source>
        <translation>«Repite después de mí» necesita espeak-ng: %1.</translation>
    </message>
    <message>
        <source>Not scored: %1</source>
        <translation>Sin puntuación: %1</translation>
    </message>
    <message>
        <source>No answer heard</source>
        <translation>No se oyó ninguna respuesta</translation>
    </message>
    <message>
        <source>Match: %1</source>
        <translation>Similitud: %1</translation>
    </message>
    <message>
        <source> (the question&apos;s first 30 seconds)</source>
        <translation> (los primeros 30 segundos de la pregunta)</translation>
    </message>
    <message numerus="yes">
        <source> (the first %n seconds of your answer)</source>
        <translation>
            <numerusform> (el primer segundo de tu respuesta)</numerusform>
            <numerusform> (los primeros %n segundos de tu respuesta)</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete %1 · Rhythm %2 · Melody %3 · Sounds %4</source>
        <translation>Completo %1 · Ritmo %2 · Melodía %3 · Sonidos %4</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>%1 is a link; nothing was written through it. Remove the link and try again.</source>
        <translation>%1 es un enlace; no se escribió nada a través de él. Quita el enlace y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file of its own (it has another name elsewhere); it was left as it is. Remove it and try again.</source>
        <translation>%1 no es un archivo independiente (tiene otro nombre en otro lugar); se dejó como estaba. Quítalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The folder %1 is a link; nothing is written into it or deleted from it. Make it a real folder inside %2.</source>
        <translation>La carpeta %1 es un enlace; no se escribe ni se borra nada en ella. Conviértela en una carpeta real dentro de %2.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; it was left as it is.</source>
        <translation>%1 es un archivo, no una carpeta; se dejó como estaba.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the data folder %2; nothing is written into it or deleted from it.</source>
        <translation>La carpeta %1 está fuera de la carpeta de datos %2; no se escribe ni se borra nada en ella.</translation>
    </message>
</context>
<context>
    <name>SessionTiming</name>
    <message numerus="yes">
        <source>%n seconds remaining.</source>
        <translation>
            <numerusform>Queda %n segundo.</numerusform>
            <numerusform>Quedan %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>-1 seconds remaining.</source>
        <translation>Quedan -1 segundos.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help url</source>
        <translation>Dirección de ayuda</translation>
    </message>
    <message>
        <source>Language label font</source>
        <translation>Fuente del nombre del idioma</translation>
    </message>
    <message>
        <source>Do Androids Dream of Electric Sheep?</source>
        <translation>¿Sueñan los androides con ovejas eléctricas?</translation>
    </message>
    <message>
        <source>Question display font</source>
        <translation>Fuente de las preguntas</translation>
    </message>
    <message>
        <source>Language label font:</source>
        <translation>Fuente del nombre del idioma:</translation>
    </message>
    <message>
        <source>Question display font:</source>
        <translation>Fuente de las preguntas:</translation>
    </message>
    <message>
        <source>Read each question aloud</source>
        <translation>Leer cada pregunta en voz alta</translation>
    </message>
    <message>
        <source>Every new question is read aloud; the time to answer starts when the reading ends.</source>
        <translation>Cada pregunta nueva se lee en voz alta; el tiempo para responder empieza cuando acaba la lectura.</translation>
    </message>
    <message>
        <source>Recording my answers</source>
        <translation>Grabación de mis respuestas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Show the microphone&apos;s level for three seconds</source>
        <translation>Mostrar el nivel del micrófono durante tres segundos</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nivel del micrófono</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micrófono:</translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <translation>
            <numerusform> día</numerusform>
            <numerusform> días</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep recordings for</source>
        <translation>Conservar las grabaciones durante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>Applied at the next start.</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <source>Desktop speech service</source>
        <translation>Servicio de voz del escritorio</translation>
    </message>
    <message>
        <source>Built-in reads at once, offline, in the voice Repeat after me uses; the desktop speech service may have other voices.</source>
        <translation>La integrada lee al instante, sin conexión, con la voz que usa «Repite después de mí»; el servicio de voz del escritorio puede tener otras voces.</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Bring back hard questions</source>
        <translation>Repasar preguntas difíciles</translation>
    </message>
    <message>
        <source>A question you answered with silence, a long pause, slow speech or a low match comes back after five other questions, then after a day, three days, a week and three weeks while you answer it well.</source>
        <translation>Una pregunta que respondió con silencio, una pausa larga, habla lenta o poca similitud vuelve tras otras cinco preguntas, luego tras un día, tres días, una semana y tres semanas mientras la responda bien.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Minutes to speak each day; the main window shows how many you have today.</source>
        <translation>Minutos que hablar cada día; la ventana principal muestra cuántos lleva hoy.</translation>
    </message>
    <message numerus="yes">
        <source> minutes</source>
        <translation>
            <numerusform> minuto</numerusform>
            <numerusform> minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Daily goal:</source>
        <translation>Objetivo diario:</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>La lectura no terminó y se detuvo. ¿Funciona el sonido?</translation>
    </message>
    <message>
        <source>The speech service did not answer within %1 seconds, so reading aloud is not available.</source>
        <translation>El servicio de voz no respondió en %1 segundos, así que la lectura en voz alta no está disponible.</translation>
    </message>
    <message>
        <source>No speech engine is installed (%1).</source>
        <translation>No hay ningún motor de voz instalado (%1).</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>El motor de voz no pudo arrancar.</translation>
    </message>
    <message>
        <source>The speech engine failed while reading aloud.</source>
        <translation>El motor de voz falló durante la lectura en voz alta.</translation>
    </message>
</context>
<context>
    <name>StoredCommands</name>
    <message>
        <source>%1 holds stored commands (%2) and was not opened</source>
        <translation>%1 contiene órdenes guardadas (%2) y no se ha abierto</translation>
    </message>
</context>
<context>
    <name>StoredNumber</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for the key &quot;%2&quot; (%3)</source>
        <translation>«%1» no es un valor entero válido para la clave «%2» (%3)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>not a WAV file</source>
        <translation>no es un archivo WAV</translation>
    </message>
    <message>
        <source>not 16-bit PCM</source>
        <translation>no es PCM de 16 bits</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>no hay sonido en el archivo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Keep the configuration and the languages in &lt;folder&gt; (made when missing).</source>
        <translation>Guardar la configuración y los idiomas en &lt;folder&gt; (se crea si falta).</translation>
    </message>
    <message>
        <source>Practise foreign languages by speaking.</source>
        <translation>Practica idiomas extranjeros hablando.</translation>
    </message>
    <message>
        <source>Parlavox cannot start: the name of the folder it was started from cannot be used (it is missing or not valid UTF-8), so its files cannot be found. Move the program to a folder with another name.

The program: %1</source>
        <translation>Parlavox no puede arrancar: no se puede usar el nombre de la carpeta desde la que se inició (falta o no es UTF-8 válido), así que no se encuentran sus archivos. Mueve el programa a una carpeta con otro nombre.

El programa: %1</translation>
    </message>
    <message>
        <source>The starter languages that come with Parlavox are missing (%1), so it starts without languages. Add one in the Database window.</source>
        <translation>Faltan los idiomas iniciales que trae Parlavox (%1), así que arranca sin idiomas. Añade uno en la ventana «Base de datos».</translation>
    </message>
    <message>
        <source>--data-dir needs the name of a folder; it was given none.</source>
        <translation>--data-dir necesita el nombre de una carpeta; no se dio ninguno.</translation>
    </message>
</context>
</TS>
