"""Texts of the cones run and collect coins. Order: en, de, es, fr, it, pt, ru. UNITS retells the
practices by id (title, short text), as texts.UNITS does; the challenge rows add what their type
ranks by."""

UNITS = {
    24: (("Cones run", "Hütchenlauf", "Carrera de conos", "Course de plots", "Corsa tra i coni", "Corrida de cones",
          "Забег между фишками"),
         ("Dribble the ball through the gate of two cones: each pass moves it to where its pale ghost stood. "
          "From the second gate on, each gate shrinks after two seconds and a half, so keep moving. Pass the gates "
          "the level asks for and keep the ball inside the area.",
          "Dribble den Ball durch das Tor aus zwei Hütchen: Nach jedem Durchgang springt es dorthin, wo sein blasser "
          "Schatten stand. Ab dem zweiten Tor schrumpft jedes Tor nach zweieinhalb Sekunden, also bleib in "
          "Bewegung. Durchlaufe so viele Tore, wie die Stufe verlangt, und bleib im Feld.",
          "Lleva el balón por la puerta de dos conos: tras cada paso salta adonde estaba su sombra pálida. Desde la "
          "segunda puerta, cada una encoge a los dos segundos y medio, así que no te pares. Cruza las puertas que "
          "pide el nivel sin salir de la zona.",
          "Dribble le ballon à travers la porte de deux plots : à chaque passage, elle saute là où se tenait son "
          "fantôme pâle. Dès la deuxième porte, chacune rétrécit après deux secondes et demie, alors ne traîne pas. "
          "Franchis les portes que demande le niveau sans sortir de la zone.",
          "Porta palla attraverso la porta di due coni: a ogni passaggio salta dove stava la sua ombra chiara. Dalla "
          "seconda porta in poi ognuna si restringe dopo due secondi e mezzo, quindi non fermarti. Supera le porte "
          "che chiede il livello senza uscire dall'area.",
          "Conduz a bola pela baliza de dois cones: a cada passagem salta para onde estava a sua sombra pálida. A "
          "partir da segunda baliza, cada uma encolhe ao fim de dois segundos e meio, por isso não pares. Passa as "
          "balizas que o nível pede sem saíres da área.",
          "Веди мяч через ворота из двух фишек: после каждого прохода они переносятся туда, где стояла их бледная "
          "тень. Со вторых ворот каждые ворота через две с половиной секунды начинают сужаться, так что не "
          "останавливайся. Пройди столько ворот, сколько требует уровень, и не покидай площадку.")),
    29: (("Coin hunt", "Münzjagd", "Caza de monedas", "Chasse aux pièces", "Caccia alle monete", "Caça às moedas",
          "Охота за монетами"),
         ("Run over the gold coins to collect them; a new one appears elsewhere at once. Once you take your first "
          "coin, your rival starts collecting too: if he gets ten first, you lose. Stay off the red coin and inside "
          "the area. Collect the coins the level asks for.",
          "Lauf über die goldenen Münzen, um sie einzusammeln; sofort erscheint woanders eine neue. Sobald du deine "
          "erste Münze hast, sammelt auch dein Rivale: Holt er zuerst zehn, verlierst du. Meide die rote Münze und "
          "bleib im Feld. Sammle so viele Münzen, wie die Stufe verlangt.",
          "Pasa por encima de las monedas de oro para recogerlas; enseguida aparece otra en otro sitio. En cuanto "
          "cojas la primera, tu rival también empieza a recoger: si él llega antes a diez, pierdes. Evita la moneda "
          "roja y no salgas de la zona. Recoge las monedas que pide el nivel.",
          "Cours sur les pièces d'or pour les ramasser ; une nouvelle apparaît aussitôt ailleurs. Dès ta première "
          "pièce, ton rival se met aussi à ramasser : s'il en a dix avant toi, tu perds. Évite la pièce rouge et "
          "reste dans la zone. Ramasse les pièces que demande le niveau.",
          "Passa sulle monete d'oro per raccoglierle; subito ne compare un'altra altrove. Appena prendi la prima, "
          "anche il tuo rivale inizia a raccogliere: se arriva a dieci prima di te, perdi. Evita la moneta rossa e "
          "resta nell'area. Raccogli le monete che chiede il livello.",
          "Passa por cima das moedas de ouro para as apanhar; logo aparece outra noutro sítio. Assim que apanhares "
          "a primeira, o teu rival também começa a apanhar: se ele chegar primeiro às dez, perdes. Evita a moeda "
          "vermelha e não saias da área. Apanha as moedas que o nível pede.",
          "Пробегай по золотым монетам, чтобы собрать их; новая сразу появляется в другом месте. Как только ты "
          "возьмёшь первую, соперник тоже начнёт собирать: если он первым наберёт десять, ты проиграл. Не наступай "
          "на красную монету и не покидай площадку. Собери столько монет, сколько требует уровень.")),
}

TEXTS = {}
