"""Texts of protect the middle. Order: en, de, es, fr, it, pt, ru. UNITS retells the practice by
id (title, short text), as texts.UNITS does; the long texts say what the level asks."""

_LONG = (
    "The ball hops from footballer to footballer and stops in front of one of them, who runs with it for the middle. "
    "Tap Special to slide in and knock the ball off him before he gets there, and stay inside your zone. "
    "The more attempts you win, the more stars you earn.",
    "Der Ball springt von Spieler zu Spieler und bleibt vor einem von ihnen liegen, der damit zur Mitte läuft. "
    "Tippe Spezial für eine Grätsche und spitzle ihm den Ball weg, bevor er dort ankommt, und bleib in deiner Zone. "
    "Je mehr Versuche du gewinnst, desto mehr Sterne bekommst du.",
    "El balón salta de jugador en jugador y se detiene delante de uno de ellos, que corre con él hacia el centro. "
    "Toca Especial para tirarte en plancha y quitarle el balón antes de que llegue, sin salir de tu zona. "
    "Cuantos más intentos ganes, más estrellas ganarás.",
    "Le ballon saute de joueur en joueur et s'arrête devant l'un d'eux, qui court avec vers le centre. "
    "Touche Spécial pour un tacle glissé et arrache-lui le ballon avant qu'il n'y arrive, sans sortir de ta zone. "
    "Plus tu gagnes d'essais, plus tu gagnes d'étoiles.",
    "La palla salta da un giocatore all'altro e si ferma davanti a uno di loro, che corre con lei verso il centro. "
    "Tocca Speciale per entrare in scivolata e togliergli la palla prima che ci arrivi, senza uscire dalla tua zona. "
    "Più tentativi vinci, più stelle guadagni.",
    "A bola salta de jogador em jogador e para à frente de um deles, que corre com ela para o centro. "
    "Toca em Especial para fazer um carrinho e tirar-lhe a bola antes que lá chegue, sem saíres da tua zona. "
    "Quantas mais tentativas ganhares, mais estrelas ganhas.",
    "Мяч прыгает от игрока к игроку и останавливается перед одним из них, и тот бежит с ним к центру. "
    "Нажми «Особое», чтобы сделать подкат и выбить у него мяч, пока он не добежал, не выходя из своей зоны. "
    "Чем больше попыток ты выиграешь, тем больше звёзд.",
)

TEXTS = {
    "challenge_10_long": _LONG,
    "pratcise_33_desclong": _LONG,
}

UNITS = {
    33: (("Protect the middle", "Schütze die Mitte", "Protege el centro", "Protège le centre", "Proteggi il centro",
          "Protege o centro", "Защити центр"),
         ("Knock the ball off the runner before he reaches the middle.",
          "Nimm dem Läufer den Ball ab, bevor er die Mitte erreicht.",
          "Quítale el balón al corredor antes de que llegue al centro.",
          "Prends le ballon au coureur avant qu'il n'atteigne le centre.",
          "Togli la palla al corridore prima che raggiunga il centro.",
          "Tira a bola ao corredor antes que ele chegue ao centro.",
          "Отбери мяч у бегущего, пока он не добежал до центра.")),
}
