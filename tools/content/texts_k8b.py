"""Texts of the cross race (with the mini-goal, and against the computer runner) and of wreck the
dummies: what each asks of the player. UNITS retells the practices by id (title, short text), as
texts.UNITS does; the runner's race has its own long text, and Zeri level 20, which plays it
without a daily source, its own title and long text.
Order: en, de, es, fr, it, pt, ru."""

RUNNER_TITLE = ("Race the runner", "Rennen gegen den Läufer", "Carrera contra el corredor", "Course contre le coureur",
                "Sfida il corridore", "Corrida contra o corredor", "Обгони бегуна")
RUNNER_SHORT = (
    "Beat the runner in the next lane to your finish. Take the three coins to open your gate, weave through the cones and "
    "keep clear of the dummies and the lava: each touch costs 5 seconds.",
    "Schlag den Läufer auf der Nebenbahn bis zu deinem Ziel. Sammle die drei Münzen, damit sich dein Tor öffnet, lauf "
    "durch die Hütchen und meide die Puppen und die Lava: Jede Berührung kostet 5 Sekunden.",
    "Gana al corredor del carril de al lado hasta tu meta. Recoge las tres monedas para abrir tu barrera, pasa entre los "
    "conos y evita los maniquíes y la lava: cada roce cuesta 5 segundos.",
    "Bats le coureur du couloir voisin jusqu'à ton arrivée. Prends les trois pièces pour ouvrir ta barrière, faufile-toi "
    "entre les plots et évite les mannequins et la lave : chaque contact coûte 5 secondes.",
    "Batti il corridore della corsia accanto fino al tuo traguardo. Prendi le tre monete per aprire la tua sbarra, passa "
    "tra i coni e stai lontano dai manichini e dalla lava: ogni contatto costa 5 secondi.",
    "Vence o corredor da pista ao lado até à tua meta. Apanha as três moedas para abrir a tua barreira, passa entre os "
    "cones e foge dos manequins e da lava: cada toque custa 5 segundos.",
    "Обгони бегуна с соседней дорожки до своего финиша. Собери три монеты, чтобы открыть шлагбаум, пройди между "
    "фишками и держись подальше от манекенов и лавы: каждое касание стоит 5 секунд.")
RUNNER_LONG_END = (
    "If he finishes first, the run is lost. The faster you finish, the more stars you earn.",
    "Ist er zuerst im Ziel, ist der Lauf verloren. Je schneller du fertig bist, desto mehr Sterne bekommst du.",
    "Si él llega antes, la carrera está perdida. Cuanto antes termines, más estrellas ganarás.",
    "S'il arrive le premier, la course est perdue. Plus tu finis vite, plus tu gagnes d'étoiles.",
    "Se arriva prima lui, la corsa è persa. Più in fretta finisci, più stelle guadagni.",
    "Se ele chegar primeiro, a corrida está perdida. Quanto mais depressa terminares, mais estrelas ganhas.",
    "Если он финиширует первым, забег проигран. Чем быстрее финиш, тем больше звёзд.")
RUNNER_LONG = tuple(a + " " + b for a, b in zip(RUNNER_SHORT, RUNNER_LONG_END))

TEXTS = {
    "pratcise_47_desclong": RUNNER_LONG,
    "copa_20_title": RUNNER_TITLE,
    "copa_20_long": RUNNER_LONG,
}

UNITS = {
    25: (("Cross race", "Querfeldrennen", "Carrera cruzada", "Course croisée", "Corsa incrociata", "Corrida cruzada",
          "Гонка через поле"),
         ("Run the course to the white finish. Take the three coins to open the gate, weave through the cones, dodge the "
          "dummies, the lava and the turning bar, then pick up the ball and shoot it into the mini-goal: carried in or "
          "missed, it costs 5 seconds, and so does every hazard you touch.",
          "Lauf den Parcours bis ins weiße Ziel. Sammle die drei Münzen, damit sich das Tor öffnet, lauf durch die Hütchen, "
          "weich den Puppen, der Lava und dem drehenden Balken aus, dann nimm den Ball und schieß ihn ins Minitor: "
          "Hineingetragen oder vorbei kostet er 5 Sekunden, genau wie jedes Hindernis, das du berührst.",
          "Recorre el circuito hasta la meta blanca. Recoge las tres monedas para abrir la barrera, pasa entre los conos, "
          "esquiva los maniquíes, la lava y la barra giratoria, y luego coge el balón y chútalo a la miniportería: si lo "
          "metes conduciéndolo o fallas, cuesta 5 segundos, igual que cada obstáculo que toques.",
          "Parcours le circuit jusqu'à l'arrivée blanche. Prends les trois pièces pour ouvrir la barrière, faufile-toi "
          "entre les plots, évite les mannequins, la lave et la barre tournante, puis récupère le ballon et tire-le dans "
          "le mini-but : entré en le portant ou manqué, il coûte 5 secondes, comme chaque obstacle touché.",
          "Percorri il tracciato fino al traguardo bianco. Prendi le tre monete per aprire la sbarra, passa tra i coni, "
          "evita i manichini, la lava e la barra rotante, poi prendi la palla e tirala nella porticina: portata dentro o "
          "sbagliata costa 5 secondi, come ogni ostacolo che tocchi.",
          "Percorre o circuito até à meta branca. Apanha as três moedas para abrir a barreira, passa entre os cones, foge "
          "dos manequins, da lava e da barra giratória, depois pega na bola e remata-a para a mini-baliza: levada lá "
          "para dentro ou falhada custa 5 segundos, tal como cada obstáculo em que tocares.",
          "Пробеги трассу до белого финиша. Собери три монеты, чтобы открыть шлагбаум, пройди между фишками, увернись "
          "от манекенов, лавы и вращающейся перекладины, затем подбери мяч и забей его в мини-ворота: занесённый или "
          "мимо — это 5 секунд штрафа, как и каждое задетое препятствие.")),
    28: (("Wreck the dummies", "Puppen umrennen", "Derriba los maniquíes", "Renverse les mannequins", "Abbatti i manichini",
          "Derruba os manequins", "Сбей манекены"),
         ("Run into the yellow dummies and knock all eight over: each one you hit flies off and can take another with it. "
          "Stay inside the fence and keep off the red patches.",
          "Renn in die gelben Puppen und wirf alle acht um: Jede, die du triffst, fliegt weg und kann eine andere mitreißen. "
          "Bleib im Zaun und meide die roten Flächen.",
          "Corre contra los maniquíes amarillos y derriba los ocho: cada uno que golpeas sale volando y puede llevarse "
          "otro por delante. Quédate dentro de la valla y evita las zonas rojas.",
          "Fonce dans les mannequins jaunes et renverse-les tous les huit : chacun que tu touches s'envole et peut en "
          "faire tomber un autre. Reste dans l'enclos et évite les zones rouges.",
          "Corri contro i manichini gialli e abbattili tutti e otto: ognuno che colpisci vola via e può travolgerne un "
          "altro. Resta dentro il recinto ed evita le zone rosse.",
          "Corre contra os manequins amarelos e derruba os oito: cada um em que bates voa e pode levar outro consigo. "
          "Fica dentro da vedação e evita as zonas vermelhas.",
          "Врезайся в жёлтые манекены и сбей все восемь: каждый сбитый отлетает и может сбить ещё один. Не выходи за "
          "ограду и не наступай на красные участки.")),
    47: (RUNNER_TITLE, RUNNER_SHORT),
}
