-- Furniture from the Bag away from home: it stays in the Bag, and she is told where it goes.

local OUT_PAST_THE_GATE = { 301, 48.6, -72 }

start_from { hour = 10, position = OUT_PAST_THE_GATE, records = bag_records { { "Basic Chair", 2 } } }

step "away from home, a chair chosen in the Bag stays there, and she is told where furniture goes"
open_bag "Furniture"
choose "Sets/Basic"
choose_item "Basic Chair"
wait_for_alert("Furniture goes in your café or its yard", 1)
expect(not furniture_cursor(), "no furniture mode away from home")
expect_equal(owned "Basic Chair", 2, "chairs still in the bag")
shot "1-told-where-furniture-goes"
press "UICancel"
frames(4)
close_screen()

step "in the yard the same chair is taken out to be placed"
walk_to({ 301, 48.6, -56 }, 0.4, 40)
open_bag "Furniture"
choose "Sets/Basic"
choose_item "Basic Chair"
wait_until("furniture mode begins", furniture_cursor, 1)
expect_equal(owned "Basic Chair", 1, "one chair left in the bag")
shot "2-placing-in-the-yard"
