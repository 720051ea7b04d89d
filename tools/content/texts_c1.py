"""Texts of the competitions: the group name of the group tables."""

TEXTS = {
    "tournament_group": ("Group", "Gruppe", "Grupo", "Groupe", "Girone", "Grupo", "Группа"),
}
