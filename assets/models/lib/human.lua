-- People, and things for them to wear, in a few lines each. See "People" in assets/README.md.
local rig = require "models/lib/human/rig"

local human = {
    rig = rig,
    loft = require "models/lib/human/loft",
    body = require "models/lib/human/body",
    head = require "models/lib/human/head",
    face = require "models/lib/human/face",
    hair = require "models/lib/human/hair",
    wear = require "models/lib/human/wear",
}

local WHITE, NOWHERE = { 1, 1, 1 }, { 0, 0, 0 }
local BODY_SHAPES = 6
-- Townsfolk are mostly seen across the square, a few dozen pixels tall.
local PERSON_LODS = { .4, .15 }

-- The slots whose colour is left to their material, so that the game can change it.
local RECOLOURED = { Skin = true, Face = true, Hair = true, Cloth = true, Iris = true, Brows = true, Blush = true }

-- Lines around the shapes only: creases would scribble on fingers and folds.
local function soft_outlines()
    local materials = {}
    for _, slot in ipairs { "Skin", "Face", "Cloth", "Trim" } do materials[slot] = { outline = 2 / 3 } end
    return materials
end

local function flatten(pieces, list)
    for _, piece in ipairs(pieces) do
        if piece.points then list[#list + 1] = piece else flatten(piece, list) end
    end
    return list
end

local function offsets_of(piece)
    local offsets = {}
    for i, point in ipairs(piece.points) do
        for name, offset in pairs(with(rig.regions[piece.region].shapes(point),
            piece.expressions and piece.expressions[i])) do
            offsets[name] = offsets[name] or times(#piece.points, function() return NOWHERE end)
            offsets[name][i] = offset
        end
    end
    return offsets
end

local function to_mesh(piece, slot, color)
    color = rgb(color)
    return mesh {
        positions = piece.points, triangles = piece.triangles, normals = piece.normals, uvs = piece.uvs,
        material = slot,
        weights = map(piece.points, rig.regions[piece.region].weights),
        offsets = offsets_of(piece),
        colors = map(piece.points, function(_, i)
            local tint = piece.colors and piece.colors[i] or WHITE
            return { color[1] * tint[1], color[2] * tint[2], color[3] * tint[3], color[4] * (tint[4] or 1) }
        end),
    }
end

-- A model on the human skeleton from (nested lists of) pieces: a garment, a hair style, a face.
function human.model(name)
    return function(pieces)
        local made = { skeleton = rig.bones, shapes = rig.shapes, materials = soft_outlines() }
        for i, piece in ipairs(flatten(pieces, {})) do
            local slot, color = table.unpack(piece.material)
            if RECOLOURED[slot] then made.materials[slot] = with(made.materials[slot] or {}, { color = color }) end
            made[i] = to_mesh(piece, slot, RECOLOURED[slot] and WHITE or color)
        end
        model(name)(made)
    end
end

-- Presses body shapes into a mesh for good, which leaves the game only the face to deform.
local function settle(made, build)
    made.points = map(made.points, function(point, i)
        for name, weight in pairs(build) do point = point + vec((made.offsets[name] or {})[i] or NOWHERE) * weight end
        return point
    end)
    for i = 1, BODY_SHAPES do made.offsets[rig.shapes[i]] = nil end
    return made
end

local PERSON_SLOTS = { Face = "Skin", Iris = "decal", Brows = "decal", Blush = "decal", Trim = "Cloth" }

-- A whole dressed person in one model: { skin =, face = face options, build = { Belly = 0..1, ... }, pieces... }.
-- The pieces must include a top, a bottom and shoes.
function human.person(name)
    return function(t)
        local skin = { "Skin", t.skin }
        local face = with({ eyes = "cocoa", brows = "cocoa", blush = mix(t.skin, "ff6f8c", .38), skin = t.skin }, t.face)
        local all = { human.body.build(skin, { torso = true, feet = true }), human.head.build(skin, skin),
            human.face.build(face), t }
        local made = { skeleton = rig.bones, shapes = rig.shapes, materials = soft_outlines(), lods = PERSON_LODS }
        for i, piece in ipairs(flatten(all, {})) do
            local slot, color = table.unpack(piece.material)
            made[i] = settle(to_mesh(piece, PERSON_SLOTS[slot] or slot, color), t.build or {})
        end
        model(name)(made)
    end
end

return human
