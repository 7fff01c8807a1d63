-- A music-box waltz.
return require("music/lib/score").tune {
  meter = 3,
  {
    chords = "F | Am | Bb | F | Gm | F | G7 | C7 | F | Am | Bb | Bbm6 | F | C7 | F | F",
    melody = [[A5 - - G5 F5 A5 | C6 - A5 | D6 - - C6 Bb5 D6 | C6 - - | Bb5 - - A5 G5 Bb5 | A5 F5 C5 | D5 - F5 - A5 G5 | G5 - . |
               A5 - - G5 F5 A5 | C6 - E6 | F6 - - E6 D6 F6 | Db6 - Bb5 | A5 - C6 - A5 F5 | G5 - E5 | F5 - - | - . .]],
  },
  {
    chords = "Bb | C | Am | Dm | Gm | C7 | F | F7 | Bb | C | Am | D7 | Gm | C7 | F | F",
    melody = [[D5 F5 Bb5 | G5 - - A5 G5 - | E5 A5 C6 | A5 - - | Bb5 - A5 G5 D5 - | E5 G5 Bb5 | A5 - - Bb5 C6 - | Eb6 - . |
               D6 Bb5 F5 | E6 - - D6 C6 - | C6 A5 E5 | F#5 A5 D6 | D6 - - C6 Bb5 G5 | E5 A5 G5 | F5 - - | - . .]],
  },
  {
    chords = "Dm | Am | Bb | F | Gm | Dm | G7 | C7 | F | Am | Bb | Bbm6 | F | C7 | F | F",
    melody = [[F5 - - E5 D5 F5 | A5 - E5 | F5 - - G5 Bb5 D6 | C6 - A5 | G5 - - A5 Bb5 G5 | F5 - A5 | B5 - - A5 G5 B5 | C6 - . |
               A5 - - G5 F5 A5 | C6 - A5 | D6 - - E6 F6 D6 | Db6 - F6 | C6 - - A5 F5 A5 | G5 - C6 | F5 - - | - . .]],
  },
  day = {
    tempo = 126,
    { { "music_box", "flute", "music_box" }, force = 0.68, hold = 1 },
    { "guitar", pattern = "1 2 3 4 3 2", low = "A3", force = 0.45, hold = 1.9, pan = -0.35 },
    { "pizzicato", pattern = "r - -", low = "F2", pan = 0.2 },
    { "strings", pattern = "c", low = "F3", force = 0.33, volume = 0.8, pan = 0.3 },
  },
  night = {
    tempo = 104,
    { "music_box", force = 0.6, hold = 1 },
    { "harp", pattern = "1 2 3", low = "A3", force = 0.42, hold = 1.5, pan = -0.3 },
    { "harp", pattern = "r", low = "F2", force = 0.45 },
  },
}
