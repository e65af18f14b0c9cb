<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>O Tumblepip guarda as configurações e os Recordes na pasta %1, mas há um arquivo no lugar dela. Mova esse arquivo ou mude o nome dele e inicie o Tumblepip de novo.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>O Tumblepip não consegue criar a pasta %1 para as configurações e os Recordes: %2. Inicie o Tumblepip de novo quando for possível criar a pasta.</translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Para atender melhor os nossos clientes, gostaríamos de registrar a configuração de hardware do seu computador.  Essas informações são enviadas de forma anônima e não contêm nenhum dado que identifique você.<byte value="xd"/>
Podemos fazer isso?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>Quer verificar se há uma nova versão do Tumblepip?</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Ocorreu um erro. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Você já tem a versão mais recente.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>Há uma versão mais nova disponível. Quer ir ao site para baixá-la?</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>O Tumblepip não conseguiu abrir um navegador.<byte value="xd"/>
O endereço é: %1</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Obrigado</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>As estatísticas são lidas do diário de partidas, que não pôde ser aberto: as partidas não estão sendo registradas.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>across</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>up</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>nenhum valor</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n valor, primeiro %1, último %2, mínimo %3, máximo %4</numerusform>
            <numerusform>%n valores, primeiro %1, último %2, mínimo %3, máximo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sem dados</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation>Média de pontos por turno</translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Chance de superar o líder</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Chance de vencer e média de pontos por turno</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1: é preciso lançar os seis dados; chance de vencer %2.</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1: é preciso lançar os seis dados, vale %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 e garanta %2: chance de vencer %3; lançar %4 dá %5.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 e garanta %2: vale %3; lançar %4 vale %5.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>garantir %1 dá %2</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>garantir %1 vale %2</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 e lance %2: chance de vencer %3; %4.</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 e lance %2: vale %3; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>Lance 6 dados: chance de vencer %1.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>Lance 6 dados: vale %1.</translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>nada mais</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>lançar os seis</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>garantir</translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>Não separe mais nada</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Separe %1</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>ainda não é permitido garantir</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>A sua chance de vencer agora: %1.</translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Pontos do turno: %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Pontos do turno: %1, %2 na fileira.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>nada: passar agora</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Passe agora e garanta %1: chance de vencer %2; a melhor separação dá %3.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Nenhuma partida em andamento.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>O treinador não opina nos turnos dos jogadores do computador.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle: o turno não rende pontos.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dado</numerusform>
            <numerusform>%n dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>lançar %n</numerusform>
            <numerusform>lançar %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>A sua chance de vencer agora: cerca de %1 (estimada a partir de %n partida simulada, com margem de %2 pontos percentuais em 19 de cada 20 vezes).</numerusform>
            <numerusform>A sua chance de vencer agora: cerca de %1 (estimada a partir de %n partidas simuladas, com margem de %2 pontos percentuais em 19 de cada 20 vezes).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComputerStyle</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Cauteloso</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Destemido</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Gênio</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Pateta</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Mestre</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation>(Último turno – %1 para vencer)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Último turno – %1 para assumir a liderança)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 atingiu a meta.  Todos os outros têm mais um turno para tentar superar %n ponto.</numerusform>
            <numerusform>%1 atingiu a meta.  Todos os outros têm mais um turno para tentar superar %n pontos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>O Tumblepip não conseguiu salvar os Recordes em %1: %2.

As listas mantêm as novas entradas enquanto o jogo estiver aberto, e o Tumblepip tenta salvá-las de novo no próximo recorde.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>O arquivo de recordes %1 está danificado e não pôde ser guardado à parte (%2). As entradas que puderam ser lidas são usadas; as outras voltam às listas padrão.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>O arquivo de recordes %1 estava danificado. Ele foi guardado como %2; as entradas que puderam ser lidas foram mantidas, as outras voltaram às listas padrão.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>Não foi possível gravá-lo de novo (%1); as listas são mantidas enquanto o jogo estiver aberto.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>O arquivo de recordes %1 não pode ser lido (%2). O jogo começa com as listas padrão e deixa o arquivo como está.</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Maior pontuação em um turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Maior surra</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>Parabéns!  Você acabou de ficar em %1º lugar entre os dez melhores de “%2”!  Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>Mandou bem!!!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>O diário de partidas está sendo usado por outra cópia do Tumblepip, então as partidas jogadas aqui não são registradas.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>O diário de partidas %1 não pode ser mantido (%2). As partidas são jogadas sem ele.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>O diário de partidas %1 não pode ser lido (%2) nem guardado à parte (%3). As partidas são jogadas sem ele.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>O diário de partidas %1 não pôde ser lido (%2) e foi guardado como %3. Não é possível começar um novo diário (%4): as partidas são jogadas sem ele.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>O diário de partidas %1 não pôde ser lido (%2). Ele foi guardado como %3, e um novo diário foi começado.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>O diário de partidas %1 não consegue registrar a partida (%2). A partida continua sem registro.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>A partida em andamento não pode ser retomada: %1.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Pipcore</name>
    <message>
        <source>© 2026
%1 Games
All rights reserved.</source>
        <translation>© 2026
%1 Games
Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 apresenta</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Jogando até %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 para entrar</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip - Placar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Erro ao carregar: %1</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Visite %1
na internet:
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Criação do jogo:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programação:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Design dos dados:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Revisão de texto:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Testes:</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>Sobre o Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Jogando até %1, %2 para entrar</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Jogador%1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation>Dado separado %1: nenhum dado</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Dado %1: nenhum dado</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Dado separado %1: %2, separado</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Dado %1: %2, em jogo</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Pontos do turno: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Vez de: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>O tabuleiro dos dados</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Dados lançados</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>Os dados deste lançamento; clique em um dado que pontua ou pressione o número dele para separá-lo</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Dados separados</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>Os dados separados neste turno</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>O dado abaixo pontua</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisória</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>Os dados à esquerda foram separados antes do último lançamento</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Abre o menu Jogo: nova partida, opções, sair</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Abre o menu Ajuda: como jogar, ajuda, janela de boas-vindas, atualizações, sobre</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Lança os dados em jogo (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Garante os pontos deste turno e passa os dados (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Começa uma nova partida (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Conjunto de dados, fundo, cor do texto e sons</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>Os melhores turnos e as maiores vitórias</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Sai do Tumblepip (Esc)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Linha de status</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>Último turno</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>De quem é a vez</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>Pontos deste turno até agora</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Dado %1: %2, em jogo, pontua</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Pressione para separar este dado (ou a tecla do número dele)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>Separado neste turno; pressione-o (ou Backspace) para devolver os dados deste lançamento</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Marca de pontos do dado %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>A fileira mostra o conjunto de dados escolhido</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Amostra dos dados</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>No lugar do arquivo de configurações %1 havia uma pasta ou outro item que não é um arquivo. Ele foi movido para %2, e o jogo começa com as configurações padrão.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>No lugar do arquivo de configurações %1 há uma pasta ou outro item que não é um arquivo, e não foi possível movê-lo (%2). O jogo começa com as configurações padrão, e as configurações alteradas agora não serão salvas.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>O arquivo de configurações %1 não pode ser lido (%2). O jogo começa com as configurações padrão e deixa o arquivo como está; as configurações alteradas agora não serão salvas.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Estas voltaram ao padrão: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>O arquivo de configurações %1 está danificado, e não foi possível fazer uma cópia dele (%2). As configurações que puderam ser lidas são usadas.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>O arquivo de configurações %1 estava danificado. Ele foi copiado para %2, e as configurações que puderam ser lidas foram mantidas.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>Não foi possível reparar o próprio arquivo (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>O Tumblepip não conseguiu salvar a configuração “%1” em %2: %3.

O jogo continua com o novo valor, mas ele se perde quando o jogo for fechado. Outras configurações que não puderem ser salvas não serão mencionadas de novo até a próxima vez que o jogo for aberto.</translation>
    </message>
</context>
<context>
    <name>SoundEvent</name>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim da partida</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Mover dados</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Passar dados (com pontos)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Passar dados (sem pontos)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Lançar vários dados</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Lançar um dado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Turnos garantidos</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Turnos garantidos de %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Com Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Garantidos</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Pontos garantidos (faixas de %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Taxa de vitórias ao longo do tempo</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Taxa de vitórias de %1 ao longo do tempo</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Taxa de vitórias até então</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>Faixa de 95%</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas vencidas</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Lançando...</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Lance os dados.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Escolha dados.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Escolha ou passe os dados.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Todos os dados pontuam – você tem que lançar!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Lance ou passe os dados.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Escolha dados ou lance.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Lance, escolha ou passe os dados.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Lance os dados. (desfazer)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Escolha dados. (desfazer)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Passe os dados. (desfazer)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Escolha ou passe os dados. (desfazer)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Lance ou passe os dados. (desfazer)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Escolha dados ou lance. (desfazer)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Lance, escolha ou passe. (desfazer)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE – passando os dados</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE – passando os dados.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Antigo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolhas</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuvens</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corações</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfim</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Bolinhas de gude</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Romano</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Esferas</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Um-Cinco</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Cetim</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Feltro</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Carvalho</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardósia</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Pergaminho</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Céu</translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contra</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 - Repetição (Esc interrompe)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>A repetição terminou.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>A repetição parou: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Há uma partida sendo jogada no tabuleiro. Uma repetição nunca a encobre: assista a esta partida quando aquela terminar.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Não é possível ler esta partida do diário: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lançar dados</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Passar dados</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Vez de:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Pontos do turno:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Amostra dos dados)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Enquanto o treinador estiver à mostra no seu turno, os pontos e a vitória desta partida não entram nos Recordes.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Treinador</translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation>Parabéns!!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Gravando...</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Mesma partida</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Outra partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>Parabéns, %1!!!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4: esta partida no Histórico</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>VENCEDOR!</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Personalizar sons</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Som:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Ouvir</translation>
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
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Backspace restaura os sons padrão]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>Arquivos WAV</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>Os sons originais foram restaurados.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip - Recordes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Restaurar listas</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Maior pontuação
em um turno:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Maior surra
(margem de vitória)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>Quer mesmo restaurar as listas de recordes?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>Restaurar listas?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Maior pontuação em um turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Maior surra</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Dez linhas: posição, nome, pontos</translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation>Exportar partida</translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation>Arquivos de partida (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip - Histórico</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Partidas, mais recentes primeiro:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Nenhuma partida terminou ainda. Toda partida que você terminar ou abandonar fica guardada aqui.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Registro turno a turno:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Gráfico da corrida:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>&amp;Velocidade da repetição:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Absurda</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>&amp;Assistir no tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Registro turno a turno</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Gráfico da corrida</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Velocidade da repetição</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>Não é possível ler as partidas do diário: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Há uma partida sendo jogada no tabuleiro: assista a uma partida quando ela terminar.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Não é possível ler esta partida do diário: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>Não foi possível exportar a partida para %1: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>Não há histórico para mostrar: o diário de partidas não pôde ser aberto, então as partidas não são guardadas.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Divisória entre as partidas e a partida escolhida</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Divisória entre o registro e o gráfico da corrida</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Começar nova partida - Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Número de jogadores:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Jogar até:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Mínimo de entrada:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Computador?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Estilo do computador</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome do jogador %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>Jogador %1 é controlado pelo computador</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>Jogar!!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Salvar como padrão</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Clique aqui para o Tumblepip sempre começar com esta configuração (os mesmos jogadores e as mesmas regras de pontuação). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Todos os jogadores estão sob o controle do computador. É isso mesmo que você quer?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvando...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Um</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Dois</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Três</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Quatro</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>&amp;Cinco</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Seis</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>S&amp;ete</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Oito</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Estilo do jogador %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip - Estatísticas</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Todas as metas</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Todos os mínimos de entrada</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Meta:</translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation>Mínimo de &amp;entrada:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Estatísticas de cada jogador</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Partidas do jogador escolhido contra cada tipo de adversário</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jogadores:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>&amp;Contra cada adversário:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Histograma dos turnos garantidos</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Taxa de vitórias ao longo do tempo</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>&amp;Zerar estatísticas...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Nenhuma partida terminada corresponde a estes filtros.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Ainda não há partidas terminadas: as estatísticas vão sendo preenchidas à medida que as partidas são jogadas até o fim.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>Não foi possível ler as estatísticas do diário de partidas: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>Zerar as estatísticas? As partidas jogadas até agora deixarão de contar nelas. Elas continuam no diário de partidas e no histórico.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Zerar estatísticas?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Divisória entre a tabela e os gráficos</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>Mandou bem!!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>Não perguntar de novo hoje.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>Muito bem, %1!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Maior pontuação em um turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Maior surra</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>Você acabou de ficar em %1º lugar entre os dez melhores de “%2”!  Quer ver os Recordes agora?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>Como jogar Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>da Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>Como jogar Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Pontos dos dados</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Dicas e truques de Farkle</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Visitar o site da Marrowick</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>Começar a jogar Farkle!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Mostrar esta janela de boas-vindas</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>Esta janela de boas-vindas não será mais exibida quando o Tumblepip for iniciado.<byte value="xd"/>
Se quiser vê-la de novo, é só clicar em “Mostrar a janela de boas-vindas” no menu Ajuda.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Quer mesmo sair da partida atual?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Sair?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Retomar a partida em andamento?</translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation>Abandonada</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Placar final</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vencedor</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>lançou %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>separou %1 por %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>devolveu %1</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>Garantiu %1</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, %1 perdidos</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Não terminada</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, atingiu a meta</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Lançamentos e dados separados</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Placar após o turno</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Ajuda do Tumblepip</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>A ajuda não está disponível</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>O Tumblepip não conseguiu abrir o arquivo de ajuda:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;O arquivo fica junto do programa; instalar o Tumblepip de novo o traz de volta. Você pode continuar jogando.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>Esta página de ajuda não foi encontrada</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>O arquivo de ajuda &lt;tt&gt;%1&lt;/tt&gt; não tem a página “%2”.&lt;br&gt;&lt;br&gt;Use o botão Conteúdo para se orientar. Você pode continuar jogando.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Nova partida  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Treinador  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>Mostrar a &amp;ajuda do Tumblepip...</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>&amp;Estatísticas...  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>&amp;Histórico...  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Como jogar...</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>Mostrar a janela de &amp;boas-vindas</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Verificar atualizações</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>&amp;Sobre o Tumblepip...</translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Absurda</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Diversos:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Ordenar dados</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Destacar pontos</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Efeitos sonoros:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligados</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligados</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation>Dados:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Cor do texto:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>Não foi possível carregar esta imagem:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nenhum)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Conjunto de dados</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Cor dos textos do tabuleiro</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Todas as pessoas</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (computador)</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <extracomment>A rate with its 95 % interval: &quot;52 % (48–56 %)&quot;.</extracomment>
        <translation>%1% (%2–%3%)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <extracomment>A mean with its 95 % interval: &quot;312 (305–320)&quot;.</extracomment>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taxa de vitórias</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Pontos
por turno</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Após
entrar</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>Taxa de
Farkle</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Melhor
turno</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Maior
vitória</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Maior
virada</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Dados quentes
por partida</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Partida mais
longa</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Partidas vencidas, com a faixa em que a taxa real fica 19 vezes em 20 (95%)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Pontos garantidos por turno (um Farkle conta 0), com a faixa de 95%</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Pontos garantidos por turno, contando só os turnos começados depois de entrar no jogo</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Turnos que terminaram em Farkle, com a faixa de 95%</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>A maior margem de pontos com que uma partida foi vencida</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>A maior desvantagem em pontos numa partida que mesmo assim foi vencida</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Quantas vezes por partida os seis dados pontuaram e foram lançados de novo</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>O maior número de rodadas de uma partida, e a duração dela</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Gráfico da corrida</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>Nenhuma partida escolhida.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Pontos garantidos após cada rodada; rodadas jogadas: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Meta %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>A última rodada começou depois da rodada %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Pontos garantidos</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Última rodada</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Meta %1</translation>
    </message>
</context>
</TS>
