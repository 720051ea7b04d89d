"""Captions of the controls window's buttons: what each button does with and without the ball.
Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "controls_pass": ("PASS", "PASS", "PASE", "PASSE", "PASSAGGIO", "PASSE", "ПАС"),
    "controls_switch": ("SWITCH", "WECHSEL", "CAMBIAR", "CHANGER", "CAMBIA", "TROCAR", "СМЕНА"),
    "controls_shoot": ("SHOOT", "SCHUSS", "TIRO", "TIR", "TIRO", "REMATE", "УДАР"),
    "controls_press": ("PRESS", "PRESSING", "PRESIÓN", "PRESSING", "PRESSING", "PRESSÃO", "ПРЕССИНГ"),
    "controls_trick": ("TRICK", "TRICK", "REGATE", "FEINTE", "DRIBBLING", "FINTA", "ФИНТ"),
    "controls_slide": ("SLIDE", "GRÄTSCHE", "ENTRADA", "TACLE", "SCIVOLATA", "CARRINHO", "ПОДКАТ"),
    "controls_dive_left": ("DIVE LEFT", "LINKS", "IZQUIERDA", "À GAUCHE", "A SINISTRA", "ESQUERDA", "ВЛЕВО"),
    "controls_dive_right": ("DIVE RIGHT", "RECHTS", "DERECHA", "À DROITE", "A DESTRA", "DIREITA", "ВПРАВО"),
    "sandbox_hint": ("Arrows run, Space passes, K shoots, L tricks or slides",
                     "Pfeile laufen, Leertaste passt, K schießt, L trickst oder grätscht",
                     "Flechas para correr, Espacio pasa, K tira, L regatea o entra",
                     "Flèches pour courir, Espace passe, K tire, L feinte ou tacle",
                     "Frecce per correre, Spazio passa, K tira, L dribbla o scivola",
                     "Setas para correr, Espaço passa, K remata, L finta ou faz carrinho",
                     "Стрелки — бег, Пробел — пас, K — удар, L — финт или подкат"),
}
