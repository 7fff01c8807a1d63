-- Someone on their way whom she walks up to, facing them, stops on the spot and turns to her, so that the talk prompt
-- holds still until she presses; if she goes off, or does not talk, they go on with their round.

local STEP_METRES = 1.5     -- between middles, within which anyone she faces is offered a talk
local PROMPT_SECONDS = 2    -- the prompt holds this long at least, for a player who is not in a hurry
local WAIT_SECONDS = 4      -- how long they stand for her before they go on
local FACING_COSINE = 0.8   -- turned to her, within about 35 degrees
local WALK_UP_METRES = 3    -- at the least, between her and one coming her way as she sets off to them
local CLEAR_METRES = 3      -- nobody else this near her or the one she means as she sets off, to take the prompt
local STEP_UP_METRES = 4    -- between middles, within which the one she faces is told to step up, and stands for her
local PASS_BY_SECONDS = 3   -- at a walk, anyone is out of the prompt's reach within this, though they pass by her

local function moved_in(name, seconds)
    local before = position(name)
    wait(seconds)
    return flat_distance(before, position(name))
end

-- The cosine of the angle between the way someone faces and the way to the player: 1 head on, 0 crosswise.
local function heading_to_player(name)
    local them, here = find(name), player()
    local way = { x = here.x - them.x, z = here.z - them.z }
    local length = math.sqrt(way.x ^ 2 + way.z ^ 2)
    return (them.forward.x * way.x + them.forward.z * way.z) / length
end

-- Whom else the talk prompt may offer before long: anyone within that many metres of her or of the one she means.
local function someone_else_near(name, metres)
    for _, talk in ipairs(tagged "NPC") do
        local near = flat_distance(talk, player()) < metres or flat_distance(talk, name) < metres
        if talk.active and talk.parent ~= name and near then return talk.parent end
    end
end

-- As a player would, she waits for a moment when nobody else is about to come by and take the prompt. One who stood
-- for her in vain meanwhile, as she waited for another to pass, goes on by until they have been out of her reach: she
-- waits for them to come her way afresh.
local function on_her_way(name, across)
    local let_be = flat_distance(name, player()) > STEP_UP_METRES
    wait_until(name .. " on her way " .. (across and "across" or "towards") .. " the player", function()
        -- Coming her way, far enough off that she has a walk up to them, not so close that they are nearly upon her.
        local apart = flat_distance(name, player())
        local walking = moved_in(name, 0.2) >= 0.05
        let_be = apart > STEP_UP_METRES or (let_be and walking)
        if not let_be or not walking or apart > 7 or (not across and apart < WALK_UP_METRES) then return false end
        if someone_else_near(name, CLEAR_METRES) then return false end
        local cosine = heading_to_player(name)
        if across then return math.abs(cosine) < 0.5 end
        return cosine > 0.6
    end, 240)
end

-- No word on the alert line tells her to step up to someone within a step, or to turn to someone she faces.
local function expect_no_wrong_hint(name)
    local said = alert()
    if not said then return end
    if said:find("Step up to " .. name) then
        local apart = flat_distance(name, player())
        expect(apart > STEP_METRES, ("no word to step up to %s within a step, %.2f m apart, offering %s"):format(name,
            apart, tostring(player().target)))
    end
    if said:find("Turn to face " .. name) then
        local me, them = player(), position(name)
        local way = { x = them.x - me.x, z = them.z - me.z }
        local forward = find("Player").forward
        local cosine = (forward.x * way.x + forward.z * way.z) / math.sqrt(way.x ^ 2 + way.z ^ 2)
        expect(cosine < 0.5, "no word to turn to " .. name .. " whom she faces")
    end
end

-- Whether the grab prompt showed something on the last walk up, as a cat wandering up nearer, which ends a wait.
local grab_shown = false

-- Walks straight at them until the prompt offers them, then lets go of the stick.
local function walk_up_to(name)
    look_towards(name)
    local asked = false
    grab_shown = false
    local offered = try_until(function()
        steer_to(name)
        grab_shown = grab_shown or player().target ~= nil
        expect_no_wrong_hint(name)
        -- Asked on the way, the talk button says to step up; the word goes once the prompt offers the talk. With
        -- someone else offered, as one passing close by, she holds off, as a player reading the prompt would.
        if device() == "keyboard" and not asked and not talk_target() and flat_distance(name, player()) < 2.3 then
            press "UISubmit"
            asked = true
        end
        return talk_target() == name
    end, 10)
    let_go()
    expect(offered, "the prompt to offer " .. name .. " as she walks up")
end

local function expect_waits_for_her(name, picture)
    strip(picture .. "-turn", 6, 8)
    local from = position(name)
    local held = try_until(function()
        expect_no_wrong_hint(name)
        return talk_target() ~= name
    end, PROMPT_SECONDS)
    expect(not held, "the prompt for " .. name .. " to hold still")
    expect(flat_distance(from, position(name)) < 0.15, name .. " to stop on the spot")
    expect(heading_to_player(name) > FACING_COSINE, name .. " turned to her")
    expect(not (alert() or ""):find("Step up"), "no word to step up once the prompt offers the talk")
    shot(picture)
end

local function talk(name)
    press "UISubmit"
    wait_until("the talk with " .. name .. " begins", talking, 2)
    converse()
    wait_until_free()
end

-- Every neighbour met, so that their hours at the café are their own, and Kiva walks about the square all day: in the
-- café she would sit beyond its hedge and walls, not to be walked straight up to.
local ON_THE_SQUARE = { hour = 9.5, friends = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 } }
start_from(ON_THE_SQUARE)
walk_to("Kiva", 4, 60)

step "walking up to Kiva as she comes towards her"
on_her_way("Kiva", false)
walk_up_to "Kiva"
expect_waits_for_her("Kiva", "from-ahead")
talk "Kiva"

-- Afresh in the morning: by the time the first walk up is over, she may be bound for the café as a customer. Not as
-- near as she notices her, so that she has not stood for her in vain before she is met from the side.
start_from(ON_THE_SQUARE)
walk_to("Kiva", 6, 60)
step "walking up to Kiva from her side"
on_her_way("Kiva", true)
walk_up_to "Kiva"
expect_waits_for_her("Kiva", "from-the-side")
talk "Kiva"

-- How far she moves while the prompt offers her for that long; nothing if something else took the prompt meanwhile, or
-- on the way up, as a cat wandering up nearer may, which rightly ends her wait; nothing too if she had turned off on
-- her round by the time the prompt offered her, so that she was not met coming but caught up with from behind.
local function moved_while_offered(name, seconds)
    if grab_shown or heading_to_player(name) < 0 then return nil end
    local before, from = position(name), now()
    while now() - from < seconds do
        if talk_target() ~= name then return nil end
        frames(6)
    end
    return flat_distance(before, position(name))
end

-- Afresh in the morning: tries that run on into the evening would find her at the café for her own hour.
start_from(ON_THE_SQUARE)
walk_to("Kiva", 4, 60)
step "waiting in vain for a player who does not talk"
local moved
-- The cat that follows her about may come up nearer on any walk up, so a few more tries than one would think.
for try = 1, 5 do
    if try > 1 then wait(10) end
    on_her_way("Kiva", false)
    walk_up_to "Kiva"
    moved = moved_while_offered("Kiva", WAIT_SECONDS - 1.5)
    if moved then break end
end
expect(moved and moved < 0.15, "Kiva to wait a while")
wait_until("Kiva to go on after a while", function() return moved_in("Kiva", 0.3) > 0.05 end, 3)
shot "waited-in-vain"

-- A stroller never rests on their round, so one that stands is standing for her.
step "walking away from a stroller who stopped for her"
local STROLLER = "Rambler"
-- Afresh, so that where the villagers have got to after the walks up to Kiva does not decide it.
start_from { hour = 9.5 }
walk_to(STROLLER, 4, 120)
walk_up_to(STROLLER)
expect_waits_for_her(STROLLER, "stroller")
local stood = position(STROLLER)
walk_to({ stood.x + (player().x - stood.x) * 4, player().y, stood.z + (player().z - stood.z) * 4 }, 0.5, 10)
expect(moved_in(STROLLER, 1) > 0.2, "the stroller to go on once she walks away")
shot "stroller-goes-on"

-- From as far off as someone notices her and calls out, they stop for her once she turns to them, not only once she
-- is nearly up to them: by then they would have walked on.
start_from(ON_THE_SQUARE)
walk_to("Kiva", 4, 60)

step "Kiva notices her from a few steps off as she comes her way, and stops for her there"
local HINT_METRES = 2.5 -- between middles, within which one she faces is told to step up, and so waited for anyway
local NOTICE_METRES = 3.5 -- within which someone on their way notices her and calls out
local stopped, apart
-- She may get where she was going before she is near enough to notice her, and stand there of her own accord, turned
-- to what she came for: another walk up is tried then.
for _ = 1, 3 do
    on_her_way("Kiva", false)
    face "Kiva"
    stopped = try_until(function() return moved_in("Kiva", 0.2) < 0.03 or flat_distance("Kiva", player()) < 2 end, 8)
    apart = flat_distance("Kiva", player())
    local arrived = apart > NOTICE_METRES + 1 and heading_to_player "Kiva" < FACING_COSINE
    if not arrived then break end
    wait(10)
end
expect(stopped and apart > HINT_METRES, ("Kiva stopped where she noticed her, not only nearer: %.2f m off"):format(apart))
expect(heading_to_player "Kiva" > FACING_COSINE, "Kiva turned to her")
-- Standing for her, turned to her, she plainly waits for a word: it is offered from where she stopped, rather than
-- the talk button jumping or telling her to step up to one already waiting.
wait_until(("the talk offered with Kiva waiting %.2f m off"):format(apart), function() return talk_target() == "Kiva" end, 1)
look_towards "Kiva" -- for the picture: on touch the view stays where it was
shot "noticed"
expect(sees "Talk to Kiva", "the talk prompt shown")
talk "Kiva"

-- Pressed for, they stand turned to her, and are there to talk to once she comes up.
local function expect_stands_then_talks(name, picture)
    wait(0.5)
    expect(moved_in(name, 1) < 0.1, name .. " to stand for her")
    expect(heading_to_player(name) > FACING_COSINE, name .. " turned to her")
    look_towards(name) -- for the picture: on touch and pad the view stays where it was
    shot(picture)
    walk_up_to(name)
    talk(name)
end

-- A touch screen shows its talk button only with someone offered, so there is no press from afar, nor one that lands
-- late as the button goes with the prompt.
if device() == "touch" then return end
-- Afresh in the morning, as by her own hour at the café she would be met walking in at its door among the others
-- bound there, who may take the press.
start_from(ON_THE_SQUARE)
walk_to("Kiva", 4, 60)
step "pressing the talk button a few steps off, Kiva stops for her"
on_her_way("Kiva", false)
face "Kiva"
local pressed = try_until(function()
    face "Kiva"
    if flat_distance("Kiva", player()) < STEP_UP_METRES - 0.5 and not talk_target() then
        press "UISubmit"
        return true
    end
    return false
end, 8)
expect(pressed, "Kiva a few steps off to press for")
-- Stopped by the press, she stands for her and is offered from there, and the press greets her: no word sends her up
-- to one already waiting. (On a pad the talk button is the jump button too: with nobody offered it jumps as well.)
wait_until("the talk with Kiva begins", talking, 2)
expect(not (alert() or ""):find("Step up"), "no word to step up to Kiva, who stands for her")
shot "called-over"
converse()
wait_until_free()

-- She waited in vain and set off; the prompt that offered her a moment ago went as she did. A press that lands then is
-- not lost: she stops again and the talk is had.
step "a press just as the one offered sets off holds her"
local caught
for _ = 1, 4 do
    wait(10)
    on_her_way("Kiva", false)
    walk_up_to "Kiva"
    -- Not pressing while she waits, as a player reading the prompt; she goes on once her patience runs out. The prompt
    -- lets her go once she is out of reach, a moment later where her way passes close by the player.
    local gone = function() return talk_target() ~= "Kiva" end
    local set_off = try_until(function() return gone() or moved_in("Kiva", 0.2) > 0.05 end, WAIT_SECONDS + 2)
    local left = set_off and try_until(gone, PASS_BY_SECONDS)
    if left and flat_distance("Kiva", player()) < STEP_UP_METRES and not grab_shown then
        press "UISubmit"
        caught = true
        break
    end
end
expect(caught, "Kiva to set off from before her")
-- Still within reach, she is greeted as soon as the prompt offers her again; a step further off she stands for her.
if try_until(talking, 1) then
    shot "held-by-the-press"
    converse()
    wait_until_free()
else
    expect_stands_then_talks("Kiva", "held-by-the-press")
end
