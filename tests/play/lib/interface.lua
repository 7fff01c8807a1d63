-- Reading the screen.

-- Whether a shown text contains `part`, as it is written or, in another language, read back into English.
function reads(text, part)
    if text:find(part, 1, true) then return true end
    for _, english in ipairs(in_english(text)) do
        if english:find(part, 1, true) then return true end
    end
    return false
end

-- Whether a text on the screen (or on and below `within`) is `label` and nothing more, in English or as the game
-- writes it.
function sees_label(label, within)
    for _, text in ipairs(texts(within)) do
        if text == label then return true end
        for _, english in ipairs(in_english(text)) do
            if english == label then return true end
        end
    end
    return false
end

-- The first text on the screen (or on and below `within`) that contains `part`, in English or as the game writes it.
function sees(part, within)
    for _, text in ipairs(texts(within)) do
        if reads(text, part) then return text end
    end
end

-- The first text on the screen (or on and below `within`) that contains `part` exactly as the game writes it, so as to
-- tell one language from another.
function shows(part, within)
    for _, text in ipairs(texts(within)) do
        if text:find(part, 1, true) then return text end
    end
end

function wait_for_text(part, seconds)
    return try_until(function() return sees(part) end, seconds or 5)
        or error(("no text says %q; the screen has: %s"):format(part, table.concat(texts(), " | ")), 2)
end

-- Whether two things on the screen cover each other.
-- Whether two boxes of `screen_box` cover each other.
function boxes_overlap(p, q)
    return p.left < q.right and q.left < p.right and p.bottom < q.top and q.bottom < p.top
end

function overlap(a, b)
    return boxes_overlap(screen_box(a), screen_box(b))
end

-- The share of box `p` that box `q` covers.
function covered_share(p, q)
    local across = math.max(0, math.min(p.right, q.right) - math.max(p.left, q.left))
    local up = math.max(0, math.min(p.top, q.top) - math.max(p.bottom, q.bottom))
    return across * up / ((p.right - p.left) * (p.top - p.bottom))
end

-- The pixels between two boxes, across and up.
function boxes_apart(p, q)
    return math.max(0, q.left - p.right, p.left - q.right), math.max(0, q.bottom - p.top, p.bottom - q.top)
end

GRAB_PROMPT = "Context Prompts/Grab Prompt"

-- Of a thing's box on the screen within her own, behind her: hidden by her. Once hidden it stays so down to a smaller
-- share, so that her breathing does not move the prompt to and fro; in between, either is right.
local HIDDEN_SHARE = 0.65

-- Behind her and nearly all within her outline, a thing has nothing of itself to be left in sight.
local function hidden_behind_her(thing, named)
    return on_screen(thing).ahead > on_screen(player()).ahead and covered_share(named, drawn_box "Player") >= HIDDEN_SHARE
end

-- The grab prompt stands beside or just above what it offers, leaving it and the bubble pointing to it to be seen, on
-- the screen and out from under the step's card, a fingertip's size on touch, and keeps still while the player does.
-- What she hides, it names over her.
function expect_prompt_beside(thing)
    local prompt, named, screen = screen_box(GRAB_PROMPT), drawn_box(thing), screen_box "HUD"
    local name = type(thing) == "table" and thing.name or thing
    expect(hidden_behind_her(thing, named) or not boxes_overlap(prompt, named), "the prompt to leave the " .. name .. " to be seen")
    local across, up = boxes_apart(prompt, named)
    local near = (screen.top - screen.bottom) / 5
    expect(across < near and up < near, ("the prompt beside the %s, not %.0f by %.0f pixels away"):format(name, across, up))
    expect(prompt.left >= screen.left and prompt.right <= screen.right and prompt.bottom >= screen.bottom
        and prompt.top <= screen.top, "the prompt on the screen")
    for _, card in ipairs(find_all "Hints") do
        if card.active and card.parent == "Anchor" then
            expect(not boxes_overlap(prompt, screen_box(card)), "the prompt not to hide under the step's card")
        end
    end
    for _, fault in ipairs(layout_faults()) do
        expect(not fault:find(GRAB_PROMPT, 1, true), "the prompt to be sound: " .. fault)
    end
    expect_bubbles_off(prompt, "the prompt to leave the bubble over the " .. name)
    -- On touch it is a button, not to jump from under a finger: it goes where the thing goes on the screen, and an
    -- animal's breath moves it a hair. Its label or the window changing size finds it a new place once.
    local seen, steady = on_screen(thing), (screen.top - screen.bottom) / 150
    local resized = false
    for _ = 1, 8 do
        frames(6)
        local now, moved, window = screen_box(GRAB_PROMPT), on_screen(thing), screen_box "HUD"
        local jump = math.max(math.abs(now.left - prompt.left - (moved.x - seen.x)),
            math.abs(now.bottom - prompt.bottom - (moved.y - seen.y)))
        local new_size = math.abs((now.right - now.left) - (prompt.right - prompt.left)) > 0.5
            or math.abs((now.top - now.bottom) - (prompt.top - prompt.bottom)) > 0.5
            or window.right ~= screen.right or window.top ~= screen.top
        if new_size and not resized then
            -- Measured afresh from there, so that a drift before or after it still tells.
            resized, prompt, seen, screen = true, now, moved, window
        else
            expect(jump < steady, ("the prompt to keep still beside the %s, not to jump %.1f pixels"):format(name, jump))
        end
    end
end

-- What shows of her but her edges, such as her hair, which what stands beside her may touch.
local function her_middle()
    local her = drawn_box "Player"
    local inset_x, inset_y = (her.right - her.left) / 4, (her.top - her.bottom) / 4
    return { left = her.left + inset_x, right = her.right - inset_x, bottom = her.bottom + inset_y,
        top = her.top - inset_y }
end

-- The step's card over what is to be done leaves her in view as she stands there: it may touch her hair, not hide her.
function expect_cards_clear_of_her()
    local middle = her_middle()
    for _, card in ipairs(find_all "Hints") do
        if card.active and card.parent == "Anchor" then
            expect(not boxes_overlap(screen_box(card), middle), "the step's card to leave her in view")
        end
    end
end

-- No bubble that points to something, pointer and all, overlaps `box` on the screen.
function expect_bubbles_off(box, what)
    for _, bubble in ipairs(find_all "Arrow Bubble") do
        if bubble.active then
            for _, part in ipairs { bubble, children(bubble.path .. "/Pointer")[1] } do
                expect(not boxes_overlap(box, screen_box(part)), what)
            end
        end
    end
end

-- No bubble over a thing, pointer and all, hides her as she stands at it or before another: it may touch her edge.
function expect_bubbles_clear_of_her()
    expect_bubbles_off(her_middle(), "the bubbles to leave her in view")
end

-- Every bubble that points to something, pointer and all, stays in view beside the step's card.
function expect_cards_clear_of_bubbles()
    for _, card in ipairs(find_all "Hints") do
        if card.active and card.parent == "Anchor" then
            expect_bubbles_off(screen_box(card), "the step's card to leave the bubbles in view")
        end
    end
end

-- No bubble that points to something hides under what shows of the instruction paper, whose box holds its text.
function expect_bubbles_clear_of_paper()
    if not active "Instructions" then return end
    local paper = screen_box "Instructions/Shown"
    local words = screen_box "Instructions/Instruction"
    expect(paper.left <= words.left and words.right <= paper.right and paper.bottom <= words.bottom
        and words.top <= paper.top, "the paper's box to hold its text")
    for _, bubble in ipairs(find_all "Arrow Bubble") do
        if bubble.active then
            expect(not boxes_overlap(paper, screen_box(bubble)), "the bubbles to keep off the instruction paper")
        end
    end
end

-- Every bubble that points to something, its name too, and a villager's bubbles of chatter, keeps a clear gap from the
-- panels round the screen's edge, the clock's corner with the quest list, the menu buttons and the notices of sales:
-- close up, it would read as a piece of them. A bubble that points to something keeps clear of the news at the top,
-- such as "Quest complete!", as well, which would hide it.
function expect_bubbles_clear_of_hud()
    local screen = screen_box "HUD"
    local gap = (screen.top - screen.bottom) / 45
    local panels = { "Clock Corner", "Menu Prompts" }
    for _, notice in ipairs(children "Sale Notices") do
        if notice.active then panels[#panels + 1] = notice.path end
    end
    local with_news = { table.unpack(panels) }
    if active "Alert Line/Alert" then with_news[#with_news + 1] = "Alert Line/Alert" end
    local parts, pointing = {}, {}
    for _, bubble in ipairs(find_all "Arrow Bubble") do
        if bubble.active then
            for _, part in ipairs { bubble, children(bubble.path .. "/Pointer")[1], find(bubble.path .. "/Label") } do
                if part.active then
                    parts[#parts + 1] = part
                    pointing[#parts] = true
                end
            end
        end
    end
    if #texts "Barks/Bark" > 0 then parts[#parts + 1] = find "Barks/Bark" end
    for _, marker in ipairs { "Townsfolk Markers/Speech Bubble", "Townsfolk Markers/Talk Marker" } do
        if active(marker) then parts[#parts + 1] = find(marker) end
    end
    for index, part in ipairs(parts) do
        local box = screen_box(part)
        for _, panel in ipairs(pointing[index] and with_news or panels) do
            local across, up = boxes_apart(box, screen_box(panel))
            expect(math.max(across, up) >= gap, ("a bubble's %s %.0f pixels from %s, not %.0f or more"):format(
                part.name, math.max(across, up), panel, gap))
        end
    end
end

-- A villager's remark stands by whoever makes it: the bubble and the tip of its tail within a short way of their head
-- on the screen, beside the offer to talk over them, not across the picture over somebody else.
function expect_bark_by(someone)
    local screen = screen_box "HUD"
    local short = (screen.top - screen.bottom) / 4
    local head = on_screen(someone .. "/Head")
    local bubble, tail = screen_box "Barks/Bark", screen_box "Barks/Bark Tail"
    local function from_head(box)
        local x = math.max(box.left, math.min(head.x, box.right))
        local y = math.max(box.bottom, math.min(head.y, box.top))
        return math.sqrt((x - head.x) ^ 2 + (y - head.y) ^ 2)
    end
    local tip = { left = (tail.left + tail.right) / 2, right = (tail.left + tail.right) / 2,
        bottom = (tail.bottom + tail.top) / 2, top = (tail.bottom + tail.top) / 2 }
    expect(from_head(bubble) <= short, ("%s's remark %.0f pixels from their head, not within %.0f"):format(
        someone, from_head(bubble), short))
    expect(from_head(tip) <= short, ("the tail of %s's remark %.0f pixels from their head, not within %.0f"):format(
        someone, from_head(tip), short))
end

-- A quest's card lights up as it tells news, a step done, a count gone up or a quest just taken, and is back to its
-- paper a few seconds later: the change is seen as it comes, not found later.
function expect_card_lit(quest)
    local card = quest .. "/Quest"
    wait_until(quest .. "'s card", function() return active(card) end, 2)
    local lit = tint(card)
    wait(5)
    expect(lit ~= tint(card), ("%s's card to light up with its news, not stay %s"):format(quest, lit))
end

function expect_texts_fit()
    local clipped = clipped_texts()
    if #clipped > 0 then error("these texts do not fit: " .. table.concat(clipped, " | "), 2) end
end

-- Out of the front screen, by its way back.
function back()
    press "UICancel"
    wait(0.3)
end

-- From a menu that has the Options page, such as the title or the pause menu.
function set_language(name)
    choose "Options"
    set_option("Language", name)
    back()
end

-- Canvas units of the smallest letters that read at a glance, such as a key's name on its cap: 12 pixels at 720p, and
-- as much more or less as the HUD is drawn larger or smaller.
READABLE_TEXT = 18
-- The screen that the HUD is laid out for, in canvas units.
local CANVAS = { 1920, 1080 }

-- Fails on a text on and below `within` drawn under `units` of the canvas high, the fault told by `fault`, given the
-- text, its pixels and the least.
local function expect_texts_at_least(within, units, fault)
    local hud = screen_box "HUD"
    local least = units * math.min((hud.right - hud.left) / CANVAS[1], (hud.top - hud.bottom) / CANVAS[2])
    for _, text in ipairs(text_sizes(within)) do
        expect(text.pixels >= least - 0.5, fault(text.text, text.pixels, least))
    end
end

-- Fails on a text on and below `within` whose letters are drawn smaller than a player reads at a glance.
function expect_texts_readable(within, where)
    expect_texts_at_least(within, READABLE_TEXT, function(text, pixels, least)
        return ("%q %.1f px high, under the %.1f px that reads, %s"):format(text, pixels, least, where or "")
    end)
end

-- Fails on a text within that is drawn smaller than the `units` it is set in, as one shrunk to fit its room is.
function expect_texts_whole(within, units, where)
    expect_texts_at_least(within, units, function(text, pixels, whole)
        return ("%q shrunk to %.1f px high from %.1f px, %s"):format(text, pixels, whole, where or "")
    end)
end

-- What a player meets: the smallest window, 4:3, 21:9 and 4K.
SCREEN_SIZES = { { 960, 540 }, { 1280, 720 }, { 1024, 768 }, { 2560, 1080 }, { 3840, 2160 } }

-- Fails on a text that does not fit, is cut by the screen's edge or half hidden, and on touch a button under a fingertip.
function expect_layout_sound(where)
    local faults = layout_faults()
    if #faults > 0 then error(("the screen %s has:\n  %s"):format(where or "", table.concat(faults, "\n  ")), 2) end
end
