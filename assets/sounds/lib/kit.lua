-- Building blocks for sound recipes. Each returns a layer or a list of layers; `more` overrides any field.
local kit = {}

local function with(layer, more)
  for key, value in pairs(more or {}) do layer[key] = value end
  return layer
end

local function scaled(hz, factor)
  if type(hz) == "number" then return hz * factor end
  local points = {}
  for i, point in ipairs(hz) do points[i] = point * factor end
  return points
end
kit.scaled = scaled

local key = require("music/lib/notes").key
function kit.hz(note) return 440 * 2 ^ ((key(note) - 69) / 12) end

-- A plain held tone, and a band of noise around `hz`.
function kit.tone(hz, len, more) return with({ wave = "sine", hz = hz, len = len }, more) end
function kit.air(hz, len, more) return with({ wave = "noise", hz = hz, len = len, attack = len * 0.3, release = len * 0.6 }, more) end

-- The same two, struck and dying away.
function kit.blip(hz, len, more) return with({ wave = "sine", hz = hz, len = len, decay = len / 3 }, more) end
function kit.puff(hz, len, more) return with({ wave = "noise", hz = hz, len = len, decay = len / 3.5, low = 6000 }, more) end

-- Moves a layer or a list of layers later and scales its gain.
function kit.place(at, gain, layers)
  if layers.wave then return with(layers, { at = (layers.at or 0) + at, gain = (layers.gain or 1) * gain }) end
  for _, layer in ipairs(layers) do kit.place(at, gain, layer) end
  return layers
end

-- A struck thing, given as {frequency ratio, gain} partials; the high ones die first.
local function struck(partials)
  return function(hz, len)
    local layers = {}
    for i, p in ipairs(partials) do
      layers[i] = kit.blip(hz * p[1], len / p[1] ^ 0.6, { gain = p[2], attack = 0.002 })
    end
    return layers
  end
end
kit.mallet = struck { { 1, 1 }, { 4, 0.18 } }
kit.bell = struck { { 1, 1 }, { 2, 0.3 }, { 3.01, 0.12 }, { 4.2, 0.05 } }
kit.wood = struck { { 1, 1 }, { 1.6, 0.5 }, { 2.7, 0.3 }, { 4.4, 0.12 } }
kit.metal = struck { { 1, 1 }, { 1.47, 0.6 }, { 2.09, 0.5 }, { 2.76, 0.35 }, { 4.1, 0.15 } }

function kit.bubble(hz, len) return kit.blip({ hz, hz * 1.25, hz * 1.9 }, len or 0.06) end

-- Notes such as "C5 E5 . G5+C6", one every `step` seconds; a dot is a rest.
function kit.tune(instrument, notes, step, len)
  local layers, at = {}, 0
  for word in notes:gmatch("%S+") do
    for note in word:gmatch("[^+.]+") do layers[#layers + 1] = kit.place(at, 1, instrument(kit.hz(note), len)) end
    at = at + step
  end
  return layers
end

-- `count` grains spread unevenly over `span` seconds; `grain` is handed a number from 0 to 1. `fade` thins the late ones.
function kit.scatter(seed, count, span, grain, fade)
  local function draw()
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed / 2147483648
  end
  draw()
  local layers = {}
  for i = 1, count do
    local along = (i - 1 + draw()) / count
    layers[i] = kit.place(along * span, (0.4 + 0.6 * draw()) * (1 - (fade or 0) * along), grain(draw()))
  end
  return layers
end

-- Steady noise for a loop of `loop` seconds: it runs over the end and cross-fades with its own start.
function kit.bed(hz, loop, more)
  local overlap = math.min(1, loop / 4)
  return with({ wave = "noise", hz = hz, len = loop + overlap, attack = overlap, release = overlap }, more)
end

-- A small throat: a buzz through moving formants, over a soft fundamental.
function kit.voice(hz, len, formants, more)
  local shape = { attack = len * 0.15, release = len * 0.45 }
  return {
    with(with({ wave = "saw", hz = hz, len = len, formants = formants, low = 4200 }, shape), more),
    with(with(kit.tone(hz, len, { gain = 0.16 }), shape), more),
  }
end

-- `count` takes of a sound. `recipe` is handed a pitch factor near 1 and the take's number.
function kit.takes(count, recipe)
  local takes = {}
  for i = 1, count do takes[i] = recipe(({ 1, 0.91, 1.1, 0.96, 1.05, 0.87 })[(i - 1) % 6 + 1], i) end
  return { takes = takes }
end

return kit
