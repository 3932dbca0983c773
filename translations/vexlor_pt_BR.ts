<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Sobre o Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Cinco pequenos jogos de arcade para um jogador: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Os desenvolvedores do Vexlor Pack.
Software livre sob a licença MIT: use, copie, altere e compartilhe à vontade; ele vem sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Feito pelos desenvolvedores do Vexlor Pack. Cada imagem e cada som são do próprio pack, desenhados e sintetizados por suas ferramentas. Construído com Qt %1 e SDL 2; composto em Liberation Sans, Comic Neue e a Tahoma do Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Site</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>&amp;Relatar um erro</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Opção desconhecida %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Tente &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argumento inesperado %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play foi dado mais de uma vez: um jogo por vez.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Jogo desconhecido %1. Os jogos são:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - comida muito rápida</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Tela cheia - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - dirigir um carro</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Tela cheia - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - jogo de bola</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Tela cheia - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - colete números e letras</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Tela cheia - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - pegue os quadrados</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Tela cheia - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jogar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pausar em segundo plano</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>Sobre o &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Site</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Bem-vindo ao Vexlor Pack, um programa gratuito. Escolha um jogo no menu Jogar e divirta-se.</translation>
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
        <translation>Munchola foi escrito para o Vexlor Pack em 2026. Colete toda a comida o mais rápido que puder. As armadilhas de fogo seguram a comida. Um pinguim tenta apagar o fogo.

Setas ou teclas:
  Q-cima  A-baixo
  K-esquerda   L-direita</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Com pinguim</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  MARCHA: %1/%2    DANO: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Crianças</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>FIM, DANO DE 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>ESTRADA</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>RITMO:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>NÍVEL:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; para seguir</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan é um jogo do Vexlor Pack. Dirija um carro numa estrada sem fim e sem adversários. Colete bolsas e ferramentas, desvie de bombas e coelhos.<byte value="xd"/>
As teclas são:<byte value="xd"/>
     Q acelera                 A freia                   &lt;ESC&gt; este menu<byte value="xd"/>     K esquerda                L direita<byte value="xd"/></translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel foi escrito para o Vexlor Pack em 2026. É um jogo de bola contra o computador. Você controla o jogador azul-claro e sua bola cinza. Quando a bola cai, você ou o computador podem mudar a cor dela. Se a sua bola toca o chão, você a perde. O computador perde se você pintar de amarelo todos os quadrados de cima. Cada quadrado precisa estar pelo menos meio amarelo. O computador também pinta os quadrados. A velocidade da bola depende do impulso.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Setas ou teclas:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-cima    A-baixo    K-esquerda     L-direita</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Boa sorte e divirta-se.</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo é um jogo do Vexlor Pack. Mova a nave com as setas, &lt;ESC&gt; para este menu. Colete as letras na ordem exata. Os números dão pontos. Uma letra errada tira pontos e a sequência precisa ser coletada de novo. Cada sequência completa dá um bônus.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Sequência:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Recorde:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>   Bem-vindo ao Squell, escrito pela equipe do Vexlor Pack em 2026. Não deixe os quadrados que caem tocarem o chão. O truque: é preciso limpar os quadrados para ver os que vêm, e há obstáculos. Empurre uma flor sobre um presente para ganhar uma bolsa.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Setas ou teclas:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-cima    A-baixo    K-esquerda     L-direita</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Boa sorte e divirta-se.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
