# Texts of the achievements window and the team editor.
TEXTS = {
    "label_level": ("Level", "Stufe", "Nivel", "Niveau", "Livello", "Nível", "Уровень"),
    "label_general": ("General", "Allgemein", "General", "Général", "Generale", "Geral", "Общие"),
}
