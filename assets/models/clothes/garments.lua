-- Everything worn below the neck. From the skin outwards: socks, tops, trousers, boots and skirts, coats, scarves.
local human = require "models/lib/human"
local garment = require "models/lib/human/garment"
local wear, loft, body = human.wear, human.loft, human.body

local CREAM = "fff8ee"

local function cloth(color) return { "Cloth", color } end
local function trim(color) return { "Trim", color or CREAM } end

local function band(from, to, gap)
    return { { from, gap - .01 }, { from + .004, gap }, { to - .004, gap }, { to, gap - .01 } }
end

local function bead(region, color, at, radius) return loft.on(region, trim(color), loft.ball(at, { radius, radius, radius * .7 }, nil, 6)) end

-- Tops

garment.model "cafe_shirt" { wear.top { color = "sky", collar = true, bow = "rose" } }
garment.model "puff_blouse" { wear.top { color = "blossom", sleeves = "puff", collar = true, buttons = "gold" } }
garment.model "striped_tee" { wear.top { color = "7f9bdc", stripes = CREAM } }
garment.model "jumper" { wear.top { color = "lilac", sleeves = "long" },
    loft.on("torso", trim(), body.torso(band(.955, 1, .016))),
    bead("torso", CREAM, body.on_torso(.835, 0, -.005), .029),
    map({ { -19, .868 }, { -7, .884 }, { 7, .884 }, { 19, .868 } }, function(toe)
        return bead("torso", CREAM, body.on_torso(toe[2], toe[1], .006), .011)
    end),
}
garment.model "vest_top" { wear.top { color = "butter", sleeves = "none", buttons = CREAM } }
garment.model "sundae_top" { wear.top { color = "blossom", sleeves = "puff" },
    times(12, function(i) return loft.on("torso", trim "ff9fbf", loft.ball(body.on_torso(.935, 30 * i, .004),
        { .024, .03 + .014 * (i % 2), .02 }, nil, 5)) end),
    bead("torso", "berry", body.on_torso(.93, 0, .03), .018),
    times(7, function(i) return bead("torso", ({ "butter", "mint", "sky" })[i % 3 + 1],
        body.on_torso(.8 + .045 * (i % 2), 22 * i - 88, .009), .008) end),
}

-- Trousers and skirts

garment.model "shorts" { wear.trousers { color = "8fa8e0", hem = .47 } }
garment.model "trousers" { wear.trousers { color = "6f86c9" } }
garment.model "capris" { wear.trousers { color = "mint", hem = .27 } }

garment.model "pleated_skirt" { wear.skirt { color = "mint", sash = "rose", bloomers = false } }
garment.model "twirl_skirt" { wear.skirt { color = "lilac", hem = .35, flare = .165, bloomers = false } }
garment.model "apron" { wear.apron { color = "peach", flare = .085 } }

-- Coats stop above the waist, so that any skirt fits below.

local COAT_GAP, COAT_HEM = .03, .778

local function coat(options)
    local rows = body.span(body.torso_outline, COAT_HEM, .968, COAT_GAP)
    local function edge(y) return lerp(options.opening, 52, smoothstep(.82, .97, y)) end
    local function panel(columns, point)
        return loft.sheet(#rows - 1, columns, function(row, u) return point(rows[row + 1][1], u) end, vec(0, .8, 0))
    end
    local hem = loft.sheet(2, 14, function(row, u)
        local y = ({ COAT_HEM - .004, COAT_HEM - .004, COAT_HEM + .018 })[row + 1]
        return body.on_torso(y, lerp(edge(y), 360 - edge(y), u), row == 0 and .006 or COAT_GAP + .004)
    end, vec(0, .85, 0))
    local lining = loft.sheet(#rows - 1, 8, function(row, u)
        return body.on_torso(rows[row + 1][1], lerp(60, 300, u), COAT_GAP - .006)
    end, vec(0, .85, -1))
    local sleeve = { { -.062, 0 }, { -.05, .04 }, { -.02, .034 }, { .02, .029 }, { .135, .028 }, { .18, .027 },
        { .225, .027 }, { .3, .026 } }
    return {
        loft.on("torso", cloth(options.color), panel(14, function(y, u)
            return body.on_torso(y, lerp(edge(y), 360 - edge(y), u), COAT_GAP)
        end)),
        loft.pair("torso", trim(), panel(1, function(y, u)
            return body.on_torso(y, edge(y) + lerp(-6, 7, u), lerp(.01, COAT_GAP + .005, u))
        end)),
        loft.on("torso", trim(), hem),
        loft.on("torso", cloth(options.color), lining, function() return vec(.8, .76, .84) end),
        options.sleeves and { loft.pair("arm", cloth(options.color), body.arm(sleeve)),
            loft.pair("arm", trim(), body.arm { { .292, .022 }, { .298, .029 }, { .326, .024 }, { .33, 0 } }) } or {},
    }
end

garment.model "cardigan" { coat { color = "butter", opening = 30, sleeves = true } }
garment.model "waistcoat" { coat { color = "wood", opening = 12 },
    bead("torso", "gold", body.on_torso(.8, 0, .032), .011), bead("torso", "gold", body.on_torso(.83, 0, .03), .011) }
garment.model "hoodie" { coat { color = "mint", opening = 20, sleeves = true },
    loft.on("torso", cloth "mint", loft.ball(vec(0, .915, -.125), { .115, .075, .06 }, { 20, 0, 0 }, 10)),
    loft.pair("torso", cloth "mint", loft.strand({ vec(.06, .9, -.15), vec(.07, .87, -.18), vec(.075, .83, -.19) },
        { .04, .03, 0 }, 5, .5)),
}

-- Feet and hands

local function socks(options) return { wear.socks(options), loft.pair("legR", cloth(options.color), body.foot(.003)) } end

garment.model "ankle_socks" { socks { color = "peach", height = .15 } }
garment.model "knee_socks" { socks { color = "blossom", height = .3 } }
garment.model "tights" { socks { color = "plum", trim = "plum", height = .56 } }

garment.model "shoes" { wear.shoes { color = "rose" } }
garment.model "boots" {
    wear.shoes { color = "butter", trim = "butter" },
    loft.pair("legR", cloth "butter", body.leg(body.span(body.leg_outline, .06, .21, .022))),
    loft.pair("legR", trim(), body.leg { { .195, .022 }, { .2, .028 }, { .23, .026 }, { .234, 0 } }),
}
garment.model "slippers" { wear.shoes { color = "lilac" },
    map({ .042, .082 }, function(x)
        return { loft.pair("legR", cloth "lilac", loft.strand({ vec(x, .07, .07), vec(x, .1, .075), vec(x, .125, .07) },
            { .02, .014, 0 }, 5, .6)), loft.pair("legR", trim "ink", loft.ball(vec(x, .06, .106), { .006, .007, .006 }, nil, 5)) }
    end),
}

-- Hands are too far apart for a picture, so a pair has a second model with the two side by side.
local function for_hands(name, make)
    garment.model(name)(make())
    local pair = make()
    garment.each(pair, function(piece)
        piece.points = map(piece.points, function(p) return p - vec(p[1] > 0 and .285 or -.285, 0, 0) end)
    end)
    garment.model(name .. "_icon")(pair)
end

for_hands("mittens", function() return wear.gloves { color = "berry" } end)
for_hands("bracelets", function()
    return times(8, function(i)
        local out = vec(0, 0, cos(45 * i)) + human.rig.arm_direction:cross(vec(0, 0, 1)) * sin(45 * i)
        return loft.pair("arm", i % 2 == 0 and cloth "sky" or trim(),
            loft.ball(human.rig.along_arm(.342) + out * .04, { .016, .016, .016 }, nil, 5))
    end)
end)

-- Accessories

local function scarf_end(x, hem)
    local function ring(y, z, width) return { vec(x + (.96 - y) * x * 2, y, z), width, width * .3 } end
    local rings = { ring(.965, .085, .02), ring(.93, .122, .03), ring(.87, .142, .032), ring(hem, .148, .034) }
    return {
        loft.on("torso", cloth "orange", loft.tube(rings, 6, vec(1, 0, 0))),
        loft.on("torso", trim(), loft.tube({ rings[4], ring(hem - .024, .148, .038), ring(hem - .025, .148, 0) }, 6, vec(1, 0, 0))),
    }
end

garment.model "scarf" { wear.scarf({ color = "orange" })[1], scarf_end(.05, .79), scarf_end(-.012, .84) }
garment.model "cat_tail" { wear.tail { color = "peach" } }
garment.model "backpack" {
    loft.on("torso", cloth "rose", loft.ball(vec(0, .85, -.175), { .095, .09, .065 }, nil, 10)),
    loft.on("torso", trim(), loft.ball(vec(0, .825, -.222), { .055, .04, .025 }, nil, 8)),
    loft.pair("torso", cloth "rose", loft.strand({ vec(.05, .9, -.18), vec(.062, .94, -.18), vec(.07, .97, -.18) },
        { .036, .026, 0 }, 5, .6)),
}
garment.model "wings" {
    loft.pair("torso", cloth "sky", loft.ball(vec(.15, .92, -.17), { .15, .07, .012 }, { 0, 22, 32 }, 10)),
    loft.pair("torso", cloth "sky", loft.ball(vec(.1, .8, -.165), { .095, .048, .012 }, { 0, 22, -25 }, 10)),
    bead("torso", "butter", vec(0, .85, -.125), .03),
}
