-- The model language, which every file below models/ starts with. It is described in assets/README.md.

require "models/lib/maths"
require "models/lib/shapes"
require "models/lib/clips"

local models = {}

local function describe_shape(entry)
    if type(entry) == "string" then return { name = entry } end
    return { name = entry[1], move = entry[2] and function(...) return { entry[2](...) } end }
end

local function describe_materials(materials)
    local out = {}
    for name, material in next, materials or {} do
        out[name] = with(material, { color = rgb(material.color or "white"), night_glow = rgb(material.night_glow or "00000000") })
    end
    return out
end

function model(name)
    return function(t)
        local bones, shapes = skeleton(t.skeleton or {}), with(t)
        for _, key in ipairs { "skeleton", "shapes", "clips", "tris", "lods", "materials" } do shapes[key] = nil end
        models[#models + 1] = {
            name = name,
            root = describe(group(shapes)),
            skeleton = bones,
            shapes = map(t.shapes or {}, describe_shape),
            clips = map(t.clips or {}, function(c) return describe_clip(c, bones) end),
            materials = describe_materials(t.materials),
            tris = t.tris,
            lods = t.lods,
        }
    end
end

return models
