-- At the mixer, the view turned round her and brought in close: the whisk's dial stays by the mixer, clear of the bowl,
-- her head and the buttons, on a phone's small screen as on the others.

start_from { position = BY_THE_COOKBOOK }
walk_to(BY_THE_COOKBOOK, 0.1)
open_cookbook()
start_recipe "Cookie Pour"
wait(0.5)
bake_cookies(true, false, true)
close_results()
expect_back_to_normal()
