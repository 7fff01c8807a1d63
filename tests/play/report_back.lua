-- Reporting back to Kiva as a player meets her: on her way between places, and sitting down. Nobody is chased.

local DONE = { state = "success" }
local function with_the_report_to_give(hour)
    start_from { hour = hour, position = { 308, 48.58, -48 },
        friends = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 },
        quests = { ["Getting Started"] = DONE,
            ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "success", ["2"] = "active" } } } }
    wait_for_text "Report back to Kiva"
end

local REACTION_SECONDS = 0.6  -- from seeing her prompt to pressing, for somebody who is not in a hurry

local function moved_in(seconds)
    local before = position "Kiva"
    wait(seconds)
    return flat_distance(before, position "Kiva")
end

local function report()
    press "UISubmit"
    wait_until("the talk begins", talking, 1)
    expect(converse():find("All five"), "Kiva to hear the report")
    expect_equal(quest_state("The Welcome Committee"), "success", "Kiva's quest")
end

step "meeting her on her way out of the café"
with_the_report_to_give(11.95)
wait_until("she sets off", function()
    return not actor_field("Kiva", "CurrentLocation") and moved_in(0.3) > 0.1
end, 60)
walk_to("Kiva", 1.2, 20)
let_go()
wait_until("her prompt shows", function() return talk_target() == "Kiva" end, 2)
-- Her hello as she notices the player stands clear of the offer to talk, not half hidden behind it.
expect(active "Barks/Bark", "Kiva to say hello")
expect(not overlap("Barks/Bark", "Context Prompts/UISubmit Prompt"), "her hello clear of the prompt to talk")
expect_bark_by "Kiva"
shot "hello"
strip("stopping", 6, 6)
wait(REACTION_SECONDS)
expect_equal(talk_target(), "Kiva", "the prompt still offering her")
expect(moved_in(0.3) < 0.05, "her to wait for the player")
shot "waiting"
report()
wait_until("she goes on her way", function() return moved_in(0.5) > 0.1 end, 15)

step "sitting at the café's tables"
with_the_report_to_give(20.25)
wait_until("she sits", function() return actor_field("Kiva", "CurrentLocation") == "Cafe Tables" end, 60)
wait_until("she is seated", function() return moved_in(1) < 0.01 end, 20)
walk_to("Kiva", 1.2, 20)
let_go()
wait_until("her prompt shows", function() return talk_target() == "Kiva" end, 3)
wait(REACTION_SECONDS)
shot "seated"
report()
shot "reported"

-- Seated with the report to hear, she stays in her seat as the hour calls her to the counter while the player comes
-- up to her, and hears it there; the errand waits for the talk.
step "seated as the hour strikes"
with_the_report_to_give(14.3)
wait_until("she sits", function() return actor_field("Kiva", "CurrentLocation") == "Cafe Tables" end, 60)
wait_until("she is seated", function() return moved_in(1) < 0.01 end, 20)
expect(clock().hour < 14.9, "her seated before the hour")
wait_until("the hour is near", function() return clock().hour >= 14.96 end, 60)
local seat = position "Kiva"
walk_to("Kiva", 1.2, 20)
let_go()
wait_until("her prompt shows", function() return talk_target() == "Kiva" end, 3)
wait_until("the hour strikes", function() return clock().hour >= 15.03 end, 30)
wait(REACTION_SECONDS)
expect(flat_distance(seat, "Kiva") < 0.05, ("Kiva to stay in her seat for the player, not %.2f m off it"):format(flat_distance(seat, "Kiva")))
expect_equal(actor_field("Kiva", "CurrentLocation"), "Cafe Tables", "where she is as the player comes")
shot "seated-past-the-hour"
report()
walk_to({ 308, 48.58, -48 }, 0.5, 20)
wait_until("the hour's errand once she has been told", function() return flat_distance(seat, "Kiva") > 0.5 end, 30)

-- Stopped on her way out for the player, the talk offered, she waits as the hour calls her back to the café's counter,
-- rather than turn round and leave her there; the errand waits for the talk.
step "stopped on her way as the hour strikes"
with_the_report_to_give(16.9)
walk_to("Kiva", 1.2, 20)
let_go()
wait_until("her prompt shows", function() return talk_target() == "Kiva" end, 3)
local met = position "Kiva"
expect(clock().hour < 16.99, "her met before the hour")
wait_until("the hour strikes", function() return clock().hour >= 17.03 end, 30)
expect_equal(talk_target(), "Kiva", "the prompt still offering her")
expect(flat_distance(met, "Kiva") < 0.1, ("Kiva to wait where she stopped, not %.2f m off"):format(flat_distance(met, "Kiva")))
shot "stopped-past-the-hour"
report()
wait_until("the hour's errand once she has been told", function() return flat_distance(met, "Kiva") > 0.5 end, 30)

-- Up to her, as seen, and into a talk.
local function begin_talk()
    walk_to("Kiva", 1.2, 30)
    let_go()
    wait_until("her prompt shows", function() return talk_target() == "Kiva" end, 3)
    wait(REACTION_SECONDS)
    press "UISubmit"
    wait_until("the talk begins", talking, 1)
end

-- With Kiva's first list done but for bed, and everyone greeted, one talk hears both: the committee's report did not
-- wait for a second talk.
step "both reports in one talk"
start_from { hour = 14.5, position = { 308, 48.58, -48 },
    friends = { Kiva = 5, Malcolm = 5, Oliver = 5, Sorrel = 5, Tansy = 5, Zuzu = 5 },
    quests = { ["Getting Started"] = { state = "active", entries = { ["1"] = "success", ["2"] = "success",
        ["3"] = "success", ["4"] = "success", ["5"] = "success", ["6"] = "success", ["7"] = "active", ["8"] = "active" } },
        ["The Welcome Committee"] = { state = "active", entries = { ["1"] = "success", ["2"] = "active" } } } }
wait_for_text "Report back to Kiva"
begin_talk()
local said = converse()
expect(said:find("whole list"), "Kiva to hear how the café went")
expect(said:find("All five"), "and the committee's report in the same talk")
expect_equal(quest_state("The Welcome Committee"), "success", "the committee's quest")
expect_equal(quest_state("Getting Started", 8), "success", "telling Kiva")
shot "both-reports"

-- Goodbye at once, while her first line types: the quest she gives on the way is still told, its card lighting up
-- once the talk is over, and the one she closes says so.
step "a report cut short"
with_the_report_to_give(14.5)
begin_talk()
press "UICancel"
wait_until("the talk ends", function() return not talking() end, 2)
expect_equal(quest_state("The Welcome Committee"), "success", "the committee's quest")
wait_for_alert "Quest complete!"
wait_for_text("Pick up every village cat", 3)
shot "cut-short"
expect_card_lit "The Cat Census"
