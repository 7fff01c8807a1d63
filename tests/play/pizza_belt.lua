-- A sauced pizza, carried round to the front of the oven and set down by its leg rather than at the belt's mouth, goes
-- on the belt whole and rides to its start.

step "a pizza, sauced and topped"
start_sauced_pizza()

step "set down by the oven's leg"
set_down_by_the_belt("Pizza Base", 0.3, "by_the_leg")
expect(find("Pizza Base/Liquid").shown, "the sauce on the pizza on the belt")
shot "on_the_belt"
