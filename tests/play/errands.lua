-- The villagers' quests that need an animal.

start_from { hour = 11, friends = { Oliver = 5, Tansy = 5 } }

step "Oliver's expert"
talk_to("Oliver", "Need a hand?")
pick_up "Domino"
wait_for_text "Carry the cat to Oliver"
press "Grab"
wait_for_text "Pick up a cat"
wait(1)
pick_up "Domino"
expect(talk_to("Oliver"):find("prefers the box"), "the expert's verdict")
expect_equal(quest_state("Quality Control"), "success", "Oliver's quest")
walk_to { 312, 48.5, -70 }
press "Grab"
wait(1)

step "Tansy's nibbler"
talk_to("Tansy", "Need a hand?")
pick_up "Clover"
wait_for_text "Carry the bunny to Tansy"
greet "Tansy"
wait(2)
shot "nibbler"
converse()
expect_equal(quest_state("The Nibbler"), "success", "Tansy's quest")
expect(not player().holding, "Tansy to keep the bunny")
expect_equal(money(), 400, "both rewards")
