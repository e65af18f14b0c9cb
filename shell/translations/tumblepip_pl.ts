<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>App</name>
    <message>
        <source>Tumblepip keeps its settings and high scores in the folder %1, but a file stands in its place. Move or rename that file, then start Tumblepip again.</source>
        <translation>Tumblepip przechowuje ustawienia i rekordy w folderze %1, ale w jego miejscu znajduje się plik. Przenieś ten plik lub zmień jego nazwę, a potem ponownie uruchom Tumblepip.</translation>
    </message>
    <message>
        <source>Tumblepip cannot create the folder %1 for its settings and high scores: %2. Start Tumblepip again once the folder can be made.</source>
        <translation>Tumblepip nie może utworzyć folderu %1 na ustawienia i rekordy: %2. Uruchom ponownie Tumblepip, gdy będzie można utworzyć ten folder.</translation>
    </message>
    <message>
        <source>To better serve our customers we would like to record the hardware configuration of your computer.  This information is reported anonymously and contains no personally identifying information.<byte value="xd"/>
May we do this?</source>
        <translation>Aby lepiej służyć naszym klientom, chcielibyśmy zapisać konfigurację sprzętową twojego komputera.  Te informacje są przesyłane anonimowo i nie zawierają żadnych danych, które pozwalają cię zidentyfikować.<byte value="xd"/>
Czy możemy to zrobić?</translation>
    </message>
    <message>
        <source>Would you like to check for a new version of Tumblepip</source>
        <translation>Czy chcesz sprawdzić, czy jest nowa wersja programu Tumblepip?</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again later.</source>
        <translation>Wystąpił błąd. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Masz już najnowszą wersję.</translation>
    </message>
    <message>
        <source>A newer version is available, would you like to go to the web site to download it?</source>
        <translation>Dostępna jest nowsza wersja. Czy chcesz przejść do strony internetowej, aby ją pobrać?</translation>
    </message>
    <message>
        <source>Tumblepip could not open a web browser.<byte value="xd"/>
The address is: %1</source>
        <translation>Nie udało się otworzyć przeglądarki internetowej.<byte value="xd"/>
Adres strony: %1</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Dziękujemy</translation>
    </message>
    <message>
        <source>The statistics are read from the game journal, which could not be opened: the games are not being recorded.</source>
        <translation>Statystyki są odczytywane z dziennika gier, którego nie udało się otworzyć: gry nie są zapisywane.</translation>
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
        <translation>poziomo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>pionowo</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <translation>%1 od %2 do %3</translation>
    </message>
    <message>
        <source>no values</source>
        <translation>brak wartości</translation>
    </message>
    <message numerus="yes">
        <source>%n values, first %1, last %2, lowest %3, highest %4</source>
        <translation>
            <numerusform>%n wartość, pierwsza %1, ostatnia %2, najniższa %3, najwyższa %4</numerusform>
            <numerusform>%n wartości, pierwsza %1, ostatnia %2, najniższa %3, najwyższa %4</numerusform>
            <numerusform>%n wartości, pierwsza %1, ostatnia %2, najniższa %3, najwyższa %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no data</source>
        <translation>brak danych</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Average turn score</source>
        <translation>Średni wynik tury</translation>
    </message>
    <message>
        <source>Chance to beat the leader</source>
        <translation>Szansa na pokonanie prowadzącego</translation>
    </message>
    <message>
        <source>Chance to win, and the average turn score</source>
        <translation>Szansa na wygraną i średni wynik tury</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled; that wins %2.</source>
        <translation>%1: trzeba rzucić wszystkimi sześcioma kośćmi; szansa na wygraną %2.</translation>
    </message>
    <message>
        <source>%1: all six dice must be rolled, worth %2.</source>
        <translation>%1: trzeba rzucić wszystkimi sześcioma kośćmi, wartość %2.</translation>
    </message>
    <message>
        <source>%1 and bank %2: wins %3; rolling %4 wins %5.</source>
        <translation>%1 i zapisz %2: szansa na wygraną %3; dalszy rzut (%4): %5.</translation>
    </message>
    <message>
        <source>%1 and bank %2: worth %3; rolling %4 is worth %5.</source>
        <translation>%1 i zapisz %2: wartość %3; dalszy rzut (%4): wartość %5.</translation>
    </message>
    <message>
        <source>banking %1 wins %2</source>
        <translation>zapisanie %1: szansa %2</translation>
    </message>
    <message>
        <source>banking %1 is worth %2</source>
        <translation>zapisanie %1: wartość %2</translation>
    </message>
    <message>
        <source>%1 and roll %2: wins %3; %4.</source>
        <translation>%1 i rzucaj dalej (%2): szansa na wygraną %3; %4.</translation>
    </message>
    <message>
        <source>%1 and roll %2: worth %3; %4.</source>
        <translation>%1 i rzucaj dalej (%2): wartość %3; %4.</translation>
    </message>
    <message>
        <source>Roll 6 dice: wins %1.</source>
        <translation>Rzuć 6 kośćmi: szansa na wygraną %1.</translation>
    </message>
    <message>
        <source>Roll 6 dice: worth %1.</source>
        <translation>Rzuć 6 kośćmi: wartość %1.</translation>
    </message>
    <message>
        <source>nothing more</source>
        <translation>nic więcej</translation>
    </message>
    <message>
        <source>roll all six</source>
        <translation>rzuć wszystkimi</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>zapisz</translation>
    </message>
    <message>
        <source>Take nothing more</source>
        <translation>Nie odkładaj już nic</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Odłóż %1</translation>
    </message>
    <message>
        <source>banking is not allowed yet</source>
        <translation>zapisać jeszcze nie można</translation>
    </message>
    <message>
        <source>Your chance to win now: %1.</source>
        <translation>Twoja szansa na wygraną teraz: %1.</translation>
    </message>
    <message>
        <source>Turn score %1.</source>
        <translation>Punkty w turze: %1.</translation>
    </message>
    <message>
        <source>Turn score %1, %2 in the row.</source>
        <translation>Punkty w turze: %1, w rzędzie: %2.</translation>
    </message>
    <message>
        <source>nothing: pass now</source>
        <translation>nic: oddaj od razu</translation>
    </message>
    <message>
        <source>Pass now and bank %1: wins %2; the best set-aside wins %3.</source>
        <translation>Oddaj teraz i zapisz %1: szansa na wygraną %2; najlepsze odłożenie: %3.</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Nie trwa żadna gra.</translation>
    </message>
    <message>
        <source>The coach sits out the computer players&apos; turns.</source>
        <translation>Podczas tur graczy komputerowych trener milczy.</translation>
    </message>
    <message>
        <source>Farkle: the turn scores nothing.</source>
        <translation>Farkle: tura nie przynosi punktów.</translation>
    </message>
    <message numerus="yes">
        <source>%n dice</source>
        <translation>
            <numerusform>%n kość</numerusform>
            <numerusform>%n kości</numerusform>
            <numerusform>%n kości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>roll %n</source>
        <comment>the dice to roll next</comment>
        <translation>
            <numerusform>rzuć %n</numerusform>
            <numerusform>rzuć %n</numerusform>
            <numerusform>rzuć %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your chance to win now: about %1 (estimated from %n simulated games, within %2 percentage points 19 times in 20).</source>
        <translation>
            <numerusform>Twoja szansa na wygraną teraz: około %1 (oszacowana na podstawie %n symulowanej gry, w 19 przypadkach na 20 z dokładnością do %2 punktu procentowego).</numerusform>
            <numerusform>Twoja szansa na wygraną teraz: około %1 (oszacowana na podstawie %n symulowanych gier, w 19 przypadkach na 20 z dokładnością do %2 punktu procentowego).</numerusform>
            <numerusform>Twoja szansa na wygraną teraz: około %1 (oszacowana na podstawie %n symulowanych gier, w 19 przypadkach na 20 z dokładnością do %2 punktu procentowego).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ComputerStyle</name>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Ostrożny</translation>
    </message>
    <message>
        <source>Fearless</source>
        <translation>Nieustraszony</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Prosty</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowy</translation>
    </message>
    <message>
        <source>Genius</source>
        <translation>Geniusz</translation>
    </message>
    <message>
        <source>Moron</source>
        <translation>Głuptas</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>(Last Roll - Need %1 To Win)</source>
        <translation>(Ostatnia tura – %1 do wygranej)</translation>
    </message>
    <message>
        <source>(Last Roll - Need %1 To Take The Lead)</source>
        <translation>(Ostatnia tura – %1 do prowadzenia)</translation>
    </message>
    <message numerus="yes">
        <source>%1 has gone out.  Everybody else gets one more roll to try and beat %n points.</source>
        <translation>
            <numerusform>%1 osiąga cel.  Każdy z pozostałych graczy ma jeszcze jedną turę, by przebić %n punkt.</numerusform>
            <numerusform>%1 osiąga cel.  Każdy z pozostałych graczy ma jeszcze jedną turę, by przebić %n punkty.</numerusform>
            <numerusform>%1 osiąga cel.  Każdy z pozostałych graczy ma jeszcze jedną turę, by przebić %n punktów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>Tumblepip could not save the high scores in %1: %2.

The lists keep their new entries while the game runs, and saving them is tried again with the next high score.</source>
        <translation>Tumblepip nie mógł zapisać rekordów w %1: %2.

Listy zachowują nowe wpisy, dopóki gra działa, a przy następnym rekordzie nastąpi kolejna próba zapisu.</translation>
    </message>
    <message>
        <source>The high score file %1 is damaged, and it could not be kept aside (%2). The entries that could be read are used; the others are back to the default lists.</source>
        <translation>Plik rekordów %1 jest uszkodzony i nie udało się go zachować pod inną nazwą (%2). Używane są wpisy, które dało się odczytać; pozostałe wracają do list domyślnych.</translation>
    </message>
    <message>
        <source>The high score file %1 was damaged. It has been kept as %2; the entries that could be read are kept, the others are back to the default lists.</source>
        <translation>Plik rekordów %1 był uszkodzony. Zachowano go jako %2; wpisy, które dało się odczytać, pozostają, a pozostałe wracają do list domyślnych.</translation>
    </message>
    <message>
        <source>It could not be written again (%1); the lists are kept while the game runs.</source>
        <translation>Nie udało się go ponownie zapisać (%1); listy są zachowane, dopóki gra działa.</translation>
    </message>
    <message>
        <source>The high score file %1 cannot be read (%2). The game starts with the default lists and leaves the file as it is.</source>
        <translation>Nie można odczytać pliku rekordów %1 (%2). Gra zaczyna się z listami domyślnymi, a plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Najwyższy wynik w jednej turze</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Największe lanie</translation>
    </message>
    <message>
        <source>Congratulations!  You just made number %1 on the &quot;%2&quot; top ten!  What&apos;s your name?</source>
        <translation>Gratulacje!  Zajmujesz %1. miejsce w najlepszej dziesiątce „%2”!  Jak masz na imię?</translation>
    </message>
    <message>
        <source>Way To Go !!!</source>
        <translation>Brawo!!!</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The game journal is in use by another copy of Tumblepip, so the games played here are not recorded.</source>
        <translation>Dziennik gier jest używany przez inną kopię programu Tumblepip, więc rozgrywane tu gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be kept (%2). The games are played without it.</source>
        <translation>Nie można prowadzić dziennika gier %1 (%2). Gry toczą się bez niego.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read (%2), nor set aside (%3). The games are played without it.</source>
        <translation>Nie można odczytać dziennika gier %1 (%2) ani go przenieść (%3). Gry toczą się bez niego.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2) and was kept as %3. A new journal cannot be started (%4): the games are played without it.</source>
        <translation>Nie udało się odczytać dziennika gier %1 (%2); zachowano go jako %3. Nie można założyć nowego dziennika (%4): gry toczą się bez niego.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be read (%2). It was kept as %3, and a new journal was started.</source>
        <translation>Nie udało się odczytać dziennika gier %1 (%2). Zachowano go jako %3 i założono nowy dziennik.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot record the game (%2). The game goes on unrecorded.</source>
        <translation>Dziennik gier %1 nie może zapisać tej gry (%2). Gra toczy się dalej bez zapisu.</translation>
    </message>
    <message>
        <source>The game in progress cannot be resumed: %1.</source>
        <translation>Nie można wznowić trwającej gry: %1.</translation>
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
Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>%1 presents</source>
        <translation>%1 przedstawia</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Twórcy</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>Twórcy:</translation>
    </message>
    <message>
        <source>Playing to %1</source>
        <translation>Gra do %1</translation>
    </message>
    <message>
        <source>%1 to Break In</source>
        <translation>%1 na wejście</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Tumblepip Scorepad</source>
        <translation>Tumblepip – tabela wyników</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error loading: %1</source>
        <translation>Błąd wczytywania: %1</translation>
    </message>
    <message>
        <source>Visit %1
on the web at
%2</source>
        <translation>Odwiedź %1
w internecie:
%2</translation>
    </message>
    <message>
        <source>Game Design:</source>
        <translation>Projekt gry:</translation>
    </message>
    <message>
        <source>Programming:</source>
        <translation>Programowanie:</translation>
    </message>
    <message>
        <source>Dice Design:</source>
        <translation>Projekt kości:</translation>
    </message>
    <message>
        <source>Copy Edit:</source>
        <translation>Redakcja tekstów:</translation>
    </message>
    <message>
        <source>Q&amp;A:</source>
        <translation>Testy:</translation>
    </message>
    <message>
        <source>About Tumblepip</source>
        <translation>O programie Tumblepip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Playing to %1, %2 to Break In</source>
        <translation>Gra do %1, %2 na wejście</translation>
    </message>
</context>
<context>
    <name>PlayerNames</name>
    <message>
        <source>Player%1</source>
        <translation>Gracz%1</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>one</source>
        <translation>jedynka</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>Kept die %1: no die</source>
        <translation>Odłożona kość %1: brak kości</translation>
    </message>
    <message>
        <source>Die %1: no die</source>
        <translation>Kość %1: brak kości</translation>
    </message>
    <message>
        <source>Kept die %1: %2, kept</source>
        <translation>Odłożona kość %1: %2, odłożona</translation>
    </message>
    <message>
        <source>Die %1: %2, in play</source>
        <translation>Kość %1: %2, w grze</translation>
    </message>
    <message>
        <source>Score this turn: %1</source>
        <translation>Punkty w turze: %1</translation>
    </message>
    <message>
        <source>Current player: %1</source>
        <translation>Teraz gra: %1</translation>
    </message>
    <message>
        <source>Tumblepip</source>
        <translation>Tumblepip</translation>
    </message>
    <message>
        <source>The dice board</source>
        <translation>Plansza z kośćmi</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Rolling dice</source>
        <translation>Rzucone kości</translation>
    </message>
    <message>
        <source>The dice of this roll; click a scoring die or press its number to set it aside</source>
        <translation>Kości z tego rzutu; kliknij punktującą kość lub naciśnij jej liczbę oczek, aby ją odłożyć</translation>
    </message>
    <message>
        <source>Dice set aside</source>
        <translation>Odłożone kości</translation>
    </message>
    <message>
        <source>The dice set aside this turn</source>
        <translation>Kości odłożone w tej turze</translation>
    </message>
    <message>
        <source>The die below scores</source>
        <translation>Kość poniżej punktuje</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Linia podziału</translation>
    </message>
    <message>
        <source>Dice to the left were set aside before the last roll</source>
        <translation>Kości po lewej odłożono przed ostatnim rzutem</translation>
    </message>
    <message>
        <source>Opens the Game menu: new game, options, exit</source>
        <translation>Otwiera menu Gra: nowa gra, opcje, zakończ</translation>
    </message>
    <message>
        <source>Opens the Help menu: how to play, help, welcome window, updates, about</source>
        <translation>Otwiera menu Pomoc: jak grać, pomoc, okno powitalne, aktualizacje, o programie</translation>
    </message>
    <message>
        <source>Rolls the dice in play (R)</source>
        <translation>Rzuca kośćmi w grze (R)</translation>
    </message>
    <message>
        <source>Banks this turn&apos;s score and passes the dice (P)</source>
        <translation>Zapisuje punkty z tej tury i oddaje kości (P)</translation>
    </message>
    <message>
        <source>Starts a new game (F2)</source>
        <translation>Rozpoczyna nową grę (F2)</translation>
    </message>
    <message>
        <source>Dice set, background, text colour and sounds</source>
        <translation>Zestaw kości, tło, kolor tekstu i dźwięki</translation>
    </message>
    <message>
        <source>The best turns and the biggest wins</source>
        <translation>Najlepsze tury i najwyższe zwycięstwa</translation>
    </message>
    <message>
        <source>Quits Tumblepip (Esc)</source>
        <translation>Zamyka Tumblepip (Esc)</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Wiersz stanu</translation>
    </message>
    <message>
        <source>The last roll</source>
        <translation>Ostatnia tura</translation>
    </message>
    <message>
        <source>Whose turn it is</source>
        <translation>Czyja jest tura</translation>
    </message>
    <message>
        <source>Points of this turn so far</source>
        <translation>Dotychczasowe punkty w tej turze</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Die %1: %2, in play, scores</source>
        <translation>Kość %1: %2, w grze, punktuje</translation>
    </message>
    <message>
        <source>Press to set this die aside (or the key of its face)</source>
        <translation>Naciśnij, aby odłożyć tę kość (albo klawisz z jej liczbą oczek)</translation>
    </message>
    <message>
        <source>Set aside this turn; press it (or Backspace) to take back this roll&apos;s dice</source>
        <translation>Odłożona w tej turze; naciśnij ją (lub Backspace), aby cofnąć kości z tego rzutu</translation>
    </message>
    <message>
        <source>Scoring mark of die %1</source>
        <translation>Znacznik punktów kości %1</translation>
    </message>
    <message>
        <source>The tray shows the chosen dice set</source>
        <translation>Rząd pokazuje wybrany zestaw kości</translation>
    </message>
    <message>
        <source>Sample dice</source>
        <translation>Przykładowe kości</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>In place of the settings file %1 there was a folder or something else that is not a file. It has been moved to %2, and the game starts with its default settings.</source>
        <translation>W miejscu pliku ustawień %1 znajdował się folder lub coś innego, co nie jest plikiem. Przeniesiono to do %2, a gra zaczyna się z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>In place of the settings file %1 there is a folder or something else that is not a file, and it could not be moved aside (%2). The game starts with its default settings, and settings changed now are not saved.</source>
        <translation>W miejscu pliku ustawień %1 znajduje się folder lub coś innego, co nie jest plikiem, i nie udało się tego przenieść (%2). Gra zaczyna się z ustawieniami domyślnymi, a zmienione teraz ustawienia nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read (%2). The game starts with its default settings and leaves the file as it is; settings changed now are not saved.</source>
        <translation>Nie można odczytać pliku ustawień %1 (%2). Gra zaczyna się z ustawieniami domyślnymi, a plik pozostaje bez zmian; zmienione teraz ustawienia nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>These are back to their defaults: %1.</source>
        <translation>Przywrócono wartości domyślne: %1.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged, and no copy of it could be made (%2). The settings that could be read are used.</source>
        <translation>Plik ustawień %1 jest uszkodzony i nie udało się wykonać jego kopii (%2). Używane są ustawienia, które dało się odczytać.</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged. It has been copied to %2, and the settings that could be read are kept.</source>
        <translation>Plik ustawień %1 był uszkodzony. Skopiowano go do %2, a ustawienia, które dało się odczytać, zostają zachowane.</translation>
    </message>
    <message>
        <source>The file itself could not be repaired (%1).</source>
        <translation>Samego pliku nie udało się naprawić (%1).</translation>
    </message>
    <message>
        <source>Tumblepip could not save the setting &quot;%1&quot; in %2: %3.

The game goes on with the new value, but it is lost when the game closes. Other settings that cannot be saved are not mentioned again until the next start.</source>
        <translation>Tumblepip nie mógł zapisać ustawienia „%1” w %2: %3.

Gra działa dalej z nową wartością, ale zostanie ona utracona po zamknięciu gry. O innych ustawieniach, których nie da się zapisać, gra nie będzie już informować aż do następnego uruchomienia.</translation>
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
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Move Dice</source>
        <translation>Przesunięcie kości</translation>
    </message>
    <message>
        <source>Pass Dice (w/ points)</source>
        <translation>Oddanie kości (z punktami)</translation>
    </message>
    <message>
        <source>Pass Dice (w/o points)</source>
        <translation>Oddanie kości (bez punktów)</translation>
    </message>
    <message>
        <source>Roll Multiple Dice</source>
        <translation>Rzut kilkoma kośćmi</translation>
    </message>
    <message>
        <source>Roll One Die</source>
        <translation>Rzut jedną kością</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnięcie</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>Banked turns</source>
        <translation>Zapisane tury</translation>
    </message>
    <message>
        <source>Banked turns of %1</source>
        <translation>Zapisane tury: %1</translation>
    </message>
    <message>
        <source>Farkled</source>
        <translation>Z Farkle</translation>
    </message>
    <message>
        <source>Banked</source>
        <translation>Zapisane</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Points banked (bins of %1)</source>
        <translation>Zapisane punkty (przedziały po %1)</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tury</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Odsetek wygranych w czasie</translation>
    </message>
    <message>
        <source>Win rate of %1 over time</source>
        <translation>Odsetek wygranych w czasie: %1</translation>
    </message>
    <message>
        <source>Win rate so far</source>
        <translation>Odsetek wygranych do danej chwili</translation>
    </message>
    <message>
        <source>95 % range</source>
        <translation>Przedział 95%</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Wygrane gry</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Rolling...</source>
        <translation>Rzucanie...</translation>
    </message>
    <message>
        <source>Roll the dice.</source>
        <translation>Rzuć kośćmi.</translation>
    </message>
    <message>
        <source>Select Dice.</source>
        <translation>Wybierz kości.</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice.</source>
        <translation>Wybierz lub oddaj kości.</translation>
    </message>
    <message>
        <source>All dice score - You must roll.</source>
        <translation>Wszystkie kości punktują – musisz rzucać!</translation>
    </message>
    <message>
        <source>Roll or pass the dice.</source>
        <translation>Rzuć lub oddaj kości.</translation>
    </message>
    <message>
        <source>Select dice or roll.</source>
        <translation>Wybierz kości lub rzuć.</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice.</source>
        <translation>Rzuć, wybierz lub oddaj kości.</translation>
    </message>
    <message>
        <source>Roll the dice. (Undo)</source>
        <translation>Rzuć kośćmi. (cofnij)</translation>
    </message>
    <message>
        <source>Select Dice. (Undo)</source>
        <translation>Wybierz kości. (cofnij)</translation>
    </message>
    <message>
        <source>Pass The Dice. (Undo)</source>
        <translation>Oddaj kości. (cofnij)</translation>
    </message>
    <message>
        <source>Select Dice or Pass Dice. (Undo)</source>
        <translation>Wybierz lub oddaj kości. (cofnij)</translation>
    </message>
    <message>
        <source>Roll or pass the dice. (Undo)</source>
        <translation>Rzuć lub oddaj kości. (cofnij)</translation>
    </message>
    <message>
        <source>Select dice or roll. (Undo)</source>
        <translation>Wybierz kości lub rzuć. (cofnij)</translation>
    </message>
    <message>
        <source>Roll, select, or pass the dice. (Undo)</source>
        <translation>Rzuć, wybierz lub oddaj. (cofnij)</translation>
    </message>
    <message>
        <source>FARKLE !!!</source>
        <translation>FARKLE!!!</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice</source>
        <translation>FARKLE – kości przechodzą dalej</translation>
    </message>
    <message>
        <source>FARKLE - Passing the dice.</source>
        <translation>FARKLE – kości przechodzą dalej.</translation>
    </message>
</context>
<context>
    <name>ThemeNames</name>
    <message>
        <source>Antique</source>
        <translation>Antyczne</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieskie</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Jaskrawe</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bąbelki</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Kreskówkowe</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Chmury</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Cyfrowe</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielone</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Serca</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Kość słoniowa</translation>
    </message>
    <message>
        <source>Marbles</source>
        <translation>Kulki</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwone</translation>
    </message>
    <message>
        <source>Roman</source>
        <translation>Rzymskie</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Kule</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>OneFive</source>
        <translation>Jeden-Pięć</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satyna</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Filc</translation>
    </message>
    <message>
        <source>Oak</source>
        <translation>Dąb</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>Łupek</translation>
    </message>
    <message>
        <source>Parchment</source>
        <translation>Pergamin</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ocean</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Niebo</translation>
    </message>
</context>
<context>
    <name>tp::AgainstModel</name>
    <message>
        <source>People</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Przeciwko</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Odsetek wygranych</translation>
    </message>
</context>
<context>
    <name>tp::BoardReplay</name>
    <message>
        <source>%1 - Replay (Esc stops it)</source>
        <translation>%1 – Powtórka (Esc ją zatrzymuje)</translation>
    </message>
    <message>
        <source>The replay is over.</source>
        <translation>Powtórka się skończyła.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>The replay stopped: %1</source>
        <translation>Powtórka została przerwana: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board. A replay never covers it: watch this game once that game is over.</source>
        <translation>Na planszy toczy się gra. Powtórka nigdy jej nie zasłania: obejrzyj tę grę, gdy tamta się skończy.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Nie można odczytać tej gry z dziennika: %1</translation>
    </message>
</context>
<context>
    <name>tp::BoardView</name>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Roll Dice</source>
        <translation>Rzuć kośćmi</translation>
    </message>
    <message>
        <source>Pass Dice</source>
        <translation>Oddaj kości</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Current Player:</source>
        <translation>Teraz gra:</translation>
    </message>
    <message>
        <source>Score This Turn:</source>
        <translation>Punkty w turze:</translation>
    </message>
    <message>
        <source>(Sample Dice)</source>
        <translation>(Podgląd kości)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>tp::CoachPanel</name>
    <message>
        <source>While the coach is shown during your turn, that game&apos;s scores and win do not enter the High Rollers lists.</source>
        <translation>Jeśli trener jest widoczny podczas twojej tury, wyniki i zwycięstwo z tej gry nie trafią do Rekordów.</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Odłóż</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Potem</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wygrana</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trener</translation>
    </message>
</context>
<context>
    <name>tp::FrmCongrats</name>
    <message>
        <source>Congratulations !!!</source>
        <translation>Gratulacje!!!</translation>
    </message>
    <message>
        <source>Engraving...</source>
        <translation>Grawerowanie...</translation>
    </message>
    <message>
        <source>Same Game</source>
        <translation>Ta sama gra</translation>
    </message>
    <message>
        <source>Different Game</source>
        <translation>Inna gra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Congratulations %1 !!!</source>
        <translation>Gratulacje, %1!!!</translation>
    </message>
    <message>
        <source>F4: this game in the History</source>
        <translation>F4: ta gra w historii</translation>
    </message>
    <message>
        <source>WINNER!</source>
        <comment>the word on the ribbon above the trophy</comment>
        <translation>ZWYCIĘSTWO!</translation>
    </message>
</context>
<context>
    <name>tp::FrmCustomizeSounds</name>
    <message>
        <source>Customize Sounds</source>
        <translation>Dostosuj dźwięki</translation>
    </message>
    <message>
        <source>Event:</source>
        <translation>Zdarzenie:</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>[Hit Backspace to restore defaults]</source>
        <translation>[Backspace przywraca domyślne]</translation>
    </message>
    <message>
        <source>Wav Files</source>
        <translation>Pliki WAV</translation>
    </message>
    <message>
        <source>Original Sounds Restored.</source>
        <translation>Przywrócono oryginalne dźwięki.</translation>
    </message>
</context>
<context>
    <name>tp::FrmHighRollers</name>
    <message>
        <source>Tumblepip - High Rollers</source>
        <translation>Tumblepip – Rekordy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset List</source>
        <translation>Przywróć listy</translation>
    </message>
    <message>
        <source>Highest Single
Turn Score:</source>
        <translation>Najwyższy wynik
w jednej turze:</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;
(Margin of Victory)</source>
        <translation>Największe lanie
(przewaga zwycięzcy)</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the high score lists?</source>
        <translation>Czy na pewno chcesz przywrócić listy rekordów?</translation>
    </message>
    <message>
        <source>Reset Lists?</source>
        <translation>Przywrócić listy?</translation>
    </message>
    <message>
        <source>High Rollers</source>
        <comment>the title drawn at the top of the window</comment>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Najwyższy wynik w jednej turze</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Największe lanie</translation>
    </message>
    <message>
        <source>Ten rows: place, name, score</source>
        <translation>Dziesięć wierszy: miejsce, imię, wynik</translation>
    </message>
</context>
<context>
    <name>tp::FrmHistory</name>
    <message>
        <source>Export Game</source>
        <translation>Eksportuj grę</translation>
    </message>
    <message>
        <source>Game files (*.json)</source>
        <translation>Pliki gier (*.json)</translation>
    </message>
    <message>
        <source>Tumblepip - History</source>
        <translation>Tumblepip – Historia</translation>
    </message>
    <message>
        <source>&amp;Games, newest first:</source>
        <translation>&amp;Gry, od najnowszej:</translation>
    </message>
    <message>
        <source>No game has ended yet. Every game you finish or leave is kept here.</source>
        <translation>Żadna gra jeszcze się nie zakończyła. Każda gra, którą skończysz lub przerwiesz, jest tu przechowywana.</translation>
    </message>
    <message>
        <source>Turn-by-turn &amp;log:</source>
        <translation>&amp;Przebieg tura po turze:</translation>
    </message>
    <message>
        <source>&amp;Race chart:</source>
        <translation>&amp;Wykres wyścigu:</translation>
    </message>
    <message>
        <source>Replay &amp;speed:</source>
        <translation>&amp;Tempo powtórki:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybkie</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Zawrotne</translation>
    </message>
    <message>
        <source>&amp;Watch on the Board</source>
        <translation>&amp;Obejrzyj na planszy</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Turn-by-turn log</source>
        <translation>Przebieg tura po turze</translation>
    </message>
    <message>
        <source>Race chart</source>
        <translation>Wykres wyścigu</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Tempo powtórki</translation>
    </message>
    <message>
        <source>The games cannot be read from the journal: %1</source>
        <translation>Nie można odczytać gier z dziennika: %1</translation>
    </message>
    <message>
        <source>A game is being played on the board: watch a game once it is over.</source>
        <translation>Na planszy toczy się gra: obejrzyj grę, gdy ta się skończy.</translation>
    </message>
    <message>
        <source>This game cannot be read from the journal: %1</source>
        <translation>Nie można odczytać tej gry z dziennika: %1</translation>
    </message>
    <message>
        <source>The game could not be exported to %1: %2</source>
        <translation>Nie udało się wyeksportować gry do %1: %2</translation>
    </message>
    <message>
        <source>No history can be shown: the game journal could not be opened, so games are not kept.</source>
        <translation>Nie można pokazać historii: nie udało się otworzyć dziennika gier, więc gry nie są przechowywane.</translation>
    </message>
    <message>
        <source>Divider between the games and the chosen game</source>
        <translation>Przegroda między grami a wybraną grą</translation>
    </message>
    <message>
        <source>Divider between the log and the race chart</source>
        <translation>Przegroda między przebiegiem a wykresem wyścigu</translation>
    </message>
</context>
<context>
    <name>tp::FrmNewGame</name>
    <message>
        <source> Start New Game - Tumblepip</source>
        <translation> Nowa gra – Tumblepip</translation>
    </message>
    <message>
        <source>Number of Players:</source>
        <translation>Liczba graczy:</translation>
    </message>
    <message>
        <source>Play to:</source>
        <translation>Gra do:</translation>
    </message>
    <message>
        <source>&quot;Break In&quot; Score:</source>
        <translation>Próg wejścia:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Computer Player?</source>
        <translation>Komputer?</translation>
    </message>
    <message>
        <source>Computer Style</source>
        <translation>Styl komputera</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Imię gracza %1</translation>
    </message>
    <message>
        <source>Player %1 is a computer</source>
        <translation>Gracz %1 to komputer</translation>
    </message>
    <message>
        <source>Play !!!</source>
        <translation>Graj!!!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save Game Setup as Default</source>
        <translation>Zapisz jako domyślne</translation>
    </message>
    <message>
        <source> Click here to make Tumblepip always start with this game setup (same players and scoring options.) </source>
        <translation> Kliknij tutaj, aby Tumblepip zawsze zaczynał od tych ustawień gry (ci sami gracze i te same zasady punktacji). </translation>
    </message>
    <message>
        <source>All players are set to Computer control, is this really what you want?</source>
        <translation>Wszyscy gracze są sterowani przez komputer. Czy na pewno tego chcesz?</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Zapisywanie...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name of the one player&apos;s opponent</comment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Jeden</translation>
    </message>
    <message>
        <source>&amp;Two</source>
        <translation>&amp;Dwa</translation>
    </message>
    <message>
        <source>T&amp;hree</source>
        <translation>&amp;Trzy</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Cztery</translation>
    </message>
    <message>
        <source>F&amp;ive</source>
        <translation>&amp;Pięć</translation>
    </message>
    <message>
        <source>&amp;Six</source>
        <translation>&amp;Sześć</translation>
    </message>
    <message>
        <source>S&amp;even</source>
        <translation>S&amp;iedem</translation>
    </message>
    <message>
        <source>Ei&amp;ght</source>
        <translation>&amp;Osiem</translation>
    </message>
    <message>
        <source>Style of player %1</source>
        <translation>Styl gracza %1</translation>
    </message>
</context>
<context>
    <name>tp::FrmStatistics</name>
    <message>
        <source>Tumblepip - Statistics</source>
        <translation>Tumblepip – Statystyki</translation>
    </message>
    <message>
        <source>Every target</source>
        <translation>Każdy cel</translation>
    </message>
    <message>
        <source>Every break-in</source>
        <translation>Każdy próg wejścia</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Cały czas</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ten rok</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Cel:</translation>
    </message>
    <message>
        <source>&amp;Break-in:</source>
        <translation>&amp;Próg wejścia:</translation>
    </message>
    <message>
        <source>P&amp;eriod:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>Statistics of every player</source>
        <translation>Statystyki każdego gracza</translation>
    </message>
    <message>
        <source>Games of the chosen player against each kind of opponent</source>
        <translation>Gry wybranego gracza przeciwko każdemu rodzajowi rywala</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>&amp;Gracze:</translation>
    </message>
    <message>
        <source>&amp;Against each opponent:</source>
        <translation>Przeciwko &amp;każdemu rywalowi:</translation>
    </message>
    <message>
        <source>Histogram of banked turns</source>
        <translation>Histogram zapisanych tur</translation>
    </message>
    <message>
        <source>Win rate over time</source>
        <translation>Odsetek wygranych w czasie</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>&amp;Wyzeruj statystyki...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No finished game matches these filters.</source>
        <translation>Żadna ukończona gra nie pasuje do tych filtrów.</translation>
    </message>
    <message>
        <source>No finished games yet: the statistics fill in as games are played to the end.</source>
        <translation>Nie ma jeszcze ukończonych gier: statystyki wypełnią się, gdy gry będą rozgrywane do końca.</translation>
    </message>
    <message>
        <source>The statistics could not be read from the game journal: %1</source>
        <translation>Nie udało się odczytać statystyk z dziennika gier: %1</translation>
    </message>
    <message>
        <source>Reset the statistics? The games played so far will no longer count in them. They stay in the game journal and in the history.</source>
        <translation>Wyzerować statystyki? Rozegrane dotąd gry przestaną się w nich liczyć. Pozostaną w dzienniku gier i w historii.</translation>
    </message>
    <message>
        <source>Reset Statistics?</source>
        <translation>Wyzerować statystyki?</translation>
    </message>
    <message>
        <source>Divider between the table and the charts</source>
        <translation>Przegroda między tabelą a wykresami</translation>
    </message>
</context>
<context>
    <name>tp::FrmViewHRListYN</name>
    <message>
        <source>Way to go !!!</source>
        <translation>Brawo!!!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Don&apos;t ask me this again today.</source>
        <translation>Nie pytaj mnie już dzisiaj.</translation>
    </message>
    <message>
        <source>Great Job, %1!!!</source>
        <translation>Świetna robota, %1!!!</translation>
    </message>
    <message>
        <source>Highest Single Turn Score</source>
        <translation>Najwyższy wynik w jednej turze</translation>
    </message>
    <message>
        <source>Biggest Whoopin&apos;</source>
        <translation>Największe lanie</translation>
    </message>
    <message>
        <source>You just made number %1 on the &quot;%2&quot; top ten!  Would you like to view the high rollers list now?</source>
        <translation>Zajmujesz %1. miejsce w najlepszej dziesiątce „%2”!  Czy chcesz teraz zobaczyć Rekordy?</translation>
    </message>
</context>
<context>
    <name>tp::FrmWelcome</name>
    <message>
        <source>How to Farkle</source>
        <translation>Jak grać w Farkle</translation>
    </message>
    <message>
        <source>by Marrowick</source>
        <translation>od Marrowick</translation>
    </message>
    <message>
        <source>How to Play Tumblepip</source>
        <translation>Jak grać w Tumblepip</translation>
    </message>
    <message>
        <source>Dice Point Values</source>
        <translation>Punktacja kości</translation>
    </message>
    <message>
        <source>Farkle Tips &amp;&amp; Tricks</source>
        <translation>Farkle: porady i sztuczki</translation>
    </message>
    <message>
        <source>Visit Marrowick&apos;s Web Site</source>
        <translation>Odwiedź stronę firmy Marrowick</translation>
    </message>
    <message>
        <source>Start Playing Farkle!</source>
        <translation>Zagraj w Farkle!</translation>
    </message>
    <message>
        <source>Show this welcome window</source>
        <translation>Pokazuj to okno powitalne</translation>
    </message>
    <message>
        <source>This Welcome Window will no longer be displayed when Tumblepip starts up.<byte value="xd"/>
If you want to view it again, just click on &quot;Show Welcome Window&quot; from the main menu.</source>
        <translation>To okno powitalne nie będzie już wyświetlane przy uruchomieniu programu Tumblepip.<byte value="xd"/>
Jeśli zechcesz je znowu zobaczyć, wybierz „Pokaż okno powitalne” w menu Pomoc.</translation>
    </message>
</context>
<context>
    <name>tp::GameFlow</name>
    <message>
        <source>Are you sure you want to quit the current game?</source>
        <translation>Czy na pewno chcesz zakończyć bieżącą grę?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Zakończyć?</translation>
    </message>
    <message>
        <source>Resume the game in progress?</source>
        <translation>Wznowić trwającą grę?</translation>
    </message>
</context>
<context>
    <name>tp::GameListModel</name>
    <message>
        <source>Abandoned</source>
        <translation>Przerwana</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Wyniki końcowe</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Zwycięzca</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
</context>
<context>
    <name>tp::GameLogModel</name>
    <message>
        <source>rolled %1</source>
        <translation>rzut: %1</translation>
    </message>
    <message>
        <source>set aside %1 for %2</source>
        <translation>odłożono %1 za %2</translation>
    </message>
    <message>
        <source>took back %1</source>
        <translation>cofnięto %1</translation>
    </message>
    <message>
        <source>farkle</source>
        <translation>Farkle</translation>
    </message>
    <message>
        <source>Banked %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Farkle, %1 lost</source>
        <translation>Farkle, stracono %1</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <translation>Nieukończona</translation>
    </message>
    <message>
        <source>%1, went out</source>
        <translation>%1, cel osiągnięty</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tura</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Rolls and dice set aside</source>
        <translation>Rzuty i odłożone kości</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Scores after the turn</source>
        <translation>Wyniki po turze</translation>
    </message>
</context>
<context>
    <name>tp::HelpViewer</name>
    <message>
        <source>Tumblepip Help</source>
        <translation>Pomoc programu Tumblepip</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Wstecz</translation>
    </message>
    <message>
        <source>Forward &gt;</source>
        <translation>Dalej &gt;</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>The help is not available</source>
        <translation>Pomoc jest niedostępna</translation>
    </message>
    <message>
        <source>Tumblepip could not open its help file:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;The file belongs beside the program; installing Tumblepip again puts it back. You can go on playing.</source>
        <translation>Tumblepip nie mógł otworzyć pliku pomocy:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;br&gt;Plik powinien znajdować się obok programu; ponowna instalacja programu Tumblepip go przywróci. Możesz grać dalej.</translation>
    </message>
    <message>
        <source>This help page was not found</source>
        <translation>Nie znaleziono tej strony pomocy</translation>
    </message>
    <message>
        <source>The help file &lt;tt&gt;%1&lt;/tt&gt; has no page &quot;%2&quot;.&lt;br&gt;&lt;br&gt;Use the Contents button to find your way. You can go on playing.</source>
        <translation>Plik pomocy &lt;tt&gt;%1&lt;/tt&gt; nie zawiera strony „%2”.&lt;br&gt;&lt;br&gt;Użyj przycisku Spis treści, aby się odnaleźć. Możesz grać dalej.</translation>
    </message>
</context>
<context>
    <name>tp::MainMenus</name>
    <message>
        <source>&amp;New Game  (F2)</source>
        <translation>&amp;Nowa gra  (F2)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Coach  (H)</source>
        <translation>&amp;Trener  (H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Show Tumblepip Help...</source>
        <translation>Pokaż &amp;pomoc programu Tumblepip...</translation>
    </message>
    <message>
        <source>&amp;Statistics...  (F3)</source>
        <translation>&amp;Statystyki...  (F3)</translation>
    </message>
    <message>
        <source>&amp;History...  (F4)</source>
        <translation>&amp;Historia...  (F4)</translation>
    </message>
    <message>
        <source>&amp;How to Play...</source>
        <translation>&amp;Jak grać...</translation>
    </message>
    <message>
        <source>Show &amp;Welcome Window</source>
        <translation>Pokaż okno po&amp;witalne</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>&amp;About Tumblepip...</source>
        <translation>&amp;O programie Tumblepip...</translation>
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
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybkie</translation>
    </message>
    <message>
        <source>Ridiculous</source>
        <translation>Zawrotne</translation>
    </message>
    <message>
        <source>Misc:</source>
        <translation>Różne:</translation>
    </message>
    <message>
        <source>Sort Dice</source>
        <translation>Sortuj kości</translation>
    </message>
    <message>
        <source>Mark Points</source>
        <translation>Zaznaczaj punkty</translation>
    </message>
    <message>
        <source>Sound FX:</source>
        <translation>Efekty dźwiękowe:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Dice:</source>
        <translation>Kości:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Kolor tekstu:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>This picture could not be loaded:
%1</source>
        <translation>Nie udało się wczytać tego obrazu:
%1</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Brak)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Dice set</source>
        <translation>Zestaw kości</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Colour of the board&apos;s texts</source>
        <translation>Kolor tekstów na planszy</translation>
    </message>
</context>
<context>
    <name>tp::PlayerFiguresModel</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>All people</source>
        <translation>Wszyscy ludzie</translation>
    </message>
    <message>
        <source>%1 (computer)</source>
        <translation>%1 (komputer)</translation>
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
            <numerusform>%n runda</numerusform>
            <numerusform>%n rundy</numerusform>
            <numerusform>%n rund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Odsetek wygranych</translation>
    </message>
    <message>
        <source>Points
per turn</source>
        <translation>Punkty
na turę</translation>
    </message>
    <message>
        <source>On the
board</source>
        <translation>Po
wejściu</translation>
    </message>
    <message>
        <source>Farkle
rate</source>
        <translation>Odsetek
Farkle</translation>
    </message>
    <message>
        <source>Best
turn</source>
        <translation>Najlepsza
tura</translation>
    </message>
    <message>
        <source>Biggest
win</source>
        <translation>Najwyższe
zwycięstwo</translation>
    </message>
    <message>
        <source>Biggest
comeback</source>
        <translation>Największy
powrót</translation>
    </message>
    <message>
        <source>Hot dice
per game</source>
        <translation>Gorące kości
na grę</translation>
    </message>
    <message>
        <source>Longest
game</source>
        <translation>Najdłuższa
gra</translation>
    </message>
    <message>
        <source>Games won, with the range the true rate lies in 19 times out of 20 (95 %)</source>
        <translation>Wygrane gry wraz z przedziałem, w którym prawdziwy odsetek leży w 19 przypadkach na 20 (95%)</translation>
    </message>
    <message>
        <source>Points banked per turn, a farkle counting 0, with its 95 % range</source>
        <translation>Zapisane punkty na turę (Farkle liczy się jako 0) wraz z przedziałem 95%</translation>
    </message>
    <message>
        <source>Points banked per turn, counting only turns begun on the board</source>
        <translation>Zapisane punkty na turę, licząc tylko tury rozpoczęte po wejściu do gry</translation>
    </message>
    <message>
        <source>Turns that ended in a farkle, with its 95 % range</source>
        <translation>Tury zakończone Farkle wraz z przedziałem 95%</translation>
    </message>
    <message>
        <source>The most points a game was won by</source>
        <translation>Największa przewaga punktowa, z jaką wygrano grę</translation>
    </message>
    <message>
        <source>The most points a won game was behind by</source>
        <translation>Największa strata punktowa w grze, którą mimo to wygrano</translation>
    </message>
    <message>
        <source>Times all six dice scored and were rolled again, per game</source>
        <translation>Ile razy na grę wszystkie sześć kości punktowało i zostało rzuconych ponownie</translation>
    </message>
    <message>
        <source>The most rounds of a game, and its time</source>
        <translation>Najwięcej rund w jednej grze i czas jej trwania</translation>
    </message>
</context>
<context>
    <name>tp::RaceChartView</name>
    <message>
        <source>Race chart</source>
        <translation>Wykres wyścigu</translation>
    </message>
    <message>
        <source>No game chosen.</source>
        <translation>Nie wybrano gry.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Banked scores after each round; rounds played: %1.</source>
        <translation>Zapisane wyniki po każdej rundzie; rozegrane rundy: %1.</translation>
    </message>
    <message>
        <source>Target %1.</source>
        <translation>Cel: %1.</translation>
    </message>
    <message>
        <source>The last round began after round %1.</source>
        <translation>Ostatnia runda zaczęła się po rundzie %1.</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Banked score</source>
        <translation>Zapisany wynik</translation>
    </message>
    <message>
        <source>Last round</source>
        <translation>Ostatnia runda</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cel %1</translation>
    </message>
</context>
</TS>
