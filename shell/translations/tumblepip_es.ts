<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no values</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComputerStyle</name>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pipcore</name>
    <message>
        <source>© 2026
%1 Games
All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set this die aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set aside this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundEvent</name>
    <message>
        <source>Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coach</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hit Backspace to restore defaults]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer style of player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farkle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Welcome Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tumblepip...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <extracomment>A rate with its 95 % interval: &quot;52 % (48–56 %)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <extracomment>A mean with its 95 % interval: &quot;312 (305–320)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
