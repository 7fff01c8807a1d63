-- A sauced pizza, carried round to the front of the oven and set down by its leg rather than at the belt's mouth, goes
-- on the belt whole and rides to its start.

start_from { position = { 297, 48.6, -72 }, money = 300 }
open_shop "general"
buy "Pizza Recipe"
press "UICancel"
wait_until_free()

step "a pizza, sauced and topped"
walk_to(BY_THE_COOKBOOK)
open_cookbook_page "Savory"
start_recipe "Pizza Toss"
toss_dough()
throw_in("Cheese", "Pizza Base")
throw_in("Cheese", "Pizza Base")
throw_in("Tomato", "Pizza Base")
wait_for_step "Pizza Sauce"
pour_from_beside("Tomato Sauce Jar", "Pizza Base")
wait_for_step "Pizza Bake"

step "set down by the oven's leg"
set_down_by_the_belt("Pizza Base", 0.3, "by_the_leg")
expect(find("Pizza Base/Liquid").shown, "the sauce on the pizza on the belt")
shot "on_the_belt"
