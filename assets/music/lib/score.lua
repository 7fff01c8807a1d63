-- Turns melodies and chord symbols into the notes that the baker plays.
local score = {}

local key_of = require("music/lib/notes").key

local qualities = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
  ["6"] = { 0, 4, 7, 9 }, m6 = { 0, 3, 7, 9 }, sus = { 0, 5, 7 },
}

-- General MIDI programs, with the volumes that make them about equally loud.
local instruments = {
  piano = { 0, 0.68 }, electric_piano = { 4, 0.64 }, celesta = { 8, 0.74 }, music_box = { 10, 1 }, vibes = { 11, 0.82 },
  marimba = { 12, 0.74 }, accordion = { 21, 0.66 }, guitar = { 24, 0.7 }, bass = { 32, 0.62 }, pizzicato = { 45, 0.85 },
  harp = { 46, 0.66 }, strings = { 49, 0.62 }, clarinet = { 71, 0.66 }, flute = { 73, 0.57 }, ocarina = { 79, 0.46 },
  kalimba = { 108, 0.86 }, drums = { 40, 0.75 },
}

local function words(text)
  local list = {}
  for word in text:gmatch("%S+") do list[#list + 1] = word end
  return list
end

-- Calls `each(word, beat, beats)` for the words of a line. The words of a bar share it evenly; "-" holds the word
-- before it and "." is a rest. Returns the line's length in beats.
local function read(line, meter, each)
  local steps, beat = {}, 0
  for bar in line:gmatch("[^|]+") do
    local slots = words(bar)
    for i, word in ipairs(slots) do
      if word ~= "-" then steps[#steps + 1] = { word = word, beat = beat + (i - 1) * meter / #slots, beats = 0 } end
      steps[#steps].beats = steps[#steps].beats + meter / #slots
    end
    beat = beat + meter
  end
  for _, step in ipairs(steps) do
    if step.word ~= "." then each(step.word, step.beat, step.beats) end
  end
  return beat
end

local function read_chords(line, meter)
  local chords = {}
  local beats = read(line, meter, function(symbol, beat)
    local root, quality = symbol:match("^([A-G][#b]?)(.*)$")
    chords[#chords + 1] = { beat = beat, root = key_of(root .. "0"), tones = qualities[quality] or error("not a chord: " .. symbol) }
  end)
  return chords, beats
end

local function chord_at(chords, beat)
  for i = #chords, 1, -1 do
    if chords[i].beat <= beat + 0.001 then return chords[i] end
  end
end

-- The keys for one word of a pattern: r the root, f the fifth, c the whole chord, 1 to 9 its notes upward from `low`.
local function voicing(word, chord, low)
  local function lift(key) return low + (key - low) % 12 end
  if word == "r" then return { lift(chord.root) } end
  if word == "f" then return { lift(chord.root + 7) } end
  local keys = {}
  for i, tone in ipairs(chord.tones) do keys[i] = lift(chord.root + tone) end
  table.sort(keys)
  if word == "c" then return keys end
  local index = tonumber(word) - 1
  return { keys[index % #keys + 1] + 12 * (index // #keys) }
end

local function play(part, section, tune)
  local meter, notes = tune.meter or 4, {}
  local chords, length = read_chords(section.chords, meter)
  local function swung(beat) return beat % 1 == 0.5 and beat + (tune.swing or 0) or beat end
  local function add(key, beat, beats)
    -- Leaning on the beat, and never twice quite alike.
    local accent = (beat % meter == 0 and 0.06 or beat % 1 == 0 and 0.02 or -0.04) + 0.03 * math.sin(#notes * 2.4)
    local start = swung(beat)
    notes[#notes + 1] = { key = key, beat = start, beats = (swung(beat + beats) - start) * (part.hold or 0.95), force = (part.force or 0.55) + accent }
  end

  if not part.pattern then
    local beats = read(section.melody, meter, function(note, beat, beats) add(key_of(note) + 12 * (part.octave or 0), beat, beats) end)
    if beats ~= length then error("the melody and the chords differ in length: " .. section.melody) end
    return notes
  end
  -- The last bar only rings, so that any section can follow, and rings to its end, so that the join is never a hush.
  local line = (part.pattern .. "|"):rep(length // meter - 1) .. words(part.pattern)[1] .. " - - -"
  read(line, meter, function(word, beat, beats)
    local keys = part[1] == "drums" and { tonumber(word) } or voicing(word, chord_at(chords, beat), key_of(part.low))
    for i, key in ipairs(keys) do add(key, beat + (i - 1) * (part.strum or 0), beats) end
  end)
  return notes
end

local function arrange(tune, band, section, index)
  local tracks = {}
  for _, part in ipairs(band) do
    local name = type(part[1]) == "table" and part[1][(index - 1) % #part[1] + 1] or part[1]
    local instrument = instruments[name] or error("no such instrument: " .. name)
    tracks[#tracks + 1] = {
      program = instrument[1], volume = instrument[2] * (part.volume or 1), drums = name == "drums", pan = part.pan,
      reverb = band.reverb, notes = play(part, section, tune),
    }
  end
  local _, beats = read_chords(section.chords, tune.meter or 4)
  return { tempo = band.tempo, level = band.level, beats = beats, tracks = tracks }
end

-- A tune's sections, played by its day band and again by its night band.
function score.tune(tune)
  local day, night = {}, {}
  tune.night.level, tune.night.reverb = -3, 0.7
  for i, section in ipairs(tune) do
    day[i], night[i] = arrange(tune, tune.day, section, i), arrange(tune, tune.night, section, i)
  end
  return { day = day, night = night }
end

return score
