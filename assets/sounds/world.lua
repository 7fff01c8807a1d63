local k = require("sounds/lib/kit")
local tone, blip, puff, air, tune, place, takes, scatter, bed = k.tone, k.blip, k.puff, k.air, k.tune, k.place, k.takes, k.scatter, k.bed

local function bubbles(seed, count, span, hz, fade)
  return scatter(seed, count, span, function(r) return k.bubble(hz * (0.6 + r), 0.04 + 0.04 * (1 - r)) end, fade)
end

local function splash(seed, size, level)
  return {
    level = level,
    blip({ 300 / size, 130 / size, 260 / size }, 0.16 * size, { gain = 0.45 }),
    puff({ 2600, 1000 }, 0.45 * size, { attack = 0.02, q = 0.7, gain = 1.6 }),
    place(0.05, 0.25, bubbles(seed, 9, 0.4 * size, 850, 0.8)),
  }
end

return {
  -- Getting about
  jump = takes(2, function(p) return { level = -6, blip({ 270 * p, 420 * p, 600 * p }, 0.15, { decay = 0.09, attack = 0.01 }), air(1500, 0.1, { gain = 0.3 }) } end),
  land = takes(2, function(p) return { level = -6, blip({ 190 * p, 85 * p }, 0.13), puff(700 * p, 0.1, { gain = 1.4 }) } end),
  splash_small = takes(2, function(p, i) return splash(i, 0.8 * p, -4) end),
  splash_big = takes(2, function(p, i) return splash(i + 5, 1.8 * p, 0) end),
  swim_loop = { loop = 4, level = -9, bed(800, 4, { tremolo = { 1, 0.85 }, low = 2400 }), place(0, 0.12, bubbles(3, 22, 4, 600)) },
  glide_loop = { loop = 4, level = -10, bed({ 520, 760, 480, 680, 520 }, 4, { q = 2, low = 2200 }) },
  sit = { level = -8, puff({ 700, 300 }, 0.2, { attack = 0.02, gain = 3 }), blip({ 160, 100 }, 0.14, { gain = 0.5 }) },
  rustle = takes(3, function(p, i) return { level = -9, scatter(i, 12, 0.3, function(r) return puff((1800 + 2000 * r) * p, 0.07) end, 0.5) } end),

  -- Handling things
  pick_up = takes(3, function(p) return { level = -4, blip({ 380 * p, 520 * p, 820 * p }, 0.11), puff(1800, 0.04, { gain = 0.3 }) } end),
  drop = takes(3, function(p) return { level = -4, blip({ 480 * p, 300 * p, 220 * p }, 0.12), puff(800, 0.05, { gain = 0.6 }) } end),
  throw = takes(3, function(p) return { level = -6, air({ 500 * p, 1700 * p, 800 * p }, 0.26, { q = 2.5, low = 3500 }) } end),
  place = takes(3, function(p) return { level = -3, k.wood(260 * p, 0.13), place(0.06, 0.4, k.wood(350 * p, 0.1)) } end),
  impact_soft = takes(3, function(p) return { level = -5, blip({ 210 * p, 100 * p }, 0.14), puff(450 * p, 0.1, { gain = 2 }) } end),
  impact_wood = takes(3, function(p) return { level = -4, k.wood(330 * p, 0.14), puff(1400, 0.03) } end),
  impact_metal = takes(3, function(p) return { level = -5, k.metal(560 * p, 0.45), puff(2500, 0.02) } end),
  impact_glass = takes(3, function(p) return { level = -8, k.metal(1650 * p, 0.22) } end),
  pour_loop = { loop = 3, level = -6, bed(1500, 3, { low = 3500, gain = 0.8 }), place(0, 0.4, bubbles(7, 110, 3, 760)) },
  pour_dry_loop = { loop = 2, level = -10, bed(3000, 2, { low = 5000, gain = 0.4 }), scatter(4, 120, 2, function(r) return puff(1800 + 2500 * r, 0.02, { q = 3 }) end) },
  poof = takes(2, function(p) return { level = -2, room = 0.2, puff({ 1500 * p, 350 * p }, 0.35, { attack = 0.012, gain = 3 }), blip({ 240 * p, 520 * p }, 0.09, { gain = 0.6 }), place(0.08, 0.1, tune(k.bell, "G6 C7 E7", 0.05, 0.2)) } end),
  door_open = { level = -4, room = 0.15, k.wood(620, 0.05), place(0.06, 0.7, k.wood(430, 0.07)), air({ 350, 700 }, 0.35, { at = 0.08, gain = 0.8, low = 1500 }) },
  door_close = { level = -3, room = 0.15, air({ 650, 320 }, 0.18, { low = 1500 }), place(0.15, 1, k.wood(150, 0.18)), place(0.19, 0.4, k.wood(680, 0.05)) },
  door_bell = { level = -4, room = 0.3, tune(k.bell, "E6 G6 E6 G6+C7", 0.07, 0.7) },
  chest_open = { level = -4, k.wood(280, 0.1), place(0.05, 0.5, k.voice({ 150, 230, 260 }, 0.25, { 700, 1400 }, { tremolo = { 34, 0.7 } })) },
  switch = { level = -7, k.wood(900, 0.03), place(0.04, 0.8, k.wood(640, 0.05)) },
  eat = takes(2, function(p, i) return { level = -6, scatter(i, 3, 0.5, function(r) return { puff((900 + 600 * r) * p, 0.08, { gain = 2 }), blip({ 300 * p, 190 * p }, 0.08, { gain = 0.5 }) } end) } end),

  -- Toys
  toy_squeak = takes(3, function(p) return { level = -4, tone({ 1100 * p, 1650 * p, 1500 * p }, 0.12, { fm = { 1, 0.6 }, attack = 0.02 }), tone({ 1400 * p, 1000 * p }, 0.1, { at = 0.14, fm = { 1, 0.6 }, gain = 0.6, attack = 0.02 }) } end),
  toy_bounce = takes(3, function(p) return { level = -4, blip({ 170 * p, 260 * p, 290 * p }, 0.15, { fm = { 2.3, 0.7 } }) } end),
  toy_boing = { level = -3, blip({ 170, 300, 340, 360 }, 0.55, { wave = "triangle", vibrato = { 17, 0.18 } }) },
  toy_jingle = takes(3, function(p, i) return { level = -8, scatter(i, 6, 0.25, function(r) return k.metal((2200 + 500 * r) * p, 0.14) end, 0.6) } end),
  toy_whistle = { level = -5, tone({ 900, 1500, 1450, 1100, 1700 }, 0.5, { attack = 0.04, vibrato = { 9, 0.01 } }) },
  toy_pop = takes(2, function(p) return { level = -3, k.bubble(360 * p, 0.07), puff(2000, 0.03) } end),
  reel_loop = { loop = 1, level = -10, scatter(1, 22, 1, function(r) return k.wood(1100 + 150 * r, 0.025) end) },

  -- Kitchen
  mix_loop = { loop = 2, level = -7, bed(750, 2, { tremolo = { 3, 0.85 }, q = 2, low = 2500 }), place(0, 0.06, scatter(2, 6, 2, function(r) return k.metal(1300 + 200 * r, 0.1) end)), place(0, 0.1, bubbles(5, 14, 2, 330)) },
  mixer_loop = { loop = 2, level = -9, bed(120, 2, { wave = "saw", low = 650, tremolo = { 8, 0.35 }, gain = 0.3 }), bed(1300, 2, { tremolo = { 8, 0.6 }, gain = 0.4, low = 3000 }) },
  oven_loop = { loop = 3, level = -12, bed(190, 3, { low = 600, gain = 3 }), place(0, 0.3, scatter(9, 9, 3, function(r) return puff(1500 + 1000 * r, 0.02, { q = 3 }) end)) },
  oven_door = { level = -4, k.metal(210, 0.25), blip({ 150, 90 }, 0.14), puff(900, 0.06) },
  ding = { level = -2, room = 0.25, k.bell(1568, 1.3), place(0, 0.4, k.bell(1574, 1.3)) },
  sizzle_loop = { loop = 3, level = -11, bed(4200, 3, { low = 6500, gain = 0.35 }), scatter(6, 130, 3, function(r) return puff(2200 + 3500 * r, 0.014, { q = 2, attack = 0.001, gain = 1.5 }) end) },
  boil_loop = { loop = 3, level = -7, bubbles(11, 42, 3, 310), bed(300, 3, { gain = 0.6, low = 900 }) },
  egg_crack = takes(2, function(p, i) return { level = -5, k.wood(1150 * p, 0.04), scatter(i, 6, 0.09, function(r) return puff(2200 + 1500 * r, 0.02, { q = 3, gain = 2 }) end), place(0.17, 0.7, k.bubble(260 * p, 0.1)) } end),
  chop = takes(3, function(p) return { level = -4, puff(2600 * p, 0.05), place(0.03, 1, k.wood(390 * p, 0.08)) } end),
  squish = takes(3, function(p, i) return { level = -5, puff({ 1200 * p, 400 * p }, 0.2, { q = 4, attack = 0.02, gain = 5 }), place(0, 0.4, bubbles(i, 4, 0.13, 300 * p)) } end),
  plop = takes(3, function(p) return { level = -4, blip({ 420 * p, 220 * p, 380 * p, 700 * p }, 0.14) } end),
  sprinkle = takes(3, function(p, i) return { level = -10, scatter(i, 10, 0.2, function(r) return k.wood((1900 + 1600 * r) * p, 0.025) end, 0.6) } end),
  cook_good = { level = -3, room = 0.2, tune(k.mallet, "E5 A5", 0.07, 0.25) },
  cook_great = { level = -2, room = 0.25, tune(k.bell, "G5 C6 E6 G6", 0.055, 0.4) },
  cook_miss = { level = -4, blip({ 392, 370, 277 }, 0.32, { wave = "triangle", vibrato = { 9, 0.03 } }) },

  -- Potions
  potion_cork = { level = -3, blip({ 330, 780, 860 }, 0.07), puff(1500, 0.03) },
  potion_drink = { level = -4, tune(function(hz, len) return blip({ hz, hz * 0.7, hz * 1.7 }, len, { attack = 0.02, decay = 0.1 }) end, "C4 D4 F4", 0.2, 0.13) },
  potion_spray = { level = -8, puff({ 3000, 4400 }, 0.4, { attack = 0.03 }), place(0.1, 0.08, tune(k.bell, "A6 C7 E7", 0.06, 0.25)) },
  potion_magic = { level = -2, room = 0.5, tune(k.bell, "C5 D5 F#5 A5 C6 D6 F#6 A6 D7", 0.05, 0.5) },
  shrink = { level = -4, room = 0.25, tone({ 1200, 700, 280 }, 0.55, { vibrato = { 14, 0.07 } }) },
  grow = { level = -4, room = 0.25, tone({ 260, 520, 1150 }, 0.55, { vibrato = { 14, 0.07 } }) },
}
