"""Texts of the zone-run games: what each drill asks of the player, and the sprint zone's
label. UNITS retells the practices by id (title, short text), as texts.UNITS does.
Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "controls_sprint": ("HOLD SPECIAL TO SPRINT", "SPEZIAL HALTEN ZUM SPRINTEN", "MANTÉN ESPECIAL PARA ESPRINTAR",
                        "MAINTIENS SPÉCIAL POUR SPRINTER", "TIENI PREMUTO SPECIALE PER SCATTARE",
                        "MANTÉM ESPECIAL PARA SPRINTAR", "ДЕРЖИ «ОСОБОЕ» ДЛЯ РЫВКА"),
}

UNITS = {
    2: (("Dribbling", "Dribbeln", "Regate", "Dribble", "Dribbling", "Drible", "Дриблинг"),
        ("Run through the zones in order: tap Special for a trick in zones 1 and 3, hold it to sprint in zone 2.",
         "Lauf der Reihe nach durch die Zonen: Tippe Spezial für einen Trick in Zone 1 und 3, halte es zum Sprinten in Zone 2.",
         "Recorre las zonas en orden: toca Especial para un truco en las zonas 1 y 3, mantenlo para esprintar en la zona 2.",
         "Traverse les zones dans l'ordre : touche Spécial pour un geste dans les zones 1 et 3, maintiens-le pour sprinter dans la zone 2.",
         "Attraversa le zone in ordine: tocca Speciale per un numero nelle zone 1 e 3, tienilo premuto per scattare nella zona 2.",
         "Passa pelas zonas por ordem: toca Especial para um truque nas zonas 1 e 3, mantém-no para sprintar na zona 2.",
         "Пройди зоны по порядку: нажми «Особое» для финта в зонах 1 и 3, держи его для рывка в зоне 2.")),
    3: (("Hidden zones", "Versteckte Zonen", "Zonas ocultas", "Zones cachées", "Zone nascoste", "Zonas escondidas", "Скрытые зоны"),
        ("Only the next zone shows. Reach it and the one after appears.",
         "Nur die nächste Zone ist zu sehen. Erreiche sie, dann erscheint die folgende.",
         "Solo se ve la siguiente zona. Alcánzala y aparecerá la próxima.",
         "Seule la zone suivante est visible. Atteins-la et la prochaine apparaît.",
         "Si vede solo la zona successiva. Raggiungila e comparirà la prossima.",
         "Só se vê a zona seguinte. Alcança-a e aparece a próxima.",
         "Видна только следующая зона. Доберись до неё, и появится новая.")),
    45: (("Invaders", "Invasoren", "Invasores", "Envahisseurs", "Invasori", "Invasores", "Захватчики"),
         ("Dribble to the white finish. Dodge the red zones of the players running at you.",
          "Dribble zum weißen Ziel. Weiche den roten Zonen der Spieler aus, die auf dich zulaufen.",
          "Regatea hasta la meta blanca. Esquiva las zonas rojas de los jugadores que corren hacia ti.",
          "Dribble jusqu'à l'arrivée blanche. Évite les zones rouges des joueurs qui foncent sur toi.",
          "Dribbla fino al traguardo bianco. Evita le zone rosse dei giocatori che ti corrono incontro.",
          "Dribla até à meta branca. Evita as zonas vermelhas dos jogadores que correm na tua direção.",
          "Веди мяч к белому финишу. Уворачивайся от красных зон бегущих на тебя игроков.")),
    46: (("Patrol crossing", "Patrouillen-Kreuzung", "Cruce de patrullas", "Traversée des patrouilles",
          "Attraversa le pattuglie", "Travessia das patrulhas", "Сквозь патруль"),
         ("Dribble to the white finish past the defenders walking across with their red zones.",
          "Dribble zum weißen Ziel, vorbei an den Verteidigern, die mit ihren roten Zonen quer laufen.",
          "Regatea hasta la meta blanca evitando a los defensas que cruzan con sus zonas rojas.",
          "Dribble jusqu'à l'arrivée blanche en évitant les défenseurs qui traversent avec leurs zones rouges.",
          "Dribbla fino al traguardo bianco superando i difensori che attraversano con le loro zone rosse.",
          "Dribla até à meta branca passando pelos defesas que atravessam com as suas zonas vermelhas.",
          "Веди мяч к белому финишу мимо защитников, что ходят поперёк со своими красными зонами.")),
}
