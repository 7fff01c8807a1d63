-- What townsfolk hold at their pastimes. Each has its origin in the fist, and points up.

model "paintbrush" { sides = 6,
    limb { { 0, -.05, 0 }, { 0, .11, 0 }, .012, .016, color = "mint" },
    cylinder { .02, .03, at = { 0, .125, 0 }, color = "gold" },
    limb { { 0, .155, 0 }, { 0, .21, 0 }, .024, .005, color = "rose" },
}

model "trowel" { sides = 6,
    limb { { 0, -.05, 0 }, { 0, .07, 0 }, .018, color = "honey" },
    ball { .045, .085, .01, at = { 0, .15, 0 }, color = "lilac", sides = 8 },
}

model "posy" { sides = 6,
    cone { .06, .2, at = { 0, .04, 0 }, rot = { 180, 0, 0 }, color = "cream", sides = 8 },
    ring(5, .045, function(i) return ball { .033, at = { 0, .16, 0 }, color = pick({ "rose", "white", "lilac" }, i) } end),
    ball { .035, at = { 0, .19, 0 }, color = "butter" },
}
