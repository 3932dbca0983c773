<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
