<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>Informazioni su Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Cinque piccoli giochi arcade per un giocatore: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Gli sviluppatori di Vexlor Pack.
Software libero con licenza MIT: usalo, copialo, modificalo e condividilo liberamente; è fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Realizzato dagli sviluppatori di Vexlor Pack. Ogni immagine e ogni suono sono del pack, disegnati e sintetizzati dai suoi strumenti. Costruito con Qt %1 e SDL 2; composto in Liberation Sans, Comic Neue e il Tahoma di Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Sito web</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>Segnala un &amp;errore</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opzione sconosciuta %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prova &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argomento inatteso %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play è dato più di una volta: un gioco alla volta.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Gioco sconosciuto %1. I giochi sono:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - cibo velocissimo</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Schermo intero - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - guida in auto</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Schermo intero - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - gioco con la palla</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Schermo intero - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - raccogli cifre e lettere</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Schermo intero - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - acchiappa i quadrati</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Schermo intero - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pausa in secondo piano</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>Informazioni su &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Sito web</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Benvenuto in Vexlor Pack, un programma gratuito. Scegli un gioco dal menu Gioca e divertiti.</translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation>Munchola è stato scritto per Vexlor Pack nel 2026. Raccogli tutto il cibo il più in fretta possibile. Le trappole di fuoco rallentano il cibo. Un pinguino cerca di spegnere il fuoco.

Frecce o tasti:
  Q-su  A-giù
  K-sinistra   L-destra</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Con pinguino</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  MARCIA: %1/%2    DANNI: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>FINE, DANNI AL 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>STRADA</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>RITMO:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>LIVELLO:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; per continuare</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan è un gioco di Vexlor Pack. Guida un&apos;auto su una strada infinita, senza avversari. Raccogli borse e attrezzi, evita bombe e conigli.<byte value="xd"/>
I tasti sono:<byte value="xd"/>
     Q accelera               A rallenta              &lt;ESC&gt; questo menu<byte value="xd"/>     K sinistra                  L destra<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel è stato scritto per Vexlor Pack nel 2026. È un gioco con la palla contro il computer. Controlli il giocatore azzurro e la sua palla grigia. Quando la palla cade, tu o il computer potete cambiarne il colore. Se la tua palla tocca terra, la perdi. Il computer perde se dipingi di giallo tutti i quadrati in alto. Ogni quadrato deve essere giallo almeno per metà. Anche il computer può dipingere i quadrati. La velocità della palla dipende dalla spinta.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Frecce o tasti:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-su    A-giù    K-sinistra     L-destra</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Buona fortuna e buon divertimento.</translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo è un gioco di Vexlor Pack. Muovi la nave con le frecce, &lt;ESC&gt; per questo menu. Raccogli le lettere nell&apos;ordine esatto. Le cifre danno punti. Una lettera sbagliata toglie punti e la sequenza va raccolta da capo. Ogni sequenza completa dà un bonus.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Sequenza:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; per continuare</translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Benvenuto in Squell, scritto dal team di Vexlor Pack nel 2026. Non lasciare che i quadrati che cadono tocchino terra. Il trucco: devi pulire i quadrati per vedere quelli in arrivo, e ci sono ostacoli. Se spingi un fiore su un regalo, ottieni una borsa.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Frecce o tasti:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-su    A-giù    K-sinistra     L-destra</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Buona fortuna e buon divertimento.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
