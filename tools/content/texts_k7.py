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

TEXTS = {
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
