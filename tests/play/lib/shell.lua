-- Into the world and out of it, through the menus.

TITLE = "Main Menu"
WORLD = "New Terrain Scene"

function wait_for_title()
    wait_for_scene(TITLE)
    wait(0.5)
end

local function arrive()
    wait_for_scene(WORLD)
    wait_until_free()
    wait(0.5)
end

-- From the start of a new game into the character creator.
function give_name(name)
    wait_until("a name is asked for", function() return active "Name Entry" end, 20)
    wait(0.3)
    type_into("Your name", name)
    choose "Confirm Name/Yes"
    for _ = 1, 2 do
        wait(0.3)
        choose "Continue"
    end
    wait_until("the creator opens", function() return active "Character Creator" end, 1)
    wait(0.4)
end

-- Closes the creator, or in a new game asks to.
function leave_creator()
    if device() == "pad" then press "Pause" else choose "Creator Tabs/Done" end
    wait(0.3)
end

-- From the flight over the village to free play.
function hear_welcome()
    wait_until("Kiva says hello", talking, 30)
    local said = converse()
    arrive()
    return said
end

local function fly_in()
    give_name "Pip"
    leave_creator()
    choose "Let's go!"
end

-- From the start of a new game to free play.
function finish_opening()
    fly_in()
    hear_welcome()
end

-- From the title to Kiva's first line in a new game.
function new_game_until_welcome()
    wait_for_title()
    choose "New Game"
    fly_in()
    wait_until("Kiva says hello", talking, 30)
end

-- From the title to free play in a new game.
function new_game()
    wait_for_title()
    choose "New Game"
    finish_opening()
end

function continue_game()
    wait_for_title()
    choose "Continue"
    arrive()
end

-- The time as the corner of the screen shows it, in minutes past midnight or noon, whatever the language writes.
function shown_clock()
    local hour, minute = table.concat(texts "Clock", " "):match "(%d+):(%d%d)"
    expect(hour, "a time on the clock")
    return tonumber(hour) % 12 * 60 + tonumber(minute)
end

function open_pause_menu()
    press "Pause"
    wait_until("the pause menu shows", function() return active "Pause Menu" end, 1)
    wait(0.3)
end

-- Turns the automatic camera on or off on the Options page of the pause menu, and goes back to play.
function choose_automatic_camera(on)
    open_pause_menu()
    choose "Options"
    set_option("Auto Camera", on)
    for _ = 1, 2 do
        press "UICancel"
        wait(0.3)
    end
    wait_until_free()
end

-- The quality of the pause menu's options, and back to play.
function choose_quality(name)
    open_pause_menu()
    choose "Options"
    set_option("Quality", name)
    expect_equal(option_value "Quality", name, "the quality")
    press "UICancel"
    wait(0.3)
    press "UICancel"
    wait_until("play goes on", function() return time_scale() == 1 end, 2)
end

function save_and_quit()
    open_pause_menu()
    choose "Save and Quit"
    wait_for_title()
end

-- Saves, ends the game, starts it again and continues.
function save_and_restart()
    save_and_quit()
    restart()
    continue_game()
end

-- The records of a slot, by key.
function saved_records(slot)
    local records = {}
    for _, record in ipairs(json.decode(read_file("save_" .. slot .. ".dat")).m_list) do
        records[record.key] = json.decode(record.data)
    end
    return records
end

function write_save(slot, records)
    local list = {}
    for key, record in pairs(records) do list[#list + 1] = { key = key, sceneIndex = -1, data = json.encode(record) } end
    table.sort(list, function(a, b) return a.key < b.key end)
    write_file("save_" .. slot .. ".dat", json.encode { m_sceneName = WORLD, m_list = list })
end

-- The records of a small saved game: `name`, `position`, `yaw` (degrees, which she and the view face), `money`, `hour`,
-- `day`, `variables`, `quests`, `friends`, and any other `records` by key.
function small_save(game)
    local at = game.position or { 308, 48.58, -52 }
    local variables = game.variables or {}
    variables.PlayerMoney = game.money or 0
    local records = game.records or {}
    records.Player = { playerName = game.name or "Pip", position = { x = at[1], y = at[2], z = at[3] }, saveSlot = 0,
        saveDate = "2026-05-09T10:00:00.0000000+00:00" }
    if game.yaw then
        local half = math.rad(game.yaw) / 2
        local turned = { x = 0, y = math.sin(half), z = 0, w = math.cos(half) }
        records.Player.rotation, records.Player.view = turned, turned
    end
    records.Clock = { Hour24 = game.hour or 10, Day = game.day or 1, Season = 1 }
    local friends
    for name, value in pairs(game.friends or {}) do
        friends = friends or {}
        friends[#friends + 1] = { from = "Player", to = name, kind = "friend", value = value }
    end
    records.Dialogue = records.Dialogue or { variables = variables, quests = game.quests, relationships = friends }
    return records
end

-- Makes a small saved game the only one in the data folder: any save of what was played before would be newer, and
-- Continue would go on from that.
function only_save(game)
    forget_saved_games()
    write_save(0, small_save(game))
end

-- Begins from a small saved game, in place of `new_game`.
function start_from(game)
    only_save(game)
    restart()
    continue_game()
end
