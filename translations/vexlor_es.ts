<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>Acerca de Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Cinco pequeños juegos arcade para un jugador: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Los desarrolladores de Vexlor Pack.
Software libre bajo la licencia MIT: úsalo, cópialo, modifícalo y compártelo libremente; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Hecho por los desarrolladores de Vexlor Pack. Cada imagen y cada sonido son propios del pack, dibujados y sintetizados por sus herramientas. Construido con Qt %1 y SDL 2; compuesto en Liberation Sans, Comic Neue y la Tahoma de Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Página web</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>&amp;Informar de un error</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opción desconocida %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Prueba &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argumento inesperado %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play aparece más de una vez: un juego cada vez.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Juego desconocido %1. Los juegos son:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - comida muy rápida</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Pantalla completa - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - conducir un coche</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Pantalla completa - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - juego de pelota</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Pantalla completa - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - recoge cifras y letras</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Pantalla completa - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - atrapa los cuadrados</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Pantalla completa - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pausa en segundo plano</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>Acerca de &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Bienvenido a Vexlor Pack, un programa gratuito. Elige un juego en el menú Jugar y diviértete.</translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation>Munchola se escribió para Vexlor Pack en 2026. Recoge toda la comida lo más rápido que puedas. Las trampas de fuego frenan la comida. Un pingüino intenta apagar el fuego.

Flechas o teclas:
  Q-arriba  A-abajo
  K-izquierda   L-derecha</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Con pingüino</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  MARCHA: %1/%2    DAÑOS: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>FIN, DAÑOS AL 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>CARRETERA</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>RITMO:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>NIVEL:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; para seguir</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan es un juego de Vexlor Pack. Conduce un coche por una carretera sin fin y sin rivales. Recoge bolsas y herramientas, esquiva bombas y conejos.<byte value="xd"/>
Las teclas son:<byte value="xd"/>
     Q acelerar              A frenar                &lt;ESC&gt; este menú<byte value="xd"/>     K izquierda               L derecha<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel se escribió para Vexlor Pack en 2026. Es un juego de pelota contra el ordenador. Controlas al jugador azul claro y su pelota gris. Si la pelota cae, tú o el ordenador podéis cambiar su color. Si tu pelota toca el suelo, la pierdes. El ordenador pierde si pintas de amarillo todos los cuadrados de arriba. Cada cuadrado debe estar al menos medio amarillo. El ordenador también puede pintarlos. La velocidad de la pelota depende del impulso.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Flechas o teclas:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-arriba    A-abajo    K-izq.     L-der.</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Buena suerte y diviértete.</translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo es un juego de Vexlor Pack. Mueve la nave con las flechas, &lt;ESC&gt; para este menú. Recoge las letras en el orden exacto. Las cifras dan puntos. Una letra equivocada resta puntos y hay que recoger la secuencia otra vez. Cada secuencia completa da un bonus.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Secuencia:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; para seguir</translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Bienvenido a Squell, escrito por el equipo de Vexlor Pack en 2026. Evita que los cuadrados que caen toquen el suelo. El truco: hay que limpiar los cuadrados para ver los que llegan, y hay obstáculos. Si empujas una flor sobre un regalo, consigues una bolsa.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Flechas o teclas:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-arriba    A-abajo    K-izq.     L-der.</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Buena suerte y diviértete.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
