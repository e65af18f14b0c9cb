<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>Tumblepip bewaart zijn instellingen en de Erelijst in de map %1, maar op die plaats staat een bestand. Verplaats dat bestand of geef het een andere naam, en start Tumblepip dan opnieuw.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>Tumblepip kan de map %1 voor zijn instellingen en de Erelijst niet aanmaken: %2. Start Tumblepip opnieuw zodra de map kan worden aangemaakt.</translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Om onze klanten beter te helpen, willen we graag vastleggen welke hardware er in je computer zit.  Deze gegevens worden anoniem verstuurd en bevatten niets waarmee je persoonlijk te herkennen bent.<byte value="xd"/>
Mogen we dat doen?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>Wil je controleren of er een nieuwe versie van Tumblepip is?</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Er is een fout opgetreden. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Je hebt de nieuwste versie al.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>Er is een nieuwere versie beschikbaar. Wil je naar de website gaan om die te downloaden?</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>Tumblepip kon geen webbrowser openen.<byte value="xd"/>
Het adres is: %1</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Bedankt</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>De statistieken komen uit het spelarchief, maar dat kon niet worden geopend: de spellen worden niet vastgelegd.</translation>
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
        <translation>horizontaal</translation>
    </message>
    <message>
        <source>up</source>
        <translation>verticaal</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 van %2 tot %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>geen waarden</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n waarde, eerste %1, laatste %2, laagste %3, hoogste %4</numerusform>
            <numerusform>%n waarden, eerste %1, laatste %2, laagste %3, hoogste %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>geen gegevens</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation>Gemiddelde punten per beurt</translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Kans om de koploper te verslaan</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Winkans en gemiddelde punten per beurt</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1: alle zes dobbelstenen moeten gegooid worden; winkans %2.</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1: alle zes dobbelstenen moeten gegooid worden, waarde %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 en haal %2 binnen: winkans %3; %4 gooien: winkans %5.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 en haal %2 binnen: waarde %3; %4 gooien is %5 waard.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>%1 binnenhalen: winkans %2</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>%1 binnenhalen is %2 waard</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 en gooi %2: winkans %3; %4.</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 en gooi %2: waarde %3; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>Gooi 6 dobbelstenen: winkans %1.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>Gooi 6 dobbelstenen: waarde %1.</translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>niets meer</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>alle zes gooien</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>binnenhalen</translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>Neem niets meer</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Houd %1</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>binnenhalen mag nog niet</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>Je winkans nu: %1.</translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Punten deze beurt: %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Punten deze beurt: %1, %2 in de rij.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>niets: nu doorgeven</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Geef nu door en haal %1 binnen: winkans %2; de beste manier van opzijleggen: winkans %3.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Er is geen spel bezig.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>Bij de beurten van de computerspelers zwijgt de coach.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle: de beurt levert niets op.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dobbelsteen</numerusform>
            <numerusform>%n dobbelstenen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>%n gooien</numerusform>
            <numerusform>%n gooien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>Je winkans nu: ongeveer %1 (geschat uit %n gesimuleerd spel, 19 van de 20 keer tot op %2 procentpunt nauwkeurig).</numerusform>
            <numerusform>Je winkans nu: ongeveer %1 (geschat uit %n gesimuleerde spellen, 19 van de 20 keer tot op %2 procentpunt nauwkeurig).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComputerStyle</name>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Voorzichtig</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Onverschrokken</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simpel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Genie</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Sukkel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation>(Laatste beurt – %1 nodig om te winnen)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Laatste beurt – %1 nodig voor de leiding)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 heeft het doel gehaald.  Alle anderen krijgen nog één beurt om %n punt te verslaan.</numerusform>
            <numerusform>%1 heeft het doel gehaald.  Alle anderen krijgen nog één beurt om %n punten te verslaan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>Tumblepip kon de Erelijst niet opslaan in %1: %2.

De lijsten houden hun nieuwe plaatsen zolang het spel loopt, en bij de volgende topscore wordt opnieuw geprobeerd ze op te slaan.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>Het bestand van de Erelijst %1 is beschadigd en kon niet apart worden bewaard (%2). De plaatsen die te lezen waren, worden gebruikt; de rest komt weer uit de standaardlijsten.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>Het bestand van de Erelijst %1 was beschadigd. Het is bewaard als %2; de plaatsen die te lezen waren, blijven staan, de rest komt weer uit de standaardlijsten.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>Het kon niet opnieuw worden geschreven (%1); de lijsten blijven bewaard zolang het spel loopt.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>Het bestand van de Erelijst %1 kan niet worden gelezen (%2). Het spel begint met de standaardlijsten en laat het bestand zoals het is.</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Hoogste score in één beurt</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Grootste pak slaag</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>Gefeliciteerd!  Je staat nu op plaats %1 van de top-tienlijst ‘%2’!  Hoe heet je?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>Goed zo!!!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>Het spelarchief wordt al gebruikt door een ander exemplaar van Tumblepip, dus de spellen die je hier speelt, worden niet vastgelegd.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>Het spelarchief %1 kan niet worden bijgehouden (%2). Er wordt gespeeld zonder archief.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>Het spelarchief %1 kan niet worden gelezen (%2) en ook niet apart worden gezet (%3). Er wordt gespeeld zonder archief.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>Het spelarchief %1 kon niet worden gelezen (%2) en is bewaard als %3. Een nieuw archief kan niet worden begonnen (%4): er wordt gespeeld zonder archief.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>Het spelarchief %1 kon niet worden gelezen (%2). Het is bewaard als %3, en er is een nieuw archief begonnen.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>Het spelarchief %1 kan het spel niet vastleggen (%2). Het spel gaat verder zonder te worden vastgelegd.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>Het lopende spel kan niet worden hervat: %1.</translation>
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
Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 presenteert</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Makers</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Makers:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Spelen tot %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 om in te stappen</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip-scoreblok</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Fout bij het laden: %1</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Bezoek %1
op het web:
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Spelontwerp:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programmering:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Ontwerp dobbelstenen:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Eindredactie:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Testen:</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>Over Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Spelen tot %1, %2 om in te stappen</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Speler%1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation>Opzijgelegde dobbelsteen %1: geen dobbelsteen</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Dobbelsteen %1: geen dobbelsteen</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Opzijgelegde dobbelsteen %1: %2, opzijgelegd</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Dobbelsteen %1: %2, in het spel</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Punten deze beurt: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Aan de beurt: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>Het speelbord</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Gegooide dobbelstenen</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>De dobbelstenen van deze worp; klik op een steen die punten oplevert of druk op zijn getal om hem opzij te leggen</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Opzijgelegde dobbelstenen</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>De dobbelstenen die deze beurt opzij zijn gelegd</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>De dobbelsteen eronder levert punten op</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Scheidingslijn</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>De dobbelstenen links ervan zijn vóór de laatste worp opzijgelegd</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Opent het menu Spel: nieuw spel, opties, afsluiten</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Opent het menu Help: zo speel je, help, welkomstvenster, updates, over Tumblepip</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Gooit de dobbelstenen die in het spel zijn (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Haalt de punten van deze beurt binnen en geeft de dobbelstenen door (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Begint een nieuw spel (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Set dobbelstenen, achtergrond, tekstkleur en geluiden</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>De beste beurten en de grootste overwinningen</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Sluit Tumblepip af (Esc)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statusregel</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>Laatste beurt</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Wie er aan de beurt is</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>Punten van deze beurt tot nu toe</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Dobbelsteen %1: %2, in het spel, scoort</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Druk om deze dobbelsteen opzij te leggen (of op de toets van zijn aantal ogen)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>Deze beurt opzijgelegd; druk erop (of op Backspace) om de dobbelstenen van deze worp terug te leggen</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Puntenmarkering van dobbelsteen %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>De rij toont de gekozen set dobbelstenen</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Voorbeelddobbelstenen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>Op de plaats van het instellingenbestand %1 stond een map of iets anders dat geen bestand is. Het is verplaatst naar %2, en het spel begint met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>Op de plaats van het instellingenbestand %1 staat een map of iets anders dat geen bestand is, en het kon niet opzij worden gezet (%2). Het spel begint met de standaardinstellingen, en instellingen die je nu wijzigt, worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen (%2). Het spel begint met de standaardinstellingen en laat het bestand zoals het is; instellingen die je nu wijzigt, worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Deze staan weer op hun standaardwaarde: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>Het instellingenbestand %1 is beschadigd, en er kon geen kopie van worden gemaakt (%2). De instellingen die te lezen waren, worden gebruikt.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>Het instellingenbestand %1 was beschadigd. Het is gekopieerd naar %2, en de instellingen die te lezen waren, blijven behouden.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>Het bestand zelf kon niet worden hersteld (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>Tumblepip kon de instelling ‘%1’ niet opslaan in %2: %3.

Het spel gaat verder met de nieuwe waarde, maar die gaat verloren als het spel sluit. Andere instellingen die niet kunnen worden opgeslagen, worden tot de volgende start niet meer gemeld.</translation>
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
        <translation>Einde van het spel</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Dobbelstenen verplaatsen</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Doorgeven (met punten)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Doorgeven (zonder punten)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Meerdere dobbelstenen gooien</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Eén dobbelsteen gooien</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Binnengehaalde beurten</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Binnengehaalde beurten van %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Met Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Binnengehaald</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Binnengehaalde punten (per %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Winstpercentage door de tijd</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Winstpercentage van %1 door de tijd</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Winstpercentage tot dan toe</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>95%-bereik</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnen spellen</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Er wordt gegooid...</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Gooi de dobbelstenen.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Kies dobbelstenen.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Kies of geef de dobbelstenen door.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Alle dobbelstenen scoren – je moet gooien!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Gooi of geef de dobbelstenen door.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Kies dobbelstenen of gooi.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Gooi, kies of geef de dobbelstenen door.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Gooi de dobbelstenen. (ongedaan maken)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Kies dobbelstenen. (ongedaan maken)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Geef de dobbelstenen door. (ongedaan maken)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Kies of geef door. (ongedaan maken)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Gooi of geef door. (ongedaan maken)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Kies of gooi. (ongedaan maken)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Gooi, kies of geef door. (ongedaan maken)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE – dobbelstenen naar de volgende</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE – dobbelstenen naar de volgende.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Antiek</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digitaal</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Harten</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Ivoor</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Knikkers</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Romeins</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Bollen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Een-Vijf</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satijn</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Vilt</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Eiken</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Leisteen</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Perkament</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceaan</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Lucht</translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Tegen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Winstpercentage</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 - Herhaling (Esc stopt hem)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>De herhaling is afgelopen.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Herhaling</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>De herhaling is gestopt: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Er wordt op het bord een spel gespeeld. Een herhaling komt daar nooit overheen: bekijk dit spel als dat spel voorbij is.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Dit spel kan niet uit het archief worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Doorgeven</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Aan de beurt:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Punten deze beurt:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Voorbeeld)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Erelijst</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Zolang de coach tijdens je beurt te zien is, komen de scores en de overwinning van dit spel niet op de Erelijst.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Houd</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Dan</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wint</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation>Gefeliciteerd!!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Wordt gegraveerd...</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Zelfde spel</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Ander spel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>Gefeliciteerd, %1!!!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4: dit spel in de geschiedenis</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>WINNAAR!</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Geluiden aanpassen</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Gebeurtenis:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Geluid:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Backspace zet de geluiden terug]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>WAV-bestanden</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>De oorspronkelijke geluiden zijn teruggezet.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip - Erelijst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Lijsten herstellen</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Hoogste score
in één beurt:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Grootste pak slaag
(winstmarge)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>Wil je de lijsten van de Erelijst echt herstellen?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>Lijsten herstellen?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Erelijst</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Hoogste score in één beurt</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Grootste pak slaag</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Tien regels: plaats, naam, score</translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation>Spel exporteren</translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation>Spelbestanden (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip - Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Spellen, nieuwste eerst:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Er is nog geen spel afgelopen. Elk spel dat je uitspeelt of verlaat, wordt hier bewaard.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Verslag, beurt voor beurt:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Racegrafiek:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>Snelheid van de &amp;herhaling:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Belachelijk</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>&amp;Bekijken op het bord</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Verslag, beurt voor beurt</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Racegrafiek</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Snelheid van de herhaling</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>De spellen kunnen niet uit het archief worden gelezen: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Er wordt op het bord een spel gespeeld: bekijk een spel als dat voorbij is.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Dit spel kan niet uit het archief worden gelezen: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>Het spel kon niet worden geëxporteerd naar %1: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>Er is geen geschiedenis te tonen: het spelarchief kon niet worden geopend, dus spellen worden niet bewaard.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Scheiding tussen de spellen en het gekozen spel</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Scheiding tussen het verslag en de racegrafiek</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Nieuw spel beginnen - Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Aantal spelers:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Spelen tot:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Instapscore:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Computer?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Speelstijl</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Naam van speler %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>Speler %1 is een computer</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>Spelen!!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Als standaard opslaan</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Klik hier om Tumblepip altijd met deze opstelling te laten beginnen (dezelfde spelers en puntenregels). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Alle spelers worden door de computer gespeeld. Wil je dat echt?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Klaar...</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Eén</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Twee</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Drie</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Vier</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>V&amp;ijf</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Zes</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>Zeve&amp;n</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Acht</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Speelstijl van speler %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip - Statistieken</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Elk doel</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Elke instapscore</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Laatste 30 dagen</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Doel:</translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation>&amp;Instapscore:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Statistieken van elke speler</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Spellen van de gekozen speler tegen elk soort tegenstander</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Spelers:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>&amp;Tegen elke tegenstander:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Histogram van de binnengehaalde beurten</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Winstpercentage door de tijd</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>Statistieken &amp;wissen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Geen enkel uitgespeeld spel past bij deze filters.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Nog geen uitgespeelde spellen: de statistieken vullen zich zodra spellen worden uitgespeeld.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>De statistieken konden niet uit het spelarchief worden gelezen: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>Statistieken wissen? De spellen die tot nu toe zijn gespeeld, tellen dan niet meer mee. Ze blijven in het spelarchief en in de geschiedenis staan.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Statistieken wissen?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Scheiding tussen de tabel en de grafieken</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>Goed zo!!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>Vandaag niet meer vragen.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>Goed gedaan, %1!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Hoogste score in één beurt</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Grootste pak slaag</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>Je staat nu op plaats %1 van de top-tienlijst ‘%2’!  Wil je de Erelijst nu bekijken?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>Zo speel je Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>van Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>Zo speel je Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Punten van de dobbelstenen</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Tips en trucs voor Farkle</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Website van Marrowick bezoeken</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>Speel nu Farkle!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Dit welkomstvenster tonen</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>Dit welkomstvenster verschijnt niet meer als Tumblepip start.<byte value="xd"/>
Wil je het weer zien, kies dan ‘Welkomstvenster tonen’ in het menu Help.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Wil je het huidige spel echt stoppen?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Stoppen?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Het lopende spel hervatten?</translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Eindstand</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Winnaar</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Ronden</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>gooide %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>legde %1 opzij voor %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>nam %1 terug</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>%1 binnengehaald</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, %1 verloren</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Niet uitgespeeld</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, doel gehaald</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Worpen en opzijgelegde dobbelstenen</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Stand na de beurt</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Tumblepip-help</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Terug</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Vooruit &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>De help is niet beschikbaar</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>Tumblepip kon zijn helpbestand niet openen:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Het bestand hoort naast het programma te staan; als je Tumblepip opnieuw installeert, komt het terug. Je kunt gewoon verder spelen.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>Deze helppagina is niet gevonden</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>Het helpbestand &lt;tt&gt;%1&lt;/tt&gt; heeft geen pagina ‘%2’.&lt;br&gt;&lt;br&gt;Met de knop Inhoud vind je je weg. Je kunt gewoon verder spelen.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Nieuw spel  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Coach  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>Tumblepip-&amp;help tonen...</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>&amp;Statistieken...  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>&amp;Geschiedenis...  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Zo speel je...</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>&amp;Welkomstvenster tonen</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>&amp;Over Tumblepip...</translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Belachelijk</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Overig:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Dobbelstenen sorteren</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Punten markeren</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Geluidseffecten:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation>Dobbelstenen:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Tekstkleur:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>Deze afbeelding kon niet worden geladen:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Geen)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Set dobbelstenen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Kleur van de teksten op het bord</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Alle mensen</translation>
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
            <numerusform>%n ronde</numerusform>
            <numerusform>%n ronden</numerusform>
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
        <translation>Speler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Winstpercentage</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Punten
per beurt</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Na
instappen</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>Aandeel
Farkles</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Beste
beurt</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Grootste
zege</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Grootste
inhaalrace</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Hete dobbelstenen
per spel</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Langste
spel</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Gewonnen spellen, met het bereik waarin het werkelijke percentage 19 van de 20 keer ligt (95%)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Binnengehaalde punten per beurt (een Farkle telt als 0), met het 95%-bereik</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Binnengehaalde punten per beurt, alleen beurten die na het instappen begonnen</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Beurten die op een Farkle uitliepen, met het 95%-bereik</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>De grootste voorsprong waarmee een spel is gewonnen</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>De grootste achterstand in een spel dat toch is gewonnen</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Hoe vaak per spel alle zes dobbelstenen scoorden en opnieuw werden gegooid</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>De meeste ronden in één spel, en hoe lang het duurde</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Racegrafiek</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>Geen spel gekozen.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Binnengehaalde stand na elke ronde; gespeelde ronden: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Doel %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>De laatste ronde begon na ronde %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Binnengehaalde score</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Laatste ronde</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Doel %1</translation>
    </message>
</context>
</TS>
