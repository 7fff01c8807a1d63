-- A damaged save either loads and plays, or is refused with an alert; either way the file is left alone.
-- DAMAGED_SAVES sets how many are tried.

local COUNT = tonumber(os.getenv "DAMAGED_SAVES") or 10
local BAD_VALUES = { -1, -7, 999, 99999, 2147483647, -2147483648, 1e30, -1e30, 0.5, 0, "", "nonsense", true, {}, { 1, 2 },
    '"); os.exit(); error("', "<color=red>[lua(error())]", ("x"):rep(3000) }

math.randomseed(seed(), #device())

local function keys_of(node)
    local keys = {}
    for key in pairs(node) do keys[#keys + 1] = key end
    table.sort(keys)
    return keys
end

-- Changes something somewhere below `node`, and says what.
local function spoil(node)
    local key = any(keys_of(node))
    if type(node[key]) == "table" and next(node[key]) and math.random() < 0.85 then return key .. "." .. spoil(node[key]) end
    local roll = math.random()
    if roll < 0.15 and type(key) == "number" then
        table.remove(node, key)
    elseif roll < 0.15 then
        node[key] = nil
    elseif roll < 0.75 and type(node[key]) == "number" then
        node[key] = BAD_VALUES[math.random(math.type(node[key]) == "integer" and 6 or 9)]
    else
        node[key] = any(BAD_VALUES)
    end
    return key .. " = " .. json.encode(node[key]):sub(1, 40)
end

-- Damage that chance seldom finds, tried first.
local SET_DAMAGES = {
    { "a debt", function(records) records.Dialogue.variables.PlayerMoney = -7 end },
    { "money that is no number", function(records) records.Dialogue.variables.PlayerMoney = "nonsense" end },
}

local function damage(good, number)
    write_file("save_0.dat", good)
    if SET_DAMAGES[number] then
        local what, spoil_it = table.unpack(SET_DAMAGES[number])
        local records = saved_records(0)
        spoil_it(records)
        write_save(0, records)
        return what
    end
    if math.random() < 0.08 then
        write_file("save_0.dat", good:sub(1, math.random(#good - 2)))
        return "cut short"
    end
    local records = saved_records(0)
    local what = spoil(records)
    write_save(0, records)
    return what
end

local function try_to_load()
    wait_for_title()
    expect(can_choose "Continue" or sees "Your save is damaged and cannot be continued",
        "Continue, or the title saying why it is gone")
    choose "Load Game"
    choose "Slot 1"
    local refused = function() return reads(alert() or "", "damaged") end
    wait_until("it loads or is refused", function() return refused() or scene() == WORLD and not player().paused end)
    if refused() then return wait_for_title() or "refused" end
    move(0, -1)
    wait(2)
    let_go()
    expect(not first_lost(), "a finite pose for " .. tostring(first_lost()))
    expect(type(money()) == "number" and money() >= 0, "money a player could have, not " .. tostring(money()))
    return "loaded"
end

step "a good save"
start_from(MONKEY_STARTS[1].game())
save_and_quit()
local good = read_file "save_0.dat"
allow_error "labels for Save Data"
allow_error "ApplyData"

local outcomes = { loaded = 0, refused = 0 }
for number = 1, COUNT do
    step(damage(good, number))
    local damaged = read_file "save_0.dat"
    restart()
    local outcome = try_to_load()
    outcomes[outcome] = outcomes[outcome] + 1
    expect(read_file "save_0.dat" == damaged, "the file to be left alone")
end
print(("%d loaded, %d refused"):format(outcomes.loaded, outcomes.refused))

step "a cut-short save with a good autosave: the title leads to the autosave, which loads"
write_file("save_4.dat", good)
write_file("save_0.dat", good:sub(1, #good // 2))
restart()
wait_for_title()
wait(0.4)
expect(not can_choose "Continue", "no Continue past a cut-short save")
expect(sees "Your autosave still loads from Load Game", "the title naming what still loads")
expect_texts_fit()
shot "cut-short-with-autosave"
choose "Load Game"
choose "Autosave 1"
wait_until("the autosave plays", function() return scene() == WORLD and not player().paused end, 60)
expect(read_file "save_0.dat" == good:sub(1, #good // 2), "the cut-short file left alone")

step "garbage settings are reset with a word, once, and the garbage kept aside"
local GARBAGE = "}{ not settings at all"
write_file("preferences.json", GARBAGE)
allow_error "preferences.json is damaged"
restart()
wait_for_title()
wait_for_alert "Your settings could not be read and were reset"
shot "settings-reset"
expect_equal(read_file "preferences.damaged.json", GARBAGE, "the damaged settings kept aside")
choose "Options"
set_option("Grass", not option_value "Grass")
back()
wait(6)
restart()
wait_for_title()
wait(1)
expect(not reads(alert() or "", "could not be read"), "no second word once the settings are good again")
