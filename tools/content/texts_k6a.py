"""Texts of the corner drill: what it asks of the player. UNITS retells the practice by id
(title, short text), as texts.UNITS does. Order: en, de, es, fr, it, pt, ru."""

TEXTS = {}

UNITS = {
    11: (("Corners", "Eckbälle", "Córneres", "Corners", "Calci d'angolo", "Cantos", "Угловые"),
         ("Aim the corner with the stick and hold SHOOT to cross, then pass and shoot to score past four defenders. "
          "Each try is taken from the next corner flag.",
          "Ziele die Ecke mit dem Stick und halte SCHUSS zum Flanken, dann passe und schieße an vier Verteidigern vorbei ins Tor. "
          "Jeder Versuch wird von der nächsten Eckfahne getreten.",
          "Apunta el córner con el stick y mantén DISPARO para centrar; luego pasa y dispara para marcar ante cuatro defensas. "
          "Cada intento se lanza desde el siguiente banderín.",
          "Vise le corner avec le stick et maintiens TIR pour centrer, puis passe et tire pour marquer face à quatre défenseurs. "
          "Chaque essai se tire depuis le drapeau de coin suivant.",
          "Mira il calcio d'angolo con lo stick e tieni premuto TIRO per crossare, poi passa e tira per segnare contro quattro difensori. "
          "Ogni tentativo si batte dalla bandierina successiva.",
          "Aponta o canto com o stick e mantém REMATE para cruzar, depois passa e remata para marcar contra quatro defesas. "
          "Cada tentativa é batida da bandeirola seguinte.",
          "Наведи угловой стиком и держи УДАР для подачи, затем пасуй и бей, чтобы забить мимо четырёх защитников. "
          "Каждая попытка подаётся со следующего углового флажка.")),
}
