-- Two shops to walk into and three stalls. Counters are .8 high; the keeper stands behind, towards -z.

local s = require "models/lib/scenery"

-- The keeper's side has cupboard doors, so that a counter seen from behind is still a counter.
local function cupboards(width)
    local count = max(floor(width / .8), 1)
    local door = { box { .62, .5, .03, at = { 0, 0, 0 }, round = .015, color = "cream" },
        ball { .035, at = { .22, .02, -.02 }, color = "honey", sides = 6 } }
    return group { lod = 0, row(count, { .5 - width / 2, .38, -.31 }, { width / 2 - .5, .38, -.31 }, door) }
end

-- Higher than she jumps from the counter's top.
local KEEPER_SIDE_HEIGHT = 2.4

-- Its collider takes in the overhanging top, so that nobody who stands at it stands in the top.
local function counter(on, width, color)
    return group { at = on,
        box { width, .74, .6, on = { 0, 0, 0 }, color = color },
        box { width + .16, .08, .76, at = { 0, .76, 0 }, round = .03, color = "honey" },
        s.solid { width + .16, .8, .76, on = { 0, 0, 0 } },
        row(floor(width / .6), { .35 - width / 2, .4, .305 }, { width / 2 - .35, .4, .305 }, s.decal(heart(.2), { color = "white" })),
        cupboards(width),
    }
end

local function jar(color)
    return { cylinder { .11, .24, on = { 0, 0, 0 }, color = color, sides = 6, crease = 70 },
        cylinder { .08, .05, on = { 0, .24, 0 }, color = "white", sides = 6 } }
end

local function shelves(on, width, ware)
    return group { at = on, times(2, function(level)
        local y, count = .75 + level * .6, floor(width / .45)
        return {
            box { width, .06, .36, at = { 0, y - .03, 0 }, color = "wood" },
            group { lod = 0, row(count, { .25 - width / 2, y, 0 }, { width / 2 - .25, y, 0 }, function(i)
                return ware(pick({ "rose", "butter", "mint", "lilac", "peach" }, i + level * 2))
            end) },
        }
    end) }
end

local function wallpaper(width, height, t)
    local count = floor(width / .45)
    local stripe = width / count
    return {
        row(count, { (stripe - width) / 2, 0, 0 }, { (width - stripe) / 2, 0, 0 }, function(i)
            return quad { stripe, height, on = { 0, 0, 0 }, color = lighter(t.wall, i % 2 * .5) }
        end),
        quad { width, .9, on = { 0, 0, .006 }, color = lighter(t.roof, .55) },
        quad { width, .07, on = { 0, .9, .006 }, color = "white" },
    }
end

-- Seven metres by six, open towards +z.
local function shop(name, t)
    local w, d, h = 7, 6, 3.5
    s.model(name) { lods = { .35 },
        s.block { w, .4, d, at = { 0, -.16, 0 }, color = "f3d4ae" },
        group { glow = s.indoors,
            row(11, { 0, .045, -2.5 }, { 0, .045, 2.65 }, function(i)
                return quad { w - .5, .515, rot = { -90, 0, 0 }, color = pick({ "f0cda4", "f6dab6" }, i) }
            end),
            map({ { 1.4, t.roof }, { 1.2, "white" }, { 1.1, t.roof } }, function(band, i)
                return s.decal(circle(band[1], 20), { at = { 0, .046 + i * .003, .9 }, rot = { -90, 0, 0 }, scale = { 1.3, 1, 1 },
                    color = lighter(band[2], .45) })
            end),
            group { wallpaper(w - .5, h, t), at = { 0, 0, .26 - d / 2 } },
            group { wallpaper(d - .5, h, t), at = { w / 2 - .26, 0, 0 }, rot = -90, mirror = true },
            row(11, { -2.8, 2.95, .28 - d / 2 }, { 2.8, 2.95, .28 - d / 2 }, function(i)
                return s.decal({ { -.22, 0 }, { 0, -.4 }, { .22, 0 } }, { color = pick({ t.stripe, "white", t.roof }, i) })
            end),
        },
        group { glow = s.indoors / 2,
            -- Apart from the walls, so that the camera can see through them.
            part "Fittings" {
                counter({ 0, 0, -1.2 }, 2.6, t.roof),
                -- From wall to wall, from the counter's back to the shelves: round either end of the counter is the
                -- keeper's way in, not a shopper's.
                s.keeper_side { w - .5, KEEPER_SIDE_HEIGHT, 1.17, on = { 0, 0, -2.165 } },
                shelves({ 0, 0, .45 - d / 2 }, 5.6, t.ware),
                t.fittings,
            },
        },
        s.block { w - .5, h, .25, on = { 0, 0, .125 - d / 2 }, color = t.wall },
        group { mirror = true,
            s.block { .25, h, d, on = { w / 2 - .125, 0, 0 }, color = t.wall },
            box { .12, .5, d + .1, on = { w / 2, 0, 0 }, color = "stone" },
            s.block { .45, h, .45, on = { w / 2 - .15, 0, d / 2 - .1 }, color = "white" },
            s.window { 1.5, 1.2, at = { w / 2, 1.2, 0 }, rot = 90, shutters = t.roof, flowers = "wood" },
            s.window { 1.5, 1.2, at = { w / 2 - .25, 1.2, 0 }, rot = -90, curtain = "white" },
        },
        s.light { 0, 2.4, 0 },
        -- The lanterns on the front's corners too, which hang just where the camera comes round them beside her.
        part "Fittings" { t.extras, group { mirror = true, s.lantern { w / 2 - .15, 2.1, d / 2 + .28 } } },
        part "Roof" {
            group { at = { 0, h, 0 }, rot = 90, s.roof(d, w, 2.7, t.roof, t.wall) },
            s.awning(w - .3, 1.2, { t.stripe, "white" }, { at = { 0, h + .05, d / 2 } }),
            s.sign(.85, t.stripe, t.emblem, { at = { 0, h + 1.1, d / 2 + .06 }, on_wall = true }),
        },
    }
end

shop("shop_general", { wall = "fff3c9", roof = "7cc9a8", stripe = "orange", ware = jar,
    emblem = {
        s.decal({ { -.55, .05 }, { -.4, -.5 }, { .4, -.5 }, { .55, .05 } }, { color = "wood", at = { 0, 0, .03 } }),
        torus { .42, .04, rot = { 90, 0, 0 }, at = { 0, .1, 0 }, color = "wood", smooth = 4 },
        s.decal(circle(.2), { at = { .17, .13, .01 }, color = "berry" }),
        s.decal(circle(.19), { at = { -.18, .12, .015 }, color = "leaf" }),
    },
    fittings = group { mirror = true,
        s.block { .7, .5, 2.3, on = { 2.85, 0, .4 }, color = "cream" },
        row(3, { 2.85, .5, -.35 }, { 2.85, .5, 1.15 }, function(i) return s.crate({ 0, 0, 0 }, pick({ "butter", "leaf", "plum" }, i), 90) end),
        ball { .32, .4, .3, at = { 2.7, .33, -2.1 }, color = "f0dcb8", sides = 8 },
        s.post(.32, .75, { 2.7, 0, -2.1 }),
    },
    -- The barrel stands snug before the front corner's pillar and flush with the side: no notch between them to be
    -- caught in, and nothing out in the way along the side. The crates stand out past the keeper's elbow: nearer,
    -- from the path they stood at his waist and seemed to pass through him.
    extras = { s.crate({ 2.8, 0, 3.6 }, "berry", 10), s.crate({ 3.5, 0, 3.7 }, "orange", -12), s.barrel { -3.2, 0, 3.5 },
        s.solid { 1.4, .4, .5, on = { 3.15, 0, 3.65 } } },
})

local dress = { { -.15, .55 }, { -.45, .35 }, { -.33, .18 }, { -.2, .24 }, { -.17, .05 }, { -.48, -.5 }, { 0, -.58 }, { .48, -.5 },
    { .17, .05 }, { .2, .24 }, { .33, .18 }, { .45, .35 }, { .15, .55 }, { 0, .44 } }

local function hat(color)
    return lathe { { .18, 0 }, { .1, .04 }, { .09, .16 }, { 0, .19 }, color = color, sides = 7, crease = 70 }
end

shop("shop_clothes", { wall = "ffe3ee", roof = "b39be8", stripe = "rose", ware = hat,
    emblem = s.decal(dress, { color = "rose" }),
    fittings = {
        group { at = { 2.75, 0, .5 },
            tube { { 0, 0, -1.1 }, { 0, 1.5, -1.1 }, { 0, 1.5, 1.1 }, { 0, 0, 1.1 }, r = .03, sides = 4, blunt = true, color = "gold" },
            row(6, { 0, 1, -.85 }, { 0, 1, .85 }, function(i)
                return s.decal(dress, { scale = .8, mirror = "z", color = pick({ "sky", "butter", "rose", "mint" }, i) })
            end),
            s.fitting { .7, 1.5, 2.2, on = { 0, 0, 0 } },
        },
        group { at = { -2.75, 0, -1.6 }, rot = 55,
            extrude { outline = arch(.9, 1.9), depth = .08, color = "gold" },
            s.decal(arch(.74, 1.7), { at = { 0, .12, .045 }, color = "e4f5ff" }),
            s.fitting { .9, 1.9, .1, on = { 0, 0, 0 } },
        },
        -- The pouf sits closer to the mannequins and the wall than anyone is wide, leaving no gap to be caught in.
        cylinder { .4, .4, round = .1, on = { -2.5, 0, 1.35 }, color = "blossom" },
        s.post(.4, .4, { -2.5, 0, 1.35 }),
    },
    -- The dress form and the pot stand well out from the front corners: a way between, not a notch to be caught in.
    extras = {
        group { at = { 2.6, 0, 4.4 },
            lathe { { .2, 0 }, { .03, .06 }, { .03, 1.35 }, color = "wood", sides = 6 },
            lathe { { .4, .45 }, { .3, .7 }, { .12, .98 }, { .17, 1.18 }, { .06, 1.3 }, color = "mint" },
            cylinder { .14, .07, at = { 0, .98, 0 }, color = "white" },
            group { hat("butter"), at = { 0, 1.36, 0 }, scale = 1.4 },
            -- As wide as the skirt, which the camera stops at rather than passing through.
            s.post(.4, 1.4),
        },
        s.pot({ -2.8, 0, 4.4 }, "lilac", 1.4),
        s.post(.34, .95, { -2.8, 0, 4.4 }),
    },
})

-- Front poles in the counter's corners, flush with its ends and front, so that no knob juts out to catch her walking
-- along a stall whose ends are walked past.
local function flush_poles()
    return group { mirror = "x", box { .12, 2.6, .12, on = { 1.5, 0, .9 }, color = "white" }, s.post(.08, 2.6, { 1.5, 0, .9 }),
        box { .12, 2.6, .12, on = { 1.6, 0, -1 }, color = "white" }, s.post(.08, 2.6, { 1.6, 0, -1 }) }
end

local function stall(name, t)
    s.model(name) { lods = { .35 },
        counter({ 0, 0, .6 }, 3, t.color),
        t.flushPoles and flush_poles() or
            group { mirror = "xz", box { .12, 2.6, .12, on = { 1.6, 0, 1 }, color = "white" }, s.post(.08, 2.6, { 1.6, 0, 1 }) },
        t.roof or { s.awning(3.7, 1.4, { t.color, "white" }, { at = { 0, 3.05, 0 }, mirror = "z" }),
            extrude { { -1, 0 }, { 1, 0 }, { 0, .42 }, depth = 3.3, rot = 90, at = { 0, 2.55, 0 }, color = "white" } },
        s.sign(.5, t.color, t.emblem, { at = t.sign or { 0, 3.3, .55 } }),
        s.lantern(t.flushPoles and { -1.5, 1.9, 1.1 } or { -1.6, 1.9, 1.2 }),
        t.extras,
    }
end

stall("stall_flower", { color = "blossom", emblem = s.bloom(.62, "rose"),
    extras = {
        s.pot({ 1.15, .8, .6 }, "white", .8), s.pot({ -1.15, .8, .6 }, "butter", .8),
        -- Solid up to the tops of the pots' leaves, higher than a ridden big cat jumps: on the bare crate it stood in
        -- the pots.
        group { mirror = true,
            box { .8, .35, 1.6, on = { 2.2, 0, .2 }, color = "honey" }, s.solid { .8, .35 + .68, 1.6, on = { 2.2, 0, .2 } },
            row(3, { 2.2, .35, -.35 }, { 2.2, .35, .75 }, function(i) return s.pot({ 0, 0, 0 }, pick({ "rose", "lilac", "sky" }, i)) end),
        },
    },
})

stall("stall_oliver", { color = "7fb2ea", emblem = s.decal(star(5, .65, .32), { color = "gold" }), flushPoles = true,
    extras = {
        -- The crate stands on the box, and the box square against the counter's end, flush with its front: a gap
        -- between them that she just fits caught her on the keeper's side with the camera in her hair. The barrel
        -- stands well clear of the poles and the counter.
        s.barrel { 2.8, 0, .2 }, s.crate({ -1.93, .7, .6 }, "butter", 15),
        s.block { .7, .7, .7, on = { -1.93, 0, .6 }, color = "honey" },
        group { at = { 1.1, .8, .6 }, box { .34, .26, .34, on = { 0, 0, 0 }, color = "mint" },
            box { .36, .27, .07, on = { 0, 0, 0 }, color = "white" }, ball { .07, .05, .04, at = { .06, .3, 0 }, color = "white", sides = 6, mirror = true } },
    },
})

local function flask(color)
    return { lathe { { .06, 0 }, { .13, .08 }, { .11, .19 }, { .04, .25 }, { .04, .33 }, color = color, sides = 8, crease = 80 },
        cylinder { .035, .06, on = { 0, .33, 0 }, color = "wood", sides = 5 } }
end

stall("stall_potion", { color = "plum", sign = { 0, 3.45, 1.45 },
    emblem = group { flask("mint"), scale = { 3.4, 3.4, .6 }, at = { 0, -.62, 0 } },
    roof = group { at = { 0, 2.55, 0 }, sides = 16,
        warp = function(x, y, z) return x + .09 * max(y - 1, 0) ^ 3, y, z end,
        lathe { { 2.5, 0 }, { 2.45, .12 }, { 1.4, .35 }, { 1.05, 1.1 }, { .65, 1.9 }, { .3, 2.6 }, { 0, 3.1 }, color = "plum" },
        cylinder { 1.43, .4, top = 1.24, on = { 0, .35, 0 }, color = "butter" },
        -- Only its curling tip is left for the camera to pass.
        s.round_shade(2.5, 0, .35), s.round_shade(1.45, .35, 1.1), s.round_shade(1.1, 1.1, 1.9, { .03, 0, 0 }),
        -- Square under the round eaves: its corners would stand out past them.
        s.shelter { 3.9, 3.1, 3.9, on = { 0, 0, 0 } },
    },
    extras = {
        map({ { -1.25, "rose" }, { -.95, "mint" }, { 1.2, "sky" } }, function(p) return group { flask(p[2]), at = { p[1], .8, .6 } } end),
        group { at = { 2.4, 0, .7 },
            lathe { { .3, 0 }, { .52, .25 }, { .5, .5 }, { .4, .62 }, { .47, .7 }, { .38, .7 }, { .38, .6 }, color = "5d4a78", crease = 70 },
            cylinder { .39, .03, at = { 0, .64, 0 }, color = "b4f5c8", material = "Window" },
            ball { .08, at = { .12, .68, .05 }, color = "d6ffe2", sides = 6 },
            s.post(.5, 1),
        },
    },
})
