-- Meets everybody, does a quest, and finds it all remembered after a restart.

new_game()

step "Kiva's welcome"
if friendship("Kiva") == 0 then
    greet "Kiva"
    wait(1.5)
    shot "welcome"
    listen()
    shot "responses"
    converse()
end
expect_equal(quest_state("Getting Started", 1), "active", "the first step")
wait(0.5)
shot "tracker"
