-- With the debug log on, a view that turns tells once a second what turned it. Her own turn is told as hers, by the
-- device she turned it with; walking round the café with the view left alone, her looking is never blamed.
local CAFE = { 308.5, 48.6, -43.5 }

local function by_mouse()
    return logged(" mouse +") + logged(" mouse -")
end
local function by_hand()
    return logged(" keys/pad/touch +") + logged(" keys/pad/touch -")
end
-- Only her own input, a talk's framing and climbing on turn the view: nothing is left over for other turners.
local function others()
    return logged("other turners")
end

step "her own turn of the view is told as hers, with the mouse's movement only when the mouse moved it"
start_from { hour = 10, position = CAFE }
wait(2)
local mouse, hand = by_mouse(), by_hand()
turn_camera(camera().yaw + 60)
wait(1.5)
if device() == "keyboard" then
    expect(by_mouse() > mouse, "the mouse to be told as what turned the view")
    expect(logged("mouse moved 0,0 px") < logged("yaw turned"), "the mouse's movement to be told")
else
    expect(by_hand() > hand, "the stick or the drag to be told as what turned the view")
end

-- On a phone the world goes with the finger: dragged to the right, the view turns to the left, and back.
if device() == "touch" then
    step "a finger dragged across the view turns it so that the world goes with the finger"
    wait(1)
    for _, across in ipairs { 200, -200 } do
        local before = camera().yaw
        drag("Touch Glass", across, 0)
        wait(0.5)
        local turned = (camera().yaw - before + 540) % 360 - 180
        expect(turned * across < 0 and math.abs(turned) > 5,
            ("dragged %+d pixels, the view to turn the other way, but it turned %+.1f degrees"):format(across, turned))
    end
end

step "pressing the keys or the stick round the café with the view left alone, no turn is put down to her looking"
wait(2)
mouse, hand = by_mouse(), by_hand()
local before_walking = others()
-- Presses of a second or so, as a player makes them: ahead, to one side, back and to the other.
for _, press in ipairs { { 0, 1, 1.2 }, { 1, 0, 1.5 }, { 0, -1, 1 }, { -1, 0, 1.5 } } do
    move(press[1], press[2])
    wait(press[3])
    let_go()
    wait(0.5)
end
shot("after-the-presses")
expect_equal(by_mouse(), mouse, "turns put down to the mouse")
expect_equal(by_hand(), hand, "turns put down to the keys, the stick or a drag")
expect_equal(others(), before_walking, "turns put down to other turners while she only walked")

-- Walking up-left past Malcolm by his store, he goes from her left to her right as she passes him: the view itself
-- stays where it was, so that the stick's way stays the way she goes on the screen.
step "a walk of a second and a half up-left on the square, past Malcolm, leaves the view's yaw where it was"
local STEADY = 2 -- degrees
start_from { hour = 13, position = { 300.5, 48.6, -72 } }
wait(3)
local malcolm = find "Malcolm"
for _, from in ipairs { { 4, 1.5 }, { 2.5, 0.5 }, { 2, 2.5 } } do
    pcall(walk_to, { malcolm.x + from[1], 48.6, malcolm.z + from[2] }, 0.3, 10)
    look_towards { malcolm.x - 1, 48.6, malcolm.z - 2 }
    wait(1)
    local start, before = camera().yaw, others()
    move(-0.7, 0.7)
    local stop = now() + 1.5
    while now() < stop do
        frames(1)
        local turned = math.abs((camera().yaw - start + 540) % 360 - 180)
        expect(turned < STEADY, ("the view's yaw kept while she walks, but it turned %.1f degrees"):format(turned))
    end
    let_go()
    wait(2)
    local turned = math.abs((camera().yaw - start + 540) % 360 - 180)
    expect(turned < STEADY, ("the view's yaw kept once she stops, but it turned %.1f degrees"):format(turned))
    expect_equal(others(), before, "turns put down to other turners as she walked past Malcolm")
end
shot "past-malcolm"

-- Someone whom the talk prompt offers may stand hidden behind her head, as Kiva on the yard's bench with the view
-- behind her: the prompt names them, and the view stays where the player left it until she talks or turns it.
step "walking up to Kiva on her bench with the view behind her, the view stays put"
start_from { hour = 6, friends = { Kiva = 5 } }
wait_until("Kiva seated on the yard's bench", function() return flat_distance("Kiva", "Bench 1") < 0.5 end, 60)
wait(2)
local bench = find "Bench 1"
local kiva = find "Kiva"
pcall(walk_to, { kiva.x + bench.forward.x * 1.6, player().y, kiva.z + bench.forward.z * 1.6 }, 0.1, 20)
face "Kiva"
turn_camera(player().yaw)
wait(0.5)
expect_equal(talk_target(), "Kiva", "whom the talk prompt offers")
local before = camera().yaw
wait(2)
expect_near(camera().yaw, before, 2, "the view's yaw with Kiva offered behind her head")
shot "kiva-offered-behind-her"

step "a talk swings the view to frame the two, and back once it is over, told as the talk's"
start_from { hour = 11, friends = { Kiva = 10 } }
wait(2)
-- Looking over her shoulder at Kiva, which shows Kiva's face but not hers, so that the talk has the view to turn.
walk_to("Kiva", 1.2, 30)
look_towards "Kiva"
wait(1)
local before_talk = others()
talk_to "Kiva"
strip("after-the-talk", 6, 10)
wait(2)
expect_equal(others(), before_talk, "turns put down to other turners over a talk and the swing back")
expect(logged("talk framing") > 0, "the talk's framing told")

step "an animal grown beside her and climbed on turns the view only as she climbs on"
local CAT = "Marmalade"
local LAWN_BENCH = { 316.7, 48.58, -53.7 }
start_from { position = LAWN_BENCH, records = bag_records({ "Animal Size Potion" }, {
    ["Animal " .. CAT] = { team = 1, size = 1, hasBeenMet = true,
        position = { x = LAWN_BENCH[1], y = LAWN_BENCH[2], z = LAWN_BENCH[3] + 0.7 } } }) }
pick_up(CAT)
walk_to(LAWN_BENCH, 0.3)
face { 317.5, 48.6, -52.8 }
wait(1.5)
local before_growing = others()
take_potion "Animal Size"
wait(3)
get_on(CAT)
strip("climbed-on", 6, 10)
wait(2)
expect_equal(others(), before_growing, "turns put down to other turners as the animal grew and she climbed on")
shot "riding-the-grown-cat"

step "on Continue the view is put behind her, and nothing turns it as she gets the controls"
get_off()
wait(1)
save_and_restart()
local before_continue = others()
wait(3)
expect_equal(others(), before_continue, "turns put down to other turners as she got the controls")
shot "continued"

-- On the follow camera the view is hers: nothing of the game's own comes round into the room at the top.
step "come up the stairs with the view beyond the walls, nothing turns it"
start_from { hour = 10, position = { 310.2, 48.6, -39.35 } }
turn_camera(90) -- from beyond the wall at the stairs' head
wait(2)
local before_climb, arrived, by_her = others(), logged(" arriving "), by_mouse() + by_hand()
move(0, -1)
wait_until("the top of the stairs", function() return player().y > 51.8 end, 8)
wait(1)
let_go()
wait(1.5)
expect_equal(logged(" arriving "), arrived, "turns put down to arriving at the top of the stairs")
expect_equal(by_mouse() + by_hand(), by_her, "turns put down to her looking on the way up")
expect_equal(others(), before_climb, "turns put down to other turners on the way up")
shot "up-and-round-into-the-room"

local READABLE = READABLE_TURN
local off_by = yaw_apart

step "got on face to face, the view comes round behind the mount at a pace the eye follows"
start_from { position = { 318, 48.58, -58 },
    records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -62 } } } }
wait(1)
wait_until("the ride offered", function()
    steer_to "Wisteria"
    return ride_offered() == "Wisteria"
end, 5)
let_go()
turn_camera(find("Wisteria").yaw + 180) -- looking her in the face
wait(0.5)
press "Mount"
wait_until("in the saddle", function() return ride() end, 3)
local fastest = fastest_turn_over(3)
expect(fastest < READABLE, ("the swing onto the mount at most %d degrees a second, but %.0f"):format(READABLE, fastest))
expect(off_by(camera().yaw, find("Wisteria").yaw) < 10, "the view behind the mount once it has come round")
get_off()

-- The follow camera holds as she walks out; the automatic one comes round.
step "walking out of the door on the automatic camera with the view on her face, it comes round behind her at a pace the eye follows"
start_from { hour = 10, position = { 308, 48.6, -44 } }
choose_automatic_camera(true)
turn_camera(0)
wait(0.3)
move(0, -1)
fastest = fastest_turn_over(4)
let_go()
expect(fastest < READABLE, ("the swing out of the door at most %d degrees a second, but %.0f"):format(READABLE, fastest))
expect(off_by(camera().yaw, 180) < 15, "the view behind her, out of the door")
choose_automatic_camera(false)

-- Walking into the general store with the view well round from straight in, it turned round to the room's own view at
-- once: it turns there at a pace the eye follows.
step "walking into the general store with the view turned from it, the view turns to the room's own at an easy pace"
local TURNED_FROM_IT = 70 -- degrees
start_from { hour = 10 }
local shop = find "Walk-in general"
local straight_in = shop.yaw + 180
local outside = { shop.x + 5 * shop.forward.x, shop.y, shop.z + 5 * shop.forward.z }
local inside = { shop.x + 0.8 * shop.forward.x, shop.y, shop.z + 0.8 * shop.forward.z }
walk_to(outside, 0.3, 30)
face(inside)
turn_camera(straight_in + TURNED_FROM_IT)
wait(1)
local walked_in_with = camera().yaw
fastest = 0
local last, since = walked_in_with, now()
wait_until("her inside the store", function()
    steer_to(inside)
    if now() - since >= 0.1 then
        fastest = math.max(fastest, off_by(camera().yaw, last) / (now() - since))
        last, since = camera().yaw, now()
    end
    return flat_distance(player(), inside) < 0.4
end, 10)
let_go()
fastest = math.max(fastest, fastest_turn_over(3))
shot "into-the-general-store"
expect(fastest < READABLE, ("the turn into the store at most %d degrees a second, but %.0f"):format(READABLE, fastest))
expect_near(off_by(camera().yaw, walked_in_with), TURNED_FROM_IT, 3,
    "degrees that the view turned from where she walked in with it, to the room's own")

-- Thrown from beside her, the big cat is watched as she flies and lands; then the view is handed back where the
-- player had it, with the marker she followed in it, rather than left turned.
step "a big cat thrown across the view is watched as she flies, and the view comes back where she had it"
start_from { position = { 299.3, 48.58, -58 },
    records = { ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 299.3, y = 48.6, z = -61 } } } }
wait(1)
pick_up "Wisteria"
local here = player()
face { here.x, here.y, here.z + 1 }
turn_camera(90)
wait(0.5)
local her_view, before_throw = camera().yaw, others()
press "Grab"
local widest, stop = 0, now() + 5
while now() < stop do
    frames(1)
    widest = math.max(widest, off_by(camera().yaw, her_view))
end
shot "thrown-and-handed-back"
expect(widest > 20, ("the view to come round after her as she flies, but it turned %.0f degrees"):format(widest))
expect(off_by(camera().yaw, her_view) < 2, ("the view back where she had it, but %.1f degrees off")
    :format(off_by(camera().yaw, her_view)))
expect_equal(others(), before_throw, "turns put down to other turners over the throw")
