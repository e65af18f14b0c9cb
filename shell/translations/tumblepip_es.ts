<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>Tumblepip guarda su configuración y los Récords en la carpeta %1, pero en su lugar hay un archivo. Mueve ese archivo o cámbiale el nombre, y vuelve a abrir Tumblepip.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>Tumblepip no puede crear la carpeta %1 para su configuración y los Récords: %2. Vuelve a abrir Tumblepip cuando se pueda crear la carpeta.</translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Para atender mejor a nuestros clientes, nos gustaría registrar la configuración de hardware de tu ordenador.  Esta información se envía de forma anónima y no contiene ningún dato que permita identificarte.<byte value="xd"/>
¿Nos das permiso?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>¿Quieres buscar una nueva versión de Tumblepip?</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Se ha producido un error. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Ya tienes la versión más reciente.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>Hay una versión más reciente. ¿Quieres ir al sitio web para descargarla?</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>Tumblepip no ha podido abrir un navegador web.<byte value="xd"/>
La dirección es: %1</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>Las estadísticas se leen del registro de partidas, que no se ha podido abrir: las partidas no se están guardando.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>across</source>
        <translation>eje horizontal</translation>
    </message>
    <message>
        <source>up</source>
        <translation>eje vertical</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>ningún valor</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n valor, primero %1, último %2, mínimo %3, máximo %4</numerusform>
            <numerusform>%n valores, primero %1, último %2, mínimo %3, máximo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>sin datos</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation>Puntos medios del turno</translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Probabilidad de superar al líder</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Probabilidad de ganar y puntos medios del turno</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1: hay que tirar los seis dados; un %2 de probabilidad de ganar.</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1: hay que tirar los seis dados, valor %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 y plantarse con %2: un %3 de probabilidad de ganar; tirar %4: un %5.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 y plantarse con %2: valor %3; tirar %4: valor %5.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>plantarse con %1: un %2</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>plantarse con %1: valor %2</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 y tirar %2: un %3 de probabilidad de ganar; %4.</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 y tirar %2: valor %3; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>Tirar 6 dados: un %1 de probabilidad de ganar.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>Tirar 6 dados: valor %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dado</numerusform>
            <numerusform>%n dados</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>nada más</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>tirar los seis</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>plantarse</translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>tirar %n</numerusform>
            <numerusform>tirar %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>No apartar nada más</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Apartar %1</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>aún no puedes plantarte</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>Tu probabilidad de ganar ahora: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>Tu probabilidad de ganar ahora: alrededor del %1 (estimada con %n partida simulada, con un margen de %2 puntos porcentuales 19 de cada 20 veces).</numerusform>
            <numerusform>Tu probabilidad de ganar ahora: alrededor del %1 (estimada con %n partidas simuladas, con un margen de %2 puntos porcentuales 19 de cada 20 veces).</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Puntos del turno: %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Puntos del turno: %1, %2 en juego.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>nada: pasar ya</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Pasar ya y plantarse con %1: un %2 de probabilidad de ganar; la mejor forma de apartar: un %3.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>No hay ninguna partida en curso.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>El entrenador no aconseja durante los turnos de los jugadores del ordenador.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle: el turno no suma ningún punto.</translation>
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
        <translation>Prudente</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Intrépido</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genio</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Bobo</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation>(Último turno – %1 para ganar)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Último turno – %1 para ponerte en cabeza)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 ha alcanzado la meta.  Todos los demás tienen un turno más para intentar superar %n punto.</numerusform>
            <numerusform>%1 ha alcanzado la meta.  Todos los demás tienen un turno más para intentar superar los %n puntos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>Tumblepip no ha podido guardar los Récords en %1: %2.

Las listas conservan sus nuevas entradas mientras el juego siga abierto, y se volverá a intentar guardarlas con el próximo récord.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>El archivo de los Récords %1 está dañado y no se ha podido guardar aparte (%2). Se usan las entradas que se han podido leer; las demás vuelven a ser las de las listas iniciales.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>El archivo de los Récords %1 estaba dañado. Se ha guardado como %2; se conservan las entradas que se han podido leer, y las demás vuelven a ser las de las listas iniciales.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>No se ha podido volver a escribir (%1); las listas se conservan mientras el juego siga abierto.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>No se puede leer el archivo de los Récords %1 (%2). El juego empieza con las listas iniciales y deja el archivo como está.</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Mejor puntuación en un turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Mayor paliza</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>¡Enhorabuena!  ¡Acabas de entrar en el puesto %1 de los diez mejores de «%2»!  ¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>¡¡¡Bien hecho!!!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>Otra copia de Tumblepip está usando el registro de partidas, así que las partidas que se jueguen aquí no se guardan.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>No se puede llevar el registro de partidas %1 (%2). Las partidas se juegan sin él.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>No se puede leer el registro de partidas %1 (%2) ni guardarlo aparte (%3). Las partidas se juegan sin él.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>No se ha podido leer el registro de partidas %1 (%2) y se ha guardado como %3. No se puede empezar un registro nuevo (%4): las partidas se juegan sin él.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>No se ha podido leer el registro de partidas %1 (%2). Se ha guardado como %3 y se ha empezado un registro nuevo.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>El registro de partidas %1 no puede guardar la partida (%2). La partida sigue sin guardarse.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>No se puede continuar la partida en curso: %1.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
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
Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 presenta</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Visita %1
en la web
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Diseño del juego:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programación:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Diseño de los dados:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Corrección de textos:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Pruebas:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Créditos:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Partida a %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 para entrar</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip - Hoja de puntuación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Error al cargar: %1</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>Acerca de Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Partida a %1, %2 para entrar</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Jugador%1</translation>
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
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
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
        <translation>Dado apartado %1: ningún dado</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Dado %1: ningún dado</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Dado apartado %1: %2, apartado</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Dado %1: %2, en juego</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Puntos del turno: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Turno de: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>El tablero de dados</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Dados tirados</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>Los dados de esta tirada; haz clic en un dado que puntúe o pulsa su número para apartarlo</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Dados apartados</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>Los dados apartados en este turno</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>El dado de debajo puntúa</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>Los dados de la izquierda se apartaron antes de la última tirada</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Abre el menú Partida: nueva partida, opciones, salir</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Abre el menú Ayuda: cómo jugar, ayuda, ventana de bienvenida, actualizaciones, acerca de</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Tira los dados en juego (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Anota los puntos del turno y pasa los dados (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Empieza una nueva partida (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Juego de dados, fondo, color del texto y sonidos</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>Los mejores turnos y las mayores palizas</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Cierra Tumblepip (Esc)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>El último turno</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>De quién es el turno</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>Los puntos de este turno hasta ahora</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Dado %1: %2, en juego, puntúa</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Púlsalo para apartar este dado (o pulsa la tecla de su cara)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>Apartado en este turno; púlsalo (o pulsa Retroceso) para devolver los dados de esta tirada</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Marca de puntos del dado %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>La fila muestra el juego de dados elegido</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Muestra de dados</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>En lugar del archivo de configuración %1 había una carpeta u otra cosa que no es un archivo. Se ha movido a %2, y el juego empieza con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>En lugar del archivo de configuración %1 hay una carpeta u otra cosa que no es un archivo, y no se ha podido mover (%2). El juego empieza con la configuración predeterminada, y los ajustes que cambies ahora no se guardarán.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>No se puede leer el archivo de configuración %1 (%2). El juego empieza con la configuración predeterminada y deja el archivo como está; los ajustes que cambies ahora no se guardarán.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Estos ajustes vuelven a su valor predeterminado: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>El archivo de configuración %1 está dañado y no se ha podido hacer una copia (%2). Se usan los ajustes que se han podido leer.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>El archivo de configuración %1 estaba dañado. Se ha copiado en %2, y se conservan los ajustes que se han podido leer.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>No se ha podido reparar el propio archivo (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>Tumblepip no ha podido guardar el ajuste «%1» en %2: %3.

El juego sigue con el nuevo valor, pero se perderá al cerrarlo. Si hay otros ajustes que no se puedan guardar, no se volverá a avisar hasta el próximo inicio.</translation>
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
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Mover dados</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Pasar dados (con puntos)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Pasar dados (sin puntos)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Tirar varios dados</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Tirar un dado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Turnos anotados</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Turnos anotados de %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Con Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Anotados</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Puntos anotados (intervalos de %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Tasa de victorias a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Tasa de victorias de %1 a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Tasa de victorias hasta entonces</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>Intervalo del 95&#xa0;%</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Tirando...</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Tira los dados.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Elige dados.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Elige o pasa los dados.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Todos los dados puntúan – ¡tienes que tirar!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Tira o pasa los dados.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Elige dados o tira.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Tira, elige o pasa los dados.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Tira los dados. (deshacer)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Elige dados. (deshacer)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Pasa los dados. (deshacer)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Elige o pasa los dados. (deshacer)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Tira o pasa los dados. (deshacer)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Elige dados o tira. (deshacer)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Tira, elige o pasa los dados. (deshacer)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>¡¡¡FARKLE!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE – Los dados cambian de manos</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE – Los dados cambian de manos.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Antiguo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brillante</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbujas</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nubes</translation>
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
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Marfil</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Canicas</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Blanco</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Uno-Cinco</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satén</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Fieltro</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Roble</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Pergamino</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océano</translation>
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
        <translation>Personas</translation>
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
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Tasa de victorias</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 - Repetición (Esc para detenerla)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>La repetición ha terminado.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>La repetición se ha detenido: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Hay una partida en curso en el tablero. Una repetición nunca la tapa: mira esta partida cuando aquella haya terminado.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>No se puede leer esta partida del registro: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Tirar dados</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Pasar dados</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Turno de:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Puntos del turno:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Muestra de dados)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Si el entrenador está a la vista durante tu turno, las puntuaciones y la victoria de esa partida no entran en los Récords.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Apartar</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Luego</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation>¡¡¡Enhorabuena!!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Grabando...</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Misma partida</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Otra partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>¡¡¡Enhorabuena, %1!!!</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>¡GANADOR!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4: esta partida en el historial</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Personalizar sonidos</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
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
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Pulsa Retroceso para restaurar los sonidos]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>Archivos WAV</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>Sonidos originales restaurados.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip - Récords</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Restablecer listas</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Mejor puntuación
en un turno:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Mayor paliza
(margen de victoria)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>¿Seguro que quieres restablecer las listas de los Récords?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>¿Restablecer listas?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Mejor puntuación en un turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Mayor paliza</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Diez filas: puesto, nombre, puntos</translation>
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
        <translation>Archivos de partida (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip - Historial</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Partidas, las más recientes primero:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Aún no ha terminado ninguna partida. Aquí se guarda cada partida que terminas o abandonas.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Desarrollo turno a turno:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Gráfico de la carrera:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>Velocidad de la &amp;repetición:</translation>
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
        <translation>De vértigo</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>&amp;Ver en el tablero</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Desarrollo turno a turno</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Gráfico de la carrera</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Velocidad de la repetición</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>No se pueden leer las partidas del registro: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Hay una partida en curso en el tablero: mira una partida cuando haya terminado.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>No se puede leer esta partida del registro: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>No se ha podido exportar la partida a %1: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>No se puede mostrar ningún historial: no se ha podido abrir el registro de partidas, así que las partidas no se guardan.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Separador entre las partidas y la partida elegida</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Separador entre el desarrollo y el gráfico de la carrera</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Nueva partida - Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Número de jugadores:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Jugar hasta:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Mínimo de entrada:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>¿Ordenador?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Estilo del ordenador</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>El jugador %1 es el ordenador</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>¡¡¡A jugar!!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Guardar como predeterminada</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Haz clic aquí para que Tumblepip empiece siempre con esta configuración de partida (los mismos jugadores y las mismas opciones de puntuación). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Todos los jugadores los controla el ordenador. ¿Seguro que es lo que quieres?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Hecho...</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Uno</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Tres</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Cuatro</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>C&amp;inco</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Seis</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>Si&amp;ete</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Ocho</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Estilo del jugador %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip - Estadísticas</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Todas las metas</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Todos los mínimos de entrada</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Desde el principio</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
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
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Estadísticas de cada jugador</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Partidas del jugador elegido contra cada tipo de rival</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Jugadores:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>&amp;Contra cada rival:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Histograma de los turnos anotados</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Tasa de victorias a lo largo del tiempo</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>&amp;Restablecer estadísticas...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Ninguna partida terminada coincide con estos filtros.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Aún no hay partidas terminadas: las estadísticas se irán llenando a medida que se jueguen partidas hasta el final.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>No se han podido leer las estadísticas del registro de partidas: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>¿Restablecer las estadísticas? Las partidas jugadas hasta ahora dejarán de contar en ellas. Seguirán en el registro de partidas y en el historial.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>¿Restablecer estadísticas?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Separador entre la tabla y los gráficos</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>¡¡¡Bien hecho!!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>No volver a preguntar hoy.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>¡¡¡Muy bien, %1!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Mejor puntuación en un turno</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Mayor paliza</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>¡Acabas de entrar en el puesto %1 de los diez mejores de «%2»!  ¿Quieres ver los Récords ahora?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>Jugar al Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>de Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>Cómo jugar a Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Puntos de los dados</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Trucos y consejos del Farkle</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Visitar el sitio web de Marrowick</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>¡A jugar al Farkle!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Mostrar esta ventana de bienvenida</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>Esta ventana de bienvenida ya no se mostrará al abrir Tumblepip.<byte value="xd"/>
Si quieres volver a verla, elige «Mostrar la ventana de bienvenida» en el menú Ayuda.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>¿Seguro que quieres salir de la partida actual?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>¿Salir?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>¿Continuar la partida en curso?</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Puntuación final</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>tira %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>aparta %1 por %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>devuelve %1</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>Anota %1</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, pierde %1</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, alcanza la meta</translation>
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
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Tiradas y dados apartados</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Puntuación tras el turno</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Ayuda de Tumblepip</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Adelante &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>Tumblepip no ha podido abrir su archivo de ayuda:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;El archivo va junto al programa; si vuelves a instalar Tumblepip, se repone. Puedes seguir jugando.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>No se ha encontrado esta página de ayuda</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>El archivo de ayuda &lt;tt&gt;%1&lt;/tt&gt; no tiene ninguna página «%2».&lt;br&gt;&lt;br&gt;Usa el botón Contenido para orientarte. Puedes seguir jugando.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Nueva partida  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Entrenador  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>&amp;Mostrar la ayuda de Tumblepip...</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>Es&amp;tadísticas...  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>&amp;Historial...  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Cómo jugar...</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>Mostrar la &amp;ventana de bienvenida</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>&amp;Acerca de Tumblepip...</translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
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
        <translation>De vértigo</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Varios:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Ordenar dados</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Señalar puntos</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Efectos de sonido:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activados</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivados</translation>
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
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Color del texto:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>No se ha podido cargar esta imagen:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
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
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Juego de dados</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Color de los textos del tablero</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Todas las personas</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (ordenador)</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <extracomment>A rate with its 95 % interval: &quot;52 % (48–56 %)&quot;.</extracomment>
        <translation>%1&#xa0;% (%2–%3&#xa0;%)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <extracomment>A mean with its 95 % interval: &quot;312 (305–320)&quot;.</extracomment>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n ronda</numerusform>
            <numerusform>%n rondas</numerusform>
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
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Tasa de victorias</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Puntos
por turno</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Ya en
juego</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>Tasa de
Farkle</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Mejor
turno</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Mayor
victoria</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Mayor
remontada</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Dados calientes
por partida</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Partida
más larga</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Partidas ganadas, con el intervalo en el que está la tasa real 19 de cada 20 veces (95&#xa0;%)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Puntos anotados por turno (un Farkle cuenta 0), con su intervalo del 95&#xa0;%</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Puntos anotados por turno, contando solo los turnos empezados ya en juego</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Turnos que acabaron en Farkle, con su intervalo del 95&#xa0;%</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>La mayor diferencia de puntos con la que se ganó una partida</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>La mayor desventaja remontada en una partida ganada</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Veces por partida que los seis dados puntuaron y se volvieron a tirar</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>El mayor número de rondas de una partida, y su duración</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Gráfico de la carrera</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>No hay ninguna partida elegida.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Puntuación anotada tras cada ronda; rondas jugadas: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Meta: %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>La última ronda empezó tras la ronda %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Puntuación anotada</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Última ronda</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Meta %1</translation>
    </message>
</context>
</TS>
