# Texts of the older screens: the competition card's start button, the practice categories, the
# squad page's columns and the cabinet and shelf titles.
TEXTS = {
    "label_startnew": ("START NEW", "NEU STARTEN", "EMPEZAR", "COMMENCER", "INIZIA", "COMEÇAR", "НАЧАТЬ"),
    "pratcise_category_0": ("Basics", "Grundlagen", "Básicos", "Bases", "Fondamentali", "Básicos", "Основы"),
    "pratcise_category_1": ("Passing", "Passen", "Pases", "Passes", "Passaggi", "Passes", "Передачи"),
    "pratcise_category_2": ("Shooting", "Schießen", "Tiro", "Tir", "Tiro", "Remate", "Удары"),
    "pratcise_category_3": ("Skills", "Technik", "Habilidad", "Technique", "Abilità", "Técnica", "Техника"),
    "pratcise_categories": ("PRACTICE", "TRAINING", "ENTRENAMIENTO", "ENTRAÎNEMENT", "ALLENAMENTO", "TREINO",
                            "ТРЕНИРОВКА"),
    "squad_number": ("No.", "Nr.", "N.º", "N°", "N.", "N.º", "№"),
    "squad_player": ("Player", "Spieler", "Jugador", "Joueur", "Giocatore", "Jogador", "Игрок"),
    "squad_role": ("Pos.", "Pos.", "Pos.", "Poste", "Ruolo", "Pos.", "Поз."),
    "squad_matches": ("M", "S", "PJ", "M", "P", "J", "И"),
    "squad_goals": ("G", "T", "G", "B", "G", "G", "Г"),
    "squad_assists": ("A", "V", "A", "PD", "A", "A", "П"),
    "squad_points": ("P", "P", "P", "P", "P", "P", "О"),
    "squad_title": ("SQUAD", "KADER", "PLANTILLA", "EFFECTIF", "ROSA", "PLANTEL", "СОСТАВ"),
    "squad_stats": ("STATISTICS", "STATISTIK", "ESTADÍSTICAS", "STATISTIQUES", "STATISTICHE", "ESTATÍSTICAS",
                    "СТАТИСТИКА"),
    "trophies_cabinet": ("TROPHY CABINET", "TROPHÄENSCHRANK", "VITRINA", "VITRINE", "BACHECA", "VITRINE",
                         "ВИТРИНА"),
}
