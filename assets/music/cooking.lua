-- Busy spoons.
return require("music/lib/score").tune {
  swing = 0.12,
  {
    chords = "D | D | G | D | Em | A7 | D Bm | E7 A7 | D | D7 | G | Gm6 | D Bm | Em A7 | D",
    melody = [[F#5 . A5 . F#5 E5 D5 . | A4 B4 D5 F#5 - - . . | G5 . B5 . G5 F#5 E5 D5 | F#5 - A5 . | G5 . E5 . B4 . E5 G5 |
               A5 . E5 . C#5 . E5 G5 | F#5 . A5 F#5 D5 . F#5 . | E5 . G#5 B5 A5 - . . | F#5 . A5 . F#5 E5 D5 . | A4 C5 D5 F#5 A5 - . . |
               B5 . D6 . B5 A5 G5 . | Bb5 - G5 E5 | F#5 A5 . F#5 D5 F#5 . D5 | E5 . G5 . C#5 . E5 . | D5 - . .]],
  },
  {
    chords = "G | A | F#m | Bm | Em | A7 | D | D7 | G | A | F#m | B7 | Em | A7 | D",
    melody = [[B5 B5 . G5 D5 . G5 . | A5 A5 . E5 C#5 - . . | A5 A5 . F#5 C#5 . F#5 . | F#5 F#5 . D5 B4 - . . | E5 F#5 G5 . B5 . G5 . |
               C#5 D5 E5 . G5 . E5 . | F#5 G5 A5 . D6 . A5 . | C6 - A5 . | B5 B5 . G5 D5 . G5 . | C#6 C#6 . A5 E5 - . . |
               C#6 . A5 . F#5 . A5 . | B5 . A5 . F#5 . D#5 . | E5 G5 B5 . G5 . E5 . | A5 . G5 . E5 . C#5 . | D5 - . .]],
  },
  {
    chords = "Bm | F#7 | Bm | E7 | G | D | E7 | A7 | D | G | Em A7 | D",
    melody = [[B4 . D5 . F#5 . D5 . | C#5 E5 F#5 A#5 - - . . | B5 . F#5 . D5 . F#5 . | E5 G#5 B5 D6 - - . . | D6 . B5 . G5 A5 B5 . |
               A5 . F#5 . D5 E5 F#5 . | G#5 . E5 . B5 . G#5 . | A5 G5 E5 C#5 A4 - . . | F#5 . A5 . F#5 E5 D5 . | G5 . B5 . D6 - B5 . |
               G5 . E5 . A5 . C#6 . | D6 - . .]],
  },
  day = {
    tempo = 132,
    { { "marimba", "clarinet", "pizzicato" }, force = 0.66, hold = 0.85 },
    { "guitar", pattern = "1 . c . 1 . c .", low = "A3", force = 0.44, hold = 0.8, strum = 0.015, pan = -0.35 },
    { "bass", pattern = "r . f .", low = "E2", force = 0.58 },
    { "drums", pattern = "82 . 38 82 82 . 38 82", force = 0.3, pan = 0.3 },
  },
  night = {
    tempo = 112,
    { { "kalimba", "vibes" }, force = 0.58 },
    { "electric_piano", pattern = "1 c . c", low = "A3", force = 0.35, hold = 0.7, pan = -0.3 },
    { "pizzicato", pattern = "r . f .", low = "E2", force = 0.5, pan = 0.15 },
  },
}
