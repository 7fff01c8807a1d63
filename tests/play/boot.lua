-- The game starts, hears this device, survives what a desktop does to a window, and starts again.

step "start"
new_game()
shot "start"

if device() ~= "touch" then
    step "the device is heard"
    move(0, 1)
    frames(3)
    expect_near(action_value "Move Vertical", 1, 0.01, "the forward axis")
    lose_focus()
    frames(3)
    expect_equal(action_value "Move Vertical", 0, "the forward axis without focus")
    let_go()
end

step "restart"
restart()
new_game()
