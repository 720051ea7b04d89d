"""Texts of the match screens: the result window, the goal banner and the match's tap prompts.
Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "game_halftime": ("Half time", "Halbzeit", "Descanso", "Mi-temps", "Intervallo", "Intervalo", "Перерыв"),
    "game_fulltime": ("Full time", "Spielende", "Final del partido", "Fin du match", "Fine partita", "Fim do jogo",
                      "Конец матча"),
    "own_goal": ("Own goal", "Eigentor", "Gol en propia puerta", "But contre son camp", "Autogol", "Autogolo",
                 "Автогол"),
    "game_goal_assister": ("Assist", "Vorlage", "Asistencia", "Passe décisive", "Assist", "Assistência",
                           "Передача"),
    "game_tap_to_play": ("Tap to kick off", "Tippe zum Anstoß", "Toca para sacar", "Touche pour donner le coup d'envoi",
                         "Tocca per il calcio d'inizio", "Toca para dar o pontapé de saída", "Коснись, чтобы начать"),
    "game_tap_to_continue": ("Tap to continue", "Tippe, um fortzufahren", "Toca para continuar",
                             "Touche pour continuer", "Tocca per continuare", "Toca para continuar",
                             "Коснись, чтобы продолжить"),
    "game_quit": ("Quit match", "Spiel verlassen", "Abandonar", "Quitter le match", "Abbandona", "Sair do jogo",
                  "Выйти из матча"),
    "game_shootout_notice": ("Penalty shoot-out next!", "Jetzt folgt das Elfmeterschießen!",
                             "¡Ahora, tanda de penaltis!", "Place aux tirs au but !", "Ora i calci di rigore!",
                             "Segue-se o desempate por penáltis!", "Впереди серия пенальти!"),
    "game_stat_shots": ("Shots", "Schüsse", "Tiros", "Tirs", "Tiri", "Remates", "Удары"),
    "game_stat_on_target": ("Shots on target", "Schüsse aufs Tor", "Tiros a puerta", "Tirs cadrés", "Tiri in porta",
                            "Remates à baliza", "Удары в створ"),
    "game_stat_possession": ("Possession", "Ballbesitz", "Posesión", "Possession", "Possesso palla", "Posse de bola",
                             "Владение мячом"),
    "game_stat_passes": ("Completed passes", "Angekommene Pässe", "Pases completados", "Passes réussies",
                         "Passaggi riusciti", "Passes certos", "Точные передачи"),
}
