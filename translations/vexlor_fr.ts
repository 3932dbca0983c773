<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>À propos de Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Cinq petits jeux d&apos;arcade pour un joueur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Les développeurs de Vexlor Pack.
Logiciel libre sous licence MIT&#xa0;: utilisez-le, copiez-le, modifiez-le et partagez-le librement&#xa0;; il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Réalisé par les développeurs de Vexlor Pack. Chaque image et chaque son sont propres au pack, dessinés et synthétisés par ses outils. Construit avec Qt %1 et SDL 2&#xa0;; composé en Liberation Sans, Comic Neue et la Tahoma de Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Page d&apos;accueil</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>&amp;Signaler un bogue</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Option inconnue %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Essayez &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Argument inattendu %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play est donné plusieurs fois&#xa0;: un seul jeu à la fois.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Jeu inconnu %1. Les jeux sont&#xa0;:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - repas express</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Plein écran - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - conduite automobile</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Plein écran - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - jeu de balle</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Plein écran - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - attrapez chiffres et lettres</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Plein écran - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - attrapez les carrés</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Plein écran - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Pause en arrière-plan</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>À propos de &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Site web</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Bienvenue dans Vexlor Pack, un logiciel gratuit. Choisissez un jeu dans le menu Jouer et amusez-vous bien.</translation>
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
        <translation>Normal</translation>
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
        <translation>Munchola a été écrit pour Vexlor Pack en 2026. Mangez tout le plus vite possible. Les pièges de feu ralentissent la nourriture. Un pingouin essaie d&apos;éteindre le feu.

Flèches ou touches&#xa0;:
  Q-haut  A-bas
  K-gauche   L-droite</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>Avec pingouin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  VITESSE&#xa0;: %1/%2    DÉGÂTS&#xa0;: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>PERDU, DÉGÂTS 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>ROUTE</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>RYTHME&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fixer</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>NIVEAU&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; pour reprendre</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan est un jeu de Vexlor Pack. Conduisez une voiture sur une route sans fin, sans adversaires. Ramassez sacs et outils de réparation, évitez bombes et lapins.<byte value="xd"/>
Touches du clavier&#xa0;:<byte value="xd"/>
     Q accélérer            A ralentir             &lt;ESC&gt; ce menu<byte value="xd"/>     K gauche                  L droite<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel a été écrit pour Vexlor Pack en 2026. C&apos;est un jeu de balle contre l&apos;ordinateur. Vous dirigez le joueur bleu clair et sa balle grise. Quand la balle tombe, vous ou l&apos;ordinateur pouvez changer sa couleur. Si votre balle touche le sol, vous la perdez. L&apos;ordinateur perd si vous peignez en jaune toutes les cases du haut. Chaque case doit être au moins à moitié jaune. L&apos;ordinateur peut aussi peindre les cases. La vitesse de la balle dépend de l&apos;élan.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Flèches ou touches&#xa0;:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-haut    A-bas    K-gauche     L-droite</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Bonne chance et amusez-vous bien.</translation>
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
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo est un jeu de Vexlor Pack. Dirigez le vaisseau avec les flèches, &lt;ESC&gt; pour ce menu. Ramassez les lettres dans l&apos;ordre exact. Les chiffres rapportent des points. Une mauvaise lettre coûte des points et il faut reprendre la séquence. Chaque séquence finie rapporte un bonus.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Séquence&#xa0;:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Record&#xa0;:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; pour reprendre</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Bienvenue dans Squell, écrit par l&apos;équipe de Vexlor Pack en 2026. Empêchez les carrés qui tombent de toucher le sol. Le piège&#xa0;: il faut nettoyer les carrés pour voir ceux qui arrivent, et il y a des obstacles. Poussez une fleur sur un cadeau pour gagner un sac.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Flèches ou touches&#xa0;:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-haut    A-bas    K-gauche     L-droite</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Bonne chance et amusez-vous bien.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
