"""Texts of the robustness notices: the menu's line when progress could not be saved.
Order: en, de, es, fr, it, pt, ru."""

TEXTS = {
    "menu_save_failed": ("Your progress could not be saved.", "Dein Fortschritt konnte nicht gespeichert werden.",
                         "No se ha podido guardar tu progreso.", "Ta progression n'a pas pu être enregistrée.",
                         "Non è stato possibile salvare i tuoi progressi.", "Não foi possível guardar o teu progresso.",
                         "Не удалось сохранить твой прогресс."),
}
