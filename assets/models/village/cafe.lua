-- The café: two hollow storeys whose walls, upper floor and roof are parts that can be cut away.

local s = require "models/lib/scenery"

local W, D, WALL = 12, 10, .25
local FLOOR, STOREY, UPPER = .05, 3.3, 2.6
local DOOR_W, DOOR_H = 1.7, 2.5
local STAIR_W, STAIR_STEPS, STEP_RUN, STAIR_HEAD = 1.4, 17, .325, 4.3
local STAIR_RUN = STAIR_STEPS * STEP_RUN
local STAIR_FOOT, STAIR_Z = STAIR_HEAD - STAIR_RUN, WALL - D / 2 + STAIR_W / 2

local function planks(y, x0, x1, z0, z1)
    local count = floor((z1 - z0) / .5 + .5)
    return times(count, function(i)
        return quad { x1 - x0, (z1 - z0) / count, at = { (x0 + x1) / 2, y + .002, lerp(z0, z1, (i - .5) / count) },
            rot = { -90, 0, 0 }, glow = s.indoors / 2, material = "Flooring", color = pick({ "fcf9f4", "f5eee6", "white" }, i) }
    end)
end

-- The frame runs through the wall, and the inside has its own pane and curtains, and a sill: seen along the wall from
-- in the room, a tall frame with nothing under it read as a glass door. The sill is thin, so that she walks along the
-- wall under it.
local SILL_DEPTH = .07
-- The inside pane drawn just within the frame's inner edge, rather than floating a hand's width into the room.
local INSIDE_PANE_SET = s.window_inside_proud - .06
local function two_sided(t)
    return { s.window(with(t, { through = WALL })), s.window { t[1], t[2], arched = t.arched, curtain = not t.arched and "blossom",
        rot = 180, pane = "Night Sky", frame = false, at = { t.at[1], t.at[2], -WALL - INSIDE_PANE_SET } },
        not t.arched and box { t[1] + .3, .07, SILL_DEPTH, at = { t.at[1], t.at[2] - .06, -WALL - SILL_DEPTH / 2 }, color = "white" } }
end

-- A stretch of wall whose outer face is z = 0.
local function wall(from, to, height, color)
    local width, x = to - from, (from + to) / 2
    return group { at = { x, 0, 0 },
        s.block { width, height, WALL, on = { 0, 0, -WALL / 2 }, color = color },
        group { rot = 180, at = { 0, 0, -WALL - .005 }, glow = s.indoors,
            quad { width - .02, height, on = { 0, 0, 0 }, material = "Wallpaper" },
            quad { width - .02, .95, on = { 0, 0, .005 }, color = "bfe8dd" },
            quad { width - .02, .07, on = { 0, .95, .008 }, color = "white" },
        },
    }
end

local function lower_wall(from, to)
    return { wall(from, to, STOREY, "cream"), s.ledge { to - from, .7, .14, at = { (from + to) / 2, .15, .04 }, color = "e3c3cf", bottom = false } }
end

-- A box's four sides, for posts whose ends always stand on something or under something.
local function sleeve(w, h, d, t)
    local x, z = w / 2, d / 2
    local corners = { { -x, 0, -z }, { -x, 0, z }, { x, 0, z }, { x, 0, -z } }
    local positions = {}
    for i, c in ipairs(corners) do positions[i], positions[i + 4] = c, { c[1], h, c[3] } end
    return mesh(with(t, { positions = positions, crease = 60,
        triangles = { { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 4, 8, 7 }, { 4, 1, 5, 8 } } }))
end

local function corner_posts(width, height)
    return sleeve(.3, height, .3, { at = { width / 2 - .1, 0, -.1 }, color = "white", mirror = true })
end

local function side(name, yaw, width, depth, y, shapes)
    return part(name) { rot = yaw, group { at = { 0, y, depth / 2 }, shapes } }
end

local function plain_side(name, yaw, width, depth, places)
    return side(name, yaw, width, depth, 0, { lower_wall(-width / 2, width / 2), map(places, function(x)
        return two_sided { 1.4, 1.4, at = { x, 1.15, 0 }, shutters = "mint", flowers = "wood" }
    end), yaw == 180 and corner_posts(width, STOREY) })
end

local function upper_side(name, yaw, width, depth, places, extra)
    return side(name, yaw, width, depth, STOREY, {
        wall(-width / 2, width / 2, UPPER, "ffdfe0"),
        s.ledge { width + .2, .22, .2, at = { 0, .05, .05 }, color = "white" },
        yaw % 180 == 0 and corner_posts(width, UPPER),
        map(places, function(x)
            return two_sided { 1.1, 1.4, at = { x, .75, 0 }, arched = true, flowers = yaw == 0 and "lilac" }
        end),
        extra,
    })
end

-- The arch over the doorway, as a piece of wall `width` wide and `height` high.
local function archway(width, height, opening)
    local outline = { { -width / 2, 0 }, { -width / 2, height }, { width / 2, height }, { width / 2, 0 }, { opening / 2, 0 } }
    local inner = arch(opening, DOOR_H)
    return table.move(inner, 1, #inner - 1, #outline + 1, outline)
end

-- A white band round the doorway, through the wall: up one side of the outer arch and down the opening's.
local function door_band(grow)
    local outer, scale = arch(DOOR_W + 2 * grow, DOOR_H + grow), DOOR_W / (DOOR_W + 2 * grow)
    local band = { { DOOR_W / 2 + grow, 0 } }
    for i = 1, #outer - 2 do band[#band + 1] = outer[i] end
    band[#band + 1] = { -DOOR_W / 2 - grow, 0 }
    band[#band + 1] = { -DOOR_W / 2, 0 } -- so that this side stands upright too, as wide as the other
    for i = #outer - 2, 1, -1 do
        band[#band + 1] = { outer[i][1] * scale, DOOR_H - (DOOR_H + grow - outer[i][2]) * scale }
    end
    band[#band + 1] = { DOOR_W / 2, 0 }
    return band
end

-- The cup's handle: a flat ring, as the sign is only seen from the front.
local handle = (function()
    local positions, faces = {}, {}
    for i = 0, 9 do
        positions[#positions + 1] = { -.48 + .22 * cos(36 * i), -.1 + .22 * sin(36 * i), 0 }
        positions[#positions + 1] = { -.48 + .12 * cos(36 * i), -.1 + .12 * sin(36 * i), 0 }
        local a, b = 2 * i + 1, (2 * i + 2) % 20 + 1
        faces[#faces + 1] = { a, b, b + 1, a + 1 }
    end
    return mesh { positions = positions, triangles = faces }
end)()

local cup = group { color = "rose",
    s.decal({ { -.45, .15 }, { -.38, -.25 }, { -.2, -.45 }, { .2, -.45 }, { .38, -.25 }, { .45, .15 } }, { at = { 0, 0, .02 } }),
    handle,
    s.decal({ { -.36, .1 }, { -.36, .62 }, { -.14, .46 }, { .14, .46 }, { .36, .62 }, { .36, .1 } }, { color = "orange" }),
    s.decal(circle(.04, 6), { at = { .15, .29, .02 }, color = "ink", mirror = true }),
    s.decal(heart(.26), { at = { 0, -.13, .04 }, color = "white" }),
}

local front = side("WallFront", 0, W, D, 0, {
    lower_wall(-W / 2, -1), lower_wall(1, W / 2), corner_posts(W, STOREY),
    s.decal(archway(2, STOREY, DOOR_W), { color = "cream" }),
    group { rot = 180, at = { 0, 0, -WALL - .005 }, glow = s.indoors, material = "Wallpaper",
        s.decal(archway(2.04, STOREY, DOOR_W), {}) },
    s.solid { 2, STOREY - DOOR_H, WALL, on = { 0, DOOR_H, -WALL / 2 } },
    s.solid { .15, DOOR_H, WALL, on = { .925, 0, -WALL / 2 }, mirror = true },
    extrude { outline = door_band(.09), depth = WALL + .16, at = { 0, 0, -WALL / 2 }, color = "white" },
    -- The doorstep: a warm sandstone half-round with a paler tread, of a piece with the path.
    cylinder { 1.4, .1, at = { 0, -.01, .1 }, arc = 200, color = "f0cfae", sides = 16 },
    cylinder { 1.22, .1, at = { 0, -.005, .1 }, arc = 200, color = "fbe6cf", sides = 16 },
    map({ -3.6, 3.6 }, function(x)
        return {
            -- Framed like the awnings, not in the door's lilac, so that the door is the one way out that the front shows.
            two_sided { 2.6, 1.45, at = { x, 1, 0 }, trim = "mint", curtain = "white", flowers = "wood" },
            s.awning(3.7, 1.1, { "mint", "white" }, { at = { x, 3.2, 0 } }),
        }
    end),
    -- Apart from the wall, so that they clear away when the camera comes by them.
    part "Fittings" { group { mirror = true, box { .05, .05, .4, at = { 1.35, 2.3, .1 }, color = "plum" }, s.lantern { 1.35, 2.06, .3 } } },
})

local ear = group { at = { 3.7, 1.05, 3.2 }, rot = { 0, 0, -12 }, scale = { 1.2, 1.35, 1 }, mirror = true,
    extrude { { -1.45, 0 }, { 1.45, 0 }, { .3, 2.3 }, { 0, 2.45 }, { -.3, 2.3 }, depth = 1.3, round = .3, color = "rose" },
    s.decal({ { -.8, .45 }, { .8, .45 }, { .1, 1.9 }, { -.1, 1.9 } }, { at = { 0, 0, .66 }, color = "ffd3e0" }),
}

local stair_end = STAIR_HEAD
local well_edge = STAIR_Z + STAIR_W / 2
-- The top two treads are level with the upper floor, and the banisters end at the newel before them: coming up she
-- can turn into the room at once, and from the room she walks onto the stairs without going round a post.
local LEVEL_TREADS = 2
local RISERS = STAIR_STEPS - LEVEL_TREADS + 1
local RISE = STOREY / RISERS
local climb_end = STAIR_FOOT + RISERS * STEP_RUN -- where the slope that is walked on meets the upper floor
local newel_x = stair_end - LEVEL_TREADS * STEP_RUN
local stringer_from = STAIR_FOOT - 1.3 * STEP_RUN -- where its top edge is under the floor
-- The lowest steps have no banister, so that the stairs can be stepped onto from the side too.
local OPEN_STEPS, STAIR_DEPTH = 5, 2.8
local rail_from = STAIR_FOOT + (OPEN_STEPS + .5) * STEP_RUN
local rail_height = RISE * (OPEN_STEPS + 1) + .05
local rail_top = RISE * (RISERS - 1.5) + .05
local climb = climb_end - STAIR_FOOT
-- A runner down the stairs, and a mat at their head that the room sees past the banister's end, so that the way down
-- reads at a glance from upstairs.
local RUNNER_W, RUNNER, MAT = .8, "f2a3bb", { stair_end + .65, STOREY + FLOOR, STAIR_Z + .2 }
local TREAD, RISER, RUNNER_RISER, STAIR_SIDE, STEP_EDGE = "f9e2c4", "e2b287", "dc8aa3", "f0cba2", "d69b73"
local STEP_EDGE_W = .045
local function mat_layer(radius, lift, color)
    return s.decal(circle(radius, 24), { at = { MAT[1], MAT[2] + lift, MAT[3] }, rot = { -90, 0, 0 }, scale = { .85, 1.1, 1 },
        color = color })
end
local slope_length = sqrt(climb ^ 2 + STOREY ^ 2)
local slope = climb / slope_length

local function slab(x0, x1, z0, z1)
    return {
        s.block { x1 - x0, .2, z1 - z0, at = { (x0 + x1) / 2, STOREY + FLOOR - .1, (z0 + z1) / 2 }, color = "cream", glow = s.indoors },
        planks(STOREY + FLOOR, x0, x1, z0, z1),
    }
end

-- The post where the flight's banister meets the gallery's; round, so that she slides by it.
-- A step's side, facing the room (0) or the back wall (180), with a darker edge round it. The wall's side keeps a
-- little inside the wall's face, edge and all.
local function step_side(top, riser, yaw)
    local riser_end = (yaw == 0 and -1 or 1) * (STEP_RUN - STEP_EDGE_W) / 2
    local face = STAIR_W / 2 - (yaw == 0 and 0 or .008)
    return group { rot = yaw,
        quad { STEP_RUN, top, at = { 0, top / 2, face }, color = STAIR_SIDE },
        group { at = { 0, 0, face + .003 }, color = STEP_EDGE,
            quad { STEP_RUN, STEP_EDGE_W, at = { 0, top - STEP_EDGE_W / 2, 0 } },
            riser and quad { STEP_EDGE_W, RISE, at = { riser_end, top - RISE / 2, 0 } },
        },
    }
end

local function newel(foot, top)
    return group { at = foot, color = "white",
        box { .12, top - foot[2], .12, on = { 0, 0, 0 } },
        ball { .085, at = { 0, top - foot[2] + .05, 0 }, color = "rose", sides = 8 },
        s.post(.07, top - foot[2]),
    }
end

-- The flight's banister solid is as deep as its rail, so that she walks right up to it; her arms draw in against it.
-- Tilted with the flight, its top end leans back from the newel, which left the rail's last stretch bare at the height
-- of her hands: an upright piece fills it.
local BANISTER_DEPTH, BANISTER_TOP_PIECE = .1, .8
local function banister(from, to, count)
    local top = vec(0, .85, 0)
    return group { color = "white",
        limb { top + from, top + to, .05, color = "rose", blunt = true },
        row(count, from, to, sleeve(.06, .85, .06, {})),
    }
end

-- A cat in a frame.
local function portrait(x, y, frame_color, fur)
    return group { at = { x, y, .02 },
        box { .56, .62, .04, color = frame_color },
        quad { .44, .5, at = { 0, 0, .022 }, color = "cdeaff" },
        s.decal({ { -.16, -.1 }, { -.1, -.17 }, { .1, -.17 }, { .16, -.1 }, { .15, .18 }, { .06, .08 }, { -.06, .08 }, { -.15, .18 } },
            { at = { 0, 0, .026 }, color = fur }),
        s.decal(circle(.02, 4), { at = { .07, -.03, .03 }, color = "ink", mirror = true }),
        s.decal(s.little_heart(.05), { at = { 0, -.08, .03 }, color = "rose" }),
    }
end

local X, Z = W / 2 - WALL, D / 2 - WALL
-- The potted shrubs that flank the door end the low hedge along the front. Round, and no further out than the hedge's
-- face, so that she who slides along the hedge towards the door goes on round the pot and in; and over the end of the
-- slopes that lead her in at the jambs, leaving no nook between a slope and a pot to stop in.
local POT, POT_SIZE, POT_ROUND = { 2.5, 0, D / 2 + .3 }, 1.05, .22

s.model "cafe" { lods = { .35 },
    part "Floor" { s.block { W - .1, .5, D - .1, at = { 0, FLOOR - .25, 0 }, color = "honey" }, planks(FLOOR, -X, X, -Z, Z),
        s.light { -2.8, 2.9, -.5 }, s.light { 2, 2.9, -.5 },
        s.pot(POT, "blossom", POT_SIZE), s.pot({ -POT[1], 0, POT[3] }, "butter", POT_SIZE),
        group { mirror = true, s.post(POT_ROUND, .9, POT) } },
    front,
    plain_side("WallBack", 180, W, D, { 3.4 }),
    plain_side("WallRight", 90, D - 2 * WALL, W, { -2.4, 1.2 }),
    plain_side("WallLeft", -90, D - 2 * WALL, W, { -2.2, 2.2 }),
    part "Stairs" { glow = s.indoors / 2,
        -- A step shows its tread, its riser and its side to the room; the wall, the floor and the next step hide the rest.
        -- Pale treads over darker risers, and a darker edge round each step's side, so that from the lounge too the
        -- flight reads as steps rather than as a board.
        times(STAIR_STEPS, function(i)
            local top, x = RISE * math.min(i, RISERS), STAIR_FOOT + (i - .5) * STEP_RUN
            local riser = i <= RISERS
            return group { at = { x, FLOOR, STAIR_Z }, color = TREAD,
                quad { STEP_RUN, STAIR_W, at = { 0, top, 0 }, rot = { -90, 0, 0 } },
                riser and quad { STAIR_W, RISE, at = { -STEP_RUN / 2, top - RISE / 2, 0 }, rot = -90, color = RISER },
                quad { STEP_RUN, RUNNER_W, at = { 0, top + .004, 0 }, rot = { -90, 0, 0 }, color = RUNNER },
                riser and quad { RUNNER_W, RISE, at = { -STEP_RUN / 2 - .004, top - RISE / 2, 0 }, rot = -90, color = RUNNER_RISER },
                step_side(top, riser, 0),
                -- Seen over the back wall cut down, a flight with no side there was a row of floating treads.
                step_side(top, riser, 180),
            }
        end),
        -- The stringer: a board along the steps' open side, from under the floor to the newel, below the steps' notches
        -- so that their outline shows above it.
        group { at = { (stringer_from + newel_x) / 2, FLOOR + RISE * (((stringer_from + newel_x) / 2 - STAIR_FOOT) / STEP_RUN + 1),
                STAIR_Z + STAIR_W / 2 + .025 }, rot = { 0, 0, atan(STOREY, climb) }, color = "white",
            box { (newel_x - stringer_from) / slope, .24, .05, at = { 0, -RISE * slope - .14, 0 } } },
        newel(vec(newel_x, FLOOR + RISE * (RISERS - 1), well_edge), FLOOR + STOREY + 1.02),
        s.solid { X - stair_end, STOREY - .2, STAIR_W, on = { (X + stair_end) / 2, FLOOR, STAIR_Z } },
        -- Under the landing: the wall, the top step and the floor above hide all but its side to the room. It backs onto
        -- the back wall, and sinks with that, door and pictures too.
        part "Under Landing" { glow = s.indoors / 2,
            quad { X - stair_end, STOREY - .2, on = { (X + stair_end) / 2, FLOOR, well_edge }, color = STAIR_SIDE },
            group { at = { 0, FLOOR, well_edge },
                -- The cats' own little door, half her height, so that it reads as theirs and not as a way out.
                s.decal(arch(.74, .66), { at = { 4.15, 0, .01 }, color = "white" }),
                extrude { outline = arch(.62, .6), depth = .05, at = { 4.15, 0, .02 }, color = "mint" },
                s.decal(heart(.14), { at = { 4.15, .4, .05 }, color = "white" }),
                ball { .035, at = { 3.93, .27, .07 }, color = "gold", sides = 6 },
                portrait(2.95, 1.55, "rose", "orange"), portrait(3.75, 2.15, "lilac", "white"),
                portrait(4.75, 2.3, "mint", "plum"),
            },
        },
        part "Cap" { at = { (STAIR_FOOT + .7 + X) / 2, .6, STAIR_Z }, scale = { X - STAIR_FOOT - .7, 1.2, STAIR_W } },
        -- Where the player's feet are on the stairs, and their ends.
        part "Flight" { at = { STAIR_FOOT + STAIR_RUN / 2, FLOOR + STOREY / 2, STAIR_Z }, scale = { STAIR_RUN, STOREY + .6, STAIR_W } },
        part "Foot" { at = { STAIR_FOOT, FLOOR, STAIR_Z } },
        part "Head" { at = { stair_end, FLOOR + STOREY, STAIR_Z } },
        part "Rail Foot" { at = { rail_from, FLOOR, STAIR_Z } },
        part "Newel" { at = { newel_x, FLOOR + STOREY, STAIR_Z } },
        banister(vec(rail_from, rail_height, well_edge - .05), vec(newel_x - .06, rail_top, well_edge - .05), 7),
        -- A slope that is walked on, deep enough to fill the space under it, and the level treads at its top.
        group { at = { STAIR_FOOT + climb / 2, FLOOR + STOREY / 2, STAIR_Z }, rot = { 0, 0, atan(STOREY, climb) },
            s.solid { slope_length, STAIR_DEPTH, STAIR_W, at = { 0, -STAIR_DEPTH / 2, 0 } },
            -- The banister's, too high to be jumped.
            s.solid { (newel_x - rail_from) / slope, 2, BANISTER_DEPTH,
                at = { ((rail_from + newel_x) / 2 - STAIR_FOOT - climb / 2) / slope, 1, STAIR_W / 2 - BANISTER_DEPTH / 2 } },
        },
        s.solid { BANISTER_TOP_PIECE, BANISTER_TOP_PIECE * STOREY / climb + 2, BANISTER_DEPTH,
            on = { newel_x - BANISTER_TOP_PIECE / 2, FLOOR + (newel_x - BANISTER_TOP_PIECE - STAIR_FOOT) * STOREY / climb,
                well_edge - BANISTER_DEPTH / 2 } },
        s.solid { stair_end - climb_end, STAIR_DEPTH, STAIR_W, on = { (climb_end + stair_end) / 2, FLOOR + STOREY - STAIR_DEPTH, STAIR_Z } },
    },
    part "Upstairs" {
        part "UpperFloor" {
            slab(-X, X, well_edge, Z), slab(-X, STAIR_FOOT, -Z, well_edge), slab(stair_end, X, -Z, well_edge),
            group { glow = s.indoors / 2, mat_layer(.75, .006, "white"), mat_layer(.67, .009, RUNNER),
                group { at = { MAT[1], MAT[2] + .012, MAT[3] }, rot = { -90, 90, 0 }, scale = .65, s.paw "white" } },
            banister(vec(STAIR_FOOT, STOREY, well_edge + .05), vec(newel_x, STOREY, well_edge + .05), 9),
            -- The gallery's own guard, as high as the flight's.
            s.solid { newel_x - STAIR_FOOT, 2, .1, on = { (STAIR_FOOT + newel_x) / 2, STOREY + FLOOR, well_edge + .05 } },
            banister(vec(STAIR_FOOT, STOREY, -Z + .1), vec(STAIR_FOOT, STOREY, well_edge), 3),
            s.light { 0, STOREY + 2, .5 },
            s.solid { .1, 1, STAIR_W, on = { STAIR_FOOT - .05, STOREY, STAIR_Z } },
        },
        upper_side("UpperFront", 0, W, D, { -4.3, -2.3, 2.3, 4.3 }, s.sign(1.05, "lilac", cup, { at = { 0, .8, .2 }, on_wall = true })),
        upper_side("UpperBack", 180, W, D, { -3, 3 }),
        upper_side("UpperRight", 90, D - 2 * WALL, W, { -2.2, 2.2 }),
        upper_side("UpperLeft", -90, D - 2 * WALL, W, { -2.2, 2.2 }),
    },
    part "Roof" { group { at = { 0, STOREY + UPPER, 0 },
        s.roof(W, D, 3.5, "rose", "ffdfe0", 1.1), ear,
        s.porthole(.6, { at = { W / 2, 1.3, 0 }, rot = 90, mirror = true }),
        s.solid { W, .2, D, on = { 0, 0, 0 } },
    } },
}

-- Hinged at the origin; it closes the doorway along +x. A round stile as thick as the leaf stands on the pin, so that
-- no slit shows between the leaf and the jamb it hangs from, shut or swung open.
local LEAF, LATCH_GAP = .08, .01
local STILE = DOOR_H - DOOR_W / 2 -- where the arch begins to round over
s.model "cafe_door" {
    cylinder { LEAF / 2, STILE, on = { 0, 0, 0 }, color = "a08ae0", sides = 10 },
    group { at = { DOOR_W / 2, 0, 0 },
        extrude { outline = arch(DOOR_W - 2 * LATCH_GAP, DOOR_H - .05), depth = LEAF, color = "a08ae0" },
        group { mirror = "z",
            s.porthole(.26, { at = { 0, 1.75, -.02 } }),
            group { s.paw("lilac"), at = { 0, .65, .045 }, scale = .45 },
            ball { .07, at = { .62, 1, .09 }, color = "gold", sides = 8 },
        },
    },
}
