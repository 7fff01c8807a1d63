-- The people, places and quests of Heart Village.

local function villager(name, pronouns, foodType, favouriteFood, description)
    return {
        Name = name, Pronouns = pronouns, Description = description,
        FoodType = foodType, FavoriteFood = favouriteFood, HomeBiome = "Heart Village",
        portrait = "portraits/" .. name:lower(),
    }
end

-- A passer-by has a face, but no page in the journal.
local function extra(name) return { Name = name, Extra = true, portrait = "portraits/" .. name:lower():gsub(" ", "_") } end

-- Whom Kiva asks the player to greet, in the order that she names them.
local NEIGHBOURS = { "Malcolm", "Oliver", "Sorrel", "Tansy", "Zuzu" }
-- The cats that Kiva's census counts, and the bird that Sorrel teaches.
local CENSUS_CATS = { "Marmalade", "Biscuit", "Domino", "Meringue", "Pepper", "Quilt", "Wisteria" }
local BIRD = "Pipit"

-- A bubble leads to the nearest of those the first step still wants, as the neighbours whom the player has yet to greet
-- or the cats not yet counted (one counted already would only be chased again); then back to Kiva.
local function nearestThenKiva(names, stillWanted)
    local rows = {}
    for _, name in ipairs(names) do
        rows[#rows + 1] = { entry = 1, to = name, when = stillWanted:format(name), nearest = true }
    end
    rows[#rows + 1] = { entry = 2, to = "Kiva" }
    return rows
end

-- Once Kiva's first list is done, whoever still has a quest to give is named on the tracker while none is under way,
-- and a bubble leads to the nearest of them.
local function givenBy(name) return { to = name, when = 'QuestState("Getting Started") == "success"' } end

return {
    variables = { PlayerMoney = 150, BiomesUnlocked = 0, Time = 12, daysPlayed = 0, dishesSold = 0, differentChairTypes = 0, neighboursMet = 0, neighboursListed = 0, justMet = "" },

    -- Every dish of the cookbook is somebody's favourite, and Malcolm, Oliver and Sorrel, whom Kiva names first,
    -- favour one each besides her cookie: whatever is on show finds a buyer once they are met.
    actors = {
        { Name = "Player" },
        villager("Kiva", "she/her", "Sweet", "Cookie", "Head of Welcomes. Has a list for everything, and a list of the lists."),
        villager("Malcolm", "he/him", "Savory", "Pizza", "Carpenter and storekeeper. Says little, and sands it first."),
        villager("Oliver", "he/him", "Sweet", "Berry Tart", "Inventor of toys. Some of them on purpose."),
        villager("Sorrel", "they/them", "Fancy", "Latte", "Brews potions all night and regrets it all day."),
        villager("Tansy", "she/her", "Savory", "Pizza", "Florist of fifty years. Gets her gossip from the tulips."),
        villager("Zuzu", "she/her", "Fancy", "Berry Tart", "Tailor. Has never had a small feeling."),
        extra "Rambler", extra "Birdwatcher", extra "Day Tripper", { Name = "Customer", Extra = true },
    },

    locations = {
        "Cat Cafe", "Cafe Tables", "Cafe Yard", "Village Square", "General Store", "Toy Stall", "Potion Stall", "Flower Stall", "Boutique",
        "Garden", "Duck Pond", "Kiva's Cottage", "Oliver's Toadstool", "Tansy's Farm", "Sorrel's Teapot", "Zuzu's House", "Malcolm's Tower",
    },

    -- `triggers` complete an entry when something happens (`on`) and the condition (`when`) holds.
    quests = {
        {
            title = "Getting Started", description = "Kiva's list for turning a quiet house into a cat café.",
            -- Saved games keep entries by number, and the bed came before Kiva once: it stays the seventh entry
            -- and she the eighth, though she is told first now, so that the afternoon is hers to give.
            entries = {
                "Find a cat and pick it up. Try your front yard!",
                "Holding the cat, open Team and choose Café",
                "Go into the café. Bake cookies from the cookbook",
                "From the cookbook, put the cookies in a slot of the display case",
                "Wait for a villager to buy one",
                "{Unbought('Chair', 'Buy a chair from Malcolm')}{UnboughtWhereabouts('Chair', 'Malcolm')}{InBag('Chair', 'You have a chair now')}. In your café, place it from your Bag{UnboughtAtNight('Chair', '. If he has gone to bed, sleep until morning')}{InYard('Chair', '. Chairs in the yard are not in your café')}",
                "Tonight, once the village goes home, sleep in your bed upstairs",
                "Tell Kiva how it went{Whereabouts('Kiva')}",
            },
            triggers = {
                { entry = 1, on = "AnimalPickup", when = 'HaveAnimalType("Cat")' },
                { on = "AnimalTeam", when = "true", script = "CatchUp()" },
                { on = "Food", when = "true", script = "CatchUp()" },
                { on = "Furniture", when = "true", script = "CatchUp()" },
                { on = "Load", when = "true", script = "CatchUp()" },
                { on = "Sleep", when = 'AtEntry("Getting Started", 7)', script = "TickOffLastTwo(7)" },
            },
            -- The prompts that beat while an entry is to be done.
            pulses = { { entry = 2, action = "Animal Menu" }, { entry = 6, action = "Furniture Mode" } },
            -- Whom or what a bubble at the screen's edge points to while an entry is to be done, and `when`.
            -- The first cat naps in her front yard, small beside the can: a pin shows it until it is in her arms.
            pointers = {
                { entry = 1, to = "Marmalade" }, { entry = 3, to = "Cookbook" }, { entry = 4, to = "Cookbook" },
                { entry = 6, to = "Malcolm", when = 'not FurnitureTypeBag("Chair")' },
                { entry = 6, to = "Cafe", when = 'FurnitureTypeBag("Chair")' },
                -- Up in the house before the night, she has come for the bed: it is shown her there.
                { entry = 7, to = "Bed", when = "Bedtime() or Upstairs()" },
                { entry = 8, to = "Kiva" },
            },
        },
        {
            title = "The Welcome Committee", description = "Kiva wants you to know everybody.",
            giver = givenBy "Kiva",
            -- The count's words are held together by no-break spaces, so that "go)" never ends the card alone.
            entries = { "Greet {StillToGreet(', ', ' and ')} ({NeighboursLeft()}\u{A0}to\u{A0}go)", "Report back to Kiva" },
            pointers = nearestThenKiva(NEIGHBOURS, 'Friendship("%s") == 0'),
        },
        {
            title = "The Cat Census", description = "Kiva cannot count cats unless somebody holds them still.",
            giver = givenBy "Kiva",
            entries = { "Pick up every village cat ({CatsCounted()}/7){Uncounted('Wisteria', ', big Wisteria too')}", "Give Kiva the number" },
            pointers = nearestThenKiva(CENSUS_CATS, 'not Variable["counted%s"]'),
        },
        {
            title = "Sitting Pretty", description = "Malcolm cannot rest until your café has enough chairs.",
            giver = givenBy "Malcolm",
            entries = { "Place three different chairs ({Variable.differentChairTypes}/3){InYard('Chair', '. Chairs in the yard are not in your café')}", "Tell Malcolm" },
            pointers = { { entry = 2, to = "Malcolm" } },
            triggers = { { entry = 1, on = "Furniture", when = "ChairTypes() >= 3" } },
        },
        {
            title = "Quality Control", description = "Oliver's new toy needs an expert's opinion.",
            giver = givenBy "Oliver",
            entries = { "Pick up a cat", "Carry the cat to Oliver" },
            pointers = { { entry = 2, to = "Oliver" } },
            triggers = { { entry = 1, on = "AnimalPickup", when = 'HaveAnimalType("Cat")' } },
        },
        {
            title = "Midnight Snack", description = "Sorrel's potion lacks the smell of baking.",
            giver = givenBy "Sorrel",
            entries = { "Bake cookies", "Visit Sorrel after 6 in the evening" },
            pointers = { { entry = 2, to = "Sorrel", when = "Variable.Time >= 18" } },
            triggers = { { entry = 1, on = "Food", when = 'FreshFood("Cookie")' } },
        },
        {
            title = "Flying Lessons", description = "A bird must learn about passengers before it may grow big.",
            giver = givenBy "Sorrel",
            entries = { "Carry a bird to Sorrel", "Use the Animal Size Potion on the bird", "Tell Sorrel how it went" },
            -- The bird until she holds it, then its teacher.
            pointers = { { entry = 1, to = BIRD, when = 'not HaveAnimalType("Bird")' },
                { entry = 1, to = "Sorrel", when = 'HaveAnimalType("Bird")' }, { entry = 3, to = "Sorrel" } },
        },
        {
            title = "The Nibbler", description = "Someone with long ears has been at Tansy's pansies.",
            giver = givenBy "Tansy",
            entries = { "Catch the bunny", "Carry the bunny to Tansy" },
            pointers = { { entry = 1, to = "Clover" }, { entry = 2, to = "Tansy" } },
            triggers = { { entry = 1, on = "AnimalPickup", when = 'HaveAnimalType("Bunny")' } },
        },
        {
            title = "A Second Opinion", description = "Zuzu has run out of colours.",
            giver = givenBy "Zuzu",
            entries = { "Ask Malcolm for his favourite colour", "Ask Tansy for her favourite colour", "Bring Zuzu the news" },
            pointers = { { entry = 1, to = "Malcolm" }, { entry = 2, to = "Tansy" }, { entry = 3, to = "Zuzu" } },
        },
    },

    triggers = { { on = "Sleep", when = "true", script = "Variable.daysPlayed = Variable.daysPlayed + 1" } },

    -- Friendship leaves 0 at the first meeting; the talk warms at 15, 30 and 90.
    functions = ('local NEIGHBOURS, CENSUS_CATS = { "%s" }, { "%s" }\n'):format(table.concat(NEIGHBOURS, '", "'),
        table.concat(CENSUS_CATS, '", "')) .. [[
        local MORNING_HOUR, BEDTIME_HOUR = 6, 21
        function CountNeighbours()
            -- A game that took her list before its length was kept counts the names its card last showed.
            if Variable.neighboursListed == 0 and QuestState("The Welcome Committee") == "active" then
                Variable.neighboursListed = #NEIGHBOURS - Variable.neighboursMet
            end
            local met = 0
            for _, name in ipairs(NEIGHBOURS) do
                if Friendship(name) > 0 then met = met + 1 end
            end
            Variable.neighboursMet = met
            -- The card counts down as she is greeted, not once the talk is over.
            UpdateTracker()
            if met == #NEIGHBOURS then AdvanceQuest("The Welcome Committee", 1) end
        end

        function UnmetNeighbours()
            local left = {}
            for _, name in ipairs(NEIGHBOURS) do
                if Friendship(name) == 0 then left[#left + 1] = name end
            end
            return left
        end

        -- The neighbours not yet greeted, as a list in the words that a language joins one with.
        function StillToGreet(comma, lastComma)
            local left = UnmetNeighbours()
            if #left < 2 then return left[1] or "" end
            return table.concat(left, comma, 1, #left - 1) .. lastComma .. left[#left]
        end

        -- Counted as they are named: a count of those met, beside the names of the rest, read as one short.
        function NeighboursLeft() return #UnmetNeighbours() end

        -- Her words count the names on the list she gave: those still to meet then. A list given with everyone met
        -- names all of them.
        function NeighboursListed()
            local listed = Variable.neighboursListed or 0
            return listed > 0 and listed or #NEIGHBOURS
        end

        function AllGreeted() return Translate("All greeted " .. NeighboursListed()) end
        function NeighboursToMeet() return Translate("Neighbours to meet " .. NeighboursLeft()) end

        function CatsCounted()
            local count = 0
            for _, name in ipairs(CENSUS_CATS) do
                if Variable["counted" .. name] then count = count + 1 end
            end
            return count
        end

        -- Words for a cat not yet counted, such as how to lift the big one.
        function Uncounted(name, text) return Variable["counted" .. name] and "" or text end

        function CheckCensus()
            if CatsCounted() == 7 then AdvanceQuest("The Cat Census", 1) end
        end

        -- A greeting goes on to whatever errand she has with them, but not to small talk as well.
        function Chat(name)
            Variable.justMet = ""
            if Actor[name].LastChat == Variable.daysPlayed then return end
            Actor[name].LastChat = Variable.daysPlayed
            AddFriendship(name, math.max(0, math.min(5, 100 - Friendship(name))))
        end

        -- Ticks off the first steps whenever they turn out to be done, in whatever order the player did them.
        function CatchUp()
            local function step(entry, done)
                if not (done and AtEntry("Getting Started", entry)) then return false end
                AdvanceQuest("Getting Started", entry)
                return true
            end
            step(1, AnimalTypeCafe("Cat"))
            step(2, AnimalTypeCafe("Cat"))
            step(3, FreshFood("Cookie"))
            -- The oven fills an empty slot by itself, so the case is only asked for when it was full or cleared.
            step(4, OnDisplay("Cookie"))
            -- Called again on loading a game saved while the first customer was still to come.
            if not step(5, Variable.dishesSold > 0) and AtEntry("Getting Started", 5) and OnDisplay("Cookie") then
                CallFirstCustomer()
            end
            step(6, FurnitureTypeCafe("Chair"))
            -- Kiva is told how it went before the night, which the bed ends: the chair leads on to her, and so
            -- does a list saved when the bed came first and she was still to be told.
            if AtEntry("Getting Started", 7) and EntryState("Getting Started", 8) == "unassigned" then
                SetEntryState("Getting Started", 7, "unassigned")
                SetEntryState("Getting Started", 8, "active")
            end
        end

        -- Done in either order, as a game saved before Kiva came first may have slept already: the later of the
        -- last two finishes the list, and the earlier leaves the other to do.
        function TickOffLastTwo(entry)
            local other = entry == 7 and 8 or 7
            SetEntryState("Getting Started", entry, "success")
            if EntryState("Getting Started", other) == "success" then
                FinishQuest("Getting Started")
            else
                SetEntryState("Getting Started", other, "active")
            end
        end

        -- The café's last customer has been and the village heads home, so the day is done; until morning.
        function Bedtime() return Variable.Time >= BEDTIME_HOUR or Variable.Time < MORNING_HOUR end

        function AtNight(text) return (Variable.Time >= 18 or Variable.Time < MORNING_HOUR) and text or "" end

        -- Advice for a shopper out late, which has no more to say once the thing is in the bag.
        -- Once the thing is in the bag, the words on buying it are out of date.
        function Unbought(kind, text) return not FurnitureTypeBag(kind) and text or "" end

        function UnboughtAtNight(kind, text) return Unbought(kind, AtNight(text)) end

        -- A shop says nothing as it sells, so the list owns up to the purchase.
        function InBag(kind, text) return FurnitureTypeBag(kind) and text or "" end

        -- The yard is outside the café, so what is put down there counts for nothing on the list, which says so.
        function InYard(kind, text) return FurnitureTypeYard(kind) and text or "" end

        -- Where someone is now, to follow a name in a sentence; nothing while they are on their way.
        local PLACES = {
            ["Cat Cafe"] = ", in your café", ["Cafe Tables"] = ", in your café", ["Cafe Yard"] = ", in your yard",
            ["Village Square"] = ", by the fountain", ["General Store"] = ", at the general store",
            ["Toy Stall"] = ", at the toy stall", ["Potion Stall"] = ", at the potion stall",
            ["Flower Stall"] = ", at the flower stall", ["Boutique"] = ", at the boutique",
            ["Garden"] = ", in the garden", ["Duck Pond"] = ", by the duck pond",
        }
        function Whereabouts(name)
            local place = Actor[name].CurrentLocation
            if not place then return "" end
            return Translate(PLACES[place] or ", at " .. place)
        end

        -- Once the thing is bought, where its seller is has no more to do with the step.
        function UnboughtWhereabouts(kind, name) return not FurnitureTypeBag(kind) and Whereabouts(name) or "" end

        -- The counter names the customer and the dish as she buys.
        function BoughtFavourite() return Actor[Variable.customer].FavoriteFood == Variable.dishSold end

        function CountSale()
            Variable.dishesSold = Variable.dishesSold + 1
            CatchUp()
        end

        function Meet(name)
            Chat(name)
            CountNeighbours()
            Variable.justMet = name
        end

        function JustMet(name) return Variable.justMet == name end
    ]],
}
