-- Each of the first day's townsfolk talked to where the day finds them: the view shows both faces, the speaker's from
-- the front or three-quarters and hers at least in profile, both heads in the picture clear of its edges and of the
-- talk's box, with nothing drawn solid between the lens and either head, seen from about their eye level rather than
-- looked down on.

local SETTLE = 1.5 -- seconds: the swing and the step back are over
local SPEAKER_FACE_DEGREES = 78 -- off their face's front, at most: three-quarters, short of profile
local HER_FACE_DEGREES = 112 -- off hers: her profile, or a little past it
local EDGE_SHARE = 0.05 -- of the picture, kept clear at the top and either side
-- Of the picture's width: the point between the two heads lies this near its middle, so that a speaker a couple of
-- metres off does not stand at its edge; and nearer still in a usual talk, where only a counter or a corner does not
-- leave the lens room to centre on the two.
local MIDDLE_SHARE, USUAL_MIDDLE_SHARE = 0.1, 0.03
-- Degrees the view looks down on the two: about their eye level in three talks of four, at a stall or a counter too,
-- and never so steep that it reads as hair and hats.
local EYE_LEVEL, EYE_LEVEL_SHARE, STEEPEST = 15, 0.75, 45.5
local FRIENDS = { Kiva = 10, Malcolm = 10, Oliver = 10, Sorrel = 10, Tansy = 10, Zuzu = 10 }
local DONE = { state = "success" }
local QUESTS = { ["Getting Started"] = DONE, ["The Welcome Committee"] = DONE } -- past the welcome at the gate
local SIDES = { 0, 180 } -- degrees round them from where she first comes up
local VISITS = {
    { hour = 11, people = { "Kiva", "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }, sides = SIDES }, -- Zuzu in her shop
    { hour = 20.25, people = { "Zuzu" }, sides = SIDES }, -- by the fountain
    { hour = 20.25, people = { "Kiva" }, seated = true, sides = SIDES }, -- at the café's tables, past the sofa
}

local faults = {}
local talks, at_eye_level, off_middle_in_all = 0, 0, 0

-- Degrees between where a head faces and the way to the lens, on the ground.
local function off_its_front(head)
    local at, lens = find(head), camera()
    local to_lens = math.deg(math.atan(lens.x - at.x, lens.z - at.z))
    return math.abs((at.yaw - to_lens + 540) % 360 - 180)
end

-- How far off the picture's middle the point between the two heads lies, as a share of its width.
local function pair_off_middle(name)
    local screen = screen_box "Talk Screen"
    local theirs, hers = on_screen(name .. "/Head"), on_screen "Player/Head"
    return math.abs((theirs.x + hers.x) / 2 - screen.left - (screen.right - screen.left) / 2) / (screen.right - screen.left)
end

-- What keeps a head from reading in the picture, if anything.
local function unseen(head)
    local at, screen = on_screen(head), screen_box "Talk Screen"
    local width, height = screen.right - screen.left, screen.top - screen.bottom
    local share_x, share_y = (at.x - screen.left) / width, (at.y - screen.bottom) / height
    if at.ahead <= 0 then return "behind the lens" end
    if share_x < EDGE_SHARE or share_x > 1 - EDGE_SHARE or share_y > 1 - EDGE_SHARE then
        return ("at the picture's edge, %.2f, %.2f"):format(share_x, share_y)
    end
    return talk_panel_over(head)
end

local function look_at(name, where)
    wait(SETTLE)
    local checks = {
        { name .. "'s face hidden by", in_the_way(name) },
        { "her face hidden by", in_the_way() },
        { name .. "'s head", unseen(name .. "/Head") },
        { "her head", unseen "Player/Head" },
    }
    local speaker_off, her_off = off_its_front(name .. "/Head"), off_its_front "Player/Head"
    if speaker_off > SPEAKER_FACE_DEGREES then checks[#checks + 1] = { name .. "'s face turned away by", speaker_off } end
    if her_off > HER_FACE_DEGREES then checks[#checks + 1] = { "her face turned away by", her_off } end
    local off_middle = pair_off_middle(name)
    off_middle_in_all = off_middle_in_all + off_middle
    if off_middle > MIDDLE_SHARE then checks[#checks + 1] = { "the two off the picture's middle by", off_middle } end
    local pitch = camera().pitch
    if pitch > STEEPEST then checks[#checks + 1] = { "looked down on from", pitch } end
    talks = talks + 1
    if pitch <= EYE_LEVEL then at_eye_level = at_eye_level + 1 end
    for _, check in ipairs(checks) do
        if check[2] then
            faults[#faults + 1] = ("%s %s: %s %s"):format(name, where, check[1], tostring(check[2]))
            print(faults[#faults])
        end
    end
    shot(name .. "-" .. where)
    -- Her answers come up beside the two, and no answer sits over either face.
    listen()
    if #responses() > 0 then
        for _, head in ipairs { name .. "/Head", "Player/Head" } do
            local over = talk_panel_over(head)
            if over then faults[#faults + 1] = ("%s %s: %s under %s"):format(name, where, head, over) end
        end
        shot(name .. "-" .. where .. "-choices")
    end
    converse()
    wait_until("the talk to end", function() return not talking() end, 10)
end

for _, visit in ipairs(VISITS) do
    for _, side in ipairs(visit.sides) do
        start_from { hour = visit.hour, friends = FRIENDS, quests = QUESTS }
        if visit.seated then
            wait_until("Kiva at the café's tables", function()
                return actor_field("Kiva", "CurrentLocation") == "Cafe Tables"
            end, 60)
            wait(3)
        end
        for _, name in ipairs(visit.people) do
            local where = ("%s-%d"):format(visit.hour, side)
            step(("%s at %s, come up from %d degrees round"):format(name, visit.hour, side))
            if side ~= 0 then
                -- A keeper behind her counter is come up to as near as it lets her.
                pcall(walk_to, name, 1.5, 120)
                local them, here = find(name), player()
                local away = math.atan(here.x - them.x, here.z - them.z) + math.rad(side)
                pcall(walk_to, { them.x + 2 * math.sin(away), here.y, them.z + 2 * math.cos(away) }, 0.5, 20)
            end
            greet(name)
            look_at(name, where)
        end
    end
end

expect(#faults == 0, "both faces in every talk's view: " .. table.concat(faults, "; "))
expect(off_middle_in_all / talks < USUAL_MIDDLE_SHARE,
    ("the two about the picture's middle, not %.2f of its width off it in a usual talk"):format(off_middle_in_all / talks))
print(("talks seen from about their eye level: %d of %d"):format(at_eye_level, talks))
expect(at_eye_level >= EYE_LEVEL_SHARE * talks,
    ("talks seen from about their eye level: %d of %d"):format(at_eye_level, talks))
