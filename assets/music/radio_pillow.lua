-- The radio's sleepy station.
return require("music/lib/score").tune {
  swing = 0.14,
  {
    chords = "Abmaj7 | Gm7 | Fm7 | Ebmaj7 | Abmaj7 | Gm7 Cm7 | Fm7 Bb7 | Eb6",
    melody = [[. . C5 Eb5 G5 - Eb5 - | F5 - D5 Bb4 - - . . | . . Ab4 C5 Eb5 - F5 Eb5 | G5 - - . |
               . . Eb5 G5 C6 - Bb5 G5 | Bb5 - F5 - G5 - Eb5 - | F5 - Eb5 C5 D5 - F5 - | Eb5 - - .]],
  },
  {
    chords = "Cm7 | Fm7 | Bb7 | Ebmaj7 | Abmaj7 | Abm6 | Fm7 Bb7 | Eb6",
    melody = [[G5 - - Bb5 G5 - Eb5 - | Ab5 - - . | F5 - - Ab5 F5 - D5 - | G5 - - . |
               C6 - - Bb5 Ab5 - G5 - | F5 - Eb5 - B4 - - - | C5 - Eb5 - F5 - Bb5 - | G5 - - .]],
  },
  {
    chords = "Ebmaj7 | Cm7 | Abmaj7 | Bb7 | Gm7 | C7 | Fm7 Bb7 | Eb6",
    melody = [[Bb4 - G5 - - F5 G5 - | Eb5 - - . | C5 - Ab5 - - G5 Ab5 - | F5 - - . |
               D5 - Bb5 - - G5 F5 - | E5 - G5 - Bb5 - - - | Ab5 - G5 F5 D5 - Bb4 - | Eb5 - - .]],
  },
  day = {
    tempo = 80,
    { { "piano", "kalimba", "vibes" }, force = 0.6, hold = 1 },
    { "electric_piano", pattern = "c - - . c - . .", low = "G3", force = 0.4, strum = 0.03, pan = -0.25 },
    { "bass", pattern = "r - - . r - . f", low = "Eb2", force = 0.5 },
    { "drums", pattern = "36 42 37 42 42 36 37 42", force = 0.3, pan = 0.1 },
  },
  night = {
    tempo = 70,
    { "celesta", force = 0.52, hold = 1 },
    { "electric_piano", pattern = "c - c -", low = "G3", force = 0.34, strum = 0.05, pan = -0.25 },
    { "bass", pattern = "r - r -", low = "Eb2", force = 0.4 },
  },
}
