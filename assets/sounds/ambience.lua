local k = require("sounds/lib/kit")
local tone, puff, place, scatter, bed = k.tone, k.puff, k.place, k.scatter, k.bed

-- The loops differ in length, so that those played together seldom line up the same way twice.
local function birdsong(r)
  local hz, notes = 2000 + 1500 * r, {}
  local bend = ({ { 1, 1.35, 1.2 }, { 1.3, 1 }, { 1, 1.05, 1.4 }, { 1.2, 0.9, 1.25 } })[math.floor(r * 97) % 4 + 1]
  for i = 0, 1 + math.floor(r * 53) % 4 do
    notes[i + 1] = tone(k.scaled(bend, hz * (1 - 0.035 * i)), 0.07 + 0.07 * (1 - r), { at = i * (0.2 - 0.09 * r), attack = 0.02 })
  end
  return notes
end

local function cricket(hz)
  return function() return tone(hz, 0.16, { tremolo = { 25, 1 }, attack = 0.03 }) end
end

local function owl(r)
  local hz = 370 + 40 * r
  return { tone({ hz, hz * 1.05, hz }, 0.25, { attack = 0.08 }), tone({ hz * 1.03, hz * 0.92 }, 0.6, { at = 0.42, attack = 0.1, release = 0.4 }) }
end

return {
  breeze = { loop = 13, stream = true, level = -17, bed({ 330, 520, 380, 640, 420, 330 }, 13, { low = 1300, tremolo = { 2 / 13, 0.5 } }), bed(2600, 13, { gain = 0.05, low = 4000, tremolo = { 3 / 13, 0.9 } }) },
  birds = { loop = 29, stream = true, level = -11, room = 0.5, scatter(5, 11, 29, birdsong), place(0, 0.3, scatter(21, 13, 29, birdsong)) },
  crickets = { loop = 23, stream = true, level = -13, room = 0.5, place(0, 0.3, scatter(3, 34, 23, cricket(3700))), place(0, 0.16, scatter(8, 25, 23, cricket(4300))), scatter(4, 1, 20, owl) },
  rain_loop = { loop = 7, stream = true, level = -8, bed(2000, 7, { q = 0.5, low = 4500 }), bed(380, 7, { gain = 0.8 }), scatter(2, 170, 7, function(r) return puff(1300 + 3000 * r, 0.02, { q = 4, gain = 3, attack = 0.001 }) end) },
  stream_loop = { loop = 6, stream = true, level = -9, bed(1000, 6, { low = 2800 }), place(0, 0.22, scatter(9, 150, 6, function(r) return k.bubble(420 + 1100 * r, 0.05) end)) },
  waves_loop = { loop = 14, stream = true, level = -7, bed({ 400, 1100, 450, 1000, 400 }, 14, { q = 0.6, low = 2600, tremolo = { 1 / 7, 0.85 } }) },
}
