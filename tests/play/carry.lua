-- Carrying: a small thing in the hand, a load overhead to throw, and one to pour.

local function expect_hands_on(thing, reach, hands)
    for _, hand in ipairs(hands) do
        expect_near(distance("Player/" .. hand, thing), 0, reach, "the distance from " .. hand .. " to its load")
    end
end

local function watch_from(degrees) turn_camera(player().yaw + degrees) end

local RING_OPEN_SECONDS = 5 -- over four game minutes at the clock's speed
local TURNED_ROUND = -0.9 -- the least that her up turns against where it was, as a cosine

step "a bell she stands a comfortable step from, facing it, is offered"
start_from { position = { 308, 48.52, -52.5 }, hour = 12 }
for _, metres in ipairs { 0.7, 0.5 } do
    expect_equal(offered_from("Hand Bell", metres), "Hand Bell", ("what is offered %.1f m from the bell"):format(metres))
end

step "pick up the bell"
start_from { position = { 308, 48.52, -52.5 }, hour = 12 }
zoom_camera(3.5)
approach "Hand Bell"
frames(5)
expect(sees "Pick up", "a prompt over the bell")
watch_from(100)
expect_prompt_beside "Hand Bell"
shot "prompt"
press "Grab"
strip("grab", 6, 9)
wait(1)
expect(within("Hand Bell", "Player"), "the bell to go with the player")
expect_hands_on("Hand Bell", 0.2, { "HandR" })

step "ring the bell: heard, and seen with the sound off"
-- A tap on Use and a look a moment later: the sparkles are still about the bell, and big enough to catch the eye.
local LOOKED_SECONDS = 0.8
local TOWNSFOLK = { "Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
local BALL_VIEWS = { 110, 70, 150, 40 } -- degrees off her facing, the first the one looked from unless someone stands in it
local FADE_SECONDS = 0.5 -- for someone by the lens to fade out of its way, or back
local SPARKLES_SEEN, SPARKLE_PIXELS = 3, 10
expect_sound("toy_jingle", function() press "Grab" end)
wait(LOOKED_SECONDS)
local sparkles = particles_seen "Hand Bell"
expect(sparkles.seen >= SPARKLES_SEEN and sparkles.widest >= SPARKLE_PIXELS,
    ("sparkles round the rung bell %.1f s on, but %d seen, the widest %.0f pixels"):format(LOOKED_SECONDS,
        sparkles.seen, sparkles.widest))
shot "bell_rung"

step "walk with it, and steer it"
walk_to { 308, 48.5, -55 }
expect_hands_on("Hand Bell", 0.2, { "HandR" })
watch_from(150)
local resting = find("Hand Bell").y
hold "Hold To Move Object"
frames(3)
axis("Move Object Vertical", 1)
wait(1)
expect(player().paused, "the player to stand still while steering")
expect_near(find("Hand Bell").y - resting, 0.22, 0.03, "how far the bell rose")
expect_hands_on("Hand Bell", 0.2, { "HandR" })
shot "steer"
let_go()
wait(1)
expect_near(find("Hand Bell").y, resting, 0.02, "the bell's height afterwards")
expect(not player().paused, "the player to be free again")

step "drop it"
put_down()
wait(1)
expect(not within("Hand Bell", "Player") and find("Hand Bell").y < player().y + 0.3, "the bell to lie on the ground")

step "lift the ball"
approach "Beach Ball"
-- Someone standing by her may be right by the lens, faded out of its way, and the prompt keeps clear of her offer to
-- talk there: she turns the view to see past them, as a player would.
local function someone_faded()
    for _, name in ipairs(TOWNSFOLK) do
        local who = find(name)
        if who and who.opacity < 1 then return true end
    end
    return false
end
local clear_view = false
for _, degrees in ipairs(BALL_VIEWS) do
    watch_from(degrees)
    wait(FADE_SECONDS)
    clear_view = not someone_faded()
    if clear_view then break end
end
expect(clear_view, "a view of the ball that nobody stands in")
expect_prompt_beside "Beach Ball"
shot "ball_prompt"
press "Grab"
strip("lift", 6, 6)
wait(1)
expect(player().overhead and find("Beach Ball").y > player().y + 1.5, "the ball to be overhead")
expect(active "Player/Throw Arc", "the throw's arc to show")
walk_to { 308, 48.5, -56 }
walk_to { 308, 48.5, -61 }
face { 308, 48.5, -70 }
expect_hands_on("Beach Ball", 0.38, { "HandL", "HandR" })
watch_from(35)
shot "overhead"
watch_from(120)
steer_to { 308, 48.5, -70 }
wait(0.3)
strip("carry", 6, 4)
expect_hands_on("Beach Ball", 0.38, { "HandL", "HandR" })
let_go()
wait(0.5)

-- Watched from beside her, the view comes round after the ball and keeps it in the picture as it flies and lands.
step "throw it"
local ball = find "Beach Ball"
expect_sound("throw", function() press "Grab" end)
expect_kept_in_picture("the thrown ball", function() return ball end, 1.5, "throw")
expect(not player().holding and flat_distance("Beach Ball", player()) > 4, "the ball to fly")

-- Thrown back towards the lens, the view swung right round after the ball and left her lost: it turns part way
-- only, keeps her in the picture, and once the ball has landed comes back to the view she had.
step "a ball thrown back towards the lens"
pick_up "Playthings/Beach Ball"
walk_to { 308, 48.5, -61 }
face { 308, 48.5, -52 }
watch_from(180)
-- Beside a passer-by who stopped for her, the grab button greets rather than throws: let them go by.
wait_until("no one offered a talk", function() return not player().talk end, 8)
wait(0.5)
local before = camera().yaw
local function turned() return math.abs((camera().yaw - before + 540) % 360 - 180) end
press "Grab"
local widest = 0
for frame = 1, 120 do
    frames(1)
    widest = math.max(widest, turned())
    expect(camera().frames_player, ("her in the picture %d frames after the throw"):format(frame))
    if frame % 12 == 0 then shot(("throw-back-%d"):format(frame // 12)) end
end
expect(widest < 80, ("the view to turn part way only, but it turned %.0f degrees"):format(widest))
wait(2)
expect(turned() < 5, ("the view back where she had it, but %.0f degrees off"):format(turned()))

step "pour from the watering can"
pick_up "Watering Can"
watch_from(100)
hold "Grab"
wait(1)
expect(player().pouring and find("Watering Can").forward.y < -0.6, "the can to tip")
expect(hearing "pour", "the water to be heard")
expect_hands_on("Watering Can", 0.38, { "HandL", "HandR" })
shot "pour"
release "Grab"
wait(1)
expect_near(find("Watering Can").forward.y, 0, 0.01, "the can's tilt afterwards")

step "set it down in the middle of a pour"
hold "Grab"
wait(0.5)
put_down()
release "Grab"
wait(1)
expect(not hearing "pour", "the water to stop")
expect(find("Watering Can").y < player().y + 0.5, "the can to stand on the ground")

step "a compass points north however it is held"
pick_up "Compass"
face { 290, 48.5, -64 }
expect_near(find("Compass/Needle").forward.z, 1, 0.01, "the needle's bearing")
watch_from(130)
shot "compass"
put_down()

step "a ball thrown at the village fence stays inside"
pick_up "Playthings/Beach Ball"
for _, place in ipairs { { 308, 48.5, -92 }, { 308, 48.5, -102 }, { 309, 48.5, -123 } } do walk_to(place, 0.6, 40) end
face { 309, 48.5, -140 }
press "Grab"
wait(3)
for _, other in ipairs(find_all "Beach Ball") do expect(other.z > -126, "every ball to be inside the fence") end

-- Store pressed the moment she has a cat in hand, while she still lifts it, puts it on her head once it is in her arms.
step "a cat put on her head straight after picking it up"
start_from { hour = 10 }
use "Marmalade"
wait_until("a cat in hand", function() return player().holding end, 3)
if device() ~= "touch" or has_touch_button "Store" then
    press "Store"
    wait_until("the cat on her head", function() return player().on_head == "Marmalade" end, 2)
end

-- Her head and hair are as wide as her shoulders: held low before her chest, a cat in her arms is lost behind her when
-- she is seen from behind, as she mostly is. It is held up at her cheek, leaning out, so its head shows over her shoulder.
-- A big animal overhead shows whole above her.
local SHOWN_SHARE = 0.35 -- of an animal's outline on the screen, out of hers: a cat's whole head, the rest behind her
local function expect_carried_shows(name, where)
    local shown = 1 - covered_share(drawn_box(name), drawn_box "Player/body")
    expect(shown >= SHOWN_SHARE, ("%s, carried, to show %s: %.2f of it out of her"):format(name, where, shown))
end
step "a cat in her arms shows over her shoulder seen from behind, standing and walking away"
start_from { hour = 10 }
use "Marmalade"
wait_until("a cat in hand", function() return player().holding == "Marmalade" end, 3)
wait_until_free()
for _, view in ipairs { { 180, "front" }, { 90, "side" }, { 0, "back" } } do
    watch_from(view[1])
    wait(0.5)
    shot("arms-Marmalade-" .. view[2])
end
expect_carried_shows("Marmalade", "from behind")
move(0, 1)
wait(1.5)
expect_carried_shows("Marmalade", "as she walks away")
shot "arms-Marmalade-walking"
let_go()
wait(0.5)

-- A big animal overhead lies on her raised hands with its belly over her head, which shows whole below it.
local BELLY_METRES = 0.35 -- from a big animal's spine down to its belly, at its size
local HANDS_METRES = 0.18 -- raised, a hand is no lower than this under her head's top: as high as her arms reach
for _, name in ipairs { "Wisteria", "Barnaby" } do
    step("big " .. name .. " carried overhead rests on her hands, clear of her head")
    start_from { position = { 318, 48.58, -58 },
        records = { ["Animal " .. name] = { team = 2, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -61 } } } }
    wait(1)
    pick_up(name)
    wait(1)
    expect(player().overhead, name .. " overhead")
    local spine, head
    for _, bone in ipairs(find_all "Spine") do
        if bone.path:find(name, 1, true) then spine = bone end
    end
    for _, seat in ipairs(find_all "Head Seat") do
        -- Held, the animal is under her too: her own seat is the one not in it.
        if seat.path:find("Player", 1, true) and not seat.path:find(name, 1, true) then head = seat end
    end
    expect(spine.y - BELLY_METRES > head.y, ("%s's belly %.2f m over her head, not through it"):format(name,
        spine.y - BELLY_METRES - head.y))
    for _, hand in ipairs { "HandL", "HandR" } do
        local up = find("Player/" .. hand).y
        expect(up > head.y - HANDS_METRES and up < spine.y - BELLY_METRES,
            ("%s raised to her head, under %s's belly (%.2f m under her head)"):format(hand, name, head.y - up))
    end
    for _, view in ipairs { { 180, "front" }, { 90, "side" }, { 0, "back" } } do
        watch_from(view[1])
        wait(0.5)
        shot("overhead-" .. name .. "-" .. view[2])
    end
    expect_carried_shows(name, "from behind")
    press "Grab"
    wait(1)
end

-- Walked into the café's front wall beside its door, a big animal overhead stops at the wall as she does, rather than
-- pass into it; seen from the side.
step "a big animal overhead stops at a wall"
start_from { position = { 318, 48.58, -58 },
    records = { ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -61 } } } }
wait(1)
pick_up "Wisteria"
wait(1.5)
expect(player().overhead, "Wisteria overhead")
local door = find "Cafe Door"
local out = { door.forward.x, door.forward.z }
if (player().x - door.x) * out[1] + (player().z - door.z) * out[2] < 0 then out = { -out[1], -out[2] } end
local along = { out[2], -out[1] }
local beside = { door.x + along[1] * 2.5, door.y, door.z + along[2] * 2.5 }
walk_to({ beside[1] + out[1] * 2.5, player().y, beside[3] + out[2] * 2.5 }, 0.3, 12)
local pushed = now()
try_until(function()
    steer_to(beside)
    return now() - pushed > 3
end, 4)
let_go()
wait(0.5)
watch_from(90)
wait(0.5)
shot "overhead-at-the-wall"
-- Of the box the animal is drawn in, the corner furthest in, past the wall's outer side by the door.
local box, deepest = drawn_bounds "Wisteria", math.huge
for _, x in ipairs { box.min.x, box.max.x } do
    for _, z in ipairs { box.min.z, box.max.z } do
        deepest = math.min(deepest, (x - door.x) * out[1] + (z - door.z) * out[2])
    end
end
expect(deepest > 0, ("Wisteria %.2f m into the wall"):format(-deepest))
press "Grab"
wait(1)

-- Lifted from between her and the lens, as the first cat of a new game often is, the cat turns her to face it and so
-- stays before her: it is drawn whole in her arms, through the ring of teams and on her head, as the rest of her is.
step "a cat lifted from before the lens is drawn whole in her arms and on her head"
start_from { hour = 10 }
local cat, eye = find "Marmalade", camera()
local run = math.sqrt((cat.x - eye.x) ^ 2 + (cat.z - eye.z) ^ 2)
local away = { x = (cat.x - eye.x) / run, z = (cat.z - eye.z) / run }
pcall(walk_to, { cat.x + away.x * 0.9, cat.y, cat.z + away.z * 0.9 }, 0.2, 10)
face { cat.x + away.x * 5, cat.y, cat.z + away.z * 5 }
wait_until("the cat behind her offered", function() return player().target == "Marmalade" end, 2)
press "Grab"
wait_until("she holds the cat", function() return player().holding == "Marmalade" end, 3)
wait_until_free()
-- However the view came round as she turned, it looks her in the face, over the cat.
watch_from(180)
wait(1)
local function expect_whole(where)
    expect(distance(camera(), "Marmalade") < distance(camera(), "Player"), "the cat between her and the lens " .. where)
    expect_near(find("Marmalade").opacity, 1, 0.01, "the opacity of the cat " .. where)
end
expect_whole "in her arms"
shot "cat_before_the_lens"
press "Animal Menu"
wait_until("the ring of teams shows", function() return active "Team Menu" end, 1)
wait(0.5)
expect_whole "behind the ring of teams"
shot "cat_behind_the_ring"
-- Choosing a team holds her and the day's clock still; the world about her goes on.
local hour, shown = clock().hour, shown_clock()
wait(RING_OPEN_SECONDS)
expect(not clock().moving and clock().hour == hour, "the day's clock standing while the ring shows")
expect_equal(shown_clock(), shown, "the time the corner shows while the ring shows")
expect(player().paused, "her held still while the ring shows")
press "UICancel"
wait_until("the ring of teams gone", function() return not active "Team Menu" end, 1)
wait_until_free()
expect_equal(player().holding, "Marmalade", "what she holds once the ring is gone")
if device() ~= "touch" or has_touch_button "Store" then
    press "Store"
    wait_until("the cat on her head", function() return player().on_head == "Marmalade" end, 2)
    wait(1)
    expect_near(find("Marmalade").opacity, 1, 0.01, "the opacity of the cat on her head")
    shot "cat_on_her_head"
end

step "Flip turns a red panda round in her arms, and back"
start_in_the_yard_with_maple_and_barnaby()
pick_up "Maple"
wait(1)
watch_from(150)
local function facing() return find("Maple").up end
local function turned(from)
    local now = facing()
    return from.x * now.x + from.y * now.y + from.z * now.z < TURNED_ROUND
end
local first = facing()
shot "red_panda_held"
press "Flip"
wait_until("she is turned round", function() return turned(first) end, 1)
shot "red_panda_flipped"
local flipped = facing()
press "Flip"
wait_until("she is turned back", function() return turned(flipped) end, 1)
expect_equal(player().holding, "Maple", "what she holds after two flips")
