-- Conversations, alerts and money.

function money() return variable("PlayerMoney") end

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
        choose(answer)
        said = said .. "\n" .. listen()
    end
    expect(#answers == 0, 'to be offered "' .. tostring(answers[1]) .. '"')
    wait(0.3)
    return said
end

-- Where to stand to talk to someone when something nearer takes the prompt, such as a seat beside them: round
-- them from the side the player came, in degrees, as a player steps round it; or before them, as across a counter.
local ROUND_THEM = { 0, "before", 0, 55, -55, 110, -110, 165, 0 }
local ACROSS_A_COUNTER = 1.5 -- metres

-- Stands where they look, as a shopper before a keeper behind her counter.
local function step_before(name)
    local them, here = find(name), player()
    local x, z = them.x + ACROSS_A_COUNTER * them.forward.x, them.z + ACROSS_A_COUNTER * them.forward.z
    walk_to({ x, here.y, z }, 0.2, 30)
end

-- Stands at their side, `turn` degrees round them from where the player is.
local function step_round(name, turn)
    local them, here = position(name), player()
    local away = math.atan(here.z - them.z, here.x - them.x) + math.rad(turn)
    walk_to({ them.x + 0.85 * math.cos(away), here.y, them.z + 0.85 * math.sin(away) }, 0.15, 30)
end

-- Walks up to someone, who may be on the move, and starts a conversation.
function greet(name)
    for _, turn in ipairs(ROUND_THEM) do
        -- A wall in the way of one side, as of a shop she is walking out of, leaves the next to try.
        if turn == "before" then
            pcall(step_before, name)
        else
            walk_to(name, 0.95, 120)
            if turn ~= 0 then pcall(step_round, name, turn) end
        end
        face(name)
        frames(4)
        if talk_target() == name then press("UISubmit") else wait(1) end
        if talking() then return end
    end
    error("could not start a conversation with " .. name, 2)
end

function talk_to(name, ...)
    greet(name)
    return converse(...)
end
