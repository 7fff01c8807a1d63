-- Meets a cat, pets, carries, shakes and wears it, takes it for a walk and a swim, settles another at the café, where it
-- climbs the cat tree, and sees a bunny sit.

local CAT, LODGER, GIANT = "Marmalade", "Biscuit", "Wisteria"
local GIANT_TREE = { 325, 48.5, -65.5 } -- the blossom over its home
local ANIMALS = { CAT, LODGER, GIANT, "Domino", "Meringue", "Pepper", "Quilt", "Waffles", "Clover", "Pipit", "Bandit", "Ember",
    "Truffle", "Maple", "Barnaby" }
local WATER_LEVEL = 47.9
local BONES = {
    { "Hips", "Spine" }, { "Spine", "Head" }, { "Spine", "UpperArmL" }, { "UpperArmL", "ForeArmL" }, { "Hips", "ThighR" },
    { "ThighR", "CalfR" }, { "Tail1", "Tail2" }, { "Tail2", "Tail3" },
}

local function bone(name, part) return find(name .. "/" .. part) end

local function bone_lengths(name)
    local lengths = {}
    for i, pair in ipairs(BONES) do lengths[i] = distance(bone(name, pair[1]), bone(name, pair[2])) end
    return lengths
end

-- Runs some frames. No bone may stretch or sink into the ground; returns the sharpest tremor of a paw, in metres.
local function watch(name, count)
    local lengths, tremor, before, last = bone_lengths(name), 0
    for _ = 1, count do
        frames(1)
        for i, length in ipairs(bone_lengths(name)) do expect_near(length, lengths[i], 0.012, BONES[i][2] .. "'s length") end
        local paw = bone(name, "FootL")
        expect(paw.y > player().y - 0.06, "the paws to stay above the ground")
        if before then
            tremor = math.max(tremor, distance({ 2 * last.x - before.x, 2 * last.y - before.y, 2 * last.z - before.z }, paw))
        end
        before, last = last, paw
    end
    return tremor
end

local function look_from_the_front(turn, zoom)
    turn_camera(player().yaw + (turn or 145))
    tilt_camera(16)
    zoom_camera(zoom or 3.2)
end

local function catches_up(name)
    wait_until(name .. " catches up", function() return flat_distance(name, player()) < 2.6 end, 12)
end

start_from {}

step "the village has its animals, and they roam"
local kinds, big = {}, 0
for _, thing in ipairs(ANIMALS) do
    local found = animal(thing)
    kinds[found.kind] = (kinds[found.kind] or 0) + 1
    big = big + (found.big and 1 or 0)
    expect(not found.met and found.team == "Free", thing .. " to be a free stranger")
end
expect(kinds.Cat >= 6, "six cats")
for _, kind in ipairs { "Dog", "Bunny", "Bird", "Raccoon", "Fox", "Pig", "RedPanda", "Capybara" } do expect(kinds[kind], "a " .. kind) end
expect_equal(big, 2, "the number of big animals")
local first_seen = animal(LODGER)
wait_until(LODGER .. " wanders off", function() return flat_distance(LODGER, first_seen) > 1 end, 30)

step "a petted cat purrs"
start_petting(CAT)
wait_until("it purrs", function() return hearing "cat_purr" end, 2)
wait(1.5)
expect(animal(CAT).met, "the cat to be met")
-- Her motif is earned by the first pet.
expect(sees "New design in the Wardrobe!" and sees("For meeting " .. CAT) and sees "Clothes › Dye › Pattern › Motif › Animals",
    "the notice, why and its way")
expect_equal(animal(CAT).pose, "Petted", "its pose")
for _ = 1, 12 do
    frames(1)
    expect(distance("Player/HandR", bone(CAT, "Back")) < 0.4, "the hand to be on the cat in every picture")
end
expect_near(watch(CAT, 120), 0, 0.006, "its tremor under the hand")
if device() == "pad" then expect(rumble() > 0, "the pad to rumble with the purr") end
look_from_the_front(115, 3.6)
shot "petted"
release "Pet"
wait_until("the purr dies away", function() return not hearing "cat_purr" end, 3)
expect_equal(rumble(), 0, "the rumble afterwards")

step "the wardrobe opens where the notice's way to the cat's motif starts"
press "CharacterCreator"
wait(0.5)
expect(active "Outfit Page", "the wardrobe on the clothes")
leave_creator()
wait_until_free()

step "a tap on Pet says to hold it"
press "Pet"
wait_for_alert("Hold to pet " .. CAT)
shot "pet-tap"
expect(not animal(CAT).petted, "a tap does not pet")

step "Pet is offered only for an animal in sight"
-- Within a step of the cat with her back to it, and the camera close: the cat lies under it, out of the picture.
local me, cat = player(), animal(CAT)
local away = { me.x - cat.x, me.z - cat.z }
local length = math.sqrt(away[1] ^ 2 + away[2] ^ 2)
walk_to({ me.x + away[1] / length * 0.85, me.y, me.z + away[2] / length * 0.85 }, 0.1)
zoom_camera(2.5)
turn_camera(player().yaw)
wait(0.5)
expect(flat_distance(CAT, player()) < 1.5, "the cat to be within reach")
local seen = on_screen(CAT)
expect(seen.ahead < 0 or seen.y < 0, "the cat to be out of the picture")
local PET = device() == "touch" and "Pet" or "Hold to Pet " .. CAT
expect(not sees_label(PET), "no Pet for a cat out of sight")
shot "pet-out-of-sight"
turn_camera(player().yaw + 180)
wait(0.5)
expect(sees_label(PET), "Pet once the cat is in the picture")

step "a cat she stands a comfortable step from, facing it, is offered to pick up"
for _, metres in ipairs { 0.7, 0.5 } do
    expect_equal(offered_from(CAT, metres), CAT, ("what is offered %.1f m from the cat"):format(metres))
end

step "it hangs limp and calm in the arms, and drops nothing"
expect_sound("cat_call", function() pick_up(CAT) end)
expect_equal(player().holding, CAT, "what the player holds")
expect_equal(variable "heldName", CAT, "heldName")
expect(animal(CAT).ragdoll and bone(CAT, "Hips").y < bone(CAT, "Spine").y - 0.05, "it to dangle")
look_from_the_front()
wait(1)
expect(flat_distance(bone(CAT, "Hips"), player()) < flat_distance(bone(CAT, "Spine"), player()) - 0.02,
    "its bottom to be drawn in against the player")
shot "held"
local stock = animal(CAT).stock
hold "Hold To Move Object"
expect_near(watch(CAT, 180), 0, 0.006, "its tremor in the arms")
release "Hold To Move Object"
wait_until_free()
expect_equal(animal(CAT).stock, stock, "its stock after resting")

step "shaking drops an ingredient"
shake(2)
shot "shaken"
shake(4)
expect(animal(CAT).stock < stock, "a piece to fall out")
expect(#children "Ingredient Manager" > 0, "the piece to be in the world")
watch(CAT, 60)
press "Flip"
watch(CAT, 60)

step "it rides on the player's head"
press "Store"
wait(1.5)
expect_equal(player().on_head, CAT, "who is on the head")
expect_near(watch(CAT, 90), 0, 0.003, "its tremor on the head")
shot "worn"
walk_to { 308, 48.5, -60 }
press "Jump"
watch(CAT, 70)
expect(distance(CAT, "Player/Head") < 0.5, "it to stay on")
press "Store"
wait(1.2)
expect_equal(player().holding, CAT, "what the player holds")

step "it joins the party"
choose_team "Party"
expect_equal(animal(CAT).team, "Party", "its team")
wait_for_alert(CAT .. " follows you now")
expect(not player().holding and not animal(CAT).held, "it to be let go")
expect_near(animal(CAT).y, player().y, 0.15, "its height")

step "another goes to live at the café"
pick_up(LODGER)
choose_team "Cafe"
wait_for_alert(LODGER .. " will live at the café")
shot "moved-in"
walk_to { 313, 48.5, -72 } -- an animal waits for as long as the player stands by it
wait_until(LODGER .. " walks into the café", function()
    local place = animal(LODGER)
    return place.z > -47.8 and math.abs(place.x - 308) < 5.5
end, 90)

step "it is tucked into the basket, and gets up again"
pick_up(LODGER)
use "Cute Cat Basket/Animal Bed"
wait(2)
expect(not player().holding and flat_distance(LODGER, "Cute Cat Basket") < 0.2, "it to lie in the basket")
expect_equal(animal(LODGER).pose, "Sleep", "its pose")
turn_camera(player().yaw - 50)
shot "tucked-in"
walk_to { 308, 48.55, -45 }
-- Its nap over, it sits up or walks off; a café cat may then choose the basket again for a doze of its own.
wait_until(LODGER .. " gets up", function()
    return animal(LODGER).pose ~= "Sleep" or flat_distance(LODGER, "Cute Cat Basket") > 0.6
end, 90)

step "a big one is lifted overhead and thrown"
pick_up(GIANT)
expect(player().overhead, "it to be overhead")
-- Turned from the trunk of the tree it lives under, as a player would throw it into the open: it stopped dead
-- against the trunk, which the camera, looking at her face from beyond it, had faded out of the picture.
local me = player()
face { 2 * me.x - GIANT_TREE[1], me.y, 2 * me.z - GIANT_TREE[3] }
stock = animal(GIANT).stock
look_from_the_front(165, 5)
wait(1)
expect_near(watch(GIANT, 120), 0, 0.006, "its tremor overhead")
expect_equal(animal(GIANT).stock, stock, "its stock after resting")
shot "overhead"
press "Grab"
wait(2)
expect(flat_distance(GIANT, player()) > 1, "it to have flown")
expect_near(animal(GIANT).y, player().y, 0.4, "its height after landing")
zoom_camera(4.5)

step "the party follows over the bridge"
walk_to({ 308, 48.5, -91 }, 0.5, 40)
catches_up(CAT)
local highest = 0
steer_to { 308, 48.5, -110 }
wait_until("the player is across", function()
    highest = math.max(highest, animal(CAT).y)
    expect(animal(CAT).pose ~= "Swim", "it to keep dry")
    return player().z < -106
end, 15)
let_go()
catches_up(CAT)
expect(highest > 49, "it to have gone over the arch")

step "and through the pond"
walk_to({ 335, 48.5, -86.5 }, 0.6, 50)
catches_up(CAT)
walk_to({ 347, WATER_LEVEL, -90 }, 0.8, 30)
catches_up(CAT)
expect_equal(animal(CAT).pose, "Swim", "its pose")
expect(bone(CAT, "Head").y > WATER_LEVEL - 0.02, "its head to be above water")
look_towards(CAT)
turn_camera(camera().yaw + 50)
shot "swimming"
walk_to({ 334, 48.5, -83.5 }, 0.6, 30)
catches_up(CAT)
wait(2)
expect(animal(CAT).y > WATER_LEVEL, "it to have climbed out")

step "teams and places are intact after a restart"
local cat, lodger = animal(CAT), animal(LODGER)
save_and_restart()
expect_equal(animal(CAT).team, "Party", "the cat's team")
expect_equal(animal(LODGER).team, "Cafe", "the lodger's team")
expect(animal(CAT).met and animal(LODGER).met and not animal("Quilt").met, "only those that were met to be known")
expect(distance(CAT, cat) < 1.5, "the cat to be where it was")
expect(flat_distance(LODGER, lodger) < 3, "the lodger to be where it was")
walk_to({ 322, 48.5, -80.5 }, 0.6, 30)
catches_up(CAT)

step "a bunny sits with its cottontail on its rump"
local BUNNY = "Clover"
start_from { position = { 308.4, 48.58, -55.8 },
    records = { ["Animal " .. BUNNY] = { team = 0, size = 1, hasBeenMet = true, position = { x = 309.6, y = 48.6, z = -54.8 } } } }
wait_until(BUNNY .. " sits", function() return animal(BUNNY).pose == "Sit" end, 20)
wait(1)
local tail, rump = bone(BUNNY, "Tail1").forward, bone(BUNNY, "Hips").forward
expect(tail.x * rump.x + tail.y * rump.y + tail.z * rump.z > 0.999, "the cottontail to keep still")
turn_camera(find(BUNNY).yaw + 10)
tilt_camera(14)
zoom_camera(2.8)
wait(0.4)
shot "cottontail"

-- One come to her side is what she would lift: not the tree a step before her. (One at her back leaves the prompt to
-- what she faces, as a cat at her heels does.)
local FUR_MEETS_SKIRT = 0.85 -- metres between their middles
for _, case in ipairs { { "at her side", 0.5, -0.1, 60 } } do
    local where, across, along, turned = table.unpack(case)
    step("in the garden, a bunny " .. where .. " is lifted rather than the tree she faces harvested")
    start_from { position = { 279, 48.6, -86 } }
    local plant = position "Apple Plant"
    local by_the_tree = { plant.x, plant.y, plant.z + 1 }
    start_from { position = by_the_tree, records = { ["Animal " .. BUNNY] = { team = 0, size = 1, hasBeenMet = true,
        position = { x = by_the_tree[1] + across, y = plant.y, z = by_the_tree[3] + along } } } }
    face(plant)
    wait(1)
    expect(turn_to(BUNNY) > turned, ("the bunny %s, not before her"):format(where))
    expect(flat_distance(BUNNY, player()) < FUR_MEETS_SKIRT, ("the bunny %s, touching her"):format(where))
    wait_until("the prompt offers " .. BUNNY, function() return player().target == BUNNY end, 1)
    expect(sees "Pick up Clover", "the prompt reads Pick up Clover, not Harvest")
    turn_camera(find("Player").yaw + 150)
    shot("bunny-" .. where:gsub(" ", "-") .. "-by-the-tree")
    press "Grab"
    wait_until("the bunny in her arms", function() return player().holding == BUNNY end, 2)
    wait_until_free()
end

step "café cats leap up the cat tree"
-- Three residents, and the player out of their way, since a cat stops for one who stands close.
local RESIDENTS, residents = { LODGER, "Domino", "Meringue" }, {}
for i, name in ipairs(RESIDENTS) do
    residents["Animal " .. name] = { team = 1, size = 1, hasBeenMet = true, position = { x = 305 + i, y = 48.6, z = -43.5 } }
end
start_from { position = { 303.6, 48.58, -47.7 }, records = residents }
local tree = find "Toe Bean Cat Tree"
face(tree)
zoom_camera(3)
local function one_that(holds)
    for _, name in ipairs(RESIDENTS) do
        if holds(animal(name)) then return name end
    end
end
local function up_the_tree(cat) return flat_distance(cat, tree) < 0.6 and cat.y > tree.y + 0.5 end
local function leaping(cat) return cat.pose == "Jump" and flat_distance(cat, tree) < 1.2 end
-- They stroll from place to place of the café at random, the two lookouts among a dozen: it may take a while.
wait_until("a cat leaps", function() return one_that(up_the_tree) or one_that(leaping) end, 600)
strip("leap", 6, 5)
local climber = wait_until("a cat is up on a lookout", function() return one_that(up_the_tree) end, 10)
wait(1)
expect(up_the_tree(animal(climber)), climber .. " to stay up there")
shot "cat-tree"

step "a café cat napping in its basket, shut in by a table put down over it, wakes and leaps out at once"
local SLEEPER, FLOOR = "Domino", 48.55
local bag = bag_records { "Citrus Table" }
bag["Animal " .. SLEEPER] = { team = 1, size = 1, hasBeenMet = true, position = { x = 306, y = 48.6, z = -44 } }
start_from { position = { 305.5, 48.58, -45.5 }, records = bag }
pick_up(SLEEPER)
use "Cute Cat Basket/Animal Bed"
wait_until(SLEEPER .. " lies in the basket", function() return animal(SLEEPER).pose == "Sleep" end, 3)
local basket = position "Cute Cat Basket"
start_decorating()
zoom_camera(3.5)
place_piece("Citrus", "Citrus Table", basket)
local table = pieces_named("Citrus Table")[1]
-- The whole leap, from the basket to the floor beside.
strip("leaps-out", 8, 4)
wait_until(SLEEPER .. " lands beside the table", function()
    local cat = animal(SLEEPER)
    return flat_distance(cat, table) > 0.6 and cat.pose ~= "Jump" and math.abs(cat.y - FLOOR) < 0.03
end, 1)
expect(animal(SLEEPER).pose ~= "Sleep", "awake")
shot "out-from-under"
stop_decorating()
walk_to { 308.5, 48.55, -46.5 }
wait_until(SLEEPER .. " walks free", function()
    return flat_distance(SLEEPER, table) > 0.8 and animal(SLEEPER).speed > 0.2
end, 120)
face(SLEEPER)
shot "walks-free"

step "a big one that wanders stands still for her once she may lift it"
-- Walked up to in short steps, as on keys a player stops to look, from the sides where it used to walk off.
for _, side in ipairs { 45, 90, 135 } do
    start_from { hour = 11 }
    wait(2)
    local there, way = position(GIANT), math.rad(side)
    walk_to({ there.x + 5 * math.sin(way), there.y, there.z + 5 * math.cos(way) }, 0.8)
    wait_until("the lift is offered", function()
        for _ = 1, 15 do
            steer_to(GIANT)
            frames(1)
        end
        let_go()
        wait(0.5)
        return sees("Pick up " .. GIANT)
    end, 30)
    local fastest = 0
    for _ = 1, 3 * FRAMES_PER_SECOND do
        frames(1)
        expect(sees("Pick up " .. GIANT), "the lift to stay offered while she stands by it")
        fastest = math.max(fastest, animal(GIANT).speed)
    end
    expect(fastest < 0.2, string.format("it to wait for her rather than walk off (it went at %.2f m/s)", fastest))
end
shot "big-one-waits"

step "a big one waits for her as she walks up and stops a step or two short of it, before the lift is offered"
for _, pass in ipairs { { 0, 2.3 }, { 90, 2.6 }, { 200, 2.9 } } do
    local side, short = math.rad(pass[1]), pass[2]
    start_from { hour = 10 }
    wait(1)
    local there = position(GIANT)
    walk_to({ there.x + 5 * math.sin(side), there.y, there.z + 5 * math.cos(side) }, 0.8)
    for _ = 1, 6 * FRAMES_PER_SECOND do
        if flat_distance(player(), GIANT) < short then break end
        steer_to(GIANT)
        frames(1)
    end
    let_go()
    local stood = position(GIANT)
    wait(3)
    expect(flat_distance(stood, GIANT) < 0.4, ("it to wait for her %.1f m off, but it walked %.1f m away")
        :format(short, flat_distance(stood, GIANT)))
    if pass[1] == 90 then
        look_from_the_front(120, 4.5)
        shot "big-one-waits-short"
    end
end

step "a big one thrown outwards at the village's edge lands inside it"
-- The edge is the ellipse of the village's plan; the rail fence stands on it.
local EDGE = { x = 309, z = -78, wide = 54, deep = 48 }
local function outwards(thing)
    local at = position(thing)
    return math.sqrt(((at.x - EDGE.x) / EDGE.wide) ^ 2 + ((at.z - EDGE.z) / EDGE.deep) ^ 2)
end
for _, degrees in ipairs { 0, 90, 200 } do
    local way = math.rad(degrees)
    local function at(share)
        return { EDGE.x + EDGE.wide * share * math.sin(way), 49, EDGE.z + EDGE.deep * share * math.cos(way) }
    end
    local cat = at(0.965)
    start_from { position = at(0.975),
        records = { ["Animal " .. GIANT] = { size = 2, hasBeenMet = true, position = { x = cat[1], y = cat[2], z = cat[3] } } } }
    wait(1)
    pick_up(GIANT)
    face(at(1.2))
    wait(0.5)
    press "Grab"
    local farthest = 0
    for _ = 1, 4 * FRAMES_PER_SECOND do
        frames(1)
        farthest = math.max(farthest, outwards(GIANT))
    end
    expect(farthest < 1, ("it to stay inside the fence, thrown at %d degrees round"):format(degrees))
    expect_near(animal(GIANT).y, player().y, 0.6, "its height after landing")
end

-- A cat against her legs is hers to lift whichever way she faces and whatever hides it from the camera, and she is never
-- told to step up to it: Domino at her feet before her, hidden by her body from the view behind her; Marmalade at the
-- foot of the café's stairs, with her on the bottom step.
local AGAINST_METRES = 0.6 -- between middles: the cat at her feet
local ARMS_METRES = 1 -- within her arms' reach, a step below her

local function lift_at_her_feet(name, where, metres)
    step(where)
    local me = player()
    expect(flat_distance(name, me) < (metres or AGAINST_METRES), ("%s: %.2f m off"):format(where, flat_distance(name, me)))
    wait_until("the grab prompt to name " .. name .. ", " .. where, function() return player().target == name end, 2)
    shot(("at-her-feet-%s"):format(name))
    press "Grab"
    wait_until(name .. " in her arms, " .. where, function() return player().holding == name end, 3)
    local said = alert() or ""
    expect(not said:find "Step up", "no word to step up, " .. where)
end

-- Let down before her, then stepped up to until her toes are at its side, the view straight behind her.
local function let_down_and_step_to(name)
    press "Grab"
    wait_until(name .. " let down", function() return not player().holding end, 3)
    wait(0.5)
    pcall(walk_to, name, 0.1, 3)
    face(name)
    turn_camera(player().yaw)
    wait(0.5)
end

start_from { hour = 9, records = { ["Animal Domino"] = { hasBeenMet = true, position = { x = 308, y = 48.6, z = -68 } } } }
pick_up "Domino"
let_down_and_step_to "Domino"
lift_at_her_feet("Domino", "Domino at her feet, hidden by her body")

start_from { hour = 9 }
pick_up(CAT)
local FLOOR_BY_STAIRS, BOTTOM_STEP = 48.55, { 308.6, 48.55, -39.05 }
local DOWN_THE_STAIRS = { 312, FLOOR_BY_STAIRS, -39.05 }
walk_to({ 310.2, FLOOR_BY_STAIRS, -39 }, 0.2, 60)
pcall(walk_to, BOTTOM_STEP, 0.08, 5)
face(DOWN_THE_STAIRS)
wait(0.3)
expect(player().y > FLOOR_BY_STAIRS + 0.05, ("her on the bottom step, %.2f m up"):format(player().y - FLOOR_BY_STAIRS))
press "Grab"
wait_until("the cat let down at the foot of the stairs", function() return not player().holding end, 3)
wait(0.8)
face(CAT)
wait(0.5)
expect(player().y > FLOOR_BY_STAIRS + 0.05, "her still on the bottom step")
lift_at_her_feet(CAT, "the cat at the foot of the stairs, her on the bottom step", ARMS_METRES)
step "a cat held in her arms keeps out of a villager she walks into"
local BODY = 0.22 -- metres round a villager's middle
local GIVE = 0.05 -- metres that the cat's bones may come within it: the fur lies about them
local function at_sorrels_stall(place)
    local cat = place and { x = place[1] + 0.5, y = place[2], z = place[3] }
    start_from { hour = 10, position = place or { 311, 48.6, -77 },
        records = cat and { ["Animal " .. CAT] = { size = 1, hasBeenMet = true, position = cat } } }
    wait_until("Sorrel keeps her stall", function() return flat_distance("Sorrel", "Places/Potion Stall/Keep Shop") < 0.3 end,
        30)
    wait(1)
    return find "Sorrel"
end
local sorrel = find "Places/Potion Stall/Keep Shop"
-- From out before her stall and to its side, where the grass lies open between the planter and the cauldron.
local OPEN_TURN = 37 -- degrees right of the stall's front
local stall = find("Shop potion").yaw + OPEN_TURN
local out = { math.sin(math.rad(stall)), math.cos(math.rad(stall)) }
local before = { sorrel.x + out[1] * 2, 48.6, sorrel.z + out[2] * 2 }
sorrel = at_sorrels_stall(before)
pick_up(CAT)
-- Straight at her, and past either side of her, so that the cat on her arm meets her first.
for _, aside in ipairs { 0, 0.3, -0.3 } do
    local beside = { sorrel.x - out[2] * aside, 48.6, sorrel.z + out[1] * aside }
    walk_to(before, 0.3)
    face(beside)
    -- She may slide round Sorrel, as she does round anyone in her way.
    local least, nearest = math.huge, math.huge
    for frame = 1, 2 * FRAMES_PER_SECOND do
        if frame % 6 == 1 then steer_to(beside) end
        frames(1)
        nearest = math.min(nearest, flat_distance(player(), "Sorrel"))
        for _, part in ipairs { "Head", "Spine", "Hips", "FootL", "FootR", "Tail2" } do
            least = math.min(least, flat_distance(bone(CAT, part), "Sorrel"))
        end
        if frame == FRAMES_PER_SECOND and aside == 0 then
            look_from_the_front(100)
            shot "held-cat-at-sorrel"
        end
    end
    let_go()
    local what = ("walking into Sorrel %.1f m aside"):format(aside)
    expect_equal(player().holding, CAT, "the cat still held, " .. what)
    expect(nearest < 1, ("her come up to Sorrel %s, but she kept %.2f m off"):format(what, nearest))
    expect(least > BODY - GIVE, ("the cat kept out of Sorrel %s, but it came %.2f m from her middle"):format(what, least))
end
