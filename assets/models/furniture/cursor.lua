-- What furniture mode shows: the cursor, and an arrow that tells which way a held seat faces.

-- A bold ring round a soft disc on the floor, so that it is found at once on boards, rugs and grass alike.
model "cursor" {
    materials = { Fill = { color = { 1, 1, 1, .5 }, transparent = true, glow = 1, outline = 0 } },
    group { material = "unlit", color = "rose",
        torus { .3, .05, at = { 0, .06, 0 }, sides = 28, smooth = 5 },
        ring(4, .42, cone { .075, .13, at = { 0, .06, 0 }, rot = { 90, 0, 0 }, sides = 4, color = "white" }),
    },
    cylinder { .27, .01, on = { 0, .035, 0 }, sides = 28, material = "Fill", color = "fff4f7" },
}

-- A cat's head over the ring, on a thin stem down to it, that shows which spot is meant over a table or a knee wall.
model "cursor_pin" {
    group { material = "unlit", color = "rose",
        cylinder { .012, 1.25, on = { 0, .06, 0 }, sides = 6, color = "white" },
        cone { .11, .2, at = { 0, 1.4, 0 }, rot = { 180, 0, 0 } },
        ball { .115, at = { 0, 1.53, 0 } },
        cone { .05, .1, at = { .07, 1.65, 0 }, rot = { 0, 0, -25 }, mirror = true, sides = 6 },
    },
}

model "front_arrow" {
    extrude { { -.15, 0 }, { 0, -.18 }, { .15, 0 }, { 0, -.05 }, depth = .02, rot = { -90, 0, 0 }, at = { 0, .04, 0 },
        color = "white", material = "unlit" },
}
