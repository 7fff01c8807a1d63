-- The lawn and the cushion that the character creator's preview stands on. The cushion's top is at the origin.
model "stage" { tris = 3000,
    cylinder { 60, .1, on = { 0, -.24, 0 }, color = "grass", sides = 24 },
    extrude { outline = times(140, function(i)
        local angle = 360 * i / 140
        local radius = .88 + .1 * abs(sin(7 * angle))
        return { radius * cos(angle), radius * sin(angle) }
    end), depth = .02, at = { 0, -.13, 0 }, rot = { 90, 0, 0 }, color = "cream" },
    cylinder { .62, .125, round = .05, on = { 0, -.125, 0 }, color = "blossom", sides = 40 },
    torus { .62, .02, at = { 0, -.075, 0 }, color = "white", sides = 40 },
}
