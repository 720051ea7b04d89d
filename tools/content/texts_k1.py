"""Texts of the movement drill's first-run welcome. Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "menu_tutorial_0": ("Welcome!", "Willkommen!", "¡Bienvenido!", "Bienvenue !", "Benvenuto!", "Bem-vindo!", "Добро пожаловать!"),
    "onboarding_welcome": (
        "Your football career starts here. Tap to begin.",
        "Deine Fußballkarriere beginnt hier. Tippe, um zu starten.",
        "Tu carrera futbolística empieza aquí. Toca para comenzar.",
        "Ta carrière de footballeur commence ici. Touche l'écran pour démarrer.",
        "La tua carriera calcistica inizia qui. Tocca per cominciare.",
        "A tua carreira no futebol começa aqui. Toca para começar.",
        "Твоя футбольная карьера начинается здесь. Нажми, чтобы начать."),
}
