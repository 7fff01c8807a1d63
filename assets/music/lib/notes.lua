local notes = {}

local semitones = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local accidentals = { [""] = 0, ["#"] = 1, b = -1 }

-- The MIDI key of a note such as "F#5".
function notes.key(note)
  local letter, accidental, octave = note:match("^([A-G])([#b]?)(%d)$")
  if not letter then error("not a note: " .. note) end
  return 12 * (tonumber(octave) + 1) + semitones[letter] + accidentals[accidental]
end

return notes
