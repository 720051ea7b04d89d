# Texts of the career map's focus hint and the trophy room's events tab.
TEXTS = {
    "label_events": ("Events", "Events", "Eventos", "Événements", "Eventi", "Eventos", "События"),
    "career_focus_info": ("Tap here to find your next level", "Tippe hier, um dein nächstes Level zu finden",
                          "Toca aquí para encontrar tu siguiente nivel", "Touche ici pour trouver ton prochain niveau",
                          "Tocca qui per trovare il tuo prossimo livello", "Toca aqui para encontrares o teu próximo nível",
                          "Нажми здесь, чтобы найти следующий уровень"),
}
