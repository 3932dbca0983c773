<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>O programie Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Pięć małych gier zręcznościowych dla jednego gracza: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Twórcy Vexlor Pack.
Wolne oprogramowanie na licencji MIT: używaj, kopiuj, zmieniaj i udostępniaj je swobodnie; nie ma żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Stworzone przez twórców Vexlor Pack. Każdy obrazek i dźwięk jest własny, narysowany i zsyntetyzowany przez narzędzia pakietu. Zbudowane z Qt %1 i SDL 2; złożone krojami Liberation Sans, Comic Neue i Tahoma z Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Strona</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>&amp;Zgłoś błąd</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Nieznana opcja %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Spróbuj &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Nieoczekiwany argument %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play podano więcej niż raz: jedna gra naraz.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Nieznana gra %1. Dostępne gry:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - bardzo szybkie jedzenie</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Pełny ekran - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - jazda samochodem</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Pełny ekran - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - gra w piłkę</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Pełny ekran - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - zbieraj cyfry i litery</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Pełny ekran - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - łap kwadraty</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Pełny ekran - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Graj</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pauza w tle</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>O programie &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Strona</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Witaj w darmowym Vexlor Pack. Wybierz grę z menu Graj i baw się dobrze.</translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation>Munchola powstała dla Vexlor Pack w 2026 roku. Zbierz całe jedzenie jak najszybciej. Pułapki z ognia spowalniają jedzenie. Pingwin próbuje gasić ogień.

Strzałki lub klawisze:
  Q-góra  A-dół
  K-lewo   L-prawo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Z pingwinem</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  BIEG: %1/%2    USZKODZENIA: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>KONIEC, USZKODZENIA 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>DROGA</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>RAZEM</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>TEMPO:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>POZIOM:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; - dalej</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan to gra z Vexlor Pack. Prowadź samochód po niekończącej się drodze bez rywali. Zbieraj torby i narzędzia, omijaj bomby i króliki.<byte value="xd"/>
Klawisze:<byte value="xd"/>
     Q gaz                       A hamulec                &lt;ESC&gt; to menu<byte value="xd"/>     K w lewo                    L w prawo<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel powstał dla Vexlor Pack w 2026 roku. To gra w piłkę przeciwko komputerowi. Sterujesz jasnoniebieskim graczem i jego szarą piłką. Gdy piłka spada, ty lub komputer możecie zmienić jej kolor. Jeśli twoja piłka spadnie na ziemię, tracisz ją. Komputer przegrywa, gdy pomalujesz na żółto wszystkie górne kwadraty. Każdy kwadrat musi być żółty co najmniej w połowie. Komputer też maluje kwadraty. Prędkość piłki zależy od rozpędu.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Strzałki lub klawisze:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-góra    A-dół    K-lewo     L-prawo</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Powodzenia i dobrej zabawy.</translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo to gra z Vexlor Pack. Steruj statkiem strzałkami, &lt;ESC&gt; otwiera to menu. Zbieraj litery dokładnie po kolei. Cyfry dają punkty. Zła litera odbiera punkty i ciąg trzeba zbierać od nowa. Za każdy zebrany ciąg jest premia.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Ciąg:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; - dalej</translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Witaj w Squell, grze zespołu Vexlor Pack z 2026 roku. Nie pozwól, by spadające kwadraty dotknęły ziemi. Haczyk: musisz sprzątać kwadraty, żeby widzieć nadlatujące, a po drodze są przeszkody. Pchnij kwiatek na prezent, a dostaniesz torbę.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Strzałki lub klawisze:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-góra    A-dół    K-lewo     L-prawo</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Powodzenia i dobrej zabawy.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
