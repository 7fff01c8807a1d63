local k = require("sounds/lib/kit")
local blip, puff = k.blip, k.puff

local function crunch(seed, hz, count, span)
  return k.scatter(seed, count, span, function(r) return puff(hz * (0.7 + 0.6 * r), 0.025, { q = 2, attack = 0.001 }) end, 0.7)
end

-- Each takes a pitch factor and the take's number.
local surfaces = {
  wood = function(p) return { k.wood(210 * p, 0.1), puff(1100 * p, 0.04, { gain = 0.7 }) } end,
  grass = function(p, i) return { puff(2100 * p, 0.15, { attack = 0.02, low = 4000 }), crunch(i, 2800 * p, 4, 0.08), blip(140 * p, 0.07, { gain = 0.25 }) } end,
  dirt = function(p, i) return { puff(650 * p, 0.1, { gain = 2 }), crunch(i, 1700 * p, 4, 0.06), blip({ 170 * p, 110 * p }, 0.08, { gain = 0.5 }) } end,
  concrete = function(p) return { puff(1700 * p, 0.045, { q = 2, gain = 1.6 }), blip({ 400 * p, 270 * p }, 0.06, { gain = 0.6 }) } end,
  snow = function(p, i) return { crunch(i, 1250 * p, 14, 0.16), puff(420 * p, 0.16, { attack = 0.03 }) } end,
  sand = function(p) return { puff(1300 * p, 0.2, { attack = 0.04, q = 0.6, low = 3000 }), blip(130 * p, 0.08, { gain = 0.12 }) } end,
  wet = function(p, i) return { puff(2000 * p, 0.13), k.place(0, 0.3, k.scatter(i, 3, 0.08, function(r) return k.bubble((650 + 700 * r) * p, 0.04) end)) } end,
}

local walkers = { human = { pitch = 1, level = -5 }, small = { pitch = 1.6, level = -14 }, big = { pitch = 0.7, level = -6 } }

local sounds = {}
for surface, layers in pairs(surfaces) do
  for name, walker in pairs(walkers) do
    sounds["step_" .. name .. "_" .. surface] = k.takes(3, function(p, i)
      return { level = walker.level, layers(p * walker.pitch, i) }
    end)
  end
end
return sounds
