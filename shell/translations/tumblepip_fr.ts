<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>Tumblepip conserve ses réglages et son Palmarès dans le dossier %1, mais un fichier se trouve à sa place. Déplacez ou renommez ce fichier, puis relancez Tumblepip.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>Tumblepip ne peut pas créer le dossier %1 pour ses réglages et son Palmarès&#xa0;: %2. Relancez Tumblepip quand le dossier pourra être créé.</translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Pour mieux servir nos clients, nous aimerions relever la configuration matérielle de votre ordinateur.  Ces informations sont transmises anonymement et ne contiennent aucune donnée permettant de vous identifier.<byte value="xd"/>
Nous y autorisez-vous&#x202f;?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>Voulez-vous rechercher une nouvelle version de Tumblepip&#x202f;?</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Une erreur s’est produite. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Vous avez déjà la version la plus récente.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>Une version plus récente est disponible. Voulez-vous aller sur le site web pour la télécharger&#x202f;?</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>Tumblepip n’a pas pu ouvrir de navigateur web.<byte value="xd"/>
L’adresse est&#xa0;: %1</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Merci</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>Les statistiques sont lues dans le journal des parties, qui n’a pas pu être ouvert&#xa0;: les parties ne sont pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>across</source>
        <translation>axe horizontal</translation>
    </message>
    <message>
        <source>up</source>
        <translation>axe vertical</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>aucune valeur</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n valeur, première %1, dernière %2, plus basse %3, plus haute %4</numerusform>
            <numerusform>%n valeurs, première %1, dernière %2, plus basse %3, plus haute %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>aucune donnée</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation>Points moyens du tour</translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Chances de battre le joueur en tête</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Chances de gagner, et points moyens du tour</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1&#xa0;: il faut relancer les six dés&#x202f;; %2 de chances de gagner.</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1&#xa0;: il faut relancer les six dés, valeur %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 et encaisser %2&#xa0;: %3 de chances de gagner&#x202f;; relancer %4&#xa0;: %5.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 et encaisser %2&#xa0;: valeur %3&#x202f;; relancer %4&#xa0;: valeur %5.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>encaisser %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>encaisser %1&#xa0;: valeur %2</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 et relancer %2&#xa0;: %3 de chances de gagner&#x202f;; %4.</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 et relancer %2&#xa0;: valeur %3&#x202f;; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>Lancer 6 dés&#xa0;: %1 de chances de gagner.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>Lancer 6 dés&#xa0;: valeur %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n dé</numerusform>
            <numerusform>%n dés</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>rien de plus</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>relancer les six</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>encaisser</translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>relancer %n</numerusform>
            <numerusform>relancer %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>Ne rien prendre de plus</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>impossible d’encaisser pour l’instant</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>Vos chances de gagner&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>Vos chances de gagner&#xa0;: environ %1 (estimation sur %n partie simulée, à %2 points de pourcentage près 19 fois sur 20).</numerusform>
            <numerusform>Vos chances de gagner&#xa0;: environ %1 (estimation sur %n parties simulées, à %2 points de pourcentage près 19 fois sur 20).</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Points du tour&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Points du tour&#xa0;: %1, %2 en jeu.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>rien&#xa0;: passer maintenant</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Passer maintenant et encaisser %1&#xa0;: %2 de chances de gagner&#x202f;; la meilleure mise de côté&#xa0;: %3.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Aucune partie en cours.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>Le coach ne conseille pas pendant les tours des joueurs ordinateur.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle&#xa0;: le tour ne rapporte rien.</translation>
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
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Intrépide</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Génie</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Nigaud</translation>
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
        <translation>(Dernier tour – %1 pour gagner)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Dernier tour – %1 pour passer en tête)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 a atteint l’objectif.  Chacun des autres joueurs a encore un tour pour tenter de battre %n point.</numerusform>
            <numerusform>%1 a atteint l’objectif.  Chacun des autres joueurs a encore un tour pour tenter de battre %n points.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>Tumblepip n’a pas pu enregistrer le Palmarès dans %1&#xa0;: %2.

Les classements gardent leurs nouvelles entrées tant que le jeu reste ouvert, et l’enregistrement sera retenté à la prochaine entrée au Palmarès.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>Le fichier du Palmarès %1 est endommagé, et il n’a pas pu être conservé à part (%2). Les entrées lisibles sont utilisées&#x202f;; les autres reprennent celles des classements de départ.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>Le fichier du Palmarès %1 était endommagé. Il a été conservé sous le nom %2&#x202f;; les entrées lisibles sont gardées, les autres reprennent celles des classements de départ.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>Il n’a pas pu être réécrit (%1)&#x202f;; les classements sont gardés tant que le jeu reste ouvert.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>Le fichier du Palmarès %1 est illisible (%2). Le jeu démarre avec les classements de départ et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Meilleur score en un tour</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Plus grosse raclée</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>Félicitations&#x202f;!  Vous entrez à la place n°&#xa0;%1 du classement «&#xa0;%2&#xa0;»&#x202f;!  Comment vous appelez-vous&#x202f;?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>Bravo&#x202f;!!!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>Le journal des parties est utilisé par un autre Tumblepip ouvert&#xa0;: les parties jouées ici ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>Le journal des parties %1 ne peut pas être tenu (%2). Les parties se jouent sans lui.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>Le journal des parties %1 est illisible (%2) et n’a pas pu être mis à l’écart (%3). Les parties se jouent sans lui.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>Le journal des parties %1 était illisible (%2) et a été conservé sous le nom %3. Impossible de commencer un nouveau journal (%4)&#xa0;: les parties se jouent sans lui.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>Le journal des parties %1 était illisible (%2). Il a été conservé sous le nom %3, et un nouveau journal a été commencé.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>Le journal des parties %1 ne peut pas enregistrer la partie (%2). La partie continue sans être enregistrée.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>Impossible de reprendre la partie en cours&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>%1%</source>
        <translation>%1&#x202f;%</translation>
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
Tous droits réservés.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 présente</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Retrouvez %1
sur le web à l’adresse
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Conception du jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programmation&#xa0;:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Dessin des dés&#xa0;:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Relecture&#xa0;:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Tests&#xa0;:</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Générique&#xa0;:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Partie en %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 pour entrer</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip - Feuille de marque</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Erreur de chargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>À propos de Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Partie en %1, %2 pour entrer</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Joueur%1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation>Dé gardé %1&#xa0;: aucun dé</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Dé %1&#xa0;: aucun dé</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Dé gardé %1&#xa0;: %2, mis de côté</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Dé %1&#xa0;: %2, en jeu</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Points du tour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Au tour de&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>Le plateau de dés</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Dés lancés</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>Les dés de ce lancer&#x202f;; cliquez sur un dé qui rapporte ou appuyez sur son chiffre pour le mettre de côté</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Dés mis de côté</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>Les dés mis de côté pendant ce tour</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>Le dé en dessous rapporte des points</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>Les dés à gauche ont été mis de côté avant le dernier lancer</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Ouvre le menu Partie&#xa0;: nouvelle partie, options, quitter</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Ouvre le menu Aide&#xa0;: comment jouer, aide, fenêtre d’accueil, mises à jour, à propos</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Lance les dés en jeu (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Encaisse les points du tour et passe les dés (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Commence une nouvelle partie (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Jeu de dés, fond, couleur du texte et sons</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>Les meilleurs tours et les plus larges victoires</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Quitte Tumblepip (Échap)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Ligne d’état</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>Le dernier tour</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Le joueur dont c’est le tour</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>Les points du tour jusqu’ici</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Dé %1&#xa0;: %2, en jeu, rapporte</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Appuyez pour mettre ce dé de côté (ou appuyez sur la touche de sa face)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>Mis de côté pendant ce tour&#x202f;; appuyez dessus (ou sur Retour arrière) pour reprendre les dés de ce lancer</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Repère de points du dé %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>La rangée montre le jeu de dés choisi</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Aperçu des dés</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>À la place du fichier de réglages %1 se trouvait un dossier, ou autre chose qu’un fichier. Il a été déplacé vers %2, et le jeu démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>À la place du fichier de réglages %1 se trouve un dossier, ou autre chose qu’un fichier, et il n’a pas pu être déplacé (%2). Le jeu démarre avec ses réglages par défaut, et les réglages modifiés maintenant ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>Le fichier de réglages %1 est illisible (%2). Le jeu démarre avec ses réglages par défaut et laisse le fichier tel quel&#x202f;; les réglages modifiés maintenant ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Ces réglages ont repris leur valeur par défaut&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>Le fichier de réglages %1 est endommagé, et aucune copie n’a pu en être faite (%2). Les réglages lisibles sont utilisés.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>Le fichier de réglages %1 était endommagé. Il a été copié vers %2, et les réglages lisibles sont conservés.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>Le fichier lui-même n’a pas pu être réparé (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>Tumblepip n’a pas pu enregistrer le réglage «&#xa0;%1&#xa0;» dans %2&#xa0;: %3.

Le jeu continue avec la nouvelle valeur, mais elle sera perdue à sa fermeture. Les autres réglages impossibles à enregistrer ne seront plus signalés avant le prochain démarrage.</translation>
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
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Déplacement des dés</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Passer les dés (avec points)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Passer les dés (sans points)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Lancer de plusieurs dés</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Lancer d’un seul dé</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Tours encaissés</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Tours encaissés par %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Avec Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Encaissés</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Points encaissés (tranches de %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Taux de victoire au fil du temps</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Taux de victoire de %1 au fil du temps</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Taux de victoire jusque-là</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>Intervalle à 95&#x202f;%</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Lancer en cours…</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Lancez les dés.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Choisissez des dés.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Choisissez ou passez les dés.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Tous les dés comptent – relancez&#x202f;!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Lancez ou passez les dés.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Choisissez ou lancez les dés.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Lancez, choisissez ou passez les dés.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Lancez les dés. (annuler)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Choisissez des dés. (annuler)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Passez les dés. (annuler)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Choisissez ou passez les dés. (annuler)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Lancez ou passez les dés. (annuler)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Choisissez ou lancez les dés. (annuler)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Lancez, choisissez ou passez les dés. (annuler)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE&#x202f;!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE – Les dés changent de main</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE – Les dés changent de main.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Ancien</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Éclatant</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Dessin animé</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Ivoire</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Billes</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Romain</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Sphères</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Un-Cinq</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Feutre</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Chêne</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Ardoise</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Parchemin</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 - Rediffusion (Échap pour l’arrêter)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>La rediffusion est terminée.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>La rediffusion s’est arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Une partie est en cours sur le plateau. Une rediffusion ne la recouvre jamais&#xa0;: revoyez cette partie une fois l’autre terminée.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Impossible de lire cette partie dans le journal&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Lancer les dés</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Passer les dés</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Au tour de&#xa0;:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Points du tour&#xa0;:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Aperçu des dés)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Tant que le coach est affiché pendant votre tour, les scores et la victoire de cette partie n’entrent pas au Palmarès.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoire</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Valeur</translation>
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
        <translation>Félicitations&#x202f;!!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Gravure en cours…</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Même partie</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Autre partie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>Félicitations, %1&#x202f;!!!</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>GAGNANT&#x202f;!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4&#xa0;: cette partie dans l’historique</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Personnaliser les sons</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Événement&#xa0;:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Écouter</translation>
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
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Retour arrière rétablit les sons du jeu]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>Fichiers WAV</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>Sons du jeu rétablis.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip - Palmarès</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Réinitialiser les listes</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Meilleur score
en un tour&#xa0;:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Plus grosse raclée
(écart de victoire)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>Voulez-vous vraiment réinitialiser les classements du Palmarès&#x202f;?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>Réinitialiser les listes&#x202f;?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Meilleur score en un tour</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Plus grosse raclée</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Dix lignes&#xa0;: place, nom, score</translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation>Exporter la partie</translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation>Fichiers de partie (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip - Historique</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Parties, les plus récentes d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Aucune partie n’est encore terminée. Chaque partie que vous finissez ou abandonnez est conservée ici.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Déroulé tour par tour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Graphique de la course&#xa0;:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>&amp;Vitesse de rediffusion&#xa0;:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Délirante</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>&amp;Revoir sur le plateau</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Déroulé tour par tour</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Graphique de la course</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Vitesse de rediffusion</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>Impossible de lire les parties dans le journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Une partie est en cours sur le plateau&#xa0;: revoyez une partie une fois celle-ci terminée.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Impossible de lire cette partie dans le journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>Impossible d’exporter la partie vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>Aucun historique à afficher&#xa0;: le journal des parties n’a pas pu être ouvert, les parties ne sont donc pas conservées.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Séparateur entre les parties et la partie choisie</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Séparateur entre le déroulé et le graphique de la course</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Nouvelle partie - Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Nombre de joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Jouer jusqu’à&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Seuil d’entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Ordinateur&#x202f;?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Style de l’ordinateur</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>Le joueur %1 est un ordinateur</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>Jouer&#x202f;!!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Cliquez ici pour que Tumblepip commence toujours avec cette configuration (mêmes joueurs et mêmes règles de score). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Tous les joueurs sont confiés à l’ordinateur. Est-ce vraiment ce que vous voulez&#x202f;?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>C’est fait…</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Un</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Deux</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Trois</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Quatre</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>&amp;Cinq</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Six</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>S&amp;ept</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Huit</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Style du joueur %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip - Statistiques</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Tous les objectifs</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Tous les seuils d’entrée</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Objectif&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation>&amp;Seuil d’entrée&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Statistiques de chaque joueur</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Parties du joueur choisi contre chaque type d’adversaire</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Joueurs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>&amp;Contre chaque adversaire&#xa0;:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Histogramme des tours encaissés</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Taux de victoire au fil du temps</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>&amp;Réinitialiser les statistiques…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Aucune partie terminée ne correspond à ces filtres.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Aucune partie terminée pour l’instant&#xa0;: les statistiques se remplissent à mesure que des parties sont jouées jusqu’au bout.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>Impossible de lire les statistiques dans le journal des parties&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>Réinitialiser les statistiques&#x202f;? Les parties jouées jusqu’ici n’y compteront plus. Elles restent dans le journal des parties et dans l’historique.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Réinitialiser les statistiques&#x202f;?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Séparateur entre le tableau et les graphiques</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>Bravo&#x202f;!!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>Ne plus me le demander aujourd’hui.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>Bien joué, %1&#x202f;!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Meilleur score en un tour</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Plus grosse raclée</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>Vous entrez à la place n°&#xa0;%1 du classement «&#xa0;%2&#xa0;»&#x202f;!  Voulez-vous afficher le Palmarès maintenant&#x202f;?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>Jouer au Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>par Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>Comment jouer à Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Valeur des dés</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Trucs et astuces du Farkle</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Visiter le site de Marrowick</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>C’est parti pour le Farkle&#x202f;!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Afficher cette fenêtre d’accueil</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>Cette fenêtre d’accueil ne s’affichera plus au démarrage de Tumblepip.<byte value="xd"/>
Pour la revoir, choisissez simplement «&#xa0;Afficher la fenêtre d’accueil&#xa0;» dans le menu Aide.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Voulez-vous vraiment quitter la partie en cours&#x202f;?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Quitter&#x202f;?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Reprendre la partie en cours&#x202f;?</translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Scores finaux</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagnant</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Tours de table</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>lance %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>met de côté %1 pour %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>reprend %1</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>Encaisse %1</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, %1 perdus</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Inachevée</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, objectif atteint</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Lancers et dés mis de côté</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Scores après le tour</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Aide de Tumblepip</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>L’aide n’est pas disponible</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>Tumblepip n’a pas pu ouvrir son fichier d’aide&#xa0;:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Ce fichier doit se trouver à côté du programme&#x202f;; réinstaller Tumblepip le remet en place. Vous pouvez continuer à jouer.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>Cette page d’aide est introuvable</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>Le fichier d’aide &lt;tt&gt;%1&lt;/tt&gt; ne contient pas de page «&#xa0;%2&#xa0;».&lt;br&gt;&lt;br&gt;Le bouton Sommaire vous aidera à vous y retrouver. Vous pouvez continuer à jouer.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Nouvelle partie  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Coach  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>&amp;Afficher l’aide de Tumblepip…</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>&amp;Statistiques…  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>&amp;Historique…  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Comment jouer…</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>Afficher la &amp;fenêtre d’accueil</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>À &amp;propos de Tumblepip…</translation>
    </message>
</context>
<context>
    <name>tp::OptionsPanel</name>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Délirante</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Divers&#xa0;:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Trier les dés</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Indiquer les points</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Effets sonores&#xa0;:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activés</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation>Dés&#xa0;:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fond&#xa0;:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>Impossible de charger cette image&#xa0;:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Jeu de dés</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Couleur des textes du plateau</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Toutes les personnes</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (ordinateur)</translation>
    </message>
    <message>
        <source>%1 % (%2–%3 %)</source>
        <extracomment>A rate with its 95 % interval: &quot;52 % (48–56 %)&quot;.</extracomment>
        <translation>%1&#x202f;% (%2–%3&#x202f;%)</translation>
    </message>
    <message>
        <source>%1 (%2–%3)</source>
        <extracomment>A mean with its 95 % interval: &quot;312 (305–320)&quot;.</extracomment>
        <translation>%1 (%2–%3)</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n tour de table</numerusform>
            <numerusform>%n tours de table</numerusform>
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
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Points
par tour</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Une fois
en jeu</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>Taux de
Farkle</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Meilleur
tour</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Plus large
victoire</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Plus belle
remontée</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Dés chauds
par partie</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Partie la
plus longue</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Parties gagnées, avec l’intervalle où se trouve le vrai taux 19 fois sur 20 (95&#x202f;%)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Points encaissés par tour (un Farkle compte 0), avec leur intervalle à 95&#x202f;%</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Points encaissés par tour, en ne comptant que les tours commencés une fois entré en jeu</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Tours terminés par un Farkle, avec leur intervalle à 95&#x202f;%</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>Le plus grand écart de points d’une victoire</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>Le plus gros retard remonté dans une partie gagnée</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Nombre de fois par partie où les six dés ont compté et ont été relancés</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>Le plus grand nombre de tours de table d’une partie, et sa durée</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Graphique de la course</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>Aucune partie choisie.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Scores encaissés après chaque tour de table&#x202f;; tours de table joués&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Objectif&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>Le dernier tour de table a commencé après le tour de table %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Tour de table</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Score encaissé</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Dernier tour de table</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Objectif %1</translation>
    </message>
</context>
</TS>
