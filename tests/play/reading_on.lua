-- Reading on through a talk at a quick steady pace brings its choices and keeps the talk open: on touch she taps where
-- "Next" stood, and "Goodbye" keeps its own place beside it; on a pad or the keys she presses confirm. Once she stops,
-- the choices and Goodbye take her next press, and a tap where Next stood still does not end the talk.

local SORREL = "Sorrel"
local PACE = 0.3 -- seconds between presses: a player hurrying on, not reading
local PRESSES_AT_CHOICES = 5 -- kept up after the choices show, as she would before she noticed them
local SETTLED = 1 -- seconds: a pause after her last press, that of one reading the choices

local next_at
-- Where "Next" stands on the screen, in shares of it, as her finger learns it.
local function learn_next()
    local button, whole = screen_box "Footer/UISubmit Prompt/Touch Button", screen_box "Talk Screen"
    next_at = {
        x = ((button.left + button.right) / 2 - whole.left) / (whole.right - whole.left),
        y = ((button.bottom + button.top) / 2 - whole.bottom) / (whole.top - whole.bottom),
    }
end

local function read_on()
    if device() ~= "touch" then return press "UISubmit" end
    if not next_at then learn_next() end
    point_at(next_at.x, next_at.y, true)
    frames(2)
    point_at(next_at.x, next_at.y, false)
end

-- Presses on at the pace until the choices have been up for that many presses; fails if the talk ends first.
local function hurry_to_choices(shots)
    local at_choices, presses = 0, 0
    while at_choices < PRESSES_AT_CHOICES do
        expect(talking(), ("the talk still open after %d presses, %d of them at the choices"):format(presses, at_choices))
        presses = presses + 1
        expect(presses < 60, "the choices to come")
        local started = now()
        read_on()
        if #responses() > 0 then
            if at_choices == 0 and shots then shot "choices-held-back" end
            at_choices = at_choices + 1
        end
        wait(math.max(0, PACE - (now() - started)))
    end
end

start_from { hour = 9.5 }

step "reading on in a hurry shows the choices and keeps the talk open"
greet(SORREL)
hurry_to_choices(true)
wait(SETTLED)
shot "choices-settled"
expect(talking() and #responses() > 0, "the choices waiting once she stops")

step "once she stops, a choice takes her press"
local offered = responses()
choose(offered[1])
frames(4)
expect(talking() and (#responses() ~= #offered or responses()[1] ~= offered[1]), "the first choice taken")

step "hurrying on to the next choices, and once she stops, the way out takes her press"
hurry_to_choices(false)
wait(SETTLED)
if device() == "touch" then
    read_on() -- where Next stood, now empty: a slow tap there must not take her leave
    frames(4)
    expect(talking(), "the talk open after a tap where Next stood, with Goodbye beside it")
end
press "UICancel"
wait_until("the talk to end by Goodbye", function() return not talking() end, 1)

-- A stranger reads on at her own steady beat, one press to show each line whole and the next to read on, and stops to
-- look at the choices a little longer than she took over a page: her first press on one, as they come clear, takes it.
step "a stranger's first press on a choice, a little late for the beat of her reading on, takes it"
local STRANGER_PACE = 0.5 -- seconds between her presses
local LOOKS_LONGER = 1.17 -- her pause at the choices, as a share of that
start_from { hour = 9.5 }
greet(SORREL)
local pressed_at
for _ = 1, 60 do
    expect(talking(), "the talk still open as she reads on")
    pressed_at = now()
    read_on()
    frames(2)
    if #responses() > 0 then break end
    wait(math.max(0, STRANGER_PACE - (now() - pressed_at)))
end
local offered = responses()
expect(#offered > 0, "the choices")
wait(math.max(0, pressed_at + STRANGER_PACE * LOOKS_LONGER - now()))
shot "choices-as-a-stranger-looks"
choose(offered[1])
frames(4)
expect(not talking() or #responses() ~= #offered or responses()[1] ~= offered[1], "the choice taken at her first press")
