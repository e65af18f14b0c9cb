<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>App</name>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Um unsere Kunden besser zu betreuen, würden wir gern die Hardware-Ausstattung deines Computers erfassen.  Die Angaben werden anonym übermittelt und enthalten keine persönlichen Daten.<byte value="xd"/>
Dürfen wir das?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>Möchtest du nach einer neuen Version von Tumblepip suchen</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Du hast bereits die neueste Version.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>Eine neuere Version ist verfügbar. Möchtest du sie von der Website herunterladen?</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Vielen Dank</translation>
    </message>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>Tumblepip bewahrt seine Einstellungen und Bestenlisten im Ordner %1 auf, doch an seiner Stelle steht eine Datei. Verschiebe diese Datei oder benenne sie um und starte Tumblepip dann erneut.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>Tumblepip kann den Ordner %1 für seine Einstellungen und Bestenlisten nicht anlegen: %2. Starte Tumblepip erneut, sobald der Ordner angelegt werden kann.</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>Tumblepip konnte keinen Webbrowser öffnen.<byte value="xd"/>
Die Adresse lautet: %1</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>Die Statistik wird aus dem Spieljournal gelesen, das nicht geöffnet werden konnte: Die Spiele werden nicht aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>across</source>
        <translation>waagerecht</translation>
    </message>
    <message>
        <source>up</source>
        <translation>senkrecht</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 von %2 bis %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>keine Werte</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n Wert, erster %1, letzter %2, niedrigster %3, höchster %4</numerusform>
            <numerusform>%n Werte, erster %1, letzter %2, niedrigster %3, höchster %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Chance, den Führenden zu schlagen</translation>
    </message>
    <message>
        <source>Average turn score</source>
        <translation>Durchschnittliche Punkte im Zug</translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>nichts mehr</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>alle sechs würfeln</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>sichern</translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>Nichts mehr nehmen</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1: Alle sechs Würfel müssen geworfen werden, Wert %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 und %2 Punkte sichern: Wert %3; %4 zu würfeln ist %5 wert.</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>%1 Punkte zu sichern ist %2 wert</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>Sichern ist noch nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 und %2 würfeln: Wert %3; %4.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Es läuft kein Spiel.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>Bei den Zügen der Computerspieler setzt der Trainer aus.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle: Der Zug bringt keine Punkte.</translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Punkte im Zug: %1.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>6 Würfel werfen: Wert %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Punkte im Zug: %1, %2 in der Reihe.</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Gewinnchance und durchschnittliche Punkte im Zug</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1: Alle sechs Würfel müssen geworfen werden; das gewinnt %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 und %2 Punkte sichern: gewinnt %3; %4 zu würfeln gewinnt %5.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>%1 Punkte zu sichern gewinnt %2</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 und %2 würfeln: gewinnt %3; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>6 Würfel werfen: gewinnt %1.</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>Deine Gewinnchance jetzt: %1.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>nichts: jetzt weitergeben</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Jetzt weitergeben und %1 Punkte sichern: gewinnt %2; das beste Beiseitelegen gewinnt %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n Würfel</numerusform>
            <numerusform>%n Würfel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>%n würfeln</numerusform>
            <numerusform>%n würfeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>Deine Gewinnchance jetzt: etwa %1 (geschätzt aus %n simulierten Spiel, in 19 von 20 Fällen auf %2 Prozentpunkte genau).</numerusform>
            <numerusform>Deine Gewinnchance jetzt: etwa %1 (geschätzt aus %n simulierten Spielen, in 19 von 20 Fällen auf %2 Prozentpunkte genau).</numerusform>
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
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Furchtlos</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genie</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Dussel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation>(Letzter Zug – %1 zum Sieg nötig)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Letzter Zug – %1 zur Führung nötig)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 hat das Ziel erreicht.  Alle anderen haben noch einen Zug, um %n Punkt zu schlagen.</numerusform>
            <numerusform>%1 hat das Ziel erreicht.  Alle anderen haben noch einen Zug, um %n Punkte zu schlagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Höchste Punktzahl in einem Zug</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Höchster Sieg</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>Herzlichen Glückwunsch!  Du bist gerade auf Platz %1 der Bestenliste „%2“ gelandet!  Wie heißt du?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>Stark gemacht !!!</translation>
    </message>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>Tumblepip konnte die Bestenlisten nicht in %1 speichern: %2.

Die Listen behalten ihre neuen Einträge, solange das Spiel läuft, und mit dem nächsten Bestwert wird das Speichern erneut versucht.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>Die Bestenlisten-Datei %1 ist beschädigt und konnte nicht beiseitegelegt werden (%2). Die lesbaren Einträge werden verwendet; die übrigen stammen wieder aus den Standardlisten.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>Die Bestenlisten-Datei %1 war beschädigt. Sie wurde als %2 aufbewahrt; die lesbaren Einträge bleiben erhalten, die übrigen stammen wieder aus den Standardlisten.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>Die Bestenlisten-Datei %1 kann nicht gelesen werden (%2). Das Spiel beginnt mit den Standardlisten und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>Sie konnte nicht neu geschrieben werden (%1); die Listen bleiben erhalten, solange das Spiel läuft.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>Das Spieljournal wird gerade von einer anderen Tumblepip-Sitzung benutzt. Die Spiele hier werden deshalb nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>Das Spieljournal %1 kann nicht geführt werden (%2). Die Spiele laufen ohne Aufzeichnung.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>Das Spieljournal %1 kann nicht gelesen (%2) und auch nicht beiseitegelegt werden (%3). Die Spiele laufen ohne Aufzeichnung.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>Das Spieljournal %1 konnte nicht gelesen werden (%2) und wurde als %3 aufbewahrt. Ein neues Spieljournal kann nicht angelegt werden (%4): Die Spiele laufen ohne Aufzeichnung.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>Das Spieljournal %1 konnte nicht gelesen werden (%2). Es wurde als %3 aufbewahrt, und ein neues Spieljournal wurde angelegt.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>Das Spieljournal %1 kann das Spiel nicht aufzeichnen (%2). Das Spiel geht ohne Aufzeichnung weiter.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>Das laufende Spiel kann nicht fortgesetzt werden: %1.</translation>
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
Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 präsentiert</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Mitwirkende:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Spiel bis %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 zum Einstieg</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip-Punkteblock</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Fehler beim Laden: %1</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Besuche %1
im Netz unter
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Spielidee:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programmierung:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Würfeldesign:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Lektorat:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>Über Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Spiel bis %1, %2 zum Einstieg</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Spieler%1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation>Beiseitegelegter Würfel %1: kein Würfel</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Würfel %1: kein Würfel</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Beiseitegelegter Würfel %1: %2, beiseitegelegt</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Würfel %1: %2, im Spiel</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Punkte in diesem Zug: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Am Zug: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>Das Würfelbrett</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Geworfene Würfel</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>Die Würfel dieses Wurfs; klicke einen Punktewürfel an oder drücke seine Nummer, um ihn beiseitezulegen</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Beiseitegelegte Würfel</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>Die in diesem Zug beiseitegelegten Würfel</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>Der Würfel darunter bringt Punkte</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>Die Würfel links davon wurden vor dem letzten Wurf beiseitegelegt</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Öffnet das Menü Spiel: neues Spiel, Optionen, Beenden</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Öffnet das Menü Hilfe: Spielanleitung, Hilfe, Willkommensfenster, Aktualisierungen, Über</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Wirft die Würfel im Spiel (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Sichert die Punkte dieses Zugs und gibt die Würfel weiter (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Startet ein neues Spiel (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Würfelsatz, Hintergrund, Textfarbe und Klänge</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>Die besten Züge und die höchsten Siege</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Beendet Tumblepip (Esc)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>Der letzte Wurf</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Wer am Zug ist</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>Bisherige Punkte dieses Zugs</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Würfel %1: %2, im Spiel, zählt</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Drücken, um diesen Würfel beiseitezulegen (oder die Taste seiner Augenzahl)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>In diesem Zug beiseitegelegt; drücken (oder Rücktaste), um die Würfel dieses Wurfs zurückzunehmen</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Punktemarke von Würfel %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>Die Würfelreihe zeigt den gewählten Würfelsatz</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Musterwürfel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>An der Stelle der Einstellungsdatei %1 stand ein Ordner oder etwas anderes, das keine Datei ist. Es wurde nach %2 verschoben, und das Spiel beginnt mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>An der Stelle der Einstellungsdatei %1 steht ein Ordner oder etwas anderes, das keine Datei ist, und es konnte nicht beiseitegelegt werden (%2). Das Spiel beginnt mit seinen Standardeinstellungen, und jetzt geänderte Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden (%2). Das Spiel beginnt mit seinen Standardeinstellungen und lässt die Datei, wie sie ist; jetzt geänderte Einstellungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Wieder auf ihrem Standardwert sind: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt, und es konnte keine Kopie von ihr angelegt werden (%2). Die lesbaren Einstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>Die Einstellungsdatei %1 war beschädigt. Sie wurde nach %2 kopiert, und die lesbaren Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>Die Datei selbst konnte nicht repariert werden (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>Tumblepip konnte die Einstellung „%1“ nicht in %2 speichern: %3.

Das Spiel läuft mit dem neuen Wert weiter, doch er geht verloren, wenn das Spiel endet. Weitere Einstellungen, die sich nicht speichern lassen, werden bis zum nächsten Start nicht mehr gemeldet.</translation>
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
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Würfel bewegen</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Weitergeben (mit Punkten)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Weitergeben (ohne Punkte)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Mehrere Würfel werfen</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Einen Würfel werfen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Gesicherte Züge</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Gesicherte Züge – %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Mit Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Gesichert</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Gesicherte Punkte (Stufen zu %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Gewinnquote im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Gewinnquote im Lauf der Zeit – %1</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Gewinnquote bis dahin</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>95-%-Bereich</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Es wird gewürfelt ...</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Würfeln.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Würfel auswählen.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Würfel wählen oder weitergeben.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Alle Würfel zählen – würfeln!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Würfeln oder weitergeben.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Würfel wählen oder würfeln.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Würfeln, wählen oder weitergeben.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Würfeln. (zurück)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Würfel auswählen. (zurück)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Weitergeben. (zurück)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Wählen oder weitergeben. (zurück)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Würfeln oder weitergeben. (zurück)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Wählen oder würfeln. (zurück)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Würfeln, wählen, weitergeben. (zurück)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE !!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE - Würfel gehen weiter</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE - Würfel gehen weiter.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Antik</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Leuchtend</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Blasen</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herzen</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Murmeln</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Römisch</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Eins-Fünf</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Filz</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Eiche</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Pergament</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmel</translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 – Wiederholung (Esc beendet sie)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>Die Wiederholung ist zu Ende.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>Die Wiederholung wurde angehalten: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Auf dem Brett läuft gerade ein Spiel. Eine Wiederholung verdeckt es nie: Sieh dir dieses Spiel an, wenn jenes zu Ende ist.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Dieses Spiel kann nicht aus dem Spieljournal gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Weitergeben</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Am Zug:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Punkte im Zug:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Würfelprobe)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Bestenlisten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Solange der Trainer während deines Zugs zu sehen ist, kommen die Punkte und der Sieg dieses Spiels nicht in die Bestenlisten.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Dann</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gewinnt</translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation>Herzlichen Glückwunsch !!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Wird eingraviert ...</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Gleiches Spiel</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Anderes Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>Herzlichen Glückwunsch, %1 !!!</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>SIEGER!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4: dieses Spiel im Verlauf</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Klänge anpassen</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Ereignis:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Klang:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Suchen ...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Anhören</translation>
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
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Rücktaste stellt die Standardklänge wieder her]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>WAV-Dateien</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>Die ursprünglichen Klänge sind wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip - Bestenlisten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Listen zurücksetzen</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Höchste Punktzahl
in einem Zug:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Höchster Sieg
(Vorsprung am Ende)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>Willst du die Bestenlisten wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>Listen zurücksetzen?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Bestenlisten</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Höchste Punktzahl in einem Zug</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Höchster Sieg</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Zehn Zeilen: Platz, Name, Punkte</translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation>Spiel exportieren</translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation>Spieldateien (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip - Verlauf</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Spiele, das neueste zuerst:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Noch ist kein Spiel zu Ende. Jedes Spiel, das du beendest oder abbrichst, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Protokoll, Zug für Zug:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Rennverlauf:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>&amp;Tempo der Wiederholung:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Irrwitzig</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>Auf dem Brett &amp;ansehen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Protokoll Zug für Zug</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Rennverlauf</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Tempo der Wiederholung</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>Die Spiele können nicht aus dem Spieljournal gelesen werden: %1</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Dieses Spiel kann nicht aus dem Spieljournal gelesen werden: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>Das Spiel konnte nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>Es gibt keinen Verlauf: Das Spieljournal konnte nicht geöffnet werden, daher werden keine Spiele aufbewahrt.</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Auf dem Brett läuft gerade ein Spiel: Sieh dir ein Spiel an, wenn es zu Ende ist.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Trenner zwischen den Spielen und dem gewählten Spiel</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Trenner zwischen dem Protokoll und dem Rennverlauf</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Neues Spiel starten - Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Anzahl der Spieler:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Spielen bis:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Einstiegspunkte:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Computer?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Spielweise</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>Los !!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Hier klicken, damit Tumblepip immer mit dieser Spielaufstellung beginnt (gleiche Spieler und Punkteregeln). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Alle Spieler werden vom Computer gesteuert. Willst du das wirklich?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert ...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Erledigt ...</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>Spieler %1 ist ein Computer</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Einer</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Zwei</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Drei</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Vier</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>&amp;Fünf</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Sechs</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>S&amp;ieben</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Acht</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Spielweise von Spieler %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip - Statistik</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Jedes Ziel</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Jeder Einstieg</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation>&amp;Einstieg:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>Zei&amp;traum:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Statistik jedes Spielers</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Spiele des gewählten Spielers gegen jede Art von Gegner</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spieler:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>&amp;Gegen jeden Gegner:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Histogramm der gesicherten Züge</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Gewinnquote im Lauf der Zeit</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>Statistik zu&amp;rücksetzen ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Kein beendetes Spiel passt zu diesen Filtern.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Noch keine beendeten Spiele: Die Statistik füllt sich, sobald Spiele zu Ende gespielt werden.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>Die Statistik konnte nicht aus dem Spieljournal gelesen werden: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>Statistik zurücksetzen? Die bisher gespielten Spiele zählen dann nicht mehr mit. Sie bleiben im Spieljournal und im Verlauf erhalten.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Statistik zurücksetzen?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Trenner zwischen der Tabelle und den Diagrammen</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>Stark gemacht !!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>Heute nicht mehr fragen.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>Super gemacht, %1!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Höchste Punktzahl in einem Zug</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Höchster Sieg</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>Du bist gerade auf Platz %1 der Bestenliste „%2“ gelandet!  Möchtest du die Bestenlisten jetzt ansehen?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>So geht Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>von Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>So spielt man Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Punkte der Würfel</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Farkle-Tipps &amp;&amp; -Tricks</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Website von Marrowick besuchen</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>Los geht’s mit Farkle!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>Dieses Willkommensfenster erscheint beim Start von Tumblepip nicht mehr.<byte value="xd"/>
Wenn du es wieder sehen möchtest, wähle im Hauptmenü „Willkommensfenster anzeigen“.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Willst du das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Das laufende Spiel fortsetzen?</translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>gewürfelt: %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>%1 beiseitegelegt für %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>%1 zurückgenommen</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>%1 gesichert</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, %1 verloren</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Nicht zu Ende gespielt</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, Ziel erreicht</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Würfe und beiseitegelegte Würfel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Punktestand nach dem Zug</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Tumblepip-Hilfe</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Zurück</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Vor &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>Die Hilfe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>Tumblepip konnte seine Hilfedatei nicht öffnen:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Die Datei gehört neben das Programm; eine erneute Installation von Tumblepip stellt sie wieder her. Du kannst weiterspielen.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>Diese Hilfeseite wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>Die Hilfedatei &lt;tt&gt;%1&lt;/tt&gt; hat keine Seite „%2“.&lt;br&gt;&lt;br&gt;Über die Schaltfläche „Inhalt“ findest du dich zurecht. Du kannst weiterspielen.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Neues Spiel  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen ...</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Trainer  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>Tumblepip-&amp;Hilfe anzeigen ...</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>&amp;Statistik ...  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>&amp;Verlauf ...  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Spielanleitung ...</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>&amp;Willkommensfenster anzeigen</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>Ü&amp;ber Tumblepip ...</translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Irrwitzig</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Sonstiges:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Würfel sortieren</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Punkte markieren</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Klänge:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation>Würfel:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>Dieses Bild konnte nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keiner)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Würfelsatz</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Farbe der Texte auf dem Brett</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Alle Menschen</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (Computer)</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <extracomment>A rate with its 95 % interval: &quot;52 % (48–56 %)&quot;.</extracomment>
        <translation>%1 % (%2–%3 %)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <extracomment>A mean with its 95 % interval: &quot;312 (305–320)&quot;.</extracomment>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Punkte
pro Zug</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Im
Spiel</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>Farkle-
quote</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Bester
Zug</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Höchster
Sieg</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Größte
Aufholjagd</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Heiße Würfel
pro Spiel</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Längstes
Spiel</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Gewonnene Spiele, mit dem Bereich, in dem die wahre Quote 19-mal von 20 liegt (95 %)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Gesicherte Punkte pro Zug (ein Farkle zählt 0), mit ihrem 95-%-Bereich</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Gesicherte Punkte pro Zug, nur Züge, die im Spiel begonnen wurden</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Züge, die mit einem Farkle endeten, mit ihrem 95-%-Bereich</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>Der größte Vorsprung, mit dem ein Spiel gewonnen wurde</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>Der größte Rückstand, der in einem gewonnenen Spiel aufgeholt wurde</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Wie oft pro Spiel alle sechs Würfel zählten und neu geworfen wurden</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>Die meisten Runden eines Spiels und seine Dauer</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Rennverlauf</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>Kein Spiel ausgewählt.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Gesicherte Punkte nach jeder Runde; gespielte Runden: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Ziel %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>Die letzte Runde begann nach Runde %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Gesicherte Punkte</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Letzte Runde</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Ziel %1</translation>
    </message>
</context>
</TS>
