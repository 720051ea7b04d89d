# Texts of the achievements window and the team editor.
TEXTS = {
    "label_level": ("Level", "Stufe", "Nivel", "Niveau", "Livello", "Nível", "Уровень"),
    "label_general": ("General", "Allgemein", "General", "Général", "Generale", "Geral", "Общие"),
    "customization_edit": ("EDIT TEAM", "TEAM BEARBEITEN", "EDITAR EQUIPO", "MODIFIER", "MODIFICA", "EDITAR EQUIPA",
                           "ИЗМЕНИТЬ"),
    "customization_unlock": ("Watch a video to unlock", "Video ansehen zum Freischalten", "Mira un vídeo para desbloquear",
                             "Regarde une vidéo pour débloquer", "Guarda un video per sbloccare",
                             "Vê um vídeo para desbloquear", "Посмотри видео, чтобы открыть"),
    "customization_first_name": ("First name", "Vorname", "Nombre", "Prénom", "Nome", "Nome", "Имя"),
    "customization_surname": ("Surname", "Nachname", "Apellido", "Nom", "Cognome", "Apelido", "Фамилия"),
    "customization_number": ("No.", "Nr.", "N.º", "N°", "N.", "N.º", "№"),
    "customization_restore": ("Restore all", "Alle zurücksetzen", "Restaurar todo", "Tout rétablir", "Ripristina tutto",
                              "Repor tudo", "Сбросить всё"),
}
