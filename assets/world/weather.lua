-- The rain clouds. Each drifts round its `path` of { x, z }; puddles lie in its `zones`, level ground given as
-- { x, z, width, depth }. The weather never picks the last cloud, nor a cloud its last zone. The rain potion calls the first.

return {
    { name = "Village Cloud",
        path = { { 308, -62 }, { 307, -69 }, { 302, -75 }, { 308, -81 }, { 314, -75 }, { 311, -68 }, { 313, -61.5 }, { 322, -61 },
            { 314, -60 }, { 299, -61.5 }, { 294, -61.5 }, { 301, -60.5 } },
        zones = { { 308, -61, 6, 1 }, { 308, -68, 5, 4 }, { 302.5, -75, 3, 6 }, { 308, -81, 6, 3 }, { 313.5, -75, 3, 6 },
            { 318, -61, 10, 1 }, { 298, -61.4, 10, 1 }, { 308, -56, 1, 4 } } },
    { name = "Meadow Cloud",
        path = { { 308, -103 }, { 298, -103 }, { 289, -105 }, { 297, -111 }, { 309, -107 }, { 317, -106 } },
        zones = { { 308, -103.5, 1.5, 2 }, { 299, -102.5, 8, .6 }, { 314, -105.8, 4, .6 }, { 308, -90, 1, 4 } } },
    { name = "Mountain Cloud", path = { { 300, 110 }, { 330, 120 }, { 320, 145 } }, zones = {} },
}
