-- Conversations, alerts and money.

function money() return variable("PlayerMoney") end

-- The change beside the purse as the screen shows it, signed, or nothing while none shows.
function change_shown()
    local change = find "Money Change"
    local text = change and change.opacity > 0 and sees("", "Money Change")
    return text and tonumber((text:gsub("[^%d%-]", ""))) or nil
end

-- What of the talk's own, if anything, covers where a head shows: the choices, or the box and the prompts below it.
function talk_panel_over(head)
    local at, box = on_screen(head), screen_box "Talk Panel"
    if at.ahead <= 0 then return "the back of the lens" end
    if #responses() > 0 then
        local list = screen_box "Responses"
        if at.x > list.left and at.x < list.right and at.y > list.bottom and at.y < list.top then return "the choices" end
    end
    if at.y < box.top then return "the talk box" end
end

function wait_for_alert(text, seconds)
    wait_until('the alert "' .. text .. '" shows', function() return reads(alert() or "", text) end, seconds)
end

-- Reads on until there are responses or the conversation is over. Returns all that was said, and in another language
-- its English too, each line after the line as shown.
function listen()
    local said, last = {}, nil
    for _ = 1, 200 do
        if not talking() or #responses() > 0 then return table.concat(said, "\n") end
        local shown = line()
        if shown and shown.text ~= last then
            last = shown.text
            said[#said + 1] = shown.text
            for _, english in ipairs(in_english(shown.text)) do said[#said + 1] = english end
        end
        if shown then press("UISubmit") end
        wait(0.35)
    end
    error("the conversation does not end", 2)
end

-- Chooses a response as a player does: a press on the beat of paging too quick to read is taken as one more page on,
-- and chooses nothing, so she presses again.
function choose_answer(answer, offered)
    local function still_asked()
        local now_offered = responses()
        return talking() and #now_offered == #offered and now_offered[1] == offered[1]
    end
    for _ = 1, 3 do
        choose(answer)
        frames(4)
        if not still_asked() then return end
        wait(0.45)
        if not still_asked() then return end
    end
    error('"' .. answer .. '" was not taken', 2)
end

-- Reads a conversation to its end, giving the answers in turn. Where the next answer is not on offer it gives the last
-- response, which takes leave. Returns all that was said.
function converse(...)
    local answers, said = { ... }, listen()
    while talking() do
        local offered = responses()
        local answer = offered[#offered]
        for _, response in ipairs(offered) do
            -- As the game's language writes the answer.
            if answers[1] and (response == answers[1] or response == translated(answers[1])) then
                table.remove(answers, 1)
                answer = response
                break
            end
        end
        choose_answer(answer, offered)
        said = said .. "\n" .. listen()
    end
    expect(#answers == 0, 'to be offered "' .. tostring(answers[1]) .. '"')
    wait(0.3)
    return said
end

-- Where to stand to talk to someone when something nearer takes the prompt, such as a seat beside them: round
-- them from the side the player came, in degrees, as a player steps round it.
local ROUND_THEM = { 0, 0, 55, -55, 110, -110, 165, 0 }
-- A keeper behind the counter of a walk-in shop is talked to across it, from before it: a shopper goes no nearer. One
-- who walks out from behind it, as at the end of her hours, is followed as anyone else.
local WALK_IN_SHOPS = { "Walk-in general", "Walk-in clothes" }
local ROOM_METRES = 3.3 -- from a walk-in shop's middle to its walls
local COUNTER_BACK_METRES = -1.5 -- along the shop's forward, from its middle: behind the counter further back than this
local ACROSS_METRES = 1.5 -- from the keeper to the counter's front, where the shopper stands

-- The walk-in shop whose counter they stand behind, if any.
local function counter_kept_by(name)
    local them = position(name)
    for _, shop_name in ipairs(WALK_IN_SHOPS) do
        local shop = find(shop_name)
        local along = (them.x - shop.x) * shop.forward.x + (them.z - shop.z) * shop.forward.z
        if flat_distance(name, shop) < ROOM_METRES and along < COUNTER_BACK_METRES then return shop end
    end
end

-- Stands before the counter, across it from them.
local function step_across(name, shop)
    local them, here = position(name), player()
    walk_to({ them.x + ACROSS_METRES * shop.forward.x, here.y, them.z + ACROSS_METRES * shop.forward.z }, 0.2, 30)
end

-- Stands at their side, `turn` degrees round them from where the player is.
local function step_round(name, turn)
    local them, here = position(name), player()
    local away = math.atan(here.z - them.z, here.x - them.x) + math.rad(turn)
    -- A spot behind a counter or a case is come up to as near as she gets, and the next way round tried from there.
    pcall(walk_to, { them.x + 0.85 * math.cos(away), here.y, them.z + 0.85 * math.sin(away) }, 0.15, 30)
end

local TALK_OPENS_SECONDS = 1 -- her turn to face them and the greeting after it

-- Walks up to someone, who may be on the move, and starts a conversation.
function greet(name)
    local ways = { "across", "across" }
    for _, turn in ipairs(ROUND_THEM) do ways[#ways + 1] = turn end
    for _, turn in ipairs(ways) do
        local shop = counter_kept_by(name)
        if turn ~= "across" or shop then
            if turn == "across" then
                step_across(name, shop)
            else
                walk_to(name, 0.95, 120)
                if turn ~= 0 then step_round(name, turn) end
            end
            face(name)
            frames(4)
            if talk_target() == name then
                press("UISubmit")
                -- She turns to them before she greets them: a talk that is opening is waited for, not pressed again.
                try_until(talking, TALK_OPENS_SECONDS)
            else
                wait(1)
            end
            if talking() then return end
        end
    end
    error("could not start a conversation with " .. name, 2)
end

function talk_to(name, ...)
    greet(name)
    return converse(...)
end
