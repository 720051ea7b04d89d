"""The words of the ad stand-in's card, which the engine shows over every screen."""
TEXTS = {
    "ad_card_title": ("Advertisement", "Werbung", "Anuncio", "Publicité", "Pubblicità", "Publicidade", "Реклама"),
    "ad_card_rewarded": ("Watch to the end for your reward", "Sieh bis zum Ende zu für deine Belohnung",
                         "Míralo hasta el final para tu recompensa", "Regarde jusqu'au bout pour ta récompense",
                         "Guarda fino alla fine per la ricompensa", "Vê até ao fim para receberes a recompensa",
                         "Досмотри до конца, чтобы получить награду"),
    "ad_card_continues": ("Your game continues shortly", "Dein Spiel geht gleich weiter", "Tu partida sigue enseguida",
                          "Ta partie reprend dans un instant", "La partita riprende tra poco", "O teu jogo continua já a seguir",
                          "Игра скоро продолжится"),
    "ad_card_seconds": ("s", "s", "s", "s", "s", "s", "с"),
}
