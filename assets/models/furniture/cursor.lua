-- What furniture mode shows: the cursor, and an arrow that tells which way a held seat faces.

model "cursor" { group { material = "unlit", color = "rose",
    torus { .26, .03, at = { 0, .05, 0 }, sides = 20, smooth = 5 },
    ring(4, .36, cone { .06, .11, at = { 0, .05, 0 }, rot = { 90, 0, 0 }, sides = 4, color = "white" }),
    cone { .11, .2, at = { 0, 1.4, 0 }, rot = { 180, 0, 0 } },
    ball { .115, at = { 0, 1.53, 0 } },
    cone { .05, .1, at = { .07, 1.65, 0 }, rot = { 0, 0, -25 }, mirror = true, sides = 6 },
} }

model "front_arrow" {
    extrude { { -.15, 0 }, { 0, -.18 }, { .15, 0 }, { 0, -.05 }, depth = .02, rot = { -90, 0, 0 }, at = { 0, .04, 0 },
        color = "white", material = "unlit" },
}
