-- Shrunk on the counter: what she looks to stand at from behind her is offered, a short push of the stick is a step she
-- can aim, and what lies behind her waits while something before or beside her is in reach.

-- Her height in the picture, with nothing over her head.
local her_height

local function her_head_over_its_foot(thing)
    local her, it = drawn_box "Player", drawn_box(thing)
    her_height = her_height or her.top - her.bottom
    return her.bottom + her_height - it.bottom >= her_height / 10
end

-- Walks straight at the thing from `sizes` of her size off on the camera's side, by the stick, and lets go as soon as
-- she looks to stand at it in the picture: by default, once her head covers its foot by a tenth of her height.
local function walk_up_till_she_looks_at(thing, sizes, looks_at)
    local at, side, size = find(thing), towards_camera(), find("Player").scale
    walk_to({ at.x + side[1] * sizes * size, at.y, at.z + side[2] * sizes * size }, 0.05 * size)
    face(thing)
    wait(0.3)
    wait_until("at the " .. thing .. " in the picture", function()
        steer_to(thing)
        return (looks_at or her_head_over_its_foot)(thing)
    end, 4)
    let_go()
    wait(0.4)
    return flat_distance(player(), find(thing)) / size
end

-- The gap between the nearest two pieces on the pantry's cloth, from side to side, in metres.
local function narrowest_gap()
    local pieces, narrowest = {}, math.huge
    for _, piece in ipairs(children "Pantry") do
        if piece.active then pieces[#pieces + 1] = { at = piece, box = drawn_bounds(piece) } end
    end
    for i = 1, #pieces do
        for j = i + 1, #pieces do
            local a, b = pieces[i].box, pieces[j].box
            local across = math.max(a.min.x - b.max.x, b.min.x - a.max.x, a.min.z - b.max.z, b.min.z - a.max.z)
            narrowest = math.min(narrowest, across)
        end
    end
    return narrowest
end

-- The degrees round from where she faces to the thing's middle.
local function round_to(thing)
    local box, here = drawn_bounds(thing), player()
    local x, z = (box.min.x + box.max.x) / 2 - here.x, (box.min.z + box.max.z) / 2 - here.z
    return math.abs((math.deg(math.atan(x, z)) - here.yaw + 540) % 360 - 180)
end

start_from { position = BY_THE_COOKBOOK }
open_cookbook()
start_recipe "Cookie Pour"
wait(0.5)

step "walking up to a jar, she is offered it where she looks to stand at it"
local sizes = walk_up_till_she_looks_at("Flour Jar", 3.2)
expect_equal(player().target, "Flour Jar", ("what is offered %.1f of her sizes from the flour, at it in the picture"):format(sizes))
expect(sees "Pick up", "the prompt shows")
shot "at_the_flour"
press "Grab"
wait_until("she lifts the flour", function() return player().holding == "Flour Jar" end, 2)
wait(0.4)

step "holding it, the pour is offered once the jar looks to stand over the bowl"
-- Over her head, within the bowl's outline in the picture, its foot no lower than the bowl's.
local function jar_over(bowl)
    local jar, it = drawn_box "Flour Jar", drawn_box(bowl)
    return boxes_overlap(jar, it) and jar.bottom >= it.bottom
end
sizes = walk_up_till_she_looks_at("Recipe/Bowl", 4, jar_over)
expect(pour_offered(), ("the pour offered %.1f of her sizes from the bowl, at it in the picture"):format(sizes))
shot "at_the_bowl"
press "Store"
wait_until("the flour is put down", function() return not player().holding end, 1)
wait(0.5)

step "on the pantry's cloth"
lift_from_beside "Flour Jar"
pour("Flour Jar", "Recipe/Bowl")
pour_from_beside("Milk Jar", "Recipe/Bowl")
wait_for_step "Cookie Gather"

step "a short push of the stick is a step she can aim between two pieces"
local gap, start = narrowest_gap(), player()
for index, way in ipairs { { -1, 0 }, { 0.7, 0.7 }, { 0, -1 } } do
    walk_to(start, 0.003)
    let_go()
    wait(1)
    local from = player()
    move(way[1], way[2])
    -- Half a second, the first seen as it goes.
    if index == 1 then strip("short_push", 6, FRAMES_PER_SECOND // 12) else frames(FRAMES_PER_SECOND // 2) end
    let_go()
    wait(1)
    local went = flat_distance(from, player())
    expect(went > 0 and went < gap, ("half a second's push (%.1f, %.1f) carries her %.3f m, the pieces are %.3f m apart"):format(
        way[1], way[2], went, gap))
end

step "what lies behind her is not offered over a piece before or beside her"
-- Where she would stand with a wanted piece, marked, about 127 degrees round behind her and one not wanted before her
-- side, both within her reach; and which way she would face.
local function places_between(wanted, other)
    local places = {}
    for metres = 0.07, 0.101, 0.015 do
        for turn = 0, 350, 10 do
            local a = math.rad(turn)
            local at = { other.x + math.sin(a) * metres, other.y, other.z + math.cos(a) * metres }
            local to_wanted = math.deg(math.atan(wanted.x - at[1], wanted.z - at[3]))
            local to_other = math.deg(math.atan(other.x - at[1], other.z - at[3]))
            for _, behind in ipairs { -127, 127 } do
                local yaw = to_wanted + behind
                local off = math.abs((to_other - yaw + 540) % 360 - 180)
                local far = math.sqrt((wanted.x - at[1]) ^ 2 + (wanted.z - at[3]) ^ 2)
                if off > 30 and off < 80 and far < 0.14 then places[#places + 1] = { at = at, yaw = yaw } end
            end
        end
    end
    return places
end
-- The view turned her way first, so that keys, which go eight ways round it, face her just so.
local function stand_facing(place)
    turn_camera(place.yaw)
    walk_to(place.at, 0.004)
    face { place.at[1] + math.sin(math.rad(place.yaw)), place.at[2], place.at[3] + math.cos(math.rad(place.yaw)) }
    wait(0.4)
end
local checked, tries = 0, 0
for _, wanted in ipairs(children "Pantry") do
    for _, other in ipairs(children "Pantry") do
        if checked < 2 and tries < 12 and wanted.active and other.active and pointed_to(wanted) and
            not pointed_to(other) and flat_distance(wanted, other) < 0.2 then
            for _, place in ipairs(places_between(wanted, other)) do
                if checked >= 2 or tries >= 12 then break end
                tries = tries + 1
                if pcall(stand_facing, place) and round_to(wanted) > 121 and round_to(wanted) < 133 and
                    round_to(other) < 90 then
                    checked = checked + 1
                    local offered = player().target
                    expect(offered and offered ~= wanted.name, ("what is offered with the %s %.0f degrees round and the %s %.0f degrees behind her: %s"):format(
                        other.name, round_to(other), wanted.name, round_to(wanted), tostring(offered)))
                    shot("behind_her_" .. checked)
                    break
                end
            end
        end
    end
end
expect(checked > 0, "a place between a wanted piece and another")
