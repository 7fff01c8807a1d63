-- A bossa for warm cups.
return require("music/lib/score").tune {
  {
    chords = "Cmaj7 | Am7 | Dm7 | G7 | Em7 | A7 | Dm7 | Fm6 | Em7 A7 | Dm7 G7 | C6",
    melody = [[E5 - - G5 - - B5 - | A5 - G5 E5 - - . . | F5 - - A5 - - C6 - | B5 - A5 F5 - - . . | G5 - - B5 - - D6 - |
               C#6 - A5 G5 - - E5 - | F5 - - E5 F5 - A5 - | Ab5 - - F5 - - D5 - | G5 - - E5 C#5 - E5 - | F5 - - D5 B4 - D5 - | C5 - - .]],
  },
  {
    chords = "Fmaj7 | Fm6 | Em7 | Am7 | D7 | D7 | Dm7 | G7 | Em7 A7 | Dm7 G7 | C6",
    melody = [[. A5 - A5 G5 - A5 - | C6 - - Ab5 - - . . | . G5 - G5 E5 - G5 - | C6 - - A5 - - . . | . F#5 - A5 C6 - A5 - |
               E5 - - F#5 - - . . | . F5 - A5 C6 - A5 - | B5 - - G5 - - . . | B5 - G5 - A5 - E5 - | F5 - A5 - G5 - B5 - | C6 - - .]],
  },
  {
    chords = "Am7 | Em7 | Fmaj7 | Cmaj7 | Dm7 | E7 | Am7 | D7 | Fmaj7 | G7 | C6",
    melody = [[C5 - E5 A5 - - G5 - | G5 - - E5 - - . . | A4 - C5 F5 - - E5 - | E5 - - G5 - - . . | F5 - E5 D5 - - A5 - |
               G#5 - - B5 - - . . | C6 - B5 A5 - - E5 - | F#5 - - A5 - - . . | A5 - G5 F5 - - E5 - | D5 - - G5 - - D5 - | C5 - - .]],
  },
  day = {
    tempo = 112,
    { { "electric_piano", "vibes", "flute" }, force = 0.64 },
    { "guitar", pattern = "c - . c - . c -", low = "G3", force = 0.42, strum = 0.015, pan = -0.35 },
    { "bass", pattern = "r - - r r - - f", low = "E2", force = 0.52 },
    { "drums", pattern = "82 82 82 82 82 82 82 82", force = 0.23, pan = 0.35 },
    { "drums", pattern = "37 . . 37 . . 37 .", force = 0.25, pan = -0.1 },
  },
  night = {
    tempo = 88,
    { { "vibes", "piano" }, force = 0.52, hold = 1 },
    { "electric_piano", pattern = "c - c -", low = "G3", force = 0.34, strum = 0.04, pan = -0.25 },
    { "bass", pattern = "r - r -", low = "E2", force = 0.42 },
  },
}
