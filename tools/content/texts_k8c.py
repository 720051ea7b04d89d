"""Texts of death of the wall (practice 16, career node 24): what the game asks of the player.
UNITS retells the practice by id (title, short text), as texts.UNITS does; the short text also
opens the career node's long text. Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "pratcise_16_desclong": (
        "Dribble to the green zone before the red wall behind you catches up. Hold Special to sprint. "
        "The opponents' red zones, the red borders and a ball out of play end the run.",
        "Dribble in die grüne Zone, bevor dich die rote Mauer hinter dir einholt. Halte Spezial zum Sprinten. "
        "Die roten Zonen der Gegner, die roten Ränder und ein Ball im Aus beenden den Lauf.",
        "Regatea hasta la zona verde antes de que te alcance el muro rojo que llega por detrás. Mantén Especial "
        "para esprintar. Las zonas rojas de los rivales, los bordes rojos y un balón fuera terminan la carrera.",
        "Dribble jusqu'à la zone verte avant que le mur rouge derrière toi ne te rattrape. Maintiens Spécial "
        "pour sprinter. Les zones rouges des adversaires, les bords rouges et un ballon sorti mettent fin à la course.",
        "Dribbla fino alla zona verde prima che il muro rosso alle tue spalle ti raggiunga. Tieni premuto "
        "Speciale per scattare. Le zone rosse degli avversari, i bordi rossi e una palla fuori chiudono la corsa.",
        "Dribla até à zona verde antes que o muro vermelho atrás de ti te apanhe. Mantém Especial para sprintar. "
        "As zonas vermelhas dos adversários, as margens vermelhas e uma bola fora terminam a corrida.",
        "Доведи мяч до зелёной зоны, пока красная стена позади не догнала тебя. Держи «Особое» для рывка. "
        "Красные зоны соперников, красные границы и мяч за пределами поля заканчивают забег."),
}

UNITS = {
    16: (("Wall of death", "Todesmauer", "Muro de la muerte", "Mur de la mort", "Muro della morte", "Muro da morte",
          "Стена смерти"),
         ("Dribble to the green zone before the red wall behind you catches up. Hold Special to sprint and keep "
          "clear of the opponents' red zones.",
          "Dribble in die grüne Zone, bevor dich die rote Mauer hinter dir einholt. Halte Spezial zum Sprinten und "
          "meide die roten Zonen der Gegner.",
          "Regatea hasta la zona verde antes de que te alcance el muro rojo que llega por detrás. Mantén Especial "
          "para esprintar y evita las zonas rojas de los rivales.",
          "Dribble jusqu'à la zone verte avant que le mur rouge derrière toi ne te rattrape. Maintiens Spécial "
          "pour sprinter et évite les zones rouges des adversaires.",
          "Dribbla fino alla zona verde prima che il muro rosso alle tue spalle ti raggiunga. Tieni premuto "
          "Speciale per scattare ed evita le zone rosse degli avversari.",
          "Dribla até à zona verde antes que o muro vermelho atrás de ti te apanhe. Mantém Especial para sprintar "
          "e evita as zonas vermelhas dos adversários.",
          "Доведи мяч до зелёной зоны, пока красная стена позади не догнала тебя. Держи «Особое» для рывка и "
          "обходи красные зоны соперников.")),
}
