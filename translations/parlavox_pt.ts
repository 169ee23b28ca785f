<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Orvanta Parlavox</source>
        <translation>Acerca do Orvanta Parlavox</translation>
    </message>
    <message>
        <source>About this program...</source>
        <translation>Acerca deste programa...</translation>
    </message>
    <message>
        <source>Practice makes perfect. Orvanta Parlavox is a tool to help you practice any language or languages you are learning, even if you don&apos;t have a lot of time or someone to practice with. It prompts you with random questions that you are supposed to read aloud and then answer. More than one language may be included, making it a perfect tool for polyglots to keep their languages updated.</source>
        <translation>A prática leva à perfeição. O Orvanta Parlavox ajuda-o a praticar a língua ou as línguas que está a aprender, mesmo que tenha pouco tempo ou ninguém com quem praticar. Apresenta-lhe perguntas ao acaso, que deve ler em voz alta e depois responder. Pode incluir várias línguas: a ferramenta perfeita para os poliglotas manterem todas as suas línguas em dia.</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Written by the Parlavox developers.</source>
        <translation>Escrito pelos programadores do Parlavox.</translation>
    </message>
    <message>
        <source>Made with Qt and SQLite (%1)</source>
        <translation>Feito com Qt e SQLite (%1)</translation>
    </message>
    <message>
        <source>Questions written for Parlavox; more in the Tatoeba collection (%1)</source>
        <translation>Perguntas escritas para o Parlavox; mais na coleção Tatoeba (%1)</translation>
    </message>
    <message>
        <source>Tatoeba&apos;s sentences: CC-BY licence (%1)</source>
        <translation>Frases do Tatoeba: licença CC-BY (%1)</translation>
    </message>
    <message>
        <source>Your languages and settings are kept in
%1</source>
        <translation>As suas línguas e definições estão guardadas em
%1</translation>
    </message>
    <message>
        <source>Open this folder</source>
        <translation>Abrir esta pasta</translation>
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
        <translation>Adicionar várias perguntas</translation>
    </message>
    <message>
        <source>Questions, one per line</source>
        <translation>Perguntas, uma por linha</translation>
    </message>
    <message>
        <source>Questions Only</source>
        <translation>Só perguntas</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Remover...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Text to Remove</source>
        <translation>Texto a remover</translation>
    </message>
    <message>
        <source>Remove all occurrences of the string: </source>
        <translation>Remover todas as ocorrências do texto: </translation>
    </message>
</context>
<context>
    <name>AnswerLog</name>
    <message>
        <source>Your answer could not be measured: %1</source>
        <translation>Não foi possível medir a sua resposta: %1</translation>
    </message>
    <message>
        <source>The practice log was damaged. It was set aside as %1, and a new one was begun.</source>
        <translation>O registo de prática estava danificado. Foi posto de parte como %1 e foi iniciado um novo.</translation>
    </message>
    <message numerus="yes">
        <source>The practice log %1 is in use by another program: %n answers wait to be written, and are written once it is free (if Parlavox is still open then).</source>
        <translation>
            <numerusform>O registo de prática %1 está a ser usado por outro programa: %n resposta aguarda ser escrita, e será escrita assim que ficar livre (se o Parlavox ainda estiver aberto).</numerusform>
            <numerusform>O registo de prática %1 está a ser usado por outro programa: %n respostas aguardam ser escritas, e serão escritas assim que ficar livre (se o Parlavox ainda estiver aberto).</numerusform>
        </translation>
    </message>
    <message>
        <source>Answers are not logged: %1</source>
        <translation>As respostas não são registadas: %1</translation>
    </message>
</context>
<context>
    <name>AnswerMeasuring</name>
    <message>
        <source>No speech was heard in your answer.</source>
        <translation>Não se ouviu fala na sua resposta.</translation>
    </message>
    <message>
        <source>no pauses</source>
        <translation>sem pausas</translation>
    </message>
    <message>
        <source>1 pause (%1&#xa0;s)</source>
        <translation>1 pausa (%1&#xa0;s)</translation>
    </message>
    <message>
        <source>%1 pauses (longest %2&#xa0;s)</source>
        <translation>%1 pausas (a mais longa %2&#xa0;s)</translation>
    </message>
    <message>
        <source>You spoke %1&#xa0;s · %2 syllables a second · %3</source>
        <translation>Falou %1&#xa0;s · %2 sílabas por segundo · %3</translation>
    </message>
</context>
<context>
    <name>AnswerRecording</name>
    <message>
        <source>The disk is full: the recording of &quot;%1&quot; was not kept.</source>
        <translation>O disco está cheio: a gravação de «%1» não foi guardada.</translation>
    </message>
    <message>
        <source>The recording of &quot;%1&quot; could not be written (%2) and was not kept.</source>
        <translation>Não foi possível escrever a gravação de «%1» (%2) e não foi guardada.</translation>
    </message>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Não há nenhum microfone que possa ser usado para gravar.</translation>
    </message>
    <message>
        <source>Answers are not recorded: the folder %1 cannot be written.</source>
        <translation>As respostas não são gravadas: não é possível escrever na pasta %1.</translation>
    </message>
    <message>
        <source>Recording is not possible.</source>
        <translation>Não é possível gravar.</translation>
    </message>
    <message>
        <source>Play my answer (R)</source>
        <translation>Ouvir a minha resposta (R)</translation>
    </message>
    <message>
        <source>Play my answer (R): no recording of this question</source>
        <translation>Ouvir a minha resposta (R): não há gravação desta pergunta</translation>
    </message>
    <message>
        <source>Answers are not recorded: %1</source>
        <translation>As respostas não são gravadas: %1</translation>
    </message>
</context>
<context>
    <name>BuiltInSpeaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>A leitura não terminou e foi parada. O som está a funcionar?</translation>
    </message>
    <message>
        <source>Reading aloud is not available: %1.</source>
        <translation>A leitura em voz alta não está disponível: %1.</translation>
    </message>
    <message>
        <source>The voice &quot;%1&quot; is not installed; the language&apos;s own voice reads instead.</source>
        <translation>A voz «%1» não está instalada; lê em seu lugar a voz própria do idioma.</translation>
    </message>
    <message>
        <source>The question could not be read aloud: %1</source>
        <translation>Não foi possível ler a pergunta em voz alta: %1</translation>
    </message>
    <message>
        <source>The sound output cannot be used, so nothing was read aloud.</source>
        <translation>A saída de som não pode ser usada, por isso nada foi lido em voz alta.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n pergunta na base de dados.</numerusform>
            <numerusform>%n perguntas na base de dados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n questions done</source>
        <translation>
            <numerusform>%1 de %n pergunta feita</numerusform>
            <numerusform>%1 de %n perguntas feitas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDirectory</name>
    <message>
        <source>The data folder %1 cannot be used: %2</source>
        <translation>Não é possível usar a pasta de dados %1: %2</translation>
    </message>
    <message>
        <source>it is a file, not a folder.</source>
        <translation>é um ficheiro, não uma pasta.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be made.</source>
        <translation>não existe e não pode ser criada.</translation>
    </message>
    <message>
        <source>it cannot be written to.</source>
        <translation>não é possível escrever nela.</translation>
    </message>
    <message>
        <source>The starter file %1 could not be copied to %2.</source>
        <translation>Não foi possível copiar o ficheiro inicial %1 para %2.</translation>
    </message>
    <message>
        <source>No folder for your data could be found: the desktop names no data folder (is HOME set?). Start Parlavox with --data-dir FOLDER.</source>
        <translation>Não foi encontrada nenhuma pasta para os seus dados: o ambiente de trabalho não indica nenhuma pasta de dados (HOME está definida?). Inicie o Parlavox com --data-dir PASTA.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>não é possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseSentenceActions</name>
    <message numerus="yes">
        <source>%n questions added, %1 skipped.</source>
        <translation>
            <numerusform>%n pergunta adicionada, %1 ignorada(s).</numerusform>
            <numerusform>%n perguntas adicionadas, %1 ignorada(s).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were of another language.</source>
        <translation>
            <numerusform> %n linha era de outra língua.</numerusform>
            <numerusform> %n linhas eram de outra língua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n lines were not in the form &quot;id, language code, text&quot; and were left out.</source>
        <translation>
            <numerusform> %n linha não estava na forma «id, código de língua, texto» e foi deixada de fora.</numerusform>
            <numerusform> %n linhas não estavam na forma «id, código de língua, texto» e foram deixadas de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must first select a language!</source>
        <translation>Primeiro tem de selecionar uma língua!</translation>
    </message>
    <message numerus="yes">
        <source> %n of the skipped lines held control characters (such as NUL), which a question cannot hold.</source>
        <translation>
            <numerusform> %n das linhas ignoradas continha caracteres de controlo (como NUL), que uma pergunta não pode conter.</numerusform>
            <numerusform> %n das linhas ignoradas continham caracteres de controlo (como NUL), que uma pergunta não pode conter.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DatabaseSession</name>
    <message>
        <source>%1 is a link to a file that does not exist, so nothing was made there.</source>
        <translation>%1 é uma ligação para um ficheiro que não existe, por isso nada foi criado aí.</translation>
    </message>
    <message>
        <source>%1 is empty, not a language file; it was left as it is.</source>
        <translation>%1 está vazio, não é um ficheiro de língua; foi deixado como estava.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 não existe.</translation>
    </message>
    <message>
        <source>No file is open for this work.</source>
        <translation>Nenhum ficheiro está aberto para este trabalho.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close it there, or wait until that program is done, and try again.</source>
        <translation>%1 está a ser usado por outro programa. Feche-o nesse programa, ou aguarde até que termine, e tente de novo.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1. Free some space and try again.</source>
        <translation>Não há espaço no disco para %1. Liberte espaço e tente de novo.</translation>
    </message>
    <message>
        <source>%1 cannot be written: it or its folder is read-only. Allow writing to it and try again.</source>
        <translation>Não é possível escrever em %1: o ficheiro ou a sua pasta é só de leitura. Permita a escrita e tente de novo.</translation>
    </message>
    <message>
        <source>%1 is damaged: it cannot be read as a database (%2). Restore it from a copy, or move it out of the folder.</source>
        <translation>%1 está danificado: não pode ser lido como base de dados (%2). Reponha-o a partir de uma cópia, ou retire-o da pasta.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1 (%2). Free some space and try again.</source>
        <translation>Não há espaço no disco para %1 (%2). Liberte espaço e tente de novo.</translation>
    </message>
    <message>
        <source>%1 could not be read or written: %2.</source>
        <translation>Não foi possível ler ou escrever %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be used: %2.</source>
        <translation>Não foi possível usar %1: %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseWindow</name>
    <message>
        <source>New language name</source>
        <translation>Nome da nova língua</translation>
    </message>
    <message>
        <source>New language name:</source>
        <translation>Nome da nova língua:</translation>
    </message>
    <message>
        <source>New language two-letter code</source>
        <translation>Código de duas letras da nova língua</translation>
    </message>
    <message>
        <source>New language code:</source>
        <translation>Código da nova língua:</translation>
    </message>
    <message>
        <source>Not a valid name!</source>
        <translation>Não é um nome válido!</translation>
    </message>
    <message>
        <source>This language is already installed.</source>
        <translation>Esta língua já está instalada.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar remoção</translation>
    </message>
    <message>
        <source>The language file %1 could not be removed: %2</source>
        <translation>Não foi possível remover o ficheiro de língua %1: %2</translation>
    </message>
    <message>
        <source>New Question</source>
        <translation>Nova pergunta</translation>
    </message>
    <message>
        <source>Enter a new question</source>
        <translation>Escreva uma nova pergunta</translation>
    </message>
    <message>
        <source>Edit sentence</source>
        <translation>Editar pergunta</translation>
    </message>
    <message>
        <source>Edit sentence:</source>
        <translation>Editar pergunta:</translation>
    </message>
    <message>
        <source>Confirm Reset</source>
        <translation>Confirmar reposição</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n questions found</source>
        <translation>
            <numerusform>Guardar a %n pergunta encontrada</numerusform>
            <numerusform>Guardar as %n perguntas encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Não foi possível escrever o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>A ler %1...</translation>
    </message>
    <message>
        <source>Adding the questions of %1...</source>
        <translation>A adicionar as perguntas de %1...</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Línguas</translation>
    </message>
    <message>
        <source>Edit language</source>
        <translation>Editar língua</translation>
    </message>
    <message>
        <source>Edit selected language</source>
        <translation>Editar a língua selecionada</translation>
    </message>
    <message>
        <source>Add language</source>
        <translation>Adicionar língua</translation>
    </message>
    <message>
        <source>Add new language</source>
        <translation>Adicionar uma nova língua</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Remove language</source>
        <translation>Remover língua</translation>
    </message>
    <message>
        <source>Remove selected language</source>
        <translation>Remover a língua selecionada</translation>
    </message>
    <message>
        <source>Questions / Sentences</source>
        <translation>Perguntas / Frases</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Editar pergunta</translation>
    </message>
    <message>
        <source>Edit selected sentence</source>
        <translation>Editar a pergunta selecionada</translation>
    </message>
    <message>
        <source>Remove question</source>
        <translation>Remover pergunta</translation>
    </message>
    <message>
        <source>Remove selected sentence</source>
        <translation>Remover a pergunta selecionada</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Adicionar pergunta</translation>
    </message>
    <message>
        <source>Add new sentence</source>
        <translation>Adicionar uma nova pergunta</translation>
    </message>
    <message>
        <source>Add several questions</source>
        <translation>Adicionar várias perguntas</translation>
    </message>
    <message>
        <source>Add multiple sentences</source>
        <translation>Adicionar várias perguntas</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Add questions from a text file</source>
        <translation>Adicionar perguntas de um ficheiro de texto</translation>
    </message>
    <message>
        <source>Reset Sentences</source>
        <translation>Repor perguntas</translation>
    </message>
    <message>
        <source>Set all sentences in this language as unused.</source>
        <translation>Marcar todas as perguntas desta língua como não usadas.</translation>
    </message>
    <message>
        <source>Reset Everything</source>
        <translation>Repor tudo</translation>
    </message>
    <message>
        <source>Set ALL sentences in ALL languages as unused.</source>
        <translation>Marcar TODAS as perguntas de TODAS as línguas como não usadas.</translation>
    </message>
    <message>
        <source>Save as Text</source>
        <translation>Guardar como texto</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences.</source>
        <translation>
            <numerusform>%n pergunta.</numerusform>
            <numerusform>%n perguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Procurar:</translation>
    </message>
    <message>
        <source>Find questions</source>
        <translation>Procurar perguntas</translation>
    </message>
    <message>
        <source>Ctrl+F; Esc clears it</source>
        <translation>Ctrl+F; Esc limpa-o</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>     Close     </source>
        <translation>     Fechar     </translation>
    </message>
    <message>
        <source>%1 (damaged: %2)</source>
        <translation>%1 (danificado: %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n sentences found.</source>
        <translation>
            <numerusform>%n pergunta encontrada.</numerusform>
            <numerusform>%n perguntas encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting sentences…</source>
        <translation>A contar perguntas…</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>A procurar...</translation>
    </message>
    <message>
        <source>[x]: Active (in use)</source>
        <translation>[x]: ativa (em uso)</translation>
    </message>
    <message>
        <source>[_]: Inactive (not used)</source>
        <translation>[_]: inativa (não usada)</translation>
    </message>
    <message>
        <source>The language %1 is already using this code.<byte value="xd"/>
Please choose another language code</source>
        <translation>A língua %1 já usa este código.<byte value="xd"/>
Escolha outro código de língua</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the language %1?</source>
        <translation>Tem a certeza de que quer remover a língua %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the sentence &quot;%1&quot; from %2?</source>
        <translation>Tem a certeza de que quer remover a pergunta «%1» de %2?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
all the sentences in %1?</source>
        <translation>Tem a certeza de que quer repor (ou seja, marcar como «não usadas»)<byte value="xd"/>
todas as perguntas de %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset (i.e. mark as `unused´)<byte value="xd"/>
ALL the sentences in ALL the languages?</source>
        <translation>Tem a certeza de que quer repor (ou seja, marcar como «não usadas»)<byte value="xd"/>
TODAS as perguntas de TODAS as línguas?</translation>
    </message>
    <message>
        <source>Add multiple sentences to %1</source>
        <translation>Adicionar várias perguntas a %1</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>HardQuestions</name>
    <message>
        <source>Hard questions cannot be brought back: %1</source>
        <translation>As perguntas difíceis não podem voltar: %1</translation>
    </message>
</context>
<context>
    <name>HistoryTools</name>
    <message>
        <source>The help address is not a web address (http or https), so it was not opened: %1</source>
        <translation>O endereço de ajuda não é um endereço web (http ou https), por isso não foi aberto: %1</translation>
    </message>
    <message>
        <source>No web browser is set up to open %1

The address was copied to the clipboard.</source>
        <translation>Não há nenhum navegador web configurado para abrir %1

O endereço foi copiado para a área de transferência.</translation>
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
        <translation>Língua no ficheiro:</translation>
    </message>
    <message>
        <source>Skip questions already in this language</source>
        <translation>Ignorar as perguntas que já estão nesta língua</translation>
    </message>
    <message>
        <source>Add the questions of %1 to %2.</source>
        <translation>Adicionar as perguntas de %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1%2 (%Ln lines)</source>
        <translation>
            <numerusform>%1%2 (%Ln linha)</numerusform>
            <numerusform>%1%2 (%Ln linhas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines look like &quot;id, language code, text&quot; lines separated by tabs, but not every line does: each line is added whole, as a question.</source>
        <translation>
            <numerusform>%n linha parece uma linha «id, código de idioma, texto» separada por tabulações, mas nem todas o são: cada linha é acrescentada inteira, como uma pergunta.</numerusform>
            <numerusform>%n linhas parecem linhas «id, código de idioma, texto» separadas por tabulações, mas nem todas o são: cada linha é acrescentada inteira, como uma pergunta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LanguageEditWindow</name>
    <message>
        <source>Edit Language Info</source>
        <translation>Editar dados da língua</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Nome da língua:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nome da língua</translation>
    </message>
    <message>
        <source>Properties:</source>
        <translation>Propriedades:</translation>
    </message>
    <message>
        <source>Active     </source>
        <translation>Ativa     </translation>
    </message>
    <message>
        <source>Selected   </source>
        <translation>Selecionada   </translation>
    </message>
    <message>
        <source>Reading aloud:</source>
        <translation>Leitura em voz alta:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Speed, slow to fast</source>
        <translation>Velocidade, de lenta a rápida</translation>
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
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source> x </source>
        <translation> x </translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>Limpar imagem</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Alterar imagem</translation>
    </message>
    <message>
        <source>Picture preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>%1 (não instalada)</translation>
    </message>
</context>
<context>
    <name>LanguageFile</name>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hear each question read, repeat it at once, and see how closely you matched it (S)</source>
        <translation>Ouvir cada pergunta lida, repeti-la logo e ver quão perto ficou (S)</translation>
    </message>
    <message>
        <source>Language(s) to Practice:</source>
        <translation>Língua(s) a praticar:</translation>
    </message>
    <message>
        <source>Time between Questions:</source>
        <translation>Tempo entre perguntas:</translation>
    </message>
    <message>
        <source>Time to wait for you to read and answer a question, before prompting the next question</source>
        <translation>Tempo de espera para ler e responder a uma pergunta antes de mostrar a seguinte</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> segundos</translation>
    </message>
    <message>
        <source>Time between Questions: seconds</source>
        <translation>Tempo entre perguntas: segundos</translation>
    </message>
    <message>
        <source>Record my answers</source>
        <translation>Gravar respostas</translation>
    </message>
    <message>
        <source>Record each answer, to hear it back with Play my answer</source>
        <translation>Gravar cada resposta, para a ouvir com «Ouvir a minha resposta»</translation>
    </message>
    <message>
        <source>Repeat after me</source>
        <translation>Repita depois de mim</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nível do microfone</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Começar!</translation>
    </message>
    <message>
        <source>Start a practice session (Space)</source>
        <translation>Começar uma sessão de prática (Espaço)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause the current practice session (Space)</source>
        <translation>Pausar a sessão de prática atual (Espaço)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Segui&amp;nte &gt;</translation>
    </message>
    <message>
        <source>Show another random sentence (N or Right arrow)</source>
        <translation>Mostrar outra pergunta ao acaso (N ou seta para a direita)</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <source>Play my answer</source>
        <translation>A minha resposta</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Hear the question read aloud, then your answer (C)</source>
        <translation>Ouvir a pergunta lida e depois a sua resposta (C)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>F11: full screen; Esc leaves it</source>
        <translation>F11: ecrã inteiro; Esc para sair</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>How are you?</source>
        <translation>Como estás?</translation>
    </message>
    <message>
        <source>How you spoke</source>
        <translation>Como falou</translation>
    </message>
    <message>
        <source>Match with the model</source>
        <translation>Semelhança com o modelo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message numerus="yes">
        <source>%n questions in the database.</source>
        <translation>
            <numerusform>%n pergunta na base de dados.</numerusform>
            <numerusform>%n perguntas na base de dados.</numerusform>
        </translation>
    </message>
    <message>
        <source>   Settings   </source>
        <translation>   Definições   </translation>
    </message>
    <message>
        <source>Manage program settings</source>
        <translation>Gerir as definições do programa</translation>
    </message>
    <message>
        <source>   Database   </source>
        <translation>   Base de dados   </translation>
    </message>
    <message>
        <source>Manage languages and sentences</source>
        <translation>Gerir línguas e perguntas</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Progresso...</translation>
    </message>
    <message>
        <source>How your speaking grows: time spoken, answers and speech rate (P)</source>
        <translation>Como evolui a sua fala: tempo falado, respostas e ritmo de fala (P)</translation>
    </message>
    <message>
        <source>Help!</source>
        <translation>Ajuda!</translation>
    </message>
    <message>
        <source>Look the question up on the help page (F1)</source>
        <translation>Procurar a pergunta na página de ajuda (F1)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the current sentence to clipboard. (Ctrl+C)</source>
        <translation>Copiar a pergunta atual para a área de transferência. (Ctrl+C)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Session status</source>
        <translation>Estado da sessão</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objetivo diário</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minutes today</source>
        <translation>
            <numerusform>%1 de %n minuto hoje</numerusform>
            <numerusform>%1 de %n minutos hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s goal is reached!</source>
        <translation>Objetivo de hoje alcançado!</translation>
    </message>
    <message>
        <source>Reading speed</source>
        <translation>Velocidade de leitura</translation>
    </message>
    <message>
        <source>Reading speed of this language: slower to the left, faster to the right</source>
        <translation>Velocidade de leitura desta língua: mais lenta à esquerda, mais rápida à direita</translation>
    </message>
    <message>
        <source>Parts of the match</source>
        <translation>Partes da correspondência</translation>
    </message>
</context>
<context>
    <name>MelodyPicture</name>
    <message>
        <source>Melody of the model and of your answer</source>
        <translation>Entoação do modelo e da sua resposta</translation>
    </message>
    <message>
        <source>Pitch in semitones over %1 seconds: the model in blue, your answer in orange</source>
        <translation>Altura em meios-tons ao longo de %1 segundos: o modelo a azul, a sua resposta a laranja</translation>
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
        <translation>A sua voz</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Pitch in semitones (st) above and below each voice&apos;s usual pitch: the model in blue, your answer in orange</source>
        <translation>Altura em meios-tons (st) acima e abaixo da altura habitual de cada voz: o modelo a azul, a sua resposta a laranja</translation>
    </message>
    <message>
        <source>These were not the model&apos;s words</source>
        <translation>Estas não eram as palavras do modelo</translation>
    </message>
    <message>
        <source>A part of the sentence was missing</source>
        <translation>Faltou uma parte da frase</translation>
    </message>
    <message>
        <source>You paused or changed your pace where the model did not</source>
        <translation>Fez uma pausa ou mudou de ritmo onde o modelo não o fez</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model rose</source>
        <translation>A sua melodia ficou plana onde o modelo subia</translation>
    </message>
    <message>
        <source>Your melody stayed flat where the model fell</source>
        <translation>A sua melodia ficou plana onde o modelo descia</translation>
    </message>
    <message>
        <source>Your melody went another way than the model&apos;s</source>
        <translation>A sua melodia seguiu outro caminho que a do modelo</translation>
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
        <translation>Não é possível carregar a imagem «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>The recording cannot be played: %1</source>
        <translation>Não é possível reproduzir a gravação: %1</translation>
    </message>
</context>
<context>
    <name>PracticeCalendar</name>
    <message>
        <source>Calendar of practice days</source>
        <translation>Calendário dos dias de prática</translation>
    </message>
    <message numerus="yes">
        <source>%n days practised from %1 to %2, %3 minutes spoken</source>
        <translation>
            <numerusform>%n dia de prática de %1 a %2, %3 minutos falados</numerusform>
            <numerusform>%n dias de prática de %1 a %2, %3 minutos falados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 min spoken</source>
        <translation>%1: %2&#xa0;min falados</translation>
    </message>
    <message>
        <source>%1: no practice</source>
        <translation>%1: sem prática</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>The practice log %1 is damaged and could not be set aside.</source>
        <translation>O registo de prática %1 está danificado e não foi possível pô-lo de parte.</translation>
    </message>
    <message>
        <source>The practice log %1 was written by a newer Parlavox (version %2).</source>
        <translation>O registo de prática %1 foi escrito por um Parlavox mais recente (versão %2).</translation>
    </message>
    <message>
        <source>The practice log %1 is a link; answers are not logged through it. Remove the link to begin a new log.</source>
        <translation>O registo de prática %1 é uma ligação; nenhuma resposta é registada através dela. Remova a ligação para começar um novo registo.</translation>
    </message>
</context>
<context>
    <name>PracticeLogCsv</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Reading…</source>
        <translation>A ler…</translation>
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
        <translation>Não é possível carregar a parte do programa %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 min spoken</source>
        <translation>%1 min falados</translation>
    </message>
    <message numerus="yes">
        <source>%n questions answered</source>
        <translation>
            <numerusform>%n pergunta respondida</numerusform>
            <numerusform>%n perguntas respondidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Dias seguidos</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Minutes spoken per day</source>
        <translation>Minutos falados por dia</translation>
    </message>
    <message>
        <source>Questions answered per day</source>
        <translation>Perguntas respondidas por dia</translation>
    </message>
    <message>
        <source>Speech rate per week</source>
        <translation>Ritmo de fala por semana</translation>
    </message>
    <message>
        <source>Minutes spoken</source>
        <translation>Minutos falados</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <translation>Perguntas respondidas</translation>
    </message>
    <message>
        <source>Speech rate</source>
        <translation>Ritmo de fala</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Save every logged answer as a CSV file, for a spreadsheet</source>
        <translation>Guardar todas as respostas registadas num ficheiro CSV, para uma folha de cálculo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading the practice log…</source>
        <translation>A ler o registo de prática…</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Não é possível ler o registo de prática: %1</translation>
    </message>
    <message>
        <source>No answers are logged yet. Start a practice session: every question you answer is counted here, and with &quot;Record my answers&quot; ticked, how long and how fast you spoke.</source>
        <translation>Ainda não há respostas registadas. Comece uma sessão de prática: cada pergunta a que responder é contada aqui e, com «Gravar as minhas respostas» assinalado, quanto tempo e a que ritmo falou.</translation>
    </message>
    <message>
        <source>Minutes spoken per day, last 30 days</source>
        <translation>Minutos falados por dia, últimos 30 dias</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Questions answered per day, last 30 days</source>
        <translation>Perguntas respondidas por dia, últimos 30 dias</translation>
    </message>
    <message>
        <source>Speech rate per week (syllables a second)</source>
        <translation>Ritmo de fala por semana (sílabas por segundo)</translation>
    </message>
    <message>
        <source>syllables a second</source>
        <translation>sílabas por segundo</translation>
    </message>
    <message>
        <source>Export the practice log</source>
        <translation>Exportar o registo de prática</translation>
    </message>
    <message>
        <source>Exporting the practice log to %1…</source>
        <translation>A exportar o registo de prática para %1…</translation>
    </message>
    <message numerus="yes">
        <source>%n answers exported to %1.</source>
        <translation>
            <numerusform>%n resposta exportada para %1.</numerusform>
            <numerusform>%n respostas exportadas para %1.</numerusform>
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
        <translation>Objetivo diário cumprido</translation>
    </message>
    <message>
        <source>Weakest questions of the last 30 days</source>
        <translation>Perguntas mais fracas dos últimos 30 dias</translation>
    </message>
    <message>
        <source>To practise</source>
        <translation>Para praticar</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <translation>
            <numerusform>%n dia seguido</numerusform>
            <numerusform>%n dias seguidos</numerusform>
        </translation>
    </message>
    <message>
        <source>no speech</source>
        <translation>sem fala</translation>
    </message>
    <message>
        <source>match %1</source>
        <translation>semelhança %1</translation>
    </message>
    <message>
        <source>long pause %1&#xa0;s</source>
        <translation>pausa longa %1&#xa0;s</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n questions to review today</source>
        <translation>
            <numerusform>%1: %n pergunta para rever hoje</numerusform>
            <numerusform>%1: %n perguntas para rever hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>No question is due for review today.</source>
        <translation>Hoje não há perguntas para rever.</translation>
    </message>
    <message>
        <source>“%1” — %2 — %3</source>
        <translation>«%1» — %2 — %3</translation>
    </message>
    <message>
        <source>Practise now</source>
        <translation>Praticar agora</translation>
    </message>
    <message>
        <source>Show this question in the main window</source>
        <translation>Mostrar esta pergunta na janela principal</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message numerus="yes">
        <source>Longest run in these 26 weeks: %n days in a row; now: %1</source>
        <translation>
            <numerusform>Sequência mais longa nestas 26 semanas: %n dia seguido; agora: %1</numerusform>
            <numerusform>Sequência mais longa nestas 26 semanas: %n dias seguidos; agora: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds spoken per day, last 30 days</source>
        <translation>Segundos falados por dia, últimos 30 dias</translation>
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
        <translation>Imagens (%1);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt *.tsv *.csv);;All files (*)</source>
        <translation>Ficheiros de texto (*.txt *.tsv *.csv);;Todos os ficheiros (*)</translation>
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
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>QtUserInteraction</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>The file %1 is not UTF-8 text at line %2; nothing was added.</source>
        <translation>O ficheiro %1 não é texto UTF-8 na linha %2; nada foi adicionado.</translation>
    </message>
</context>
<context>
    <name>QuestionPages</name>
    <message>
        <source>the file does not exist (%1)</source>
        <translation>o ficheiro não existe (%1)</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read the question aloud (L)</source>
        <translation>Ler a pergunta em voz alta (L)</translation>
    </message>
    <message>
        <source>Reading aloud is not available</source>
        <translation>A leitura em voz alta não está disponível</translation>
    </message>
    <message>
        <source>Reading aloud is getting ready</source>
        <translation>A leitura em voz alta está a ser preparada</translation>
    </message>
    <message>
        <source>No voice installed for this language</source>
        <translation>Não há nenhuma voz instalada para esta língua</translation>
    </message>
    <message>
        <source>The reading speed stored for the language &quot;%1&quot; (%2) is not a number from -1 to 1; %3 is used.</source>
        <translation>A velocidade de leitura guardada para a língua «%1» (%2) não é um número de -1 a 1; é usado %3.</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>No microphone can be used for recording.</source>
        <translation>Não há nenhum microfone que possa ser usado para gravar.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Não foi possível abrir o microfone.</translation>
    </message>
    <message>
        <source>The recording cannot be written to %1: %2</source>
        <translation>Não é possível escrever a gravação em %1: %2</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>nenhum nome livre</translation>
    </message>
    <message>
        <source>The recording could not be kept in %1: %2</source>
        <translation>Não foi possível guardar a gravação em %1: %2</translation>
    </message>
</context>
<context>
    <name>RepeatAfterMe</name>
    <message>
        <source>the model could not be spoken</source>
        <translation>não foi possível pronunciar o modelo</translation>
    </message>
    <message>
        <source>espeak-ng has no voice for the language &quot;%1&quot;, so its questions cannot be repeated after.</source>
        <translation>O espeak-ng não tem voz para a língua «%1», por isso as suas perguntas não podem ser repetidas.</translation>
    </message>
    <message>
        <source>Repeat after me needs espeak-ng: %1.</source>
        <translation>«Repita depois de mim» precisa do espeak-ng: %1.</translation>
    </message>
    <message>
        <source>Not scored: %1</source>
        <translation>Sem pontuação: %1</translation>
    </message>
    <message>
        <source>No answer heard</source>
        <translation>Nenhuma resposta ouvida</translation>
    </message>
    <message>
        <source>Match: %1</source>
        <translation>Semelhança: %1</translation>
    </message>
    <message>
        <source> (the question&apos;s first 30 seconds)</source>
        <translation> (os primeiros 30 segundos da pergunta)</translation>
    </message>
    <message numerus="yes">
        <source> (the first %n seconds of your answer)</source>
        <translation>
            <numerusform> (o primeiro segundo da sua resposta)</numerusform>
            <numerusform> (os primeiros %n segundos da sua resposta)</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete %1 · Rhythm %2 · Melody %3 · Sounds %4</source>
        <translation>Completo %1 · Ritmo %2 · Melodia %3 · Sons %4</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>the system gave no reason</source>
        <translation>o sistema não indicou nenhum motivo</translation>
    </message>
    <message>
        <source>%1 is a link; nothing was written through it. Remove the link and try again.</source>
        <translation>%1 é uma ligação; nada foi escrito através dela. Remova a ligação e tente de novo.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file of its own (it has another name elsewhere); it was left as it is. Remove it and try again.</source>
        <translation>%1 não é um ficheiro independente (tem outro nome noutro lugar); foi deixado como estava. Remova-o e tente de novo.</translation>
    </message>
    <message>
        <source>The folder %1 is a link; nothing is written into it or deleted from it. Make it a real folder inside %2.</source>
        <translation>A pasta %1 é uma ligação; nada é escrito nela nem apagado dela. Torne-a uma pasta real dentro de %2.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; it was left as it is.</source>
        <translation>%1 é um ficheiro, não uma pasta; foi deixado como estava.</translation>
    </message>
    <message>
        <source>The folder %1 lies outside the data folder %2; nothing is written into it or deleted from it.</source>
        <translation>A pasta %1 fica fora da pasta de dados %2; nada é escrito nela nem apagado dela.</translation>
    </message>
</context>
<context>
    <name>SessionTiming</name>
    <message numerus="yes">
        <source>%n seconds remaining.</source>
        <translation>
            <numerusform>Falta %n segundo.</numerusform>
            <numerusform>Faltam %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>-1 seconds remaining.</source>
        <translation>Faltam -1 segundos.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Help url</source>
        <translation>Endereço de ajuda</translation>
    </message>
    <message>
        <source>Language label font</source>
        <translation>Tipo de letra do nome da língua</translation>
    </message>
    <message>
        <source>Do Androids Dream of Electric Sheep?</source>
        <translation>Sonham os androides com ovelhas elétricas?</translation>
    </message>
    <message>
        <source>Question display font</source>
        <translation>Tipo de letra das perguntas</translation>
    </message>
    <message>
        <source>Language label font:</source>
        <translation>Tipo de letra do nome da língua:</translation>
    </message>
    <message>
        <source>Question display font:</source>
        <translation>Tipo de letra das perguntas:</translation>
    </message>
    <message>
        <source>Read each question aloud</source>
        <translation>Ler cada pergunta em voz alta</translation>
    </message>
    <message>
        <source>Every new question is read aloud; the time to answer starts when the reading ends.</source>
        <translation>Cada nova pergunta é lida em voz alta; o tempo para responder começa quando a leitura termina.</translation>
    </message>
    <message>
        <source>Recording my answers</source>
        <translation>Gravação das minhas respostas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Show the microphone&apos;s level for three seconds</source>
        <translation>Mostrar o nível do microfone durante três segundos</translation>
    </message>
    <message>
        <source>Microphone level</source>
        <translation>Nível do microfone</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfone:</translation>
    </message>
    <message numerus="yes">
        <source> days</source>
        <translation>
            <numerusform> dia</numerusform>
            <numerusform> dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep recordings for</source>
        <translation>Guardar as gravações durante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Língua do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Língua da interface:</translation>
    </message>
    <message>
        <source>Applied at the next start.</source>
        <translation>Aplicada no próximo arranque.</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrada</translation>
    </message>
    <message>
        <source>Desktop speech service</source>
        <translation>Serviço de voz do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Built-in reads at once, offline, in the voice Repeat after me uses; the desktop speech service may have other voices.</source>
        <translation>A integrada lê de imediato, sem ligação, com a voz usada por «Repita depois de mim»; o serviço de voz do ambiente de trabalho pode ter outras vozes.</translation>
    </message>
    <message>
        <source>Speech:</source>
        <translation>Voz:</translation>
    </message>
    <message>
        <source>Bring back hard questions</source>
        <translation>Rever perguntas difíceis</translation>
    </message>
    <message>
        <source>A question you answered with silence, a long pause, slow speech or a low match comes back after five other questions, then after a day, three days, a week and three weeks while you answer it well.</source>
        <translation>Uma pergunta a que respondeu com silêncio, uma pausa longa, fala lenta ou pouca semelhança volta após outras cinco perguntas, depois após um dia, três dias, uma semana e três semanas enquanto a responder bem.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Minutes to speak each day; the main window shows how many you have today.</source>
        <translation>Minutos a falar por dia; a janela principal mostra quantos leva hoje.</translation>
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
        <translation>Objetivo diário:</translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>Reading aloud did not finish and was stopped. Is the sound working?</source>
        <translation>A leitura não terminou e foi parada. O som está a funcionar?</translation>
    </message>
    <message>
        <source>The speech service did not answer within %1 seconds, so reading aloud is not available.</source>
        <translation>O serviço de voz não respondeu em %1 segundos, por isso a leitura em voz alta não está disponível.</translation>
    </message>
    <message>
        <source>No speech engine is installed (%1).</source>
        <translation>Não há nenhum motor de voz instalado (%1).</translation>
    </message>
    <message>
        <source>The speech engine could not start.</source>
        <translation>O motor de voz não conseguiu arrancar.</translation>
    </message>
    <message>
        <source>The speech engine failed while reading aloud.</source>
        <translation>O motor de voz falhou durante a leitura em voz alta.</translation>
    </message>
</context>
<context>
    <name>StoredCommands</name>
    <message>
        <source>%1 holds stored commands (%2) and was not opened</source>
        <translation>%1 contém comandos guardados (%2) e não foi aberto</translation>
    </message>
</context>
<context>
    <name>StoredNumber</name>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for the key &quot;%2&quot; (%3)</source>
        <translation>«%1» não é um valor inteiro válido para a chave «%2» (%3)</translation>
    </message>
</context>
<context>
    <name>TextLines</name>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Não foi possível ler o ficheiro %1: %2</translation>
    </message>
</context>
<context>
    <name>WaveFile</name>
    <message>
        <source>not a WAV file</source>
        <translation>não é um ficheiro WAV</translation>
    </message>
    <message>
        <source>not 16-bit PCM</source>
        <translation>não é PCM de 16 bits</translation>
    </message>
    <message>
        <source>no sound in the file</source>
        <translation>sem som no ficheiro</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Keep the configuration and the languages in &lt;folder&gt; (made when missing).</source>
        <translation>Guardar a configuração e as línguas em &lt;folder&gt; (criada se faltar).</translation>
    </message>
    <message>
        <source>Practise foreign languages by speaking.</source>
        <translation>Pratique línguas estrangeiras a falar.</translation>
    </message>
    <message>
        <source>Parlavox cannot start: the name of the folder it was started from cannot be used (it is missing or not valid UTF-8), so its files cannot be found. Move the program to a folder with another name.

The program: %1</source>
        <translation>O Parlavox não pode arrancar: o nome da pasta a partir da qual foi iniciado não pode ser usado (falta ou não é UTF-8 válido), por isso os seus ficheiros não são encontrados. Mova o programa para uma pasta com outro nome.

O programa: %1</translation>
    </message>
    <message>
        <source>The starter languages that come with Parlavox are missing (%1), so it starts without languages. Add one in the Database window.</source>
        <translation>Faltam as línguas iniciais que vêm com o Parlavox (%1), por isso arranca sem línguas. Adicione uma na janela «Base de dados».</translation>
    </message>
    <message>
        <source>--data-dir needs the name of a folder; it was given none.</source>
        <translation>--data-dir precisa do nome de uma pasta; não foi indicado nenhum.</translation>
    </message>
</context>
</TS>
