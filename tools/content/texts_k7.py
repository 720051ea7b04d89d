"""Texts of the prop shooting challenges. Order: en, de, es, fr, it, pt, ru. UNITS retells the
practices by id (title, short text), as texts.UNITS does; the long texts say what a level asks."""

UNITS = {
    94: (("Moving wall", "Wandernde Mauer", "Barrera móvil", "Mur mobile", "Barriera mobile", "Barreira móvel",
          "Движущаяся стенка"),
         ("Score free kicks past a sliding wall and a sliding keeper.",
          "Verwandle Freistöße an einer wandernden Mauer und einem wandernden Torwart vorbei.",
          "Marca tiros libres ante una barrera y un portero que se deslizan.",
          "Marque des coups francs malgré un mur et un gardien qui glissent.",
          "Segna su punizione oltre una barriera e un portiere che scivolano.",
          "Marca livres passando uma barreira e um guarda-redes que deslizam.",
          "Забивай штрафные мимо скользящей стенки и скользящего вратаря.")),
    95: (("Wall and keeper", "Mauer und Torwart", "Barrera y portero", "Mur et gardien", "Barriera e portiere",
          "Barreira e guarda-redes", "Стенка и вратарь"),
         ("Score free kicks past a sliding wall and a real keeper.",
          "Verwandle Freistöße an einer wandernden Mauer und einem echten Torwart vorbei.",
          "Marca tiros libres ante una barrera que se desliza y un portero de verdad.",
          "Marque des coups francs malgré un mur qui glisse et un vrai gardien.",
          "Segna su punizione oltre una barriera che scivola e un vero portiere.",
          "Marca livres passando uma barreira que desliza e um guarda-redes a sério.",
          "Забивай штрафные мимо скользящей стенки и настоящего вратаря.")),
}

_MOVING_LONG = ("Aim with the stick, hold SHOOT and curl each free kick past the sliding wall and the keeper. "
                "Every kick counts: the more goals from your kicks, the more stars.",
                "Ziele mit dem Stick, halte SCHUSS und zirkle jeden Freistoß an der wandernden Mauer und dem "
                "Torwart vorbei. Jeder Schuss zählt: je mehr Tore aus deinen Schüssen, desto mehr Sterne.",
                "Apunta con el stick, mantén DISPARO y bate la barrera móvil y al portero en cada tiro libre. "
                "Cada tiro cuenta: cuantos más goles con tus tiros, más estrellas.",
                "Vise avec le stick, maintiens TIR et enroule chaque coup franc au-delà du mur mobile et du "
                "gardien. Chaque tir compte : plus tu marques avec tes tirs, plus tu gagnes d'étoiles.",
                "Mira con lo stick, tieni premuto TIRO e supera la barriera mobile e il portiere a ogni punizione. "
                "Ogni tiro conta: più gol con i tuoi tiri, più stelle.",
                "Aponta com o stick, mantém REMATE e bate a barreira móvel e o guarda-redes em cada livre. "
                "Cada remate conta: quantos mais golos com os teus remates, mais estrelas.",
                "Целься стиком, держи УДАР и обводи каждым штрафным скользящую стенку и вратаря. "
                "Считается каждый удар: чем больше голов с твоих ударов, тем больше звёзд.")

_MINI_GOALS_LONG = (
    "Five shots from the spot: aim with the stick and hold SHOOT to put the ball into a small goal. The nearest "
    "goal is worth 250 points, the middle one 500 and the farthest 750; mind the boxes in the way.",
    "Fünf Schüsse vom Punkt: Ziele mit dem Stick und halte SCHUSS, um den Ball in ein kleines Tor zu schießen. Das "
    "nächste Tor bringt 250 Punkte, das mittlere 500 und das fernste 750; pass auf die Kisten im Weg auf.",
    "Cinco disparos desde el punto: apunta con el stick y mantén DISPARO para meter el balón en una portería "
    "pequeña. La más cercana vale 250 puntos, la del medio 500 y la más lejana 750; cuidado con las cajas.",
    "Cinq tirs depuis le point : vise avec le stick et maintiens TIR pour mettre le ballon dans un petit but. Le "
    "plus proche vaut 250 points, celui du milieu 500 et le plus lointain 750 ; attention aux caisses.",
    "Cinque tiri dal dischetto: mira con lo stick e tieni premuto TIRO per mandare la palla in una porta piccola. "
    "La più vicina vale 250 punti, quella di mezzo 500 e la più lontana 750; occhio alle casse.",
    "Cinco remates do ponto: aponta com o stick e mantém REMATE para meter a bola numa baliza pequena. A mais "
    "próxima vale 250 pontos, a do meio 500 e a mais distante 750; cuidado com as caixas.",
    "Пять ударов с точки: целься стиком и держи УДАР, чтобы забить в маленькие ворота. Ближние ворота дают 250 "
    "очков, средние 500, дальние 750; берегись ящиков на пути.")

TEXTS = {
    "challenge_11_long": _MINI_GOALS_LONG,  # Zeri 22 plays daily 11
    "pratcise_34_desclong": _MINI_GOALS_LONG,
    "champions_2_long": (  # VuD level 3: box shooting
        "Ten shots at the stack of boxes: aim with the stick past the sliding dummies and hold SHOOT. Hit the "
        "glowing box first for a mega explosion; every box you knock over scores, more for each further box in "
        "the same shot.",
        "Zehn Schüsse auf den Kistenstapel: Ziele mit dem Stick an den wandernden Puppen vorbei und halte SCHUSS. "
        "Triff zuerst die leuchtende Kiste für eine Mega-Explosion; jede umgeworfene Kiste zählt, jede weitere "
        "im selben Schuss mehr.",
        "Diez disparos a la pila de cajas: apunta con el stick esquivando los maniquíes que se deslizan y mantén "
        "DISPARO. Da primero a la caja que brilla para una megaexplosión; cada caja derribada puntúa, y más cada "
        "una de las siguientes en el mismo disparo.",
        "Dix tirs sur la pile de caisses : vise avec le stick entre les mannequins qui glissent et maintiens TIR. "
        "Touche d'abord la caisse lumineuse pour une méga-explosion ; chaque caisse renversée rapporte, et chaque "
        "suivante du même tir davantage.",
        "Dieci tiri contro la pila di casse: mira con lo stick evitando i manichini che scivolano e tieni premuto "
        "TIRO. Colpisci prima la cassa luminosa per una mega esplosione; ogni cassa abbattuta vale punti, e di più "
        "ogni altra nello stesso tiro.",
        "Dez remates à pilha de caixas: aponta com o stick entre os manequins que deslizam e mantém REMATE. Acerta "
        "primeiro na caixa que brilha para uma mega explosão; cada caixa derrubada pontua, e mais cada uma a "
        "seguir no mesmo remate.",
        "Десять ударов по пирамиде ящиков: целься стиком мимо скользящих манекенов и держи УДАР. Попади сначала "
        "в светящийся ящик, чтобы устроить мега-взрыв; каждый сбитый ящик даёт очки, и каждый следующий в том же "
        "ударе — больше."),
    "champions_4_long": (  # VuD level 5: dummy shooting
        "Eight shots at four dummies down the pitch: aim with the stick and hold SHOOT. A hit dummy turns red and "
        "stays down; the farther the dummy, the more points, from 250 to 1000.",
        "Acht Schüsse auf vier Puppen auf dem Feld: Ziele mit dem Stick und halte SCHUSS. Eine getroffene Puppe "
        "wird rot und bleibt liegen; je weiter weg die Puppe, desto mehr Punkte, von 250 bis 1000.",
        "Ocho disparos a cuatro maniquíes en el campo: apunta con el stick y mantén DISPARO. Un maniquí alcanzado "
        "se vuelve rojo y queda fuera; cuanto más lejos esté, más puntos, de 250 a 1000.",
        "Huit tirs sur quatre mannequins sur le terrain : vise avec le stick et maintiens TIR. Un mannequin touché "
        "devient rouge et reste à terre ; plus il est loin, plus il rapporte, de 250 à 1000 points.",
        "Otto tiri contro quattro manichini in campo: mira con lo stick e tieni premuto TIRO. Un manichino colpito "
        "diventa rosso e resta giù; più è lontano, più punti vale, da 250 a 1000.",
        "Oito remates a quatro manequins no campo: aponta com o stick e mantém REMATE. Um manequim atingido fica "
        "vermelho e sai de jogo; quanto mais longe, mais pontos, de 250 a 1000.",
        "Восемь ударов по четырём манекенам на поле: целься стиком и держи УДАР. Сбитый манекен краснеет и "
        "выбывает; чем дальше манекен, тем больше очков — от 250 до 1000."),

    "pratcise_94_desclong": _MOVING_LONG,
    "champions_3_long": _MOVING_LONG,  # VuD level 4 plays practice 94
    "pratcise_95_desclong": (
        "Aim with the stick, hold SHOOT and beat the sliding wall and the keeper, who dives for every ball. "
        "A caught ball is a miss.",
        "Ziele mit dem Stick, halte SCHUSS und überwinde die wandernde Mauer und den Torwart, der nach jedem "
        "Ball hechtet. Ein gefangener Ball ist ein Fehlschuss.",
        "Apunta con el stick, mantén DISPARO y supera la barrera móvil y al portero, que se lanza a por cada "
        "balón. Un balón atrapado es un fallo.",
        "Vise avec le stick, maintiens TIR et bats le mur mobile et le gardien, qui plonge sur chaque ballon. "
        "Un ballon capté est un tir manqué.",
        "Mira con lo stick, tieni premuto TIRO e supera la barriera mobile e il portiere, che si tuffa su ogni "
        "pallone. Un pallone bloccato è un errore.",
        "Aponta com o stick, mantém REMATE e bate a barreira móvel e o guarda-redes, que se atira a cada bola. "
        "Uma bola agarrada é um falhanço.",
        "Целься стиком, держи УДАР и обыграй скользящую стенку и вратаря, который прыгает за каждым мячом. "
        "Пойманный мяч — промах."),
}
