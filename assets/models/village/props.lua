local s = require "models/lib/scenery"

-- Two metres along x. Its solid is as deep as the pickets and rails, so that she walks right up to them; her arms
-- draw in against it. A ridden sheep stops further off, its wool clear of them.
local FENCE_DEPTH, WOOL_CLEAR_DEPTH = .12, .45
s.model "fence" { color = "white",
    row(6, { -.83, -.1, 0 }, { .83, -.1, 0 }, extrude { { -.07, 0 }, { .07, 0 }, { .07, .88 }, { 0, .98 }, { -.07, .88 }, depth = .04 }),
    row(2, { 0, .25, -.04 }, { 0, .6, -.04 }, box { 2, .07, .04 }),
    s.solid { 2, .9, FENCE_DEPTH, on = { 0, 0, 0 } },
    s.mount_stop { 2, .9, WOOL_CLEAR_DEPTH, on = { 0, 0, 0 } },
}

-- Where a fence turns a corner: the two pieces' solids end at the corner's middle, which left a notch in its outer side
-- that caught her walking round it. This one fills it, under a post that the pickets either side meet.
s.model "fence_corner" { color = "white", lods = { .3 },
    box { .1, 1, .1, on = { 0, 0, 0 } },
    s.solid { FENCE_DEPTH, .9, FENCE_DEPTH, on = { 0, 0, 0 } },
    s.mount_stop { WOOL_CLEAR_DEPTH, .9, WOOL_CLEAR_DEPTH, on = { 0, 0, 0 } },
}

-- A gap in a fence, between two capped posts: 1.9 m, or 3.2 m where ways from several doors meet it. The fence ends
-- at the posts' middles and stops her there: a post of its own would stand out of the fence's face or end, and she who
-- slides along the fence into the gap would catch on it.
for name, opening in pairs { garden_gate = 1.9, wide_gate = 3.2 } do
    local post = opening / 2 + .1
    s.model(name) { color = "white", lods = { .3 },
        box { .12, 1.15, .12, on = { post, 0, 0 }, mirror = true },
        ball { .08, at = { post, 1.24, 0 }, color = "blossom", sides = 8, mirror = true },
        -- Unseen posts, so that a talk's view finds a face behind one: only their outer halves, within the fence's
        -- end, since the inner would catch her as she slides into the gap.
        s.fitting { .06, 1.32, .12, on = { post + .03, 0, 0 } },
        s.fitting { .06, 1.32, .12, on = { -post - .03, 0, 0 } },
    }
end

-- Its solid is as long and as deep as the rails, and each post stops her on its own, so that she walks right up to
-- them. A ridden sheep stops further off, its wool clear of them.
local RAIL_LENGTH, RAIL_DEPTH, RAIL_POST_RADIUS, RAIL_POST_HEIGHT = 2.05, .06, .09, 1.4
local RAIL_FENCE_JUMP_REACH = 2.9
s.model "rail_fence" { color = "f7e0c0",
    cylinder { RAIL_POST_RADIUS, RAIL_POST_HEIGHT, on = { -1, -.4, 0 }, sides = 4, crease = 100 },
    row(2, { 0, .4, 0 }, { 0, .78, 0 }, box { RAIL_LENGTH, .12, RAIL_DEPTH }),
    s.solid { RAIL_LENGTH, .9, RAIL_DEPTH, on = { 0, 0, 0 } },
    s.post(RAIL_POST_RADIUS, RAIL_POST_HEIGHT, { -1, -.4, 0 }),
    -- It rings the village, and just past it stands the unseen edge: the sheep jumped over the solid and hung there
    -- with its wool in the rails. Up to where a jump reaches, the camera passing it as it does a lamp-post.
    s.fitting { 2, RAIL_FENCE_JUMP_REACH - .9, RAIL_DEPTH, on = { 0, .9, 0 } },
    s.mount_stop { 2, RAIL_FENCE_JUMP_REACH, WOOL_CLEAR_DEPTH, on = { 0, 0, 0 } },
}

s.model "lamp" { color = "a08ae0", sides = 8, lods = { .3 },
    lathe { { .2, -.1 }, { .18, .12 }, { .08, .3 }, { .05, .9 }, { .05, 2.45 }, { .14, 2.55 }, crease = 60 },
    ball { .25, .23, .25, at = { 0, 2.75, 0 }, color = "fff3c9", material = "Window", sides = 10 },
    cone { .1, .18, at = { .15, 2.98, 0 }, rot = { 0, 0, -28 }, color = "fff3c9", material = "Window", sides = 5, crease = 80, mirror = true },
    box { .6, .04, .04, at = { .28, 2.25, 0 } },
    extrude { { -.17, 0 }, { -.17, -.5 }, { 0, -.62 }, { .17, -.5 }, { .17, 0 }, depth = .02, at = { .36, 2.22, 0 }, color = "blossom" },
    group { s.paw("white"), lod = 0, at = { .36, 1.96, .015 }, scale = .2, mirror = "z" },
    s.light { 0, 2.7, 0 },
    s.post(.12, 2.6),
    s.footprint(.4, .4, 2.6),
}

-- The seat's top is .42 high.
s.model "bench" {
    row(3, { 0, .395, -.15 }, { 0, .395, .15 }, box { 1.6, .05, .135, color = "honey" }),
    row(2, { 0, .6, -.25 }, { 0, .79, -.29 }, box { 1.6, .15, .045, rot = { -12, 0, 0 }, color = "honey" }),
    group { mirror = true, color = "mint", at = { .76, 0, 0 }, sides = 5,
        tube { { 0, 0, .2 }, { 0, .5, .2 }, { 0, .61, .1 }, { 0, .62, -.27 }, r = .04 },
        tube { { 0, 0, -.24 }, { 0, .42, -.24 }, { 0, .9, -.34 }, r = .04 },
    },
    s.solid { 1.6, .42, .46, on = { 0, 0, -.03 } },
    -- From the front legs to the leaning back, and out to the arms.
    s.footprint(1.68, .62, .95, { 0, 0, -.06 }),
}

local function sitting_cat(color)
    return {
        blob { color = color, blend = .05, tris = 600,
            ball { .17, .2, .16, at = { 0, .18, 0 } },
            ball { .19, .15, .15, at = { 0, .46, .03 } },
            limb { { .1, .54, .02 }, { .14, .67, .02 }, .06, .015, blend = .02, mirror = true },
            limb { { .07, .2, .12 }, { .07, .04, .15 }, .045, mirror = true, blend = .02 },
            tube { { 0, .05, -.14 }, { .2, .05, -.1 }, { .22, .05, .1 }, r = .04, smooth = 3, blend = .02 },
        },
        tube { { .045, .46, .178 }, { .075, .48, .168 }, { .105, .46, .158 }, r = .008, sides = 4, color = "plum", mirror = true },
        ball { .016, .011, .01, at = { 0, .435, .18 }, color = "rose", sides = 6 },
        extrude { outline = heart(.17), depth = .06, round = .02, at = { 0, .25, .18 }, color = "rose" },
    }
end

s.model "fountain" { sides = 24, color = "efe4f2", lods = { .35 },
    lathe { { 2.3, -.1 }, { 2.3, .4 }, { 2.4, .44 }, { 2.4, .56 }, { 2, .56 }, { 2, .1 }, { 0, .1 } },
    paint(box { 6, .14, 6, at = { 0, .22, 0 }, color = "lilac" }),
    s.light { 0, 3.2, 0 },
    lathe { { .55, .1 }, { .3, .6 }, { .3, 1 }, { 1.05, 1.3 }, { 1.1, 1.45 }, { .95, 1.45 }, { .9, 1.38 }, sides = 16 },
    cylinder { .93, .02, at = { 0, 1.41, 0 }, color = "a5e0f2", sides = 16 },
    cylinder { .45, .25, on = { 0, 1.4, 0 }, sides = 12 },
    group { sitting_cat("fff8f0"), at = { 0, 1.62, 0 }, scale = 2.1 },
    ring(6, 1, tube { { 0, 1.42, 0 }, { 0, 1.42, .25 }, { 0, 1.05, .5 }, { 0, .36, .62 }, r = { .035, .06 }, smooth = 2, sides = 5, color = "cdf0fb" }),
    s.decal(circle(2.05, 24), { at = { 0, .4, 0 }, rot = { -90, 0, 0 }, color = "white", material = "water" }),
    times(4, function(i) return s.solid { 4.5, .56, 1.9, on = { 0, 0, 0 }, rot = 45 * i } end),
    s.post(.7, 3),
    -- The bowl and the cat's head stand out from the post; the camera keeps out of them.
    s.round_shade(1.1, 1.15, 1.5), s.round_shade(.45, 2.3, 3.2),
}

-- Eight metres along z.
local SPAN, RISE, PLANKS = 8, .75, 16
local function deck(t) return vec(0, RISE * (1 - (2 * t - 1) ^ 2) - .03, (t - .5) * SPAN) end
local function along_deck(count, make)
    return times(count, function(i)
        local from, to = deck((i - 1) / count), deck(i / count)
        return group { at = (from + to) / 2, rot = { -atan(to[2] - from[2], to[3] - from[3]), 0, 0 }, make((to - from):length(), i) }
    end)
end

s.model "bridge" { lods = { .3 },
    along_deck(PLANKS, function(length, i) return box { 2.8, .12, length - .02, at = { 0, -.04, 0 }, color = pick({ "honey", "f0cda4" }, i) } end),
    along_deck(8, function(length)
        return { s.solid { 2.8, .2, length + .02, at = { 0, -.08, 0 } }, s.solid { .14, 1, length, on = { 1.35, 0, 0 }, mirror = true },
            box { .16, .32, length + .04, at = { 1.38, -.12, 0 }, color = "rose", mirror = true } }
    end),
    group { mirror = true, at = { 1.35, 0, 0 },
        times(7, function(_, t)
            return group { at = deck(t), box { .13, 1.2, .13, on = { 0, -.2, 0 }, color = "white" }, ball { .11, at = { 0, 1.06, 0 }, color = "rose", sides = 7 } }
        end),
        map({ .45, .85 }, function(y)
            return tube { points = times(9, function(_, t) return deck(t) + { 0, y, 0 } end), r = y * .07, color = "white", blunt = true }
        end),
    },
}

s.model "jetty" {
    row(9, { 0, -.04, -1.8 }, { 0, -.04, 1.8 }, function(i) return box { 1.7, .1, .42, color = pick({ "honey", "f0cda4" }, i) } end),
    row(2, { 0, -1, -.5 }, { 0, -1, 1.8 }, cylinder { .11, 2.8, at = { .85, 0, 0 }, color = "wood", sides = 7, crease = 70, mirror = true }),
    s.solid { 1.7, .1, 4.05, at = { 0, -.04, 0 } },
}

local function on_arch(t)
    local angle = lerp(-38, 218, t)
    return vec(1.5 * cos(clamp(angle, 0, 180)), 2.1 + 1.5 * sin(angle), 0)
end

s.model "rose_arch" { lods = { .3 },
    box { .09, 1.4, .09, on = { 1.5, 0, .2 }, color = "white", mirror = "xz" },
    row(3, { 0, .3, 0 }, { 0, .9, 0 }, box { .05, .05, .4, at = { 1.5, 0, 0 }, color = "white", mirror = true }),
    blob { color = "8ed894", material = "Leaves", blend = .1, tris = 700, grain = .05, times(25, function(i, t)
        return ball { random(.19, .27), at = on_arch(t) + { random(-.07, .07), 0, (i % 2 - .5) * .3 } }
    end) },
    group { mirror = "z", material = "Leaves", times(15, function(i, t)
        return s.bloom(random(.1, .14), pick({ "blossom", "white", "ff9db8" }, i), { at = on_arch(t) + { (i % 2 - .5) * .14, 0, .43 }, rot = { 0, 0, i * 25 } })
    end) },
    -- The way out of the yard: a paw sign hung in its crown and a lantern at each shoulder, which catch the eye from
    -- across the grass, and glow at night.
    group { at = { 0, 2.98, 0 },
        s.sign(.3, "rose", s.paw("rose"), {}),
        cylinder { .012, .3, on = { .17, .25, 0 }, color = "wood", sides = 4, mirror = true },
    },
    group { mirror = true,
        s.lantern { 1.08, 2.62, 0 },
        cylinder { .012, .22, on = { 1.08, 2.88, 0 }, color = "wood", sides = 4 },
    },
    -- Its sides stop her, but the camera passes them as it does a lamp-post, and they clear away by the lens.
    s.fitting { .15, 2, .55, on = { 1.45, 0, 0 }, mirror = true },
}

local chair = group { color = "white", sides = 8,
    cylinder { .23, .06, at = { 0, .39, 0 }, color = "blossom", round = .02, sides = 10 },
    group { rot = 45, ring(4, .17, cylinder { .02, .38, on = { 0, 0, 0 }, sides = 4 }) },
    tube { points = map(heart(.42), function(p) return { p[1], p[2] + .62, -.21 } end), r = .018, closed = true, sides = 3 },
    -- Round, out to the seat's rim and the heart's edges, so that she stops at a chair or walks round it.
    s.post(.28, 1),
}

-- The parasol's cloth, stretched over ten ribs: between two it sags a little and its edge curves in and up, and a
-- scalloped flap hangs from it, so that from above it reads as cloth on ribs rather than as a flat board.
local PANELS, ACROSS = 10, 4
local APEX, RIM, REACH, SAG, FLAP = 2.85, 2.2, 1.4, .05, .08
local function cloth_point(panel, t, row)
    local angle, sag = 360 * (panel - 1 + t) / PANELS, sin(180 * t)
    local radius, height
    if row == 1 then
        radius, height = .72 - .03 * sag, lerp(APEX, RIM, .42) - SAG * sag
    else
        radius, height = REACH - .14 * sag, RIM + .05 * sag
    end
    return { radius * sin(angle), height, radius * cos(angle) }
end

local function parasol_panel(panel, color, valance)
    local positions, top = { { 0, APEX, 0 } }, {}
    for row = 1, 2 do
        for j = 0, ACROSS do positions[#positions + 1] = cloth_point(panel, j / ACROSS, row) end
    end
    local function at(row, j) return 2 + row * (ACROSS + 1) - (ACROSS + 1) + j end
    for j = 0, ACROSS - 1 do
        top[#top + 1] = { 1, at(1, j), at(1, j + 1) }
        top[#top + 1] = { at(1, j), at(2, j), at(2, j + 1), at(1, j + 1) }
    end
    local flap = { positions = {}, triangles = {} }
    for j = 0, ACROSS do
        local edge, sag = positions[at(2, j)], sin(180 * j / ACROSS)
        flap.positions[#flap.positions + 1] = edge
        flap.positions[#flap.positions + 1] = { edge[1], edge[2] - FLAP - .05 * sag, edge[3] }
    end
    for j = 0, ACROSS - 1 do
        local a = 2 * j + 1
        flap.triangles[#flap.triangles + 1] = { a, a + 2, a + 3, a + 1 }
        flap.triangles[#flap.triangles + 1] = { a + 1, a + 3, a + 2, a }
    end
    local under = map(top, function(face)
        local back = {}
        for k = #face, 1, -1 do back[#back + 1] = face[k] end
        return back
    end)
    return group {
        mesh { positions = positions, triangles = top, color = color, crease = 50 },
        mesh { positions = positions, triangles = under, at = { 0, -.012, 0 }, color = color, crease = 50 },
        mesh(with(flap, { color = valance })),
    }
end

s.model "parasol_table" { lods = { .35 },
    lathe { { .3, 0 }, { .05, .08 }, { .05, .66 }, { .6, .68 }, { .6, .73 }, color = "white", sides = 14 },
    cylinder { .025, APEX - .75, on = { 0, .7, 0 }, color = "wood", sides = 5 },
    times(PANELS, function(i) return parasol_panel(i, pick({ "butter", "white" }, i), pick({ "white", "butter" }, i)) end),
    ring(PANELS, REACH, ball { .035, at = { 0, RIM - .01, 0 }, color = "rose", sides = 4 }),
    ball { .07, at = { 0, APEX + .04, 0 }, color = "rose", sides = 6 },
    group { at = { 0, .73, .3 }, lod = 0,
        cylinder { .12, .09, on = { 0, 0, 0 }, color = "fff3c9" }, cylinder { .125, .03, on = { 0, .09, 0 }, color = "blossom" },
        ball { .025, at = { 0, .14, 0 }, color = "berry", sides = 6 } },
    group { chair, at = { .95, 0, 0 }, rot = -90, mirror = true },
    s.post(.62, 1.1), -- just past the top's rim, which she presses a little into
    -- Walkers keep off the top, whose round solid holds them off its rim, and off each chair.
    s.footprint(.85, .85, .75),
    s.footprint(.5, .5, 1, { .95, 0, 0 }),
    s.footprint(.5, .5, 1, { -.95, 0, 0 }),
}

s.model "menu_board" {
    group { mirror = "z", at = { 0, 0, .26 }, rot = { -13, 0, 0 },
        box { .66, 1.05, .04, on = { 0, 0, 0 }, color = "wood" },
        quad { .54, .75, at = { 0, .6, .022 }, color = "5d4a78" },
        group { s.paw("blossom"), at = { 0, .79, .026 }, scale = .22 },
        row(3, { 0, .54, .026 }, { 0, .34, .026 }, function(i) return quad { .44 - i * .06, .025, color = "cream" } end),
    },
    -- Round, so that she who walks into its side slides round it instead of crawling along a flat face, and out to the
    -- corners of its feet, so that she never walks into them.
    s.post(.44, 1.05),
    s.footprint(.7, .6, 1.05),
}

s.model "mailbox" {
    box { .09, .95, .09, on = { 0, 0, 0 }, color = "white" },
    extrude { outline = arch(.32, .32, 6), depth = .46, at = { 0, .92, 0 }, color = "rose" },
    s.decal(heart(.16), { at = { 0, 1.07, .235 }, color = "white" }),
    box { .02, .22, .1, at = { .17, 1.22, -.1 }, color = "butter" },
    s.post(.12, 1.2),
}

-- Small painted pictures of the places that the arms point to, about .3 m across and facing +z; each arm carries one
-- on both faces, so that it reads from either side and in any language.
local pictures = {}

-- Her home, the café: the cat-eared house of the bubble that leads home, with the café's paw on it.
function pictures.cafe()
    return group { color = "white",
        s.decal({ { -.1, -.12 }, { .1, -.12 }, { .1, .03 }, { -.1, .03 } }),
        s.decal({ { -.14, .02 }, { .14, .02 }, { .11, .09 }, { -.11, .09 } }),
        map({ -1, 1 }, function(side)
            return s.decal({ { side * .05, .085 }, { side * .125, .085 }, { side * .11, .16 } })
        end),
        group { s.paw("blossom"), at = { 0, -.055, .003 }, scale = .1 },
    }
end

function pictures.square()
    return group { color = "white",
        s.decal({ { -.15, -.12 }, { .15, -.12 }, { .13, -.04 }, { -.13, -.04 } }),
        s.decal({ { -.025, -.04 }, { .025, -.04 }, { .02, .04 }, { -.02, .04 } }),
        s.decal({ { -.08, .04 }, { .08, .04 }, { .05, .075 }, { -.05, .075 } }),
        s.decal(circle(.025, 8, 0, .12)),
        map({ -1, 1 }, function(side)
            return s.decal(circle(.018, 6, side * .1, .02), { color = "sky" })
        end),
        s.decal(circle(.018, 6, 0, .16), { color = "sky" }),
    }
end

-- The neighbours' homes down the lane: two houses, a chimney each, told apart from the one cat-eared house.
local function home(at, size)
    return group { at = at, scale = size,
        s.decal({ { -.11, -.12 }, { .11, -.12 }, { .11, .03 }, { 0, .13 }, { -.11, .03 } }),
        s.decal({ { .05, .08 }, { .09, .08 }, { .09, .14 }, { .05, .14 } }),
        s.decal(arch(.07, .1, 4), { at = { 0, -.12, .003 }, color = "wood" }),
        s.decal({ { -.085, -.02 }, { -.04, -.02 }, { -.04, .02 }, { -.085, .02 } }, { at = { 0, 0, .003 }, color = "sky" }),
    }
end

function pictures.homes()
    return group { color = "white", home({ -.06, -.035, 0 }, .72), home({ .08, -.05, .001 }, .6) }
end

function pictures.pond()
    return group {
        s.decal({ { -.13, -.02 }, { -.09, -.09 }, { .05, -.1 }, { .11, -.05 }, { .08, .0 }, { -.02, .0 }, { -.13, .05 } }, { color = "white" }),
        s.decal(circle(.055, 10, .06, .05), { color = "white" }),
        s.decal({ { .105, .06 }, { .16, .045 }, { .105, .03 } }, { color = "orange" }),
        s.decal(circle(.012, 6, .075, .065), { at = { 0, 0, .003 }, color = "ink" }),
        s.decal({ { -.15, -.13 }, { .15, -.13 }, { .15, -.115 }, { -.15, -.115 } }, { color = "sky" }),
    }
end

-- The general store: a basket of fruit, as over its door.
function pictures.general()
    return group {
        s.decal({ { -.13, .0 }, { -.1, -.12 }, { .1, -.12 }, { .13, .0 } }, { color = "white" }),
        s.decal(arch(.09, .1, 6), { at = { 0, .0, 0 }, color = "white" }),
        s.decal(arch(.06, .07, 6), { at = { 0, .0, .002 }, color = "orange" }),
        s.decal(circle(.045, 8, .04, .03), { at = { 0, 0, .003 }, color = "berry" }),
        s.decal(circle(.042, 8, -.045, .025), { at = { 0, 0, .004 }, color = "leaf" }),
    }
end

-- The boutique: a dress on its hanger.
function pictures.boutique()
    return group { color = "white",
        s.decal({ { -.04, .09 }, { .04, .09 }, { .05, .02 }, { .11, -.12 }, { -.11, -.12 }, { -.05, .02 } }),
        s.decal({ { -.12, .13 }, { 0, .16 }, { .12, .13 }, { .1, .12 }, { 0, .145 }, { -.1, .12 } }),
        s.decal({ { -.035, .02 }, { .035, .02 }, { .035, .045 }, { -.035, .045 } }, { at = { 0, 0, .003 }, color = "butter" }),
    }
end

-- Its arms point, from where it stands by the crossroads below the yard, to the café, the pond down the lane to the
-- east, the square and its stalls, the homes down the lane to the west, and the two shops on either side of the
-- square. Those over the paths are the higher ones, clear of a passer-by's head.
local ARMS = {}
for i, arm in ipairs(require "world/signpost") do ARMS[i] = { arm.color, arm.yaw, pictures[arm.picture] } end
local ARM = { { -.24, -.15 }, { .64, -.15 }, { .8, 0 }, { .64, .15 }, { -.24, .15 } }
local ARM_DEPTH = .1
local ARM_SPACING = .33

s.model "signpost" {
    cylinder { .07, 2.4, on = { 0, 0, 0 }, color = "wood", sides = 6, crease = 70 },
    ball { .1, at = { 0, 2.45, 0 }, color = "butter", sides = 7 },
    map(ARMS, function(arm, i)
        return group { at = { 0, 2.5 - i * ARM_SPACING, 0 }, rot = arm[2],
            extrude { outline = ARM, depth = ARM_DEPTH, color = arm[1] },
            -- The back's picture turned round, not mirrored, so that it faces the arm's point on both sides.
            map({ 0, 180 }, function(turn)
                return group { at = { .28, 0, 0 }, rot = turn, group { arm[3](), at = { 0, 0, ARM_DEPTH / 2 + .004 } } }
            end),
        }
    end),
    s.post(.1, 2.4),
}

-- Ten metres along x, between two poles.
local function sag(t) return vec(lerp(-5, 5, t), 5.3 - .8 * (1 - (2 * t - 1) ^ 2), 0) end

s.model "bunting" {
    group { mirror = true, cylinder { .06, 5.5, on = { 5, -.1, 0 }, color = "white", sides = 6, crease = 70 },
        ball { .12, at = { 5, 5.45, 0 }, color = "butter", sides = 7 }, s.post(.08, 4, { 5, 0, 0 }) },
    tube { points = times(11, function(_, t) return sag(t) end), r = .012, sides = 3, color = "white", blunt = true },
    times(17, function(i, t)
        t = lerp(.05, .95, t)
        return s.decal({ { -.2, 0 }, { 0, -.45 }, { .2, 0 } }, { at = sag(t), rot = { 0, 0, (t - .5) * 36 }, mirror = "z",
            color = pick({ "rose", "butter", "mint", "lilac", "sky" }, i) })
    end),
}

s.model "planter" { lods = { .3 },
    cylinder { .6, .42, top = .7, on = { 0, 0, 0 }, color = "cream", round = .05 },
    ball { .62, .3, .62, at = { 0, .45, 0 }, color = "86d490" },
    group { lod = 0, ring(8, .5, function(i) return s.bloom(.13, pick(s.petals, i), { at = { 0, .67, 0 }, rot = { -45, 0, 0 } }) end),
        ring(3, .18, function(i) return s.bloom(.13, pick(s.petals, i + 4), { at = { 0, .77, 0 }, rot = { -70, 0, 0 } }) end) },
    s.post(.65, 1.3),
    s.footprint(1.4, 1.4, 1.3),
}

s.model "well" {
    lathe { { .85, -.1 }, { .85, .7 }, { .92, .72 }, { .92, .85 }, { .62, .85 }, { .62, .4 }, color = "stone" },
    cylinder { .63, .02, at = { 0, .55, 0 }, color = "sky" },
    box { .12, 1.4, .12, on = { .76, .8, 0 }, color = "wood", mirror = true },
    limb { { -.9, 1.7, 0 }, { .9, 1.7, 0 }, .05, color = "wood" },
    cylinder { .012, .35, at = { 0, 1.5, 0 }, color = "cream", sides = 3 },
    cylinder { .11, .2, top = .14, at = { 0, 1.25, 0 }, color = "mint", sides = 8 },
    group { at = { 0, 2.15, 0 }, scale = .5, s.roof(3.3, 2.8, 1.3, "rose", "cream") },
    s.post(.9, 2.4),
}

s.model "picnic" {
    times(25, function(i)
        local x, z = (i - 1) % 5 - 2, (i - 1) // 5 - 2
        return quad { .44, .44, at = { x * .44, .04, z * .44 }, rot = { -90, 0, 0 }, color = mix("white", "rose", (x % 2 + z % 2) / 2.4) }
    end),
    group { at = { .5, .04, -.5 }, rot = 30, color = "honey",
        box { .5, .26, .34, on = { 0, 0, 0 }, round = .05 }, torus { .2, .02, at = { 0, .26, 0 }, rot = { 90, 0, 0 }, smooth = 4 } },
    cylinder { .2, .02, on = { -.3, .045, .2 }, color = "white" },
    cylinder { .12, .07, top = .15, on = { -.3, .06, .2 }, color = "gold" },
}

s.model "hay" {
    cylinder { .6, 1, round = .12, at = { 0, .55, 0 }, rot = { 90, 0, 0 }, color = "f7dc8c" },
    row(2, { 0, .55, -.22 }, { 0, .55, .22 }, cylinder { .61, .05, rot = { 90, 0, 0 }, color = "rose" }),
    s.solid { 1.1, 1.1, 1, on = { 0, 0, 0 } },
}

s.model "scarecrow" {
    cylinder { .04, 1.3, on = { 0, 0, 0 }, color = "wood", sides = 5 },
    limb { { -.55, 1.15, 0 }, { .55, 1.15, 0 }, .08, color = "mint" },
    cylinder { .3, .6, top = .16, at = { 0, .95, 0 }, color = "mint", sides = 8 },
    ball { .09, at = { .64, 1.15, 0 }, color = "butter", sides = 6, mirror = true },
    ball { .26, .22, .22, at = { 0, 1.46, 0 }, color = "cream" },
    ball { .025, at = { .09, 1.47, .2 }, color = "ink", sides = 5, mirror = true },
    s.decal(circle(.04, 6), { at = { .16, 1.4, .175 }, rot = 35, color = "blossom", mirror = true }),
    lathe { { .42, 1.58 }, { .2, 1.66 }, { .14, 1.84 }, color = "f7dc8c" },
    s.post(.15, 1.6),
}

s.model "washing_line" {
    group { mirror = true, cylinder { .05, 1.9, on = { 1.8, 0, 0 }, color = "wood", sides = 5 }, s.post(.06, 1.9, { 1.8, 0, 0 }) },
    limb { { -1.8, 1.8, 0 }, { 1.8, 1.8, 0 }, .01, color = "white", sides = 3 },
    row(4, { -1.2, 1.8, 0 }, { 1.2, 1.8, 0 }, function(i)
        local drop = pick({ .8, .5, .65 }, i)
        return box { .62, drop, .02, at = { 0, -drop / 2, 0 }, color = pick({ "white", "blossom", "sky", "butter" }, i) }
    end),
}

s.model "duck" { color = "fff8e0", sides = 8,
    ball { .14, .11, .2, at = { 0, .04, 0 } }, ball { .095, at = { 0, .2, .12 } },
    cone { .06, .14, at = { 0, .11, -.2 }, rot = { -55, 0, 0 }, sides = 5, crease = 80 },
    ball { .045, .018, .05, at = { 0, .185, .22 }, color = "orange", sides = 6 },
    ball { .014, at = { .055, .23, .185 }, color = "ink", sides = 4, mirror = true },
}

s.model "butterfly" { color = "butter", sides = 6,
    limb { { 0, 0, -.03 }, { 0, 0, .03 }, .008, color = "plum", sides = 3 },
    part "LeftWing" { mirror = true, ball { .05, .004, .035, at = { -.05, 0, .025 } }, ball { .035, .004, .028, at = { -.035, 0, -.03 }, color = "white" } },
    clips = { clip "Flap" { length = .3, loop = true, pose = function(_, p, phase)
        local lift = 25 + 45 * sin(360 * phase)
        p.LeftWing.rot, p.RightWing.rot = { 0, 0, -lift }, { 0, 0, lift }
    end } },
}

s.model "balloon" {
    times(12, function(i)
        return lathe { { .7, 2 }, { 2.4, 4.2 }, { 3.2, 6.2 }, { 2.6, 8.2 }, { 0, 9.3 }, smooth = 2, arc = 30, rot = 30 * i,
            color = pick({ "blossom", "cream", "mint", "cream" }, i) }
    end),
    cylinder { .6, .8, top = .75, on = { 0, 0, 0 }, color = "wood", sides = 8 },
    ring(4, .66, cylinder { .03, 1.3, on = { 0, .75, 0 }, color = "cocoa", sides = 3 }),
}

-- Seen only from afar.
s.model "far_city" { times(14, function(i)
    local out, height, color = 9 * sqrt(i), 46 - 2.2 * i + random(-5, 5), pick({ "blossom", "sky", "cream", "lilac", "mint" }, i)
    return group { at = { out * sin(i * 137), -6, out * cos(i * 137) }, rot = i * 20,
        box { 9, height, 9, on = { 0, 0, 0 }, color = color },
        cone { 7.4, 7, on = { 0, height, 0 }, sides = 4, color = pick({ "rose", "plum", "7fb2ea" }, i) },
        times(3, function(level) return box { 9.2, 1.4, 9.2, at = { 0, height - level * 5, 0 }, color = "e4f5ff", material = "Window" } end),
    }
end) }

s.model "far_lighthouse" {
    times(5, function(i) return cylinder { 4.4 - i * .4, 5, top = 4 - i * .4, on = { 0, i * 5 - 8, 0 }, color = pick({ "white", "rose" }, i) } end),
    cylinder { 1.6, 3, on = { 0, 22, 0 }, color = "fff3c9", material = "Window" },
    cone { 2.8, 3, on = { 0, 25, 0 }, color = "rose" },
}

-- Rings of flagstones round the fountain.
s.model "paving" { material = "Flat", times(8, function(band)
    local radius = 2.15 + band * .78
    local count = floor(radius * 6.2)
    local half, tall, nick = pi * radius / count - .045, .345, .11
    local stone = { { -half + nick, -tall }, { half - nick, -tall }, { half, nick - tall }, { half, tall - nick },
        { half - nick, tall }, { nick - half, tall }, { -half, tall - nick }, { -half, nick - tall } }
    return group { rot = band * 13, ring(count, radius, function(i)
        local color = band == 3 and pick({ "ffd0dd", "fff6e8" }, i) or band == 8 and pick({ "dccdf3", "e6daf7" }) or pick { "fff0dc", "fbe6d6", "fff6e8", "f9e2dc" }
        return s.decal(stone, { at = { 0, .015, 0 }, rot = { -90, 0, 0 }, color = color })
    end) }
end) }
