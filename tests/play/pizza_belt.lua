-- A sauced pizza, carried round to the front of the oven and set down by its leg rather than at the belt's mouth, goes
-- on the belt whole and rides to its start.

step "a pizza, sauced and topped"
start_sauced_pizza()

step "set down by the oven's leg"
set_down_by_the_belt("Pizza Base", 0.3, "by_the_leg")
expect(find("Pizza Base/Liquid").shown, "the sauce on the pizza on the belt")
shot "on_the_belt"

step "set down by the leg, she is not in the wheel yet"
-- Running right from here would take her along the counter past the wheel.
expect(sees "step into the wheel", "the paper says to step into the wheel before running right")
shot "paper_before_the_wheel"
