-- Clouds, with their undersides at the origin, and what they leave behind.

local function shaded(under, over, height)
    return function(_, y) return mix(under, over, smoothstep(0, height, y)) end
end

model "cloud" { tris = 1800,
    blob { color = shaded("aab2dd", "f1f0fc", 2.2), blend = .35, grain = .22,
        ball { 4.6, 1.3, 4.6, at = { 0, 1, 0 } },
        ring(9, 4.4, function(i) return ball { 1.5 + i % 3 * .3, 1.1 + i % 3 * .2, 1.6, at = { 0, 1.15 + i % 3 * .15, 0 } } end),
        ring(5, 2.3, function(i) return ball { 1.6 + i % 2 * .4, at = { 0, 2.1, 0 } } end),
        ball { 2, at = { .3, 3, 0 } },
    },
}

model "pet_cloud" { tris = 1400,
    blob { color = shaded("c3c9ee", "ffffff", .4), blend = .05, grain = .03, glow = .35,
        ball { .5, .26, .45, at = { 0, .25, 0 } },
        ball { .27, .22, .3, at = { .52, .22, 0 }, mirror = true },
        ball { .29, at = { .17, .47, -.03 } }, ball { .22, at = { -.26, .43, 0 } },
    },
    group { material = "decal", mirror = true,
        ball { .032, .044, .02, at = { .15, .26, .43 }, color = "ink", sides = 8 },
        ball { .055, .03, .02, at = { .26, .19, .372 }, rot = { 12, 28, 0 }, color = "blossom", sides = 8 },
        tube { { 0, .18, .442 }, { .03, .19, .444 }, { .05, .215, .448 }, r = .009, sides = 5, color = "ink" },
    },
}

local function pool(radius, y, color, x, z)
    local outline = times(10, function(i)
        local r = radius * (1 + .2 * sin(108 * i + 40))
        return { r * cos(36 * i), .8 * r * sin(36 * i) }
    end)
    return extrude { outline = outline, smooth = 3, depth = .004, rot = { 90, 0, 0 }, at = { x or 0, y, z or 0 }, color = color }
end

model "puddle" {
    group { material = "decal",
        pool(.9, .02, "e4f5fb"), pool(.83, .026, "9fd3f0"), pool(.5, .032, "b5e0f7", .1, .08), pool(.2, .02, "9fd3f0", 1.15, .45),
    },
}
