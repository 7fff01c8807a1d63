-- Each villager talked to at their stall or shop, in the square, at the café and inside the clothes shop, by day and at
-- night, come up to from several sides: the speaker turns to her, on a seat too, and the talk turns the view until their
-- face shows past the player's head, clear of walls and of the talk's box and choices.

local SETTLE = 1.5 -- seconds: the swing and the step back are over
local SIDES = { 0, 120, 240 } -- degrees round the villager that the player comes up from
local SIDE_METRES = 2.5
local FACING_DEGREES = 25 -- how far the speaker's head may look aside from hers
local STOOD = 3 -- seconds
local BACK_DEGREES = 3 -- how far from where she had it the view may end, once a talk is over
local VISITS = {
    { hour = 10.2, people = { "Oliver" } }, -- buying at the café
    { hour = 11, people = { "Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" } },
    { hour = 12.5, people = { "Kiva" } },
    { hour = 20, people = { "Malcolm", "Oliver", "Zuzu", "Kiva" } }, -- in the square; Kiva on a stool in the café
    { hour = 21.2, people = { "Kiva" } }, -- on her way home at night
    { day = 2, hour = 7.18, people = { "Kiva" } }, -- in the café's yard, first thing
    { hour = 15.6, people = { "Malcolm", "Tansy" } }, -- carrying his crates; at her stall in the afternoon
}
local FRIENDS = { Kiva = 10, Malcolm = 10, Oliver = 10, Sorrel = 10, Tansy = 10, Zuzu = 10 }
local IN_THE_CLOTHES_SHOP = { 325, 48.5, -72.5 }

local HELD_DEGREES = 1 -- how far the view may turn by itself once the talk has set it
local seen, talks, hidden, turned_away, under_panels, swung = 0, 0, {}, {}, {}, {}
-- Where each talk's choices stood: to be learnt, they stand in one place whoever speaks and wherever.
local choices_at, choices_moved = nil, {}

-- Degrees that a part of the speaker, their head or their whole body, looks aside from the player.
local function looks_aside(part)
    local at, her = find(part), player()
    local towards = math.deg(math.atan(her.x - at.x, her.z - at.z))
    return (at.yaw - towards + 540) % 360 - 180
end

local function look_at_talk(name, where)
    greet(name)
    wait(SETTLE)
    expect(not overlap("Talk Panel", "Talk Screen/Footer"), "the prompts clear of the talk box")
    local notice = alert() or ""
    expect(not notice:find "keeps this shop" and not notice:find "has stepped out", "no shop's notice over the talk: " .. notice)
    local cover = in_the_way(name)
    -- A head turned to her on a body that is not reads as looking past her.
    for _, part in ipairs { name .. "/Head", name } do
        local aside = looks_aside(part)
        if math.abs(aside) > FACING_DEGREES then
            turned_away[#turned_away + 1] = string.format("%s %s by %.0f degrees", part, where, aside)
        end
    end
    talks = talks + 1
    if cover then
        hidden[#hidden + 1] = string.format("%s %s behind %s", name, where, cover)
    else
        seen = seen + 1
    end
    shot(name .. "-" .. where)
    local set = camera().yaw
    listen()
    -- Whoever walks through the view meanwhile, it holds where the talk set it, till the talk ends and gives it back.
    local turned = (camera().yaw - set + 540) % 360 - 180
    if talking() and math.abs(turned) > HELD_DEGREES then
        swung[#swung + 1] = string.format("%s %s by %.0f degrees", name, where, turned)
    end
    if #responses() > 0 then
        local box = screen_box "Responses"
        choices_at = choices_at or box
        if math.abs(box.left - choices_at.left) > 1 or math.abs(box.bottom - choices_at.bottom) > 1 then
            choices_moved[#choices_moved + 1] = string.format("%s %s at %.0f,%.0f", name, where, box.left, box.bottom)
        end
        for _, head in ipairs { name .. "/Head", "Player/Head" } do
            local over = talk_panel_over(head)
            if over then under_panels[#under_panels + 1] = string.format("%s %s: %s under %s", name, where, head, over) end
        end
        shot(name .. "-" .. where .. "-choices")
    end
    converse()
    wait_until("the talk to end", function() return not talking() end, 10)
end

for _, visit in ipairs(VISITS) do
    start_from { day = visit.day, hour = visit.hour, friends = FRIENDS }
    for _, name in ipairs(visit.people) do
        for _, side in ipairs(SIDES) do
            step(string.format("%s on day %d at %s from %d", name, visit.day or 1, visit.hour, side))
            local at, turn = find(name), math.rad(side)
            -- A side behind a counter or a wall is come up to as near as she gets.
            pcall(walk_to, { at.x + SIDE_METRES * math.sin(turn), at.y, at.z + SIDE_METRES * math.cos(turn) }, 0.8, 20)
            look_at_talk(name, string.format("%s%s-%d", visit.day and ("day" .. visit.day .. "-") or "", visit.hour, side))
        end
    end
end

step "the view stays on Tansy at her flower stall while her choices wait"
start_from { day = 3, hour = 10 + 2 / 60, friends = FRIENDS }
greet "Tansy"
listen()
expect(#responses() > 0, "her choices")
wait(SETTLE)
local framed = camera().yaw
strip("Tansy-choices-waiting", 8, 20)
expect_near((camera().yaw - framed + 540) % 360 - 180, 0, 1, "the view's yaw, in degrees, while the choices wait")
expect(on_screen "Tansy" and not in_the_way "Tansy", "her face in view still")
-- A click or a tap that is on no choice answers nothing while they wait: on the talk box, beside the list, over the
-- world above it.
if device() ~= "pad" then
    local offered, screen = responses(), screen_box "Talk Screen"
    local list, panel = screen_box "Responses", screen_box "Talk Panel"
    local width, height = screen.right - screen.left, screen.top - screen.bottom
    local misses = {
        { "the talk box", (panel.left + panel.right) / 2, (panel.bottom + panel.top) / 2 },
        { "beside the list", list.left - 30, (list.bottom + list.top) / 2 },
        { "above the list", (list.left + list.right) / 2, list.top + 30 },
    }
    for _, miss in ipairs(misses) do
        local what, x, y = table.unpack(miss)
        local share_x, share_y = (x - screen.left) / width, (y - screen.bottom) / height
        point_at(share_x, share_y, true)
        frames(2)
        point_at(share_x, share_y, false)
        wait(0.3)
        expect(talking() and #responses() == #offered and responses()[1] == offered[1],
            "the choices still waiting after a click on " .. what)
    end
end
converse()

-- Once the talk is over the view swings back to where she had it.
local GIVEN_BACK = { { "Tansy", 11, 40 }, { "Sorrel", 11, 300 }, { "Kiva", 12.5, 150 }, { "Oliver", 20, 220 },
    { "Malcolm", 20, 10 } }
for _, visit in ipairs(GIVEN_BACK) do
    local name, hour, yaw = table.unpack(visit)
    step(string.format("the view given back after a talk with %s at %s", name, hour))
    start_from { hour = hour, friends = FRIENDS }
    walk_to(name, 0.95, 120)
    turn_camera(yaw)
    -- Past the follow camera's own swing off a stall or a wall beside her, which comes once she has stood a moment.
    wait(STOOD)
    -- As the talk begins: coming up to a stall, she steps round to its front first.
    greet(name)
    local before = camera().yaw
    wait(SETTLE)
    local framed = camera().yaw
    converse()
    wait_until("the talk to end", function() return not talking() end, 10)
    wait(STOOD)
    expect_near((camera().yaw - before + 540) % 360 - 180, 0, BACK_DEGREES,
        ("the view's yaw back from %.0f degrees, where the talk turned it"):format(framed))
    shot("given-back-" .. name)
end

step "Zuzu from inside her shop"
start_from { hour = 11, friends = FRIENDS, position = IN_THE_CLOTHES_SHOP }
look_at_talk("Zuzu", "in-shop")

-- Passing her shut stall on the way, she was told its hours, and the notice stayed over the talk that followed.
step "a night talk just past a shut stall shows no notice of its hours"
start_from { hour = 20, friends = FRIENDS }
walk_to({ 301, 48.5, -79.5 }, 0.5, 20)
expect(sees "keeps this shop", "the stall's hours told on passing it")
look_at_talk("Tansy", "past-her-stall")

-- Come up to someone with them behind the lens, the talk is offered to someone she cannot see: the prompt names them
-- and the view stays where she put it, so that the stick's way holds; once she greets them, the talk frames the two.
step "someone offered a talk out of the picture is named, and the talk frames them"
start_from { hour = 11, friends = FRIENDS }
walk_to("Tansy", 0.95, 120)
local tansy, near = find "Tansy", player()
local out = math.atan(near.x - tansy.x, near.z - tansy.z)
walk_to({ near.x + 2.5 * math.sin(out), near.y, near.z + 2.5 * math.cos(out) }, 0.4, 20)
turn_camera(math.deg(out) + 180 + 150)
wait(0.5)
expect(not player().talk, "no talk offered yet")
local out_when_offered = try_until(function()
    steer_to(tansy)
    return player().talk and { not in_picture "Tansy" }
end, 3)
let_go()
expect(out_when_offered and out_when_offered[1], "Tansy offered a talk out of the picture, to begin with")
local put = camera().yaw
wait(1.5)
expect_near((camera().yaw - put + 540) % 360 - 180, 0, 1, "the view's yaw where she put it, Tansy offered")
expect_equal(talk_target(), "Tansy", "whom the talk prompt offers")
expect(sees "Tansy", "the talk prompt naming Tansy")
look_at_talk("Tansy", "offered-out-of-picture")

print(string.format("faces seen in %d of %d talks", seen, talks))
expect(#hidden == 0, "every speaker's face in view: " .. table.concat(hidden, "; "))
expect(#turned_away == 0, "every speaker turned to her: " .. table.concat(turned_away, "; "))
expect(#swung == 0, "every talk's view held as it went on: " .. table.concat(swung, "; "))
expect(#under_panels == 0, "every face clear of the talk's box and choices: " .. table.concat(under_panels, "; "))
expect(#choices_moved == 0, "the choices where the first talk had them: " .. table.concat(choices_moved, "; "))
