"""Texts of the menu hub: the mode names its placeholder screens show, their notice and back
button, and the keys later menu screens share (pause, toggles, match preview, tournament stages).
Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "gamemode_season": ("Season", "Saison", "Temporada", "Saison", "Stagione", "Temporada", "Сезон"),
    "gamemode_tournament": ("Tournament", "Turnier", "Torneo", "Tournoi", "Torneo", "Torneio", "Турнир"),
    "menu_quickmatch": ("Quick match", "Schnelles Spiel", "Partido rápido", "Match rapide", "Partita veloce",
                        "Jogo rápido", "Быстрый матч"),
    "menu_not_built": ("This screen is not built yet.", "Dieser Bildschirm ist noch nicht fertig.",
                       "Esta pantalla aún no está construida.", "Cet écran n'est pas encore prêt.",
                       "Questa schermata non è ancora pronta.", "Este ecrã ainda não está pronto.",
                       "Этот экран ещё не готов."),
    "button_back": ("Back", "Zurück", "Atrás", "Retour", "Indietro", "Voltar", "Назад"),
    "pause_title": ("Paused", "Pause", "Pausa", "Pause", "Pausa", "Pausa", "Пауза"),
    "button_resume": ("Resume", "Weiter", "Continuar", "Reprendre", "Riprendi", "Continuar", "Продолжить"),
    "label_on": ("On", "An", "Sí", "Oui", "Sì", "Sim", "Вкл"),
    "label_off": ("Off", "Aus", "No", "Non", "No", "Não", "Выкл"),
    "match_preview": ("Match preview", "Spielvorschau", "Previa del partido", "Avant-match", "Prepartita",
                      "Antevisão do jogo", "Перед матчем"),
    "tournament_stage1": ("Quarter-finals", "Viertelfinale", "Cuartos de final", "Quarts de finale", "Quarti di finale",
                          "Quartos de final", "Четвертьфинал"),
    "tournament_stage2": ("Semi-finals", "Halbfinale", "Semifinales", "Demi-finales", "Semifinali", "Meias-finais",
                          "Полуфинал"),
    "tournament_stage3": ("Final", "Finale", "Final", "Finale", "Finale", "Final", "Финал"),
}
