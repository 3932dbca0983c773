<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>vx::AboutWindow</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>About Vexlor Pack</source>
        <translation>О программе Vexlor Pack</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Five small arcade games for one player: %1.</source>
        <translation>Пять маленьких аркадных игр для одного игрока: %1.</translation>
    </message>
    <message>
        <source>Copyright 2026 The Vexlor Pack developers.
Free software under the MIT licence: use, copy, change and share it freely; it comes without any warranty.</source>
        <translation>Copyright 2026 Разработчики Vexlor Pack.
Свободная программа под лицензией MIT: используйте, копируйте, изменяйте и распространяйте её свободно; она поставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>Made by the Vexlor Pack developers. Every picture and sound is the pack&apos;s own, drawn and synthesised by its tools. Built with Qt %1 and SDL 2; set in Liberation Sans, Comic Neue and Wine&apos;s Tahoma.</source>
        <translation>Сделано разработчиками Vexlor Pack. Все картинки и звуки свои: их нарисовали и синтезировали инструменты пакета. Собрано с Qt %1 и SDL 2; шрифты Liberation Sans, Comic Neue и Tahoma из Wine.</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Сайт</translation>
    </message>
    <message>
        <source>&amp;Report a Bug</source>
        <translation>Сообщить об &amp;ошибке</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>vx::CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Справка: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>Лишний аргумент %1.</translation>
    </message>
    <message>
        <source>--play is given more than once: one game at a time.</source>
        <translation>--play указан несколько раз: только одна игра за раз.</translation>
    </message>
    <message>
        <source>Unknown game %1. The games are:</source>
        <translation>Неизвестная игра %1. Есть игры:</translation>
    </message>
</context>
<context>
    <name>vx::Form1</name>
    <message>
        <source>&amp;Munchola - very fast food</source>
        <translation>&amp;Munchola - очень быстрая еда</translation>
    </message>
    <message>
        <source>Full Screen - Munchola</source>
        <translation>Во весь экран - Munchola</translation>
    </message>
    <message>
        <source>&amp;Carrovan - car driving</source>
        <translation>&amp;Carrovan - езда на машине</translation>
    </message>
    <message>
        <source>Full Screen - Carrovan</source>
        <translation>Во весь экран - Carrovan</translation>
    </message>
    <message>
        <source>&amp;Bounzel - ball game</source>
        <translation>&amp;Bounzel - игра с мячом</translation>
    </message>
    <message>
        <source>Full Screen - Bounzel</source>
        <translation>Во весь экран - Bounzel</translation>
    </message>
    <message>
        <source>&amp;Tallimo - collect digits and letters</source>
        <translation>&amp;Tallimo - собери цифры и буквы</translation>
    </message>
    <message>
        <source>Full Screen - Tallimo</source>
        <translation>Во весь экран - Tallimo</translation>
    </message>
    <message>
        <source>&amp;Squell - catch the squares</source>
        <translation>&amp;Squell - лови квадраты</translation>
    </message>
    <message>
        <source>Full Screen - Squell</source>
        <translation>Во весь экран - Squell</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Игры</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Pause when inactive</source>
        <translation>Пауза в фоне</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>&amp;About Vexlor Pack</source>
        <translation>О программе &amp;Vexlor Pack</translation>
    </message>
    <message>
        <source>&amp;HomePage</source>
        <translation>&amp;Сайт</translation>
    </message>
    <message>
        <source>Welcome to freeware Vexlor Pack. Choose a game from Play menu and have a fun.</source>
        <translation>Добро пожаловать в бесплатный Vexlor Pack. Выберите игру в меню Игры. Приятной игры!</translation>
    </message>
</context>
<context>
    <name>vx::Form2</name>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>Munchola was written for Vexlor Pack in 2026. Collect all the food as faster as you can. Use the firetraps to slow down the food. A penguin tries to put out fire.

Use arrows or keys:
  Q-up  A-down
  K-left   L-right</source>
        <translation>Munchola написана для Vexlor Pack в 2026 году. Соберите всю еду как можно быстрее. Огненные ловушки тормозят еду. Пингвин пытается тушить огонь.

Стрелки или клавиши:
  Q-вверх  A-вниз
  K-влево   L-вправо</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Use penguin</source>
        <translation>С пингвином</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Дальше</translation>
    </message>
</context>
<context>
    <name>vx::Form3</name>
    <message>
        <source>  GEAR: %1/%2    DAMAGE: %3%</source>
        <translation>  ПЕРЕДАЧА: %1/%2    УРОН: %3%</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Детям</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>GAME OVER, DAMAGE 100%</source>
        <translation>КОНЕЦ, УРОН 100%</translation>
    </message>
    <message>
        <source>ROAD SCORE</source>
        <translation>ДОРОГА</translation>
    </message>
    <message>
        <source>TOTAL SCORE</source>
        <translation>ИТОГО</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>GAME SPEED:</source>
        <translation>ТЕМП:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>SKILL:</source>
        <translation>УРОВ.:</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; - продолжить</translation>
    </message>
    <message>
        <source>  Carrovan is a Vexlor Pack game. Drive a car on unlimited road without opponent cars. Collect bags and recovery tools, avoid bombs and rabbits.<byte value="xd"/>
Keyboard keys are:<byte value="xd"/>
     Q accelerate         A deaccelerate        &lt;ESC&gt; this menu<byte value="xd"/>     K left                       L right<byte value="xd"/></source>
        <translation>  Carrovan - игра из Vexlor Pack. Ведите машину по бесконечной дороге без соперников. Собирайте сумки и инструменты, избегайте бомб и кроликов.<byte value="xd"/>
Клавиши:<byte value="xd"/>
     Q газ                       A тормоз                 &lt;ESC&gt; это меню<byte value="xd"/>     K влево                     L вправо<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>vx::Form4</name>
    <message>
        <source>Continue</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>   Bounzel was written for Vexlor Pack in 2026. Bounzel is a ball game that you play against the computer. You control the light blue player and its grey ball. If the ball falls down you or computer can change its color. If your ball drops down on the ground you lose the ball. Computer loses a game if you paint all the top squares in yellow. Each square has to be at least a half in yellow. Computer can paint the squares too. Ball speed depends on a rush.</source>
        <translation>   Bounzel написан для Vexlor Pack в 2026 году. Это игра с мячом против компьютера. Вы управляете голубым игроком и его серым мячом. Когда мяч падает, вы или компьютер можете сменить его цвет. Если ваш мяч упадёт на землю, вы его теряете. Компьютер проигрывает, если вы покрасите в жёлтый все верхние квадраты. Каждый квадрат должен быть жёлтым хотя бы наполовину. Компьютер тоже красит квадраты. Скорость мяча зависит от разгона.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Стрелки или клавиши:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-вверх    A-вниз    K-влево     L-вправо</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Удачи и приятной игры!</translation>
    </message>
</context>
<context>
    <name>vx::Form5</name>
    <message>
        <source>Easy skill</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Medium skill</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard skill</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>   Tallimo is a Vexlor Pack game. Use arrow keys to move the ship, &lt;ESC&gt; for this menu. Collect the exact sequence of letters. If you collect digits you get points. If you collect wrong letter you lose points and you&apos;ll have to collect the same sequence again. When a sequence is collected you get bonus.</source>
        <translation>   Tallimo - игра из Vexlor Pack. Ведите корабль стрелками, &lt;ESC&gt; - это меню. Собирайте буквы точно по порядку. За цифры даются очки. Неверная буква отнимает очки, и порядок надо собирать заново. За собранный порядок дают бонус.</translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation>Порядок:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Hiscore:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&lt;ESC&gt; to continue</source>
        <translation>&lt;ESC&gt; - продолжить</translation>
    </message>
</context>
<context>
    <name>vx::Form6</name>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>   Welcome to Squell, written by the Vexlor Pack team in 2026. Prevent the falling squares from touching the ground. The catch is that you have to clean the squares in order to see the incoming squares and you have obstacles. If you push a flower on a present you can collect a bag.</source>
        <translation>   Добро пожаловать в Squell от команды Vexlor Pack, 2026 год. Не дайте падающим квадратам коснуться земли. Подвох в том, что квадраты надо убирать, чтобы видеть новые, а ещё есть препятствия. Толкните цветок на подарок, и получите сумку.</translation>
    </message>
    <message>
        <source>  Use arrows or keys:</source>
        <translation>  Стрелки или клавиши:</translation>
    </message>
    <message>
        <source>   Q-up    A-down    K-left     L-right</source>
        <translation>   Q-вверх    A-вниз    K-влево     L-вправо</translation>
    </message>
    <message>
        <source>  Good luck. Have a fun.</source>
        <translation>  Удачи и приятной игры!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
