-- One model for each kind that has pieces, named after it, with its origin in its middle.
local k = require "models/lib/kitchen"

local function leaf(y) return ball { .13, .025, .07, at = { .11, y, 0 }, rot = { 0, 0, 25 }, color = "leaf", sides = 8 } end

k.model "Egg" {
    lathe { { 0, -.3 }, { .17, -.25 }, { .25, -.08 }, { .21, .14 }, { .11, .28 }, { 0, .31 }, smooth = 2, sides = 12, color = "fff6e8" },
    k.face({ 0, 0, -.235 }, .3),
}
k.model "Butter" {
    box { .62, .34, .38, round = .06, color = "butter" },
    box { .3, .36, .4, round = .06, at = { .18, 0, 0 }, color = "white" },
    box { .07, .37, .41, round = .02, at = { .14, 0, 0 }, color = "sky" },
}
k.model "Cheese" {
    extrude { { -.34, 0 }, { .26, -.28 }, { .34, 0 }, { .26, .28 }, depth = .36, round = .03, rot = { 90, 0, 0 }, color = "ffd65c" },
    map({ { .12, .08, .07 }, { -.08, -.03, .045 }, { .18, -.12, .05 } }, function(hole)
        return cylinder { hole[3], .37, at = { hole[1], 0, hole[2] }, color = "e8a93a", sides = 8 }
    end),
}
k.model "Tomato" {
    ball { .3, .26, .3, color = "f56f5c", sides = 12 },
    extrude { outline = star(5, .19, .06), depth = .03, at = { 0, .255, 0 }, rot = { 90, 0, 0 }, color = "leaf" },
}
k.model "Strawberry" { k.strawberry {} }
k.model "Blueberry" {
    ball { .22, .2, .22, color = "8a9be8", sides = 10 },
    torus { .06, .022, at = { 0, .19, 0 }, color = "5a5fa8", sides = 6 },
}
k.model "Apple" {
    lathe { { 0, -.22 }, { .14, -.27 }, { .29, -.02 }, { .26, .19 }, { .12, .26 }, { 0, .19 }, smooth = 2, sides = 12, color = "f0687c" },
    limb { { 0, .18, 0 }, { .02, .33, 0 }, .02, color = "cocoa", sides = 5 }, leaf(.32),
}
k.model "Lemon" {
    lathe { { 0, -.32 }, { .06, -.27 }, { .2, -.13 }, { .22, .08 }, { .07, .26 }, { 0, .31 }, smooth = 2, sides = 10, color = "ffe866" }, leaf(.31),
}
k.model "Chocolate" {
    box { .6, .14, .4, round = .02, color = "7d5548" },
    times(6, function(i) return box { .16, .08, .16, round = .02, at = { (i % 3 - 1) * .19, .08, i > 3 and .095 or -.095 }, color = "94604c" } end),
}
k.model "Sugar" { box { .42, .42, .42, round = .07, color = "fff4f8" }, k.face({ 0, 0, -.215 }, .32) }
k.model "Flour" {
    lathe { { 0, -.28 }, { .24, -.27 }, { .28, -.05 }, { .14, .18 }, { .21, .3 }, { 0, .27 }, smooth = 2, sides = 10, color = "f3d4ae" },
    torus { .15, .03, at = { 0, .17, 0 }, color = "rose", sides = 10 },
}
k.model "Milk" {
    lathe { { 0, -.3 }, { .2, -.3 }, { .2, .05 }, { .11, .2 }, { .11, .3 }, { 0, .3 }, sides = 10, color = "white" },
    cylinder { .21, .16, at = { 0, -.1, 0 }, color = "sky", sides = 10 }, cylinder { .125, .06, at = { 0, .3, 0 }, color = "sky", sides = 10 },
}
