-- Shapes that the kitchen's models share. What stands on the counter is modelled ten times its size, to the measure
-- of the shrunken player, and faces -z.
local kitchen = {}

-- The café's rooms shine a little by themselves, but what is cooked with needs its shade to look round.
kitchen.GLOW = .08

function kitchen.model(name)
    return function(t)
        local shapes = table.move(t, 1, #t, 1, {})
        shapes.glow = t.glow or kitchen.GLOW
        model(name) { tris = t.tris, group(shapes) }
    end
end

-- Eyes, cheeks and a mouth, `size` across, looking along -z.
function kitchen.face(at, size)
    return group { at = at, scale = size, sides = 8,
        group { mirror = true,
            ball { .065, .085, .03, at = { .27, .06, 0 }, color = "ink" },
            ball { .1, .06, .02, at = { .44, -.09, .01 }, color = "ff9fb4" },
            tube { { 0, -.03, 0 }, { .05, -.1, 0 }, { .13, -.05, 0 }, r = .018, smooth = 3, sides = 5, color = "ink" },
        },
    }
end

-- `yaw` turns them to follow a round rim.
function kitchen.ears(at, size, color, yaw)
    return group { at = at, mirror = true, rot = { 0, yaw or 0, -14 }, scale = size,
        extrude { { -.5, 0 }, { .5, 0 }, { 0, .95 }, depth = .4, round = .1, color = color },
        extrude { { -.25, .15 }, { .25, .15 }, { 0, .66 }, depth = .04, at = { 0, 0, -.2 }, color = "ffe3ee" },
    }
end

function kitchen.strawberry(t)
    return group { at = t.at, rot = t.rot, scale = t.scale, sides = 10,
        lathe { { 0, -.28 }, { .12, -.22 }, { .24, 0 }, { .25, .14 }, { .15, .23 }, { 0, .22 }, smooth = 2, color = "f0687c" },
        ring(7, .245, ball { .018, .028, .018, at = { 0, .08, 0 }, sides = 4, color = "fff0b0" }),
        ring(5, .185, ball { .018, .028, .018, at = { 0, -.1, 0 }, sides = 4, color = "fff0b0" }),
        extrude { outline = star(6, .22, .09), depth = .03, at = { 0, .245, 0 }, rot = { 90, 0, 0 }, color = "leaf" },
    }
end

function kitchen.dollop(t)
    return group { at = t.at, scale = t.scale, sides = 10,
        lathe { { 0, 0 }, { .3, .02 }, { .33, .1 }, { .22, .18 }, { .24, .24 }, { .12, .32 }, { 0, .38 }, smooth = 2, color = "white" },
        ball { .11, at = { 0, .42, 0 }, color = "8a9be8", sides = 8 },
    }
end

-- A cat's head, lying flat, one across.
function kitchen.cookie(color)
    return group { rot = { 90, 0, 0 }, color = color,
        ball { .5, .42, .11, sides = 16 },
        extrude { { .08, .3 }, { .46, .08 }, { .44, .58 }, depth = .13, round = .04, mirror = true },
    }
end

function kitchen.cookie_face()
    return group { color = "6b4438", sides = 8,
        group { mirror = true,
            ball { .05, .03, .062, at = { .2, .095, 0 } },
            ball { .07, .02, .045, at = { .31, .075, -.12 }, color = "ffa9a0" },
            tube { { 0, .11, -.07 }, { .045, .105, -.13 }, { .11, .105, -.09 }, r = .014, smooth = 2, sides = 4 },
        },
        ball { .03, at = { .08, .08, .24 }, sides = 5 }, ball { .026, at = { -.1, .075, .28 }, sides = 5 },
    }
end

function kitchen.crust(color)
    return lathe { { 0, 0 }, { .95, 0 }, { 1.02, .08 }, { .96, .17 }, { .86, .15 }, { .82, .09 }, { 0, .09 }, sides = 24, color = color }
end

function kitchen.tart_case()
    return group { color = "eebb78",
        lathe { { 0, 0 }, { 1.35, 0 }, { 1.58, .42 }, { 1.42, .42 }, { 1.28, .12 }, { 0, .12 }, sides = 20 },
        ring(20, 1.5, ball { .2, .12, .16, at = { 0, .41, 0 }, sides = 6 }),
    }
end

return kitchen
