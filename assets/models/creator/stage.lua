-- The lawn and the cushion that the character creator's preview stands on. The cushion's top is at the origin.
model "stage" { tris = 3000,
    cylinder { 60, .1, on = { 0, -.24, 0 }, color = "grass", sides = 24 },
    cylinder { 1.15, .02, on = { 0, -.14, 0 }, color = "cream", sides = 40 },
    ring(22, 1.15, cylinder { .17, .018, on = { 0, -.14, 0 }, color = "cream", sides = 14 }),
    cylinder { .62, .125, round = .05, on = { 0, -.125, 0 }, color = "blossom", sides = 40 },
    torus { .62, .02, at = { 0, -.075, 0 }, color = "white", sides = 40 },
}
