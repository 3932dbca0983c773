<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>Über Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Fünf kleine Arcade-Spiele für einen Spieler: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Die Entwickler von Vexlor Pack.
Freie Software unter der MIT-Lizenz: frei zu nutzen, kopieren, ändern und weiterzugeben; ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Von den Entwicklern von Vexlor Pack. Jedes Bild und jeder Ton ist ein eigener, gezeichnet und erzeugt von den Werkzeugen des Packs. Gebaut mit Qt %1 und SDL 2; gesetzt in Liberation Sans, Comic Neue und der Tahoma von Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>&amp;Fehler melden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Unbekannte Option %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Hilfe mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Unerwartetes Argument %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play ist mehrfach angegeben: nur ein Spiel auf einmal.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Unbekanntes Spiel %1. Die Spiele sind:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - flinkes Futter</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Vollbild - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - Autofahren</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Vollbild - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - Ballspiel</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Vollbild - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - Ziffern und Buchstaben sammeln</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Vollbild - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - fang die Quadrate</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Vollbild - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spiele</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pause im Hintergrund</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>Über &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Willkommen bei Vexlor Pack, gratis für alle. Wähle ein Spiel im Menü Spiele und hab Spaß.</translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation>Munchola wurde 2026 für Vexlor Pack geschrieben. Friss alles Futter, so schnell du kannst. Feuerfallen bremsen das Futter. Ein Pinguin will das Feuer löschen.

Pfeiltasten oder:
  Q-hoch  A-runter
  K-links   L-rechts</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Mit Pinguin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  GANG: %1/%2    SCHADEN: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>AUS! SCHADEN 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>STRECKE</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>TEMPO:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>STUFE:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt;: weiter</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan ist ein Spiel von Vexlor Pack. Fahr ein Auto auf endloser Straße ohne Gegner. Sammle Taschen und Werkzeug, weiche Bomben und Hasen aus.<byte value="xd"/>
Die Tasten:<byte value="xd"/>
     Q Gas                       A Bremse                &lt;ESC&gt; dieses Menü<byte value="xd"/>     K links                     L rechts<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel wurde 2026 für Vexlor Pack geschrieben. Bounzel ist ein Ballspiel gegen den Computer. Du steuerst den hellblauen Spieler und seinen grauen Ball. Fällt der Ball, können du oder der Computer seine Farbe ändern. Landet dein Ball auf dem Boden, ist er verloren. Der Computer verliert, wenn du alle oberen Felder gelb malst. Jedes Feld muss mindestens halb gelb sein. Der Computer kann die Felder auch bemalen. Das Balltempo hängt vom Schwung ab.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Pfeiltasten oder:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-hoch    A-runter    K-links     L-rechts</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Viel Glück und viel Spaß!</translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo ist ein Spiel von Vexlor Pack. Steuere das Schiff mit den Pfeiltasten, &lt;ESC&gt; für dieses Menü. Sammle die Buchstaben in genau ihrer Folge. Ziffern bringen Punkte. Ein falscher Buchstabe kostet Punkte und die Folge beginnt von vorn. Jede fertige Folge bringt einen Bonus.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Folge:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt;: weiter</translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Willkommen bei Squell, 2026 vom Team von Vexlor Pack geschrieben. Lass die fallenden Quadrate nicht den Boden berühren. Der Haken: Du musst die Quadrate wegräumen, um die kommenden zu sehen, und es gibt Hindernisse. Schiebst du eine Blume auf ein Geschenk, bekommst du eine Tasche.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Pfeiltasten oder:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-hoch    A-runter    K-links     L-rechts</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Viel Glück und viel Spaß!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
