-- Beside a small animal, the head button with nothing in her arms and the ride button with nothing big to get on say
-- why, rather than nothing; once she holds the cat, the head button puts it on her head. On touch neither button shows
-- until it would do something.

local CAT = "Marmalade"

start_from { hour = 13 }
approach(CAT)
expect_equal(player().target, CAT, "the cat offered to pick up")

if device() == "touch" then
    expect(not has_touch_button "Store" and not has_touch_button "Mount", "no head or ride button beside a small cat")
else
    for _, case in ipairs {
        { button = "Store", word = "Pick up " .. CAT .. " first", picture = "head-button" },
        { button = "Mount", word = CAT .. " is too small to ride", picture = "ride-button" },
    } do
        step(("%s beside the cat, her arms empty"):format(case.button))
        press(case.button)
        wait_for_alert(case.word, 1)
        expect(not player().holding and not player().on_head and not ride(), "nothing done")
        shot(case.picture)
        wait(3) -- the word goes before the next
    end
end

step "with the cat in her arms, the head button puts it on her head"
press "Grab"
wait_until("the cat in her arms", function() return player().holding == CAT end, 3)
wait(0.5)
press "Store"
wait_until("the cat on her head", function() return player().on_head == CAT end, 3)
expect(not (alert() or ""):find "first", "no word to pick it up")
