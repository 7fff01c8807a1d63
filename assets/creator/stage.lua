-- What stands behind the creator's preview: a model, then x, z, yaw and scale. The camera looks along +z.
return {
    -- Off to her left, at the edge of the widest view: the paw sign hanging in it read as a clip in her hair.
    { "village/rose_arch", -4.9, 5.5, 0, .7 },
    { "village/tree_blossom", -4.6, 13, 0, 1 }, { "village/tree_lilac", 2.4, 17, 70, 1 }, { "village/tree_green", -2, 24, 140, 1 },
    { "village/tree_blossom", 7, 14, 200, 1 }, { "village/tree_apple", -9, 22, 30, 1 },
    { "village/fence", -7, 5.5, 0, .9 }, { "village/fence", -2.8, 5.5, 0, .9 }, { "village/fence", -1, 5.5, 0, .9 },
    { "village/fence", .8, 5.5, 0, .9 }, { "village/fence", 2.6, 5.5, 0, .9 }, { "village/fence", 4.4, 5.5, 0, .9 },
    { "village/bush_rose", -3, 4.4, 0, .8 }, { "village/bush_daisy", .6, 4.6, 40, .8 }, { "village/bush", 4.2, 4.2, 0, .8 },
    { "village/tulips", -1.45, 2, 20, .8 }, { "village/lavender", .9, 2.4, 0, .7 }, { "village/flowers_white", -1.3, 1.1, 0, .8 },
    { "village/flowers_pink", 1.1, 1.3, 90, .8 }, { "village/flowers_blue", -.2, 3, 50, .9 }, { "village/toadstools", -1.15, 3.2, 0, .7 },
}
