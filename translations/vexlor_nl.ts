<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>Over Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Vijf kleine arcadespellen voor één speler: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 De ontwikkelaars van Vexlor Pack.
Vrije software onder de MIT-licentie: vrij te gebruiken, kopiëren, wijzigen en delen; zonder enige garantie.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Gemaakt door de ontwikkelaars van Vexlor Pack. Elk plaatje en geluid is van het pack zelf, getekend en gesynthetiseerd door zijn gereedschap. Gebouwd met Qt %1 en SDL 2; gezet in Liberation Sans, Comic Neue en de Tahoma van Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>&amp;Fout melden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Slui&amp;ten</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Onbekende optie %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Probeer &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Onverwacht argument %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play is vaker dan eens gegeven: één spel tegelijk.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Onbekend spel %1. De spellen zijn:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - heel snel eten</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Volledig scherm - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - autorijden</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Volledig scherm - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - balspel</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Volledig scherm - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - verzamel cijfers en letters</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Volledig scherm - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - vang de vierkanten</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Volledig scherm - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spelen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pauzeren op de achtergrond</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>Over &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Welkom bij Vexlor Pack, gratis software. Kies een spel in het menu Spelen en veel plezier.</translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation>Munchola is in 2026 geschreven voor Vexlor Pack. Verzamel al het eten zo snel als je kunt. Vuurvallen remmen het eten af. Een pinguïn probeert het vuur te doven.

Pijltjes of toetsen:
  Q-omhoog  A-omlaag
  K-links   L-rechts</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Met pinguïn</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  VERSNELLING: %1/%2    SCHADE: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Kinderen</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>AFGELOPEN, SCHADE 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>WEG</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>TOTAAL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>TEMPO:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Vast</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>NIVEAU:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; om verder te gaan</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan is een spel van Vexlor Pack. Rijd een auto over een eindeloze weg zonder tegenstanders. Verzamel tassen en gereedschap, ontwijk bommen en konijnen.<byte value="xd"/>
De toetsen zijn:<byte value="xd"/>
     Q gas geven              A afremmen               &lt;ESC&gt; dit menu<byte value="xd"/>     K links                     L rechts<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel is in 2026 geschreven voor Vexlor Pack. Het is een balspel tegen de computer. Jij bestuurt de lichtblauwe speler en zijn grijze bal. Als de bal valt, kunnen jij of de computer zijn kleur veranderen. Raakt jouw bal de grond, dan ben je hem kwijt. De computer verliest als jij alle bovenste vakjes geel verft. Elk vakje moet minstens half geel zijn. De computer kan de vakjes ook verven. De snelheid van de bal hangt af van de vaart.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Pijltjes of toetsen:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-omhoog    A-omlaag    K-links     L-rechts</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Veel succes en veel plezier.</translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo is een spel van Vexlor Pack. Bestuur het schip met de pijltjes, &lt;ESC&gt; voor dit menu. Verzamel de letters in precies de goede volgorde. Cijfers geven punten. Een verkeerde letter kost punten en je moet de reeks opnieuw verzamelen. Elke volle reeks geeft een bonus.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Reeks:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt;: verder</translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Welkom bij Squell, in 2026 geschreven door het team van Vexlor Pack. Laat de vallende vierkanten de grond niet raken. Het addertje: je moet de vierkanten opruimen om de nieuwe te zien, en er zijn obstakels. Duw je een bloem op een cadeau, dan krijg je een tas.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Pijltjes of toetsen:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-omhoog    A-omlaag    K-links     L-rechts</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Veel succes en veel plezier.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Verder</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
