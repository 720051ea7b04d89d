# Texts of the Zeri map: the team pick's button and the star meter's "path not finished" line.
TEXTS = {
    "tournament_choose": ("CHOOSE TEAM", "TEAM WÄHLEN", "ELEGIR EQUIPO", "CHOISIR L'ÉQUIPE", "SCEGLI SQUADRA",
                          "ESCOLHER EQUIPA", "ВЫБРАТЬ КОМАНДУ"),
    "copa_qualify_finish": ("Finish the path", "Beende den Weg", "Termina el camino", "Termine le parcours",
                            "Completa il percorso", "Termina o percurso", "Пройди весь путь"),
}
