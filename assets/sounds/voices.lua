local k = require("sounds/lib/kit")
local tone, blip, puff, place, takes, voice, scaled = k.tone, k.blip, k.puff, k.place, k.takes, k.voice, k.scaled

-- One babbled syllable for each vowel.
local vowels = { { 800, 1250 }, { 520, 1900 }, { 360, 2300 }, { 520, 900 }, { 380, 850 } }
local function talker(hz, throat)
  return takes(#vowels, function(p, i)
    return { level = -8, voice({ hz * p * 1.06, hz * p, hz * p * 0.95 }, 0.08, scaled(vowels[i], throat)) }
  end)
end

local function repeated(count, gap, call)
  local layers = {}
  for i = 1, count do layers[i] = place((i - 1) * gap, 1 - 0.12 * (i - 1), call(1 + 0.04 * (i % 2))) end
  return layers
end

local function animal(count, level, call)
  return takes(count, function(p, i) return { level = level, call(p, i) } end)
end

local meows = { { 560, 760, 800, 700, 520 }, { 680, 860, 900, 820 }, { 520, 600, 720, 860 }, { 700, 820, 640, 560 } }

return {
  talk_low = talker(165, 0.92),
  talk_mid = talker(262, 1.05),
  talk_high = talker(392, 1.2),
  talk_tiny = talker(587, 1.4),

  cat_call = animal(4, -3, function(p, i)
    return voice(meows[i], ({ 0.62, 0.3, 0.42, 0.5 })[i], { { 500, 1100, 1400, 1000, 650 }, { 2900, 2500, 1900, 1400 } }, { vibrato = { 7, 0.012 } })
  end),
  cat_happy = animal(3, -5, function(p) return voice(scaled({ 380, 420, 640 }, p), 0.3, { { 500, 900 }, 1700 }, { tremolo = { 27, 0.7 } }) end),
  cat_purr_loop = {
    loop = 2.4, level = -3,
    { wave = "saw", hz = 25, len = 1.4, attack = 0.3, release = 0.5, formants = { 190, 370 }, q = 2, low = 700 },
    { wave = "saw", hz = 28, at = 1.25, len = 1.3, attack = 0.35, release = 0.45, formants = { 240, 470 }, q = 2, low = 800, gain = 0.7 },
    k.bed(420, 2.4, { tremolo = { 25, 1 }, gain = 0.2, low = 900 }),
  },
  dog_call = animal(3, -2, function(p, i)
    return repeated(1 + i % 2, 0.2, function(q)
      return { voice(scaled({ 300, 470, 400, 250 }, p * q), 0.14, { { 500, 900, 500 }, { 1100, 1500, 1000 } }), puff(900, 0.1, { gain = 0.4 }) }
    end)
  end),
  dog_happy = animal(2, -10, function(p) return repeated(4, 0.17, function(q) return k.air(1200 * p * q, 0.12, { q = 3, low = 3000 }) end) end),
  bunny_call = animal(3, -8, function(p, i) return repeated(1 + i % 2, 0.12, function(q) return tone(scaled({ 1250, 1750, 1500 }, p * q), 0.08, { attack = 0.015, fm = { 1, 0.3 } }) end) end),
  bunny_happy = animal(2, -12, function(p) return repeated(4, 0.09, function(q) return k.air(2300 * p * q, 0.05, { q = 3 }) end) end),
  bird_call = animal(3, -8, function(p, i) return repeated(1 + i, 0.12, function(q) return tone(scaled({ 2200, 3300, 2700 }, p * q), 0.075, { attack = 0.012 }) end) end),
  bird_happy = animal(2, -9, function(p) return tone(scaled({ 2100, 2700, 2400, 2900 }, p), 0.4, { vibrato = { 22, 0.08 }, tremolo = { 22, 0.7 }, attack = 0.04 }) end),
  duck_call = animal(3, -4, function(p) return voice(scaled({ 270, 290, 215 }, p), 0.19, { { 800, 1200, 950 }, 2100 }, { tremolo = { 60, 0.4 } }) end),
  raccoon_call = animal(3, -5, function(p) return voice(scaled({ 780, 1050, 900, 1000 }, p), 0.42, { 1300, 2400 }, { tremolo = { 19, 0.95 }, vibrato = { 19, 0.07 } }) end),
  raccoon_happy = animal(2, -7, function(p) return voice(scaled({ 480, 560, 680 }, p), 0.5, { 900, 1800 }, { tremolo = { 28, 0.9 } }) end),
  fox_call = animal(3, -4, function(p, i) return repeated(1 + i % 2, 0.17, function(q) return voice(scaled({ 620, 1000, 720 }, p * q), 0.13, { { 900, 1500, 1000 }, 2400 }) end) end),
  fox_happy = animal(2, -6, function(p) return repeated(5, 0.095, function(q) return voice(scaled({ 860, 720 }, p * q), 0.07, { 1200, 2300 }) end) end),
  pig_call = animal(3, -3, function(p, i) return repeated(1 + i % 2, 0.22, function(q) return voice(scaled({ 130, 210, 170 }, p * q), 0.17, { { 420, 620, 380 }, { 900, 1900 } }, { tremolo = { 42, 0.8 } }) end) end),
  pig_happy = animal(2, -5, function(p) return voice(scaled({ 420, 700, 820, 660 }, p), 0.35, { { 500, 800 }, { 1200, 2400 } }, { tremolo = { 36, 0.35 } }) end),
  red_panda_call = animal(3, -6, function(p) return repeated(3, 0.11, function(q) return voice(scaled({ 1050, 1450, 1150 }, p * q), 0.09, { 1500, 2700 }) end) end),
  red_panda_happy = animal(2, -7, function(p) return voice(scaled({ 850, 1050, 1200 }, p), 0.35, { 1200, 2300 }, { vibrato = { 15, 0.06 } }) end),
  capybara_call = animal(3, -5, function(p) return repeated(2, 0.19, function(q) return voice(scaled({ 480, 620, 950 }, p * q), 0.15, { { 600, 1100 }, 1900 }) end) end),
  capybara_happy = animal(2, -6, function(p) return voice(scaled({ 300, 340, 320 }, p), 0.6, { 520, 1100 }, { tremolo = { 13, 0.95 } }) end),
}
