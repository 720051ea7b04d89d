"""Texts of the match scene's prompts. Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "match_tap_to_play": ("Tap to kick off", "Tippen zum Anstoß", "Toca para sacar", "Touchez pour donner le coup d'envoi",
                          "Tocca per il calcio d'inizio", "Toque para dar o pontapé de saída", "Коснитесь, чтобы начать"),
    "match_tap_to_continue": ("Tap to continue", "Tippen zum Fortfahren", "Toca para continuar", "Touchez pour continuer",
                              "Tocca per continuare", "Toque para continuar", "Коснитесь, чтобы продолжить"),
    "match_shootout": ("Penalty shoot-out", "Elfmeterschießen", "Tanda de penaltis", "Séance de tirs au but",
                       "Calci di rigore", "Disputa de pênaltis", "Серия пенальти"),
}
