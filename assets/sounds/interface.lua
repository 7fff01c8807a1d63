local k = require("sounds/lib/kit")
local blip, puff, air, tune, place, mallet, bell = k.blip, k.puff, k.air, k.tune, k.place, k.mallet, k.bell

return {
  ui_move = { level = -7, mallet(880, 0.08) },
  ui_confirm = { level = -2, room = 0.1, tune(mallet, "G5 C6", 0.06, 0.18) },
  ui_cancel = { level = -3, room = 0.1, tune(mallet, "E5 C5", 0.06, 0.16) },
  ui_open = { level = -3, room = 0.15, tune(mallet, "C5 E5 G5", 0.04, 0.18), air({ 900, 2400 }, 0.16, { gain = 0.3 }) },
  ui_close = { level = -4, room = 0.15, tune(mallet, "G5 E5 C5", 0.04, 0.15), air({ 2200, 800 }, 0.16, { gain = 0.3 }) },
  ui_error = { level = -1, blip(262, 0.14, { wave = "triangle" }), blip(220, 0.22, { wave = "triangle", at = 0.12 }) },
  ui_type = k.takes(3, function(p) return { level = -10, k.wood(950 * p, 0.04) } end),
  ui_tab = { level = -5, blip({ 560, 840 }, 0.08), puff(2600, 0.05, { gain = 0.4 }) },
  ui_page = k.takes(2, function(p) return { level = -9, air({ 1400 * p, 3600 * p }, 0.17, { low = 5000 }), puff(1100, 0.05, { at = 0.12 }) } end),
  ui_pop = k.takes(3, function(p) return { level = -4, k.bubble(480 * p, 0.08) } end),
  ui_alert = { level = -3, room = 0.25, tune(bell, "A5 E6", 0.1, 0.45) },
  ui_tick = { level = -8, k.wood(1300, 0.04) },
  coin = { level = -3, room = 0.15, tune(bell, "G6 D7", 0.055, 0.3) },
  money_up = { level = -2, room = 0.2, tune(bell, "C6 G6 E6 C7", 0.055, 0.35) },
  money_down = { level = -4, room = 0.2, tune(bell, "G6 E6 C6", 0.06, 0.28) },
  sparkle = { level = -5, room = 0.4, tune(bell, "E6 A6 G6 C7 A6 E7", 0.045, 0.25) },
  fanfare_item = { room = 0.35, tune(bell, "C5+G5 E5 A5 . G5+C6+E6", 0.09, 0.7) },
  fanfare_quest = { room = 0.35, tune(bell, "G5 . E5 G5 F5+A5 . G5+B5 D6 C5+E5+G5+C6", 0.11, 0.9) },
  fanfare_big = { level = 1, room = 0.4, tune(bell, "C5 E5 G5 C6 . F5+A5 C6 F6 . G5+B5 D6 G6 . . C5+G5+E6+C7", 0.1, 1.2) },
  fanfare_morning = { level = -2, room = 0.4, tune(bell, "G5 C6 D6 . E6+G5 . D6 G6+C6", 0.16, 1) },
  fanfare_lose = { level = -1, room = 0.25, tune(mallet, "A5 G5 E5 . D5+F4 . C5+E4", 0.13, 0.5) },
  saved = { level = -3, room = 0.3, tune(bell, "F5+A5 . G5+C6", 0.08, 0.6) },
}
