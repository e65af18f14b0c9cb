<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>Tumblepip conserva le impostazioni e l’Albo d’oro nella cartella %1, ma al suo posto c’è un file. Sposta o rinomina quel file, poi avvia di nuovo Tumblepip.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>Tumblepip non riesce a creare la cartella %1 per le impostazioni e l’Albo d’oro: %2. Avvia di nuovo Tumblepip quando sarà possibile creare la cartella.</translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Per servire meglio i nostri clienti vorremmo registrare la configurazione hardware del tuo computer.  Le informazioni vengono inviate in forma anonima e non contengono alcun dato che permetta di identificarti.<byte value="xd"/>
Ce lo permetti?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>Vuoi cercare una nuova versione di Tumblepip?</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Si è verificato un errore. Riprova più tardi.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Hai già la versione più recente.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>È disponibile una versione più recente. Vuoi andare al sito web per scaricarla?</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>Tumblepip non è riuscito ad aprire un browser web.<byte value="xd"/>
L’indirizzo è: %1</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Grazie</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>Le statistiche vengono lette dal registro delle partite, che non è stato possibile aprire: le partite non vengono registrate.</translation>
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
        <translation>asse orizzontale</translation>
    </message>
    <message>
        <source>up</source>
        <translation>asse verticale</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 da %2 a %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>nessun valore</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n valore, primo %1, ultimo %2, minimo %3, massimo %4</numerusform>
            <numerusform>%n valori, primo %1, ultimo %2, minimo %3, massimo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation>Punti medi del turno</translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Probabilità di battere chi è in testa</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Probabilità di vincere e punti medi del turno</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1: bisogna lanciare tutti e sei i dadi; %2 di probabilità di vincere.</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1: bisogna lanciare tutti e sei i dadi, vale %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 e incassa %2: %3 di probabilità di vincere; lanciare %4: %5.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 e incassa %2: vale %3; lanciare %4 vale %5.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>incassare %1: %2</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>incassare %1 vale %2</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 e lancia %2: %3 di probabilità di vincere; %4.</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 e lancia %2: vale %3; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>Lancia 6 dadi: %1 di probabilità di vincere.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>Lancia 6 dadi: vale %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dado</numerusform>
            <numerusform>%n dadi</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>nient’altro</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>rilancia tutti e sei</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>incassa</translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>lancia %n</numerusform>
            <numerusform>lancia %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>Non prendere altro</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Tieni %1</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>non puoi ancora incassare</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>La tua probabilità di vincere ora: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>La tua probabilità di vincere ora: circa %1 (stimata su %n partita simulata, con un margine di %2 punti percentuali 19 volte su 20).</numerusform>
            <numerusform>La tua probabilità di vincere ora: circa %1 (stimata su %n partite simulate, con un margine di %2 punti percentuali 19 volte su 20).</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Punti del turno: %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Punti del turno: %1, %2 in gioco.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>niente: passa subito</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Passa subito e incassa %1: %2 di probabilità di vincere; tenendo i dadi migliori: %3.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Nessuna partita in corso.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>L’allenatore non dà consigli durante i turni dei giocatori del computer.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle: il turno non fa punti.</translation>
    </message>
</context>
<context>
    <name>ComputerStyle</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Impavido</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Semplice</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genio</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Babbeo</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation>(Ultimo turno – %1 per vincere)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Ultimo turno – %1 per passare in testa)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 ha raggiunto il traguardo.  Tutti gli altri hanno ancora un turno per provare a battere %n punto.</numerusform>
            <numerusform>%1 ha raggiunto il traguardo.  Tutti gli altri hanno ancora un turno per provare a battere %n punti.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>Tumblepip non è riuscito a salvare l’Albo d’oro in %1: %2.

Le liste conservano le nuove voci finché il gioco resta aperto, e il salvataggio verrà ritentato al prossimo ingresso nell’Albo d’oro.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>Il file dell’Albo d’oro %1 è danneggiato e non è stato possibile conservarlo a parte (%2). Si usano le voci leggibili; le altre tornano a essere quelle delle liste iniziali.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>Il file dell’Albo d’oro %1 era danneggiato. È stato conservato come %2; le voci leggibili restano, le altre tornano a essere quelle delle liste iniziali.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>Non è stato possibile riscriverlo (%1); le liste restano finché il gioco è aperto.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>Impossibile leggere il file dell’Albo d’oro %1 (%2). Il gioco parte con le liste iniziali e lascia il file com’è.</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Miglior punteggio in un turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Batosta più sonora</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>Congratulazioni!  Hai appena conquistato il %1° posto nella classifica «%2»!  Come ti chiami?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>Grande!!!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>Il registro delle partite è in uso da parte di un’altra copia di Tumblepip, quindi le partite giocate qui non vengono registrate.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>Impossibile tenere il registro delle partite %1 (%2). Le partite si giocano senza registro.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>Impossibile leggere il registro delle partite %1 (%2) o conservarlo a parte (%3). Le partite si giocano senza registro.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>Non è stato possibile leggere il registro delle partite %1 (%2), che è stato conservato come %3. Impossibile iniziare un nuovo registro (%4): le partite si giocano senza registro.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>Non è stato possibile leggere il registro delle partite %1 (%2). È stato conservato come %3, ed è stato iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>Il registro delle partite %1 non può registrare la partita (%2). La partita continua senza essere registrata.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>Impossibile riprendere la partita in corso: %1.</translation>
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
Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 presenta</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Visita %1
sul web all’indirizzo
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Ideazione:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programmazione:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Grafica dei dadi:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Revisione testi:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Collaudo:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Riconoscimenti:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Partita a %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 per entrare</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip - Segnapunti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Errore di caricamento: %1</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>Informazioni su Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Partita a %1, %2 per entrare</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Giocatore%1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation>Dado tenuto %1: nessun dado</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Dado %1: nessun dado</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Dado tenuto %1: %2, messo da parte</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Dado %1: %2, in gioco</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Punti del turno: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Tocca a: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>Il tavolo dei dadi</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Dadi lanciati</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>I dadi di questo lancio; fai clic su un dado che fa punti o premi il suo numero per metterlo da parte</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Dadi messi da parte</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>I dadi messi da parte in questo turno</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>Il dado qui sotto fa punti</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>I dadi a sinistra sono stati messi da parte prima dell’ultimo lancio</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Apre il menu Partita: nuova partita, opzioni, esci</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Apre il menu Aiuto: come si gioca, guida, finestra di benvenuto, aggiornamenti, informazioni</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Lancia i dadi in gioco (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Incassa i punti del turno e passa i dadi (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Inizia una nuova partita (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Set di dadi, sfondo, colore del testo e suoni</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>I turni migliori e le vittorie più larghe</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Chiude Tumblepip (Esc)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Riga di stato</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>L’ultimo turno</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>A chi tocca</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>I punti del turno finora</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Dado %1: %2, in gioco, fa punti</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Premi per mettere da parte questo dado (o premi il tasto della sua faccia)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>Messo da parte in questo turno; premilo (o premi Backspace) per riprendere i dadi di questo lancio</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Segno di punti del dado %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>La fila mostra il set di dadi scelto</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Anteprima dei dadi</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>Al posto del file delle impostazioni %1 c’era una cartella o qualcos’altro che non è un file. È stato spostato in %2, e il gioco parte con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>Al posto del file delle impostazioni %1 c’è una cartella o qualcos’altro che non è un file, e non è stato possibile spostarlo (%2). Il gioco parte con le impostazioni predefinite, e le impostazioni cambiate ora non verranno salvate.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>Impossibile leggere il file delle impostazioni %1 (%2). Il gioco parte con le impostazioni predefinite e lascia il file com’è; le impostazioni cambiate ora non verranno salvate.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Queste impostazioni sono tornate al valore predefinito: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>Il file delle impostazioni %1 è danneggiato, e non è stato possibile farne una copia (%2). Si usano le impostazioni leggibili.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>Il file delle impostazioni %1 era danneggiato. È stato copiato in %2, e le impostazioni leggibili restano.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>Non è stato possibile riparare il file stesso (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>Tumblepip non è riuscito a salvare l’impostazione «%1» in %2: %3.

Il gioco continua con il nuovo valore, ma andrà perso alla chiusura. Le altre impostazioni che non si possono salvare non verranno più segnalate fino al prossimo avvio.</translation>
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
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Spostamento dei dadi</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Passa i dadi (con punti)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Passa i dadi (senza punti)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Lancio di più dadi</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Lancio di un dado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Turni incassati</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Turni incassati di %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Con Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Incassati</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Punti incassati (fasce da %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Percentuale di vittorie nel tempo</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Percentuale di vittorie di %1 nel tempo</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Percentuale di vittorie fino ad allora</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>Intervallo al 95%</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partite vinte</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Lancio in corso...</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Lancia i dadi.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Scegli i dadi.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Scegli o passa i dadi.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Tutti i dadi fanno punti – devi lanciare!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Lancia o passa i dadi.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Scegli i dadi o lancia.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Lancia, scegli o passa i dadi.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Lancia i dadi. (annulla)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Scegli i dadi. (annulla)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Passa i dadi. (annulla)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Scegli o passa i dadi. (annulla)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Lancia o passa i dadi. (annulla)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Scegli i dadi o lancia. (annulla)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Lancia, scegli o passa i dadi. (annulla)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE – I dadi passano di mano</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE – I dadi passano di mano.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Antico</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuvole</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitale</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Avorio</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Biglie</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Romano</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Sfere</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Uno-Cinque</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Raso</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Panno</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Rovere</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardesia</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Pergamena</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contro</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% vittorie</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 - Replay (Esc per fermarlo)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>Il replay è finito.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>Il replay si è fermato: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Sul tavolo c’è una partita in corso. Un replay non la copre mai: rivedi questa partita quando quella sarà finita.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Impossibile leggere questa partita dal registro: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Passa i dadi</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Tocca a:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Punti del turno:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Anteprima dei dadi)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Albo d’oro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Finché l’allenatore è visibile durante il tuo turno, i punteggi e la vittoria di quella partita non entrano nell’Albo d’oro.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Poi</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vince</translation>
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
        <translation>Allenatore</translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation>Congratulazioni!!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Incisione in corso...</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Stessa partita</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Altra partita</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>Congratulazioni, %1!!!</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>VINCITORE!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4: questa partita nello storico</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Personalizza i suoni</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Suono:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Ascolta</translation>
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
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Premi Backspace per ripristinare i suoni]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>File WAV</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>Suoni originali ripristinati.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip - Albo d’oro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Azzera le liste</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Miglior punteggio
in un turno:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Batosta più sonora
(margine di vittoria)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>Vuoi davvero azzerare le liste dell’Albo d’oro?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>Azzerare le liste?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Albo d’oro</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Miglior punteggio in un turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Batosta più sonora</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Dieci righe: posizione, nome, punti</translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation>Esporta la partita</translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation>File di partita (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip - Storico</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Partite, dalla più recente:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Nessuna partita è ancora finita. Ogni partita che finisci o abbandoni viene conservata qui.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Cronaca turno per turno:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Grafico della corsa:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>&amp;Velocità del replay:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Folle</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>&amp;Rivedi sul tavolo</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Cronaca turno per turno</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Grafico della corsa</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Velocità del replay</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>Impossibile leggere le partite dal registro: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Sul tavolo c’è una partita in corso: rivedi una partita quando sarà finita.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Impossibile leggere questa partita dal registro: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>Impossibile esportare la partita in %1: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>Nessuno storico da mostrare: non è stato possibile aprire il registro delle partite, quindi le partite non vengono conservate.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Separatore tra le partite e la partita scelta</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Separatore tra la cronaca e il grafico della corsa</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Nuova partita - Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Numero di giocatori:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Gioca fino a:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Soglia d’ingresso:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Computer?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Stile del computer</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>Il giocatore %1 è il computer</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>Gioca!!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Salva come predefinita</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Fai clic qui perché Tumblepip inizi sempre con questa configurazione (stessi giocatori e stesse opzioni di punteggio). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Tutti i giocatori sono controllati dal computer. È davvero quello che vuoi?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Fatto...</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Uno</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Due</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Tre</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Quattro</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>&amp;Cinque</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Sei</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>S&amp;ette</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Otto</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Stile del giocatore %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip - Statistiche</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Tutti i traguardi</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Tutte le soglie d’ingresso</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Da sempre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest’anno</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Traguardo:</translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation>Soglia d’&amp;ingresso:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Statistiche di ogni giocatore</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Partite del giocatore scelto contro ogni tipo di avversario</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Giocatori:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>&amp;Contro ogni avversario:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Istogramma dei turni incassati</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Percentuale di vittorie nel tempo</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>&amp;Azzera le statistiche...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Nessuna partita finita corrisponde a questi filtri.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Ancora nessuna partita finita: le statistiche si riempiono man mano che le partite vengono giocate fino alla fine.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>Impossibile leggere le statistiche dal registro delle partite: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>Azzerare le statistiche? Le partite giocate finora non verranno più contate. Restano nel registro delle partite e nello storico.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Azzerare le statistiche?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Separatore tra la tabella e i grafici</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>Grande!!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>Non chiedermelo più oggi.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>Bel colpo, %1!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Miglior punteggio in un turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Batosta più sonora</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>Hai appena conquistato il %1° posto nella classifica «%2»!  Vuoi vedere l’Albo d’oro adesso?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>Giocare a Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>di Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>Come si gioca a Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Punti dei dadi</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Trucchi e consigli per il Farkle</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Visita il sito di Marrowick</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>Giochiamo a Farkle!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Mostra questa finestra di benvenuto</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>Questa finestra di benvenuto non verrà più mostrata all’avvio di Tumblepip.<byte value="xd"/>
Se vuoi rivederla, scegli «Mostra la finestra di benvenuto» nel menu Aiuto.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Vuoi davvero uscire dalla partita in corso?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Uscire?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Riprendere la partita in corso?</translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation>Abbandonata</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Traguardo</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Punteggi finali</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Vincitore</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Giri</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>lancia %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>mette da parte %1 per %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>riprende %1</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>Incassa %1</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, persi %1</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Non finita</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, traguardo raggiunto</translation>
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
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Lanci e dadi messi da parte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Punteggi dopo il turno</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Guida di Tumblepip</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>La guida non è disponibile</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>Tumblepip non è riuscito ad aprire il file della guida:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Il file va accanto al programma; reinstallando Tumblepip torna al suo posto. Puoi continuare a giocare.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>Pagina della guida non trovata</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>Il file della guida &lt;tt&gt;%1&lt;/tt&gt; non contiene la pagina «%2».&lt;br&gt;&lt;br&gt;Usa il pulsante Sommario per orientarti. Puoi continuare a giocare.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Nuova partita  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Allenatore  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>&amp;Mostra la guida di Tumblepip...</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>&amp;Statistiche...  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>S&amp;torico...  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Come si gioca...</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>Mostra la finestra di &amp;benvenuto</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>&amp;Informazioni su Tumblepip...</translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Folle</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varie:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Ordina i dadi</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Evidenzia i punti</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Effetti sonori:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivati</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivati</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation>Dadi:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Colore del testo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>Impossibile caricare questa immagine:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nessuno)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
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
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Set di dadi</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Colore dei testi del tavolo</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Tutte le persone</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (computer)</translation>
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
            <numerusform>%n giro</numerusform>
            <numerusform>%n giri</numerusform>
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
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>% vittorie</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Punti
per turno</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Già in
gioco</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>% di
Farkle</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Miglior
turno</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Vittoria
più larga</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Miglior
rimonta</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Dadi caldi
per partita</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Partita
più lunga</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Partite vinte, con l’intervallo in cui cade la percentuale reale 19 volte su 20 (95%)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Punti incassati per turno (un Farkle conta 0), con il loro intervallo al 95%</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Punti incassati per turno, contando solo i turni iniziati già in gioco</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Turni finiti con un Farkle, con il loro intervallo al 95%</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>Il margine più ampio con cui è stata vinta una partita</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>Lo svantaggio più grande recuperato in una partita vinta</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Volte per partita in cui tutti e sei i dadi hanno fatto punti e sono stati rilanciati</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>Il maggior numero di giri di una partita, e la sua durata</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Grafico della corsa</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>Nessuna partita scelta.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Punteggi incassati dopo ogni giro; giri giocati: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Traguardo: %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>L’ultimo giro è iniziato dopo il giro %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Punteggio incassato</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Ultimo giro</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Traguardo %1</translation>
    </message>
</context>
</TS>
