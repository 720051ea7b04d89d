# Texts of the line-up screen.
TEXTS = {
    "game_matchday": ("Matchday", "Spieltag", "Jornada", "Jour de match", "Giornata", "Dia de jogo", "День матча"),
    "label_round": ("Round", "Runde", "Ronda", "Tour", "Turno", "Rodada", "Тур"),
    "matchday_attack": ("Attack", "Angriff", "Ataque", "Attaque", "Attacco", "Ataque", "Атака"),
    "matchday_midfield": ("Midfield", "Mittelfeld", "Centro del campo", "Milieu", "Centrocampo", "Meio-campo", "Полузащита"),
    "matchday_defense": ("Defence", "Abwehr", "Defensa", "Défense", "Difesa", "Defesa", "Защита"),
}
