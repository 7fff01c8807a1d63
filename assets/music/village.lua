-- A stroll through Heart Village.
return require("music/lib/score").tune {
  swing = 0.08,
  {
    chords = "G | Bm | C | G | Am7 | G Em | A7 | D7 | G | Bm | C | Cm6 | G Em | Am7 D7 | G",
    melody = [[B4 - D5 - G5 - - A5 | F#5 - D5 - - - . . | E5 - G5 - C6 - B5 A5 | B5 - G5 - - - . . |
               A5 - - G5 E5 - C5 - | D5 - G5 - B4 - - - | C#5 - E5 - A5 - G5 E5 | F#5 - - E5 D5 - . . |
               B4 - D5 - G5 - - A5 | B5 - F#5 - - - . . | E5 - G5 - C6 - D6 C6 | A5 - G5 - Eb5 - - - |
               D5 - G5 - B5 - G5 E5 | A5 - E5 G5 F#5 - A5 - | G5 - - .]],
  },
  {
    chords = "Cmaj7 | D | Bm7 | Em | Am7 | D7 | G | G7 | C | D | Bm7 | E7 | Am7 | D7 | G",
    melody = [[. . E5 G5 B5 - G5 - | A5 - - F#5 D5 - - - | . . D5 F#5 A5 - F#5 - | G5 - - E5 B4 - - - |
               C5 - E5 - G5 - E5 C5 | D5 - F#5 - A5 - C6 - | B5 - - A5 G5 - A5 - | B5 - - . |
               . . E5 G5 C6 - G5 - | D6 - - A5 F#5 - - - | . . F#5 A5 D6 - B5 A5 | G#5 - - B5 E5 - - - |
               C6 - B5 A5 E5 - G5 - | F#5 - D5 E5 F#5 - A5 - | G5 - - .]],
  },
  {
    chords = "Em | C | G | D | Em | C | Am7 | D7 | C | G | Am7 D7 | G",
    melody = [[G5 - - F#5 E5 - B4 - | E5 - - . | D5 - - E5 D5 - B4 - | A4 - - . | G5 - - A5 B5 - G5 - | E5 - G5 - |
               A5 - G5 E5 C5 - E5 - | D5 - - . | E5 - G5 - C6 - - B5 | B5 - G5 - D5 - - - | C5 - E5 G5 F#5 - D5 - | G5 - - .]],
  },
  day = {
    tempo = 104,
    { { "flute", "marimba", "ocarina" }, force = 0.62 },
    { "guitar", pattern = "1 3 c - 2 3 c -", low = "G3", force = 0.44, hold = 1, strum = 0.02, pan = -0.35 },
    { "pizzicato", pattern = "r - f -", low = "E2", force = 0.58, pan = 0.15 },
    { "celesta", pattern = "3 - - - . . 2 -", low = "G4", force = 0.33, pan = 0.45 },
    { "drums", pattern = "82 . 82 82 82 . 82 82", force = 0.25, pan = 0.3 },
  },
  night = {
    tempo = 84,
    { { "music_box", "electric_piano", "celesta" }, force = 0.56, hold = 1 },
    { "guitar", pattern = "1 2 3 2", low = "G3", force = 0.4, hold = 1.8, pan = -0.3 },
    { "bass", pattern = "r - r -", low = "E2", force = 0.4 },
  },
}
