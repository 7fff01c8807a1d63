-- Into the world and out of it, through the menus.

WORLD = "New Terrain Scene"

-- From the title to free play in a new game.
function new_game()
    wait_for_scene(WORLD)
    wait(0.5)
end
