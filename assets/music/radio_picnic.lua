-- The radio's dancing station.
return require("music/lib/score").tune {
  meter = 3,
  {
    chords = "A | A | D | A | Bm | A | B7 | E7 | A | A7 | D | Dm | A | E7 | A",
    melody = [[E5 - C#5 E5 A5 - | G#5 A5 B5 A5 E5 - | F#5 - D5 F#5 A5 - | E5 - . | D5 - B4 D5 F#5 - | E5 C#5 A4 | B4 D#5 F#5 A5 F#5 D#5 | E5 - . |
               E5 - C#5 E5 A5 - | G5 A5 C#6 A5 E5 - | F#5 - A5 - D6 - | D6 A5 F5 | E5 - A5 - C#6 A5 | B5 G#5 E5 | A5 - .]],
  },
  {
    chords = "F#m | C#m | D | A | Bm | E7 | A | C#7 | F#m | C#m | D | B7 | A | E7 | A",
    melody = [[A5 - - G#5 F#5 - | G#5 E5 C#5 | F#5 - - E5 D5 - | E5 C#5 A4 | B4 C#5 D5 E5 F#5 - | G#5 - B5 | A5 - E5 | F5 - G#5 |
               A5 - - B5 C#6 - | C#6 G#5 E5 | F#5 - - G#5 A5 - | B5 F#5 D#5 | E5 F#5 E5 C#5 A4 C#5 | D5 B4 G#4 | A4 - .]],
  },
  {
    chords = "D | D | A | A | E7 | E7 | A | A7 | D | D | A | F#7 | Bm | E7 | A",
    melody = [[A5 F#5 A5 | D6 - - C#6 B5 A5 | A5 E5 A5 | C#6 - . | B5 - G#5 - E5 G#5 | B5 D6 B5 | C#6 - - B5 A5 - | G5 - . |
               A5 F#5 A5 | D6 - - C#6 B5 A5 | E5 A5 C#6 | A#5 - F#5 | B5 - F#5 - D5 F#5 | E5 G#5 B5 | A5 - .]],
  },
  day = {
    tempo = 150,
    { { "accordion", "clarinet", "ocarina" }, force = 0.58, hold = 0.88 },
    { "guitar", pattern = "1 c c", low = "A3", force = 0.45, hold = 0.7, strum = 0.02, pan = -0.35 },
    { "bass", pattern = "r - .", low = "E2", force = 0.58 },
    { "drums", pattern = "36 82 82", force = 0.28, pan = 0.25 },
  },
  night = {
    tempo = 120,
    { { "kalimba", "music_box" }, force = 0.58, hold = 1 },
    { "guitar", pattern = "1 2 3", low = "A3", force = 0.4, hold = 1.6, pan = -0.3 },
    { "pizzicato", pattern = "r - -", low = "E2", force = 0.45 },
  },
}
