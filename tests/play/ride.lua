-- Riding a big cat, drifting on the capybara and balancing on the sheep.

local function ride_to(place, reach)
    wait_until("the ride arrives", function()
        steer_to(place)
        return flat_distance(ride(), place) < (reach or 1.2)
    end, 20)
end

-- The highest that the mount gets above where it is, in the next second.
local function jump_height()
    local ground, top = ride().y, -math.huge
    press "Jump"
    for _ = 1, 60 do
        frames(1)
        top = math.max(top, ride().y)
    end
    return top - ground
end

local LANE_WEST, LANE_EAST = { 296, 48.5, -61 }, { 322, 48.5, -61 }
local RAILS = 0.06 -- metres either side of a fence's line that its rails take up

-- How far a place stands off the line of the nearest piece of such a fence.
local function off_fence(model, place)
    local nearest, off = math.huge, nil
    for _, piece in ipairs(find_all(model)) do
        if flat_distance(piece, place) < nearest then
            nearest = flat_distance(piece, place)
            off = math.abs((place.x - piece.x) * piece.forward.x + (place.z - piece.z) * piece.forward.z)
        end
    end
    return off
end

step "a big cat that follows comes where she is seen, and is ridden as soon as the ride is offered"
start_from { position = { 316, 48.58, -62 },
    records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -62 } } } }
move(0, 1)
wait(2)
let_go()
wait(4)
local seen = on_screen "Wisteria"
expect(seen.ahead > 2 and seen.y > 0, "she stands in the picture, not at the camera")
wait_until("a ride is offered", function()
    steer_to "Wisteria"
    return sees "Ride"
end, 6)
wait_until("she may lift it too", function()
    steer_to "Wisteria"
    return sees "Pick up Wisteria" and sees "Ride"
end, 4)
let_go()
for _ = 1, 10 do
    expect(not overlap(GRAB_PROMPT, "Animal Offers/Mount Prompt"), "the two offers to stand apart")
    frames(3)
end
shot "ride-offered"
press "Pause"
wait_until("the menu shows", function() return active "Pause Menu" end, 1)
expect(not sees "Ride", "no ride offered over the menu, where the ride button does nothing")
choose "Continue"
wait_until_free()
wait_until("the ride is offered again", function() return sees "Ride" end, 1)
press "Mount"
wait_until("the player is seated", function() return ride() and ride().seated end, 2)
get_off()

step "walked up to from any side, she stands and offers both the lift and the ride"
for _, side in ipairs { 0, 90, 180, 270 } do
    start_from { position = { 316, 48.58, -56 },
        records = { ["Animal Wisteria"] = { size = 2, hasBeenMet = true, position = { x = 316, y = 48.6, z = -62 } } } }
    wait(1)
    local cat, way = position "Wisteria", math.rad(find("Wisteria").yaw + side)
    walk_to({ cat.x + 5 * math.sin(way), cat.y, cat.z + 5 * math.cos(way) }, 0.5)
    cat = position "Wisteria"
    local beside = { cat.x + 1.4 * math.sin(way), cat.y, cat.z + 1.4 * math.cos(way) }
    wait_until("she is reached", function()
        steer_to(beside)
        return flat_distance("Player", beside) < 0.3
    end, 8)
    let_go()
    -- Come up to her while she wandered, the last steps may have run past her side.
    face "Wisteria"
    wait(1)
    expect(sees "Pick up Wisteria" and sees "Ride" and animal("Wisteria").speed < 0.2,
        ("she waits with both offered, reached from %d degrees round"):format(side))
end

-- Walked straight into, then let go of as a finger leaves the stick to reach the button, the ride offered is the ride
-- taken: the button acts when pressed, whichever way she came at it.
step "walked into from any side and let go of, the ride offered rides at the press"
for _, side in ipairs { 0, 45, 90, 135, 180 } do
    start_from { hour = 14, position = { 316, 48.58, -56 },
        records = { ["Animal Wisteria"] = { size = 2, hasBeenMet = true, position = { x = 316, y = 48.6, z = -62 } } } }
    wait(1)
    local cat, way = position "Wisteria", math.rad(find("Wisteria").yaw + side)
    pcall(walk_to, { cat.x + 5 * math.sin(way), cat.y, cat.z + 5 * math.cos(way) }, 0.5)
    for _ = 1, 30 do
        steer_to "Wisteria"
        frames(3)
    end
    let_go()
    wait(0.6)
    expect(ride_offered() == "Wisteria", ("the ride offered as she stops against her, come at %d degrees round"):format(side))
    if side == 0 then shot "ride-offered-against-her" end
    press "Mount"
    wait_until(("seated at the first press, come at %d degrees round"):format(side),
        function() return ride() and ride().seated end, 2)
    expect(not reads(alert() or "", "Step up to Wisteria to ride"), "no word to step up")
end

-- A big cat's tail and head reach over a metre past her middle: a short step off them, further from her middle than a
-- small cat's band reaches, where the two of them meet in the picture, the ride is offered, coming up from behind her as
-- from her side, where a fence may stop her nearer.
step "a short step off a big cat's tail or side, the ride is offered"
local SMALL_BAND = 2 -- metres from a small one's middle within which it is near enough to lift or pet
local OFF_HER_MIDDLE = 2.2 -- metres: a short step off her tail
for _, case in ipairs { { side = "behind her", degrees = 180, far = true }, { side = "at her side", degrees = 90 } } do
    start_from { hour = 17, position = { 320, 48.58, -58 } }
    wait(1)
    local cat, way = position "Wisteria", math.rad(find("Wisteria").yaw + case.degrees)
    pcall(walk_to, { cat.x + 4 * math.sin(way), cat.y, cat.z + 4 * math.cos(way) }, 0.5)
    -- She turns and steps up to the player who comes near: again, till she stands that far off.
    local apart = 0
    for _ = 1, 5 do
        cat = position "Wisteria"
        pcall(walk_to, { cat.x + OFF_HER_MIDDLE * math.sin(way), cat.y, cat.z + OFF_HER_MIDDLE * math.cos(way) }, 0.05, 5)
        face "Wisteria"
        wait(0.3)
        apart = flat_distance("Wisteria", player())
        if apart > SMALL_BAND or not case.far then break end
    end
    if case.far then expect(apart > SMALL_BAND, ("further from her middle than a small one's band, %.2f m"):format(apart)) end
    wait_until(("the ride offered a short step off, come up %s, %.2f m from her middle"):format(case.side, apart),
        function() return ride_offered() == "Wisteria" end, 1)
    shot(("ride-short-step-%d"):format(case.degrees))
end

-- A few steps from a big cat, further off than the ride and the pet are offered from, the ride key says to step up,
-- rather than nothing. A touch screen shows no ride button there: a button shown is one that rides from where she is.
step "a few steps from a big cat, the ride key says to step up, and no ride button shows"
start_from { hour = 17, position = { 320, 48.58, -58 } }
wait(1)
offered_from("Wisteria", 2.5)
look_towards "Wisteria"
wait(0.5)
expect(not (device() == "touch" and has_touch_button "Pet" or sees "Hold to Pet Wisteria"), "no pet hint so far off")
expect(not sees "Ride", "no ride offered yet")
if device() == "touch" then
    expect(not has_touch_button "Mount", "no ride button a few steps short of the ride")
else
    press "Mount"
    wait_for_alert("Step up to Wisteria to ride", 1)
    expect(not ride(), "not ridden from there")
end
shot "ride-step-up"
wait_until("a step or two on, the ride is offered", function()
    steer_to "Wisteria"
    return sees "Ride" and (device() ~= "touch" or has_touch_button "Mount")
end, 6)
let_go()
-- Let go of where it showed, the ride button rides at the first press.
press "Mount"
wait_until("the player is seated", function() return ride() and ride().seated end, 2)
get_off()

-- A big cat out roaming is named by the pet hint from a few steps off. Heading for it, she does not chase it round the
-- trees: it waits while she comes up to it. From there, holding Pet pets it, as the hint says, and the grab button
-- says to step up; a step or two on, it is hers to lift.
step "a roaming big cat waits for her as she heads for it, and a few steps off says to step up"
-- On the green off the strollers' way, where the grab button is the cat's and nobody's to greet, with the animals
-- that roam there off elsewhere: the pet hint names the nearest.
local roaming = {
    ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 302, y = 48.6, z = -69 } },
    ["Animal Biscuit"] = { team = 2, position = { x = 312, y = 48.6, z = -50 } },
    ["Animal Bandit"] = { team = 2, position = { x = 284, y = 48.6, z = -74 } },
}
start_from { position = { 302, 48.58, -65 }, records = roaming }
face { 302, 48.5, -55 }
wait_until("it roams off, away from her", function()
    local cat, her = find "Wisteria", player()
    local away = { x = cat.x - her.x, z = cat.z - her.z }
    local metres = math.sqrt(away.x ^ 2 + away.z ^ 2)
    local heading_off = (cat.forward.x * away.x + cat.forward.z * away.z) / metres
    -- Come close, it would stop to greet her: she keeps her distance.
    if metres < 3.5 then steer_to { her.x - away.x, her.y, her.z - away.z } else let_go() end
    return animal("Wisteria").speed > 0.5 and heading_off > 0.5 and metres < 5
end, 60)
look_towards "Wisteria"
-- The touch screen's Pet button names nobody: it is for the animal nearest her.
local function nearest_animal()
    local nearest, name = math.huge, nil
    for _, found in ipairs(tagged "Animal") do
        if flat_distance(found, player()) < nearest then nearest, name = flat_distance(found, player()), found.name end
    end
    return name
end
local function pet_offered()
    if device() == "touch" then return has_touch_button "Pet" and nearest_animal() == "Wisteria" end
    return sees "Hold to Pet Wisteria"
end
local named_at
wait_until("the pet hint names it", function()
    steer_to "Wisteria"
    if pet_offered() then named_at = position "Wisteria" end
    return named_at
end, 15)
wait_until("it is offered to lift", function()
    steer_to "Wisteria"
    return sees "Pick up Wisteria"
end, 5)
let_go()
expect(flat_distance("Wisteria", named_at) < 1, "it to have waited for her, not walked on")
shot "roaming-cat-waits"
local cat, her = position "Wisteria", player()
local back = math.atan(her.x - cat.x, her.z - cat.z)
-- A few steps off on her side, or round it where a plaything lying there would be the grab button's.
for _, round in ipairs { 0, 90, -90, 180 } do
    local way = back + math.rad(round)
    walk_to({ cat.x + 3.5 * math.sin(way), her.y, cat.z + 3.5 * math.cos(way) }, 0.3, 8)
    face "Wisteria"
    wait(0.3)
    if not player().target then break end
end
expect(not pet_offered() and not player().target, "a few steps off, neither petting nor the lift offered")
if device() ~= "touch" or has_touch_button "Grab" then
    press "Grab"
    wait_for_alert("Step up to Wisteria to pick them up", 1)
end
-- A touch screen shows no Pet button out of reach, so there is nothing to hold there.
if device() ~= "touch" then
    hold "Pet"
    wait_for_alert("Step up to Wisteria to pet them", 4) -- after the word before it
    expect(not animal("Wisteria").petted, "not petted from a few steps off")
    release "Pet"
end
wait_until("the pet hint names it as she steps up", function()
    steer_to "Wisteria"
    return pet_offered()
end, 5)
let_go()
hold "Pet"
wait_until("holding Pet pets it from there", function() return animal("Wisteria").petted end, 5)
release "Pet"
wait(0.5)

-- Thrown from overhead, she flies the way the player faces, whichever way that is, and the view, looking on from the
-- side, comes round to keep her in the picture as she flies and lands. In the air nothing offers to lift or ride her,
-- nor does a press do either; once down she is offered again.
step "a thrown big cat flies where the player faces, kept in view, and is neither lifted nor ridden in the air"
local ON_HEADING = 12 -- degrees either side of her heading that the landing may lie
local LANDING = 0.5 -- seconds after she is down that she stays in the picture
for _, throw in ipairs { { heading = 0, view = 90 }, { heading = 120, view = -60 }, { heading = 240, view = -100 } } do
    local heading = throw.heading
    -- In the west gate of the yard's front fence, clear of the fence's end, so that she can walk to wherever the cat lands.
    start_from { position = { 299.3, 48.58, -58 },
        records = { ["Animal Wisteria"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 299.3, y = 48.6, z = -61 } } } }
    wait(1)
    pick_up "Wisteria"
    local here = player()
    face { here.x + math.sin(math.rad(heading)), here.y, here.z + math.cos(math.rad(heading)) }
    turn_camera(heading + throw.view)
    wait(0.3)
    here = player()
    press "Grab"
    local flying = 0
    local down
    local seen_from = ("thrown facing %d degrees, seen from %+d, she is in the picture"):format(heading, throw.view)
    repeat
        frames(1)
        flying = flying + 1
        expect(in_picture "Wisteria", ("%s %d frames into the flight"):format(seen_from, flying))
        if heading == 0 and flying % 6 == 0 then shot(("throw-%d"):format(flying // 6)) end
        -- The frame she lands she may be offered at once: only the flight is checked.
        down = flying > 15 and animal("Wisteria").pose ~= "Fall"
        expect(down or not sees "Pick up Wisteria" and not sees "Ride" and not has_touch_button "Mount",
            "nothing offered for her while she flies")
        if flying == 15 then
            for _, action in ipairs { "Grab", "Mount" } do
                if device() ~= "touch" or has_touch_button(action) then press(action) end
            end
        end
    until down or flying > 240
    expect_kept_in_picture(seen_from .. " as she lands", function() return "Wisteria" end, LANDING)
    expect(not player().holding and not ride(), "no press in the air lifts or mounts her")
    local cat = position "Wisteria"
    local landed = math.deg(math.atan(cat.x - here.x, cat.z - here.z))
    local off = math.abs((landed - here.yaw + 540) % 360 - 180)
    expect(flat_distance(cat, here) > 2 and off < ON_HEADING,
        ("thrown facing %d degrees, she lands %.1f m off, %.0f degrees from it"):format(heading, flat_distance(cat, here), off))
    wait_until("down, she is offered again", function()
        steer_to "Wisteria"
        return sees "Pick up Wisteria" and sees "Ride"
    end, 8)
    let_go()
end

-- The offer to ride stands at the animal, as the offer to talk stands at the person, not under her feet.
step "the ride is offered at the capybara, beside the offer to lift him"
start_from { position = { 318, 48.58, -58 },
    records = { ["Animal Barnaby"] = { team = 2, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -62 } } } }
wait(1)
wait_until("both offered", function()
    steer_to "Barnaby"
    return sees "Ride" and sees "Pick up Barnaby"
end, 6)
let_go()
turn_camera(player().yaw + 120)
wait(0.5)
-- On touch the ride is a button of its own, among the others.
if device() ~= "touch" then
    local function middle(box) return { x = (box.left + box.right) / 2, y = (box.bottom + box.top) / 2 } end
    local ride_at, lift_at = middle(screen_box "Animal Offers/Mount Prompt"), middle(screen_box(GRAB_PROMPT))
    local capybara, feet = on_screen "Barnaby", on_screen(player())
    local function apart(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2) end
    expect(apart(ride_at, capybara) < apart(ride_at, feet), ("Ride %.0f px from him, %.0f px from her feet"):format(
        apart(ride_at, capybara), apart(ride_at, feet)))
    expect(apart(ride_at, lift_at) < apart(ride_at, feet), "Ride beside the offer to lift him")
    expect(not overlap(GRAB_PROMPT, "Animal Offers/Mount Prompt"), "the two offers stand apart")
end
shot "ride-offered-at-the-capybara"

-- In the saddle with an animal in her arms, the list keeps to the ride's own and what the held animal is for there;
-- the keys it leaves out still work.
step "riding while holding the red panda lists only the ride's hints and Give a Ride"
start_in_the_yard_with_maple_and_barnaby()
pick_up "Maple"
get_on "Barnaby"
wait(0.5)
if device() ~= "touch" then
    for _, hint in ipairs { "Give a Ride", "Get Off" } do expect(sees_label(hint), hint .. " listed in the saddle") end
    for _, hint in ipairs { "On Head", "Team", "Flip", "Wiggle" } do
        expect(not sees_label(hint), hint .. " left out of the list in the saddle")
    end
end
shot "riding-holding-the-red-panda"
if device() ~= "touch" or has_touch_button "Store" then
    press "Store"
    wait_until("the unlisted key still puts her on Nell's head", function() return player().on_head == "Maple" end, 2)
end
get_off()

step "a cat rides on the mount's head and is taken down again"
start_from { position = { 318, 48.58, -58 } }
get_on "Wisteria"
expect(not sees "Take Down" and not has_touch_button "Grab", "nothing for the grab button to do on an empty mount")
get_off()
pick_up "Marmalade"
get_on "Wisteria"
expect(sees "Give a Ride" and not sees "Put Down", "the grab button offers what it does in the saddle")
shot "ride-give-a-ride"
press "Grab"
wait_until("she sits on the mount", function() return not player().holding and sees "Take Down" end, 2)
expect(within("Marmalade", "Wisteria"), "she rides on the mount, not left on the ground")
shot "ride-passenger"
press "Grab"
wait_until("she is in the arms", function() return player().holding == "Marmalade" end, 2)
wait_until("she may be seated again", function() return sees "Give a Ride" end, 2)
get_off()

step "a ride got on face to face starts with the camera coming round behind the mount"
start_from { position = { 318, 48.58, -58 },
    records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -62 } } } }
turn_camera(180)
get_on "Wisteria"
wait(1.5)
local off = math.abs((camera().yaw - find("Wisteria").yaw + 540) % 360 - 180)
expect(off < 10, "the camera behind the mount, not in front of it (" .. off .. " degrees off)")
get_off()

-- Coming at the lens, the mount stands between it and her, but it is with her: neither it nor she fades.
for _, case in ipairs {
    { "in the café", "cafe", { 306, 48.58, -41.5 }, { x = 306, y = 48.6, z = -40 }, 0 },
    { "in the yard", "yard", { 316, 48.58, -60.5 }, { x = 316, y = 48.6, z = -59 }, 180 },
} do
    local where, picture, at, cat, view = table.unpack(case)
    step("a big Marmalade ridden towards the lens " .. where .. " stays whole, and so does she")
    start_from { hour = 10, position = at,
        records = { ["Animal Marmalade"] = { team = 1, size = 2, hasBeenMet = true, position = cat } } }
    get_on "Marmalade"
    turn_camera(view)
    wait(0.5)
    move(0, -1)
    for frame = 1, 1.5 * FRAMES_PER_SECOND do
        frames(1)
        expect(find("Marmalade").opacity > 0.99, ("the mount solid %s, but it is drawn at %.2f"):format(where,
            find("Marmalade").opacity))
        expect(find("Player").opacity > 0.99, ("she is solid %s, but she is drawn at %.2f"):format(where,
            find("Player").opacity))
        if frame == FRAMES_PER_SECOND / 2 then shot("riding-at-the-lens-" .. picture) end
    end
    let_go()
    get_off()
end

local function her_head()
    for _, seat in ipairs(find_all "Head Seat") do
        if seat.path:find("Player", 1, true) then return seat end
    end
end
local AHEAD_METRES = 8
local CLEAR_PIXELS = 40 -- between her head and the middle of the picture
for _, automatic in ipairs { false, true } do
    local camera_named = automatic and "the automatic camera" or "the follow camera"
    step("riding along the path with " .. camera_named .. ", the way ahead shows beside her head, with the mount in the picture under her")
    start_from { position = { 322, 48.58, -61 } }
    choose_automatic_camera(automatic)
    get_on "Wisteria"
    wait(1.5)
    look_towards(LANE_WEST)
    move(0, 1)
    for frame = 1, 1.5 * FRAMES_PER_SECOND do
        frames(1)
        if frame > FRAMES_PER_SECOND / 2 then
            local mount, screen = find "Wisteria", screen_box "HUD"
            local way = { mount.x + mount.forward.x * AHEAD_METRES, mount.y, mount.z + mount.forward.z * AHEAD_METRES }
            local head, ahead, feet = on_screen(her_head()), on_screen(way), on_screen(mount)
            local middle = (screen.left + screen.right) / 2
            expect(head.x < middle - CLEAR_PIXELS, "her head beside the middle of the picture, not over it, with " .. camera_named)
            expect(ahead.ahead > 0 and ahead.x > head.x + CLEAR_PIXELS, "the way ahead shows beside her head, with " .. camera_named)
            expect(feet.ahead > 0 and feet.y > screen.bottom, "the mount's feet in the picture, with " .. camera_named)
        end
    end
    shot(automatic and "ride-on-the-path-automatic" or "ride-on-the-path")
    let_go()
    get_off()
    expect(math.abs(on_screen(her_head()).x - (screen_box("HUD").left + screen_box("HUD").right) / 2) < CLEAR_PIXELS,
        "on foot, the view looks at her again, with " .. camera_named)
end
choose_automatic_camera(false)

step "a load overhead is put down before a ride"
start_from { position = { 306.5, 48.52, -53.5 },
    records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 307.5, y = 48.6, z = -55.5 } } } }
pick_up "Beach Ball"
walk_to("Wisteria", 1.5)
wait(0.5)
expect(not sees "Ride" and not has_touch_button "Mount", "no ride offered with the ball overhead")
if device() ~= "touch" then
    press "Mount"
    wait(1)
    expect(not ride(), "the player stays on foot")
end
put_down()
get_on "Wisteria"
get_off()

step "ridden, a big cat trots faster than she walks and gallops faster than she runs"
-- The top speed in metres a second of five seconds' push from a stand, which keeps a walk from turning into a run by
-- itself; then she stands again.
local function top_speed(speed, place)
    local top = 0
    for _ = 1, 5 * FRAMES_PER_SECOND do
        steer_to(place)
        frames(1)
        top = math.max(top, speed())
    end
    let_go()
    wait(1)
    return top
end
local function on_foot() return player().speed end
local function riding() return ride().speed end
start_from { position = LANE_WEST,
    records = { ["Animal Wisteria"] = { size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -59 } } } }
press "Speed"
local run = top_speed(on_foot, LANE_EAST)
press "Speed"
local walk = top_speed(on_foot, LANE_WEST)
get_on "Wisteria"
ride_to(LANE_EAST)
local gallop = top_speed(riding, LANE_WEST)
press "Speed"
local trot = top_speed(riding, LANE_EAST)
expect(gallop > 1.1 * run, ("the gallop (%.1f m/s) well ahead of her run (%.1f m/s)"):format(gallop, run))
expect(trot > 1.1 * walk and trot < run, ("the trot (%.1f m/s) between her walk (%.1f m/s) and her run (%.1f m/s)"):format(trot, walk, run))
get_off()

step "mount a big cat"
start_from { position = { 322, 48.58, -61 } }
-- Past the quiet after a load, in which what was earned before is found again without a notice.
wait(5)
get_on "Wisteria"
expect(within("Player", "Wisteria") and animal("Wisteria").met, "the player sits on a cat that is now met")
-- Her motif is earned by the first ride, and its notice says so.
wait_until("the notice of her motif, saying why", function()
    return sees "New design in the Wardrobe!" and sees "For meeting Wisteria"
end, 1)
expect_equal(ride().gear, 3, "the first gear")
expect(sees "Get Off" and sees "Change Pace", "the prompts of a ride")
ride_to(LANE_EAST)

step "change gear"
ride_to { 314, 48.5, -61 }
local gallop = ride().speed
shot "ride-cat"
press "Speed"
expect_equal(ride().gear, 2, "the gear after one press")
ride_to { 309, 48.5, -61 }
expect(ride().speed > 1 and ride().speed < gallop * 0.7, "a trot is slower than a gallop")
press "Speed"
expect_equal(ride().gear, 3, "the gear after two")

step "jump"
expect(jump_height() > 0.5, "the cat jumps")
let_go()
wait(1)
expect(flat_distance(camera(), ride()) < 6, "the camera has come along")

step "the bag holds the ride still"
steer_to(LANE_WEST)
wait(0.5)
let_go()
open_bag()
local held = ride()
wait(0.5)
expect(distance(ride(), held) < 0.05, "the cat waits")
close_screen()

step "dismount"
get_off()
expect(not within("Player", "Wisteria"), "the player is off")
expect_near(find("Player").scale, 1, 0.001, "the player's size")
walk_to { 308, 48.5, -66 }
wait(1)
expect(flat_distance(camera(), player()) < 5.5, "the camera follows the player again")

step "a game saved in the saddle resumes on foot"
get_on "Wisteria"
save_and_restart()
expect(not ride() and player().grounded, "the player stands")

-- Saved in the saddle, she came back standing inside the big cat's body. She is put where getting off leaves her.
step "continued after a save in the saddle, she stands clear of the cat, which waits where it stood"
start_from { position = LANE_WEST,
    records = { ["Animal Wisteria"] = { size = 2, hasBeenMet = true, position = { x = 300, y = 48.6, z = -61 } } } }
get_on "Wisteria"
ride_to { 308, 48.5, -61 }
let_go()
wait(1)
local parked = position "Wisteria"
save_and_quit()
continue_game()
expect(not ride() and player().grounded, "standing, off the cat")
expect(flat_distance("Wisteria", parked) < 0.3, "the cat where it was saved")
local body, her = drawn_bounds "Wisteria", player()
local clear = her.x < body.min.x or her.x > body.max.x or her.z < body.min.z or her.z > body.max.z
expect(clear, ("her clear of the cat's body, but at %.2f, %.2f within %.2f..%.2f, %.2f..%.2f")
    :format(her.x, her.z, body.min.x, body.max.x, body.min.z, body.max.z))
expect(her.y < body.min.y + 0.3, "on the ground, not up in the saddle")
shot "ride-continued-beside-the-cat"
local away = { her.x + 3 * (her.x - parked.x), her.y, her.z + 3 * (her.z - parked.z) }
walk_to(away, 0.5, 8)
expect(flat_distance(player(), away) < 0.6, "she walks off")

-- Her party is kept in the saved game, and where each of it stood: a big cat that follows her after a ride is still in
-- her party on Continue, first where it was saved and then by her again.
step "a big cat that follows her after a ride follows her still after Save and Quit and Continue"
start_from { hour = 10, position = { 320, 48.58, -63 } }
pick_up "Wisteria"
choose_team "Party"
wait_until_free()
get_on "Wisteria"
ride_to { 319, 48.5, -60.5 } -- round Oliver's stall
ride_to { 300, 48.5, -61.5 }
let_go()
get_off()
walk_to { 296, 48.5, -66 }
wait(3)
local saved_at = position "Wisteria"
expect(flat_distance(saved_at, player()) < 6, "the cat to have followed her from the ride")
save_and_quit()
continue_game()
expect_equal(animal("Wisteria").team, "Party", "the cat's team on Continue")
expect(flat_distance("Wisteria", saved_at) < 1, "the cat where it was when the game was saved")
wait(3)
expect(flat_distance("Wisteria", player()) < 6, "the cat by her again")
shot "party-cat-continued"

-- Along the clothes shop's side with the view turned to look away from the wall, which is just behind her: the view
-- stays the way she turned it, and the camera comes in and rises between her and the wall, never into it, its roof or
-- flat against it, with nothing of the shop hiding her past its open front's corner, and is back out at its distance
-- once past.
step "riding along the clothes shop, the camera keeps off its wall and out from under its roof"
local SHOP_WALL, SHOP_WEST, SHOP_EAST = -70.45, 322.3, 328.4 -- its north wall's face, from the open front to the back
-- The wall is a metre from her way and the lens, behind her, has only that much room: it keeps the wall out of the
-- picture rather than far from the wall.
local WALLED = 1 / 3 -- of the picture
start_from { position = { 316, 48.58, -69.6 },
    records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = 317, y = 48.6, z = -69.6 } } } }
get_on "Wisteria"
turn_camera(0)
local full, shown, held = distance(camera(), ride()), false, camera().yaw
wait_until("the ride passes the shop", function()
    steer_to { 334, 48.5, -69.3 }
    local c = camera()
    local turned = math.abs((c.yaw - held + 540) % 360 - 180)
    expect(turned < 1, ("the view to stay the way she turned it, but it turned %.1f degrees"):format(turned))
    expect(c.clear and not c.cut, "the camera in no wall and cutting none open, at " .. ride().x)
    local hidden = in_the_way()
    expect(not (hidden and hidden:find "Shop clothes" and not hidden:find "Fittings"),
        "nothing of the shop but its fading fittings between the camera and her, but " .. tostring(hidden))
    if c.x > SHOP_WEST and c.x < SHOP_EAST and c.z > SHOP_WALL - 3 then
        expect(c.walled < WALLED, ("the wall to fill little of the picture, but %.2f of it, with the lens %.2f m from it")
            :format(c.walled, c.z - SHOP_WALL))
    end
    if not shown and ride().x > 326 then shot "ride-along-the-shop" shown = true end
    return ride().x > 333
end, 15)
steer_to { 340, 48.5, -66 }
wait(2)
expect(distance(camera(), ride()) > full - 0.5, ("the camera back out at its distance once past, but %.2f m"):format(distance(camera(), ride())))
let_go()
get_off()

-- Riding by a lamp or a door's lantern and turning the view round her, the lens swept past the lantern and it covered a
-- third of the picture. What comes so near clears away. A lamp is measured by its lantern, the top of it, rather than
-- by the box round its slim post; a door's lantern by all of it.
local SMALL_SHARE = 0.16 -- of the picture, at most, that one lantern drawn solid may cover, as it clears away
local function lantern_share(lamp, top)
    local box, low, high = drawn_bounds(lamp), { math.huge, math.huge }, { -math.huge, -math.huge }
    for _, x in ipairs { box.min.x, box.max.x } do
        for _, y in ipairs { top and box.max.y - top or box.min.y, box.max.y } do
            for _, z in ipairs { box.min.z, box.max.z } do
                local seen = on_screen { x, y, z }
                if seen.ahead <= 0 then return 0 end
                low = { math.min(low[1], seen.x), math.min(low[2], seen.y) }
                high = { math.max(high[1], seen.x), math.max(high[2], seen.y) }
            end
        end
    end
    local screen = screen_box "HUD"
    local wide = math.max(0, math.min(high[1], screen.right) - math.max(low[1], screen.left))
    local tall = math.max(0, math.min(high[2], screen.top) - math.max(low[2], screen.bottom))
    return wide * tall / ((screen.right - screen.left) * (screen.top - screen.bottom))
end
-- Seated on Wisteria there, the view turned once round her, watching every frame; `lanterns` finds them in the game.
local function turn_round_by(find_lanterns, at, where, shots)
    start_from { hour = 6.5, day = 2, position = { at[1], 48.6, at[2] - 1.5 },
        records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = at[1], y = 48.6, z = at[2] } } } }
    get_on "Wisteria"
    local lanterns = find_lanterns()
    turn_camera(0)
    local worst, turned, last, frame = 0, 0, camera().yaw, 0
    axis("Camera Horizontal", 0.6)
    wait_until("the view round her once " .. where, function()
        frames(1)
        local view = camera()
        turned, last = turned + math.abs((view.yaw - last + 540) % 360 - 180), view.yaw
        for _, lantern in ipairs(lanterns) do
            if find(lantern.path).opacity > 0.5 then worst = math.max(worst, lantern_share(lantern.path, lantern.top)) end
        end
        frame = frame + 1
        if shots and frame % 20 == 0 then shot(("%s-%03d"):format(shots, frame)) end
        return turned > 360
    end, 20)
    axis("Camera Horizontal", 0)
    expect(worst < SMALL_SHARE, ("a lantern drawn solid to cover less than %.2f of the picture %s, but %.2f of it")
        :format(SMALL_SHARE, where, worst))
end

step "seated on a big cat by a lamp or a door's lantern, the view turned round her, no lantern covers much of it"
local LAMP_TOP = 0.8 -- metres of a lamp that its lantern takes
local ARCH_LAMPS_X = { 305, 312 }
local function arch_lamps()
    local found = {}
    for _, lamp in ipairs(find_all "lamp") do
        if math.abs(lamp.z + 59.6) < 0.5 and lamp.x > 300 and lamp.x < 316 then
            found[#found + 1] = { path = lamp, top = LAMP_TOP }
        end
    end
    expect_equal(#found, #ARCH_LAMPS_X, "lamps either side of the yard's arch")
    return found
end
for _, x in ipairs(ARCH_LAMPS_X) do
    turn_round_by(arch_lamps, { x + 0.5, -61.4 }, ("by the lamp at %.0f"):format(x))
end
local function door_lantern() return { { path = "Heart Village/Buildings/Home 1/Fittings" } } end
turn_round_by(door_lantern, { 285.3, -56.9 }, "beside the door of the first home", "by-a-door-lantern")
turn_round_by(door_lantern, { 284.9, -57.4 }, "before the door of the first home")

-- Ridden away from the camera, the sheep's face rolled round to look back at the rider, so it seemed to go backwards.
-- Every mount's drawn body faces the way it goes, over each stretch of a third of a second; a bump may turn it aside
-- for a moment, never for long.
step "ridden forwards, each mount faces the way it goes"
local STRETCH = FRAMES_PER_SECOND // 3
local lane_cat = { ["Animal Wisteria"] = { size = 2, hasBeenMet = true, position = { x = 300, y = 48.6, z = -61 } } }
for _, mount in ipairs { { "Wisteria", "Wisteria/lilac", LANE_WEST, LANE_EAST, lane_cat },
    { "Barnaby", "Barnaby/capybara", { 331, 48.6, -84 }, { 320, 48.5, -80.5 } },
    { "Dumpling", "Dumpling/sheep", { 300, 48.6, -106 }, { 296, 48.5, -118 } } } do
    local name, body, from, to = mount[1], mount[2], mount[3], mount[4]
    start_from { position = from, records = mount[5] }
    get_on(name)
    local trail, stretches, backwards = {}, 0, 0
    for frame = 1, 3 * FRAMES_PER_SECOND do
        steer_to(to)
        frames(1)
        trail[frame] = ride()
        local before = trail[frame - STRETCH]
        if frame > FRAMES_PER_SECOND and before and flat_distance(trail[frame], to) > 3 then
            local dx, dz = trail[frame].x - before.x, trail[frame].z - before.z
            if math.sqrt(dx * dx + dz * dz) * FRAMES_PER_SECOND / STRETCH > 1 then
                local facing = find(body).forward
                stretches = stretches + 1
                if facing.x * dx + facing.z * dz < 0 then backwards = backwards + 1 end
            end
        end
        if frame == 2 * FRAMES_PER_SECOND and name == "Dumpling" then strip("sheep-ridden-forwards", 5, 6) end
    end
    let_go()
    expect(stretches > FRAMES_PER_SECOND / 2, name .. " to have been ridden along")
    expect(backwards < stretches / 10, ("%s to face the way it goes, but it faced away in %d of %d stretches")
        :format(name, backwards, stretches))
    get_off()
end

step "drift"
start_from { position = { 331, 48.6, -84 } }
wait_until("a ride is offered", function()
    steer_to "Barnaby"
    return sees "Ride"
end, 6)
if device() ~= "touch" then
    local shown = 0
    for _, glyph in ipairs(children "Animal Offers/Mount Prompt/Hint/Glyphs") do
        if glyph.active then shown = shown + 1 end
    end
    expect_equal(shown, 1, "the hint's buttons in its first moment")
end
get_on "Barnaby"
ride_to { 332, 48.5, -80 }
ride_to { 320, 48.5, -80.5 }
let_go()
get_off()

step "ridden into the village's fence and jumped at it, the sheep stops with its wool clear of the rails"
start_from { position = { 300, 48.6, -106 } }
wait(1)
local rest = drawn_bounds "Dumpling"
local wool = (rest.max.x - rest.min.x) / 2
get_on "Dumpling"
local closest = math.huge
for second = 1, 9 do
    if second > 6 then press "Jump" end
    for _ = 1, FRAMES_PER_SECOND do
        steer_to { 296, 48.5, -140 }
        frames(1)
        closest = math.min(closest, off_fence("rail_fence", ride()))
    end
    if second == 5 then shot "sheep-at-the-fence" end
end
let_go()
expect(ride().z > -125, "the sheep still inside the fence")
expect(closest - wool > RAILS, ("the wool clear of the rails, but %.2f m from their middle"):format(closest - wool))
get_off()

-- Tansy's flower stall has a crate of pots at either end. Ridden into one, pushed on and jumped at, a big cat climbed
-- it and was left standing in the pots; it stops at the crate, and is left on the ground beside it.
step "ridden at the flower stall's crates of pots, a big cat stops at them and is left beside them"
local GROUND = 48.5
local ON_THE_GROUND = 0.12 -- metres above it, as a gallop bobs
for _, crate in ipairs { { "the street's end", { 300.7, GROUND, -85.4 }, { 303.7, -86.4 } },
    { "the square's end", { 297.6, GROUND, -82.3 }, { 294.6, -81.3 } } } do
    local where, middle, from = crate[1], crate[2], crate[3]
    start_from { hour = 10, position = { from[1], GROUND + 0.08, from[2] },
        records = { ["Animal Wisteria"] = { team = 0, size = 2, hasBeenMet = true, position = { x = from[1] + 1.5, y = GROUND + 0.1, z = from[2] } } } }
    get_on "Wisteria"
    local function push(seconds, jumping)
        local highest = -math.huge
        for _ = 1, seconds * FRAMES_PER_SECOND do
            if jumping then press "Jump" end
            steer_to(middle)
            frames(1)
            highest = math.max(highest, ride().y)
        end
        return highest
    end
    local pushed = push(3)
    expect(pushed < GROUND + ON_THE_GROUND, ("the cat pushed at the crate at %s to stay on the ground, but it rose %.2f m")
        :format(where, pushed - GROUND))
    if where == "the square's end" then shot "ride-at-the-pots" end
    push(2, true)
    push(1)
    let_go()
    -- The last jump may have left it hung on the crate's edge, which it wriggles off: it is judged once it has come
    -- to rest, wherever that is.
    local settled, last = 0, ride().y
    wait_until("the cat at rest", function()
        local y = ride().y
        settled = math.abs(y - last) < 0.005 and settled + 1 or 0
        last = y
        return settled >= 10
    end, 3)
    expect(ride().y < GROUND + ON_THE_GROUND, ("the cat jumped at the crate at %s to come down beside it, but it stands %.2f m up")
        :format(where, ride().y - GROUND))
    get_off()
    wait(2)
    local cat = position "Wisteria"
    expect(cat.y < GROUND + ON_THE_GROUND, ("the cat left on the ground by the crate at %s, but %.2f m up"):format(where, cat.y - GROUND))
end

-- Stepped back from the sheep and up to it again, the ride was gone and only the pet was offered, until a petting
-- brought it back.
step "stepping back from the sheep and up again, its ride is offered again"
start_from { position = { 300, 48.6, -100 } }
walk_to("Dumpling", 1)
wait(1)
expect(sees "Ride", "the ride offered beside the sheep")
local sheep, here = position "Dumpling", position "Player"
local away = { x = here.x - sheep.x, z = here.z - sheep.z }
local length = math.sqrt(away.x * away.x + away.z * away.z)
walk_to({ sheep.x + away.x / length * 2.5, sheep.y, sheep.z + away.z / length * 2.5 }, 0.3)
wait(1)
walk_to("Dumpling", 1)
wait(1)
expect(sees "Ride" and sees "Pet", "both the ride and the pet offered by the sheep again")
shot "sheep-ride-offered-again"
press "Mount"
wait_until("the player is on the sheep", function() return ride() and ride().seated end, 2)
get_off()

step "balance on the sheep"
start_from { position = { 300, 48.6, -106 } }
get_on "Dumpling"
expect_equal(player().state, "TestRoll", "the player's pose")
expect(not sees "Change Pace", "no prompt for a pace that a ball does not have")
local from = ride()
steer_to { 296, 48.5, -116 }
wait(0.3)
let_go()
wait(1.2)
expect(flat_distance(ride(), from) > 1.5 and ride().speed > 1.5, "it rolls on with the stick let go")
expect_near(player().y - ride().y, 0.62, 0.1, "the player's height over its middle")
shot "ride-sheep"
expect(jump_height() > 0.5, "the sheep jumps")
get_off()
wait_until("the player stops balancing", function() return player().state ~= "TestRoll" end, 1)
wait_until("the sheep rolls home", function() return flat_distance("Dumpling", "Home of Dumpling") < 3 end, 25)
get_on "Dumpling"
get_off()

step "the sheep holds still to be petted"
wait(1)
hold "Pet"
wait_until("it is petted", function() return animal("Dumpling").petted end, 5)
wait(1)
local resting = position "Dumpling"
wait(2)
expect(animal("Dumpling").petted and flat_distance("Dumpling", resting) < 0.1, "it to stay under the hand")
expect_near(distance("Player/HandR", "Dumpling"), 0.66, 0.15, "the hand's distance from its middle")
turn_camera(player().yaw - 70)
shot "petted-sheep"
release "Pet"

-- Riding on with the view turned off her way, towards someone she makes for, the view never swung round behind her by
-- itself: the marker for whom she made for went from before her to behind her and back.
step "riding a big cat or Waffles with the view turned off her way, the view stays the way she turned it"
local STAY_DEGREES = 2
for _, mount in ipairs { "Wisteria", "Waffles" } do
    start_from { position = { 316, 48.58, -62 },
        records = { ["Animal " .. mount] = { team = 0, size = 2, hasBeenMet = true, position = { x = 318, y = 48.6, z = -62 } } } }
    wait(1)
    get_on(mount)
    wait(2)
    for round, turn in ipairs { 70, -110, 60 } do
        turn_camera(camera().yaw + turn)
        wait(0.5)
        local yaw = camera().yaw
        move(0.5, 0.85)
        local stop = now() + 3
        while now() < stop do
            frames(1)
            local off = math.abs((camera().yaw - yaw + 540) % 360 - 180)
            expect(off < STAY_DEGREES, ("on %s, the view to stay where she turned it, ride %d, but it swung %.1f degrees")
                :format(mount, round, off))
        end
        if round == 3 then strip("riding-on-" .. mount:lower(), 6, 10) end
        let_go()
        wait(0.5)
    end
    get_off()
end
