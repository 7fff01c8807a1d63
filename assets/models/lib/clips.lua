-- Skeletons, poses and clips of the model language.

-- Takes { name, { x, y, z }, parent =, tip =, mirror = } for each bone, parents first. The result is also indexed by name.
function skeleton(list)
    local bones = {}
    local function add(name, at, parent, tip)
        assert(not bones[name], "there are two bones " .. name)
        assert(not parent or bones[parent], "there is no bone " .. tostring(parent))
        bones[name] = { name = name, at = vec(at), parent = parent, tip = tip and vec(tip) }
        bones[#bones + 1] = bones[name]
        if parent and not bones[parent].tip then bones[parent].tip = vec(at) end
    end
    local function flipped(p) return p and { -p[1], p[2], p[3] } end
    for _, bone in ipairs(list) do
        local name, at = bone[1] or bone.name, bone[2] or bone.at
        add(name, at, bone.parent, bone.tip)
        if bone.mirror then add(other_side(name), flipped(at), bone.parent and other_side(bone.parent), flipped(bone.tip)) end
    end
    for _, bone in ipairs(bones) do bone.tip = bone.tip or bone.at end
    return bones
end

-- A function of time through { time, value } keys: numbers or lists. It eases between them unless `linear` is set;
-- with `flow` it passes through them without slowing.
function keys(list)
    local function values(i)
        local value = list[clamp(i, 1, #list)][2]
        return type(value) == "number" and { value } or value
    end
    local function slope(i, k)
        if not list.flow or i == 1 or i == #list then return 0 end
        return (values(i + 1)[k] - values(i - 1)[k]) / (list[i + 1][1] - list[i - 1][1])
    end
    return function(time)
        local i = 1
        while i < #list - 1 and time > list[i + 1][1] do i = i + 1 end
        local j, out = min(i + 1, #list), {}
        local span = list[j][1] - list[i][1]
        local t = span > 0 and clamp((time - list[i][1]) / span) or 1
        for k, from in ipairs(values(i)) do
            out[k] = lerp(from, values(j)[k], list.linear and t or smoothstep(0, 1, t))
                + span * t * (1 - t) * ((1 - t) * slope(i, k) - t * slope(j, k))
        end
        return type(list[1][2]) == "number" and out[1] or vec(out)
    end
end

-- `p.Head.rot`, `.move` and `.scale` change a bone or part from its rest.
local Pose = {}

local function new_pose(bones)
    return setmetatable({}, { __index = function(pose, name)
        if name == "skeleton" then return bones end
        if Pose[name] then return Pose[name] end
        pose[name] = {}
        return pose[name]
    end })
end

-- A bone's place and rotation in the model's space.
function Pose:world(name)
    if not name then return vec(), quat() end
    local bone, change = assert(self.skeleton[name], "there is no bone " .. name), self[name]
    local at, turned = self:world(bone.parent)
    local rest = bone.parent and bone.at - self.skeleton[bone.parent].at or bone.at
    return at + turned * (change.pos or rest + (change.move or vec())), turned * rotation(change.rot)
end

-- Gives a bone a rotation in the model's space, whatever its parents do.
function Pose:orient(name, rot)
    local _, parent = self:world(self.skeleton[name].parent)
    self[name].rot = parent:inverse() * rotation(rot)
end

-- Bends the two bones above `name` so that it stands at `target`, the middle joint pointing along `pole`.
function Pose:reach(name, target, pole)
    local last = self.skeleton[name]
    local middle = self.skeleton[last.parent]
    local first = self.skeleton[middle.parent]
    local upper, lower = (middle.at - first.at):length(), (last.at - middle.at):length()
    local start = self:world(first.name)
    local line = (vec(target) - start):unit()
    local span = clamp((vec(target) - start):length(), abs(upper - lower) + 1e-4, upper + lower - 1e-4)
    local along = (span * span + upper * upper - lower * lower) / (2 * span)
    pole = vec(pole or { 0, 0, 1 })
    local joint = start + line * along + (pole - line * pole:dot(line)):unit() * sqrt(max(upper * upper - along * along, 0))

    local function aim(bone, child, goal)
        local at, turned = self:world(bone.name)
        self:orient(bone.name, turn(self:world(child.name) - at, goal - at) * turned)
    end
    aim(first, middle, joint)
    aim(middle, last, start + line * span)
end

local function apply_keys(pose, tracks, time)
    for name, channels in next, tracks or {} do
        for channel, list in next, channels do pose[name][channel] = keys(list)(time) end
    end
end

function clip(name)
    return function(t) return with(t, { name = name }) end
end

-- What the baker samples: `sample(time)` gives { rotation, move or pos, scale } by bone or part.
function describe_clip(c, bones)
    assert(c.name and c.length, "a clip needs a name and a length")
    local function sample(time)
        local pose = new_pose(bones)
        apply_keys(pose, c.keys, time)
        local given = c.pose and c.pose(time, pose, time / c.length)
        for name, change in next, given ~= pose and given or {} do pose[name] = change end
        local out = {}
        for name, change in next, pose do
            local scale = type(change.scale) == "number" and { change.scale, change.scale, change.scale } or change.scale
            out[name] = { rotation = change.rot and rotation(change.rot), move = change.move, pos = change.pos, scale = scale }
        end
        return out
    end
    return with(c, { sample = sample })
end
