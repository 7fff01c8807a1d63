-- Buying, placing, stacking, turning, recolouring and storing furniture; wallpaper; sitting, the radio and sleep.

local FLOOR, UPPER = 48.55, 51.85
local FRONT_WALL_INSIDE = -48.14
local TABLE_AT, CHAIR_AT, OTHER_CHAIR_AT = { 307.6, FLOOR, -43.2 }, { 306.6, FLOOR, -45.2 }, { 309.3, FLOOR, -45.2 }

local function only(name)
    local found = pieces_named(name)
    expect_equal(#found, 1, "pieces named " .. name)
    return found[1]
end

-- Every piece as a line of text, in a fixed order.
local function layout()
    local lines = {}
    for i, p in ipairs(furniture()) do
        lines[i] = ("%s in %s at %.2f %.2f %.2f, %d, %s"):format(p.name, p.area, p.x, p.y, p.z, math.floor(p.yaw + 360.5) % 360, p.color)
    end
    table.sort(lines)
    return table.concat(lines, "\n")
end

-- How many faded pieces are drawn within half a metre of a place, seen from above.
local function veils_near(place)
    local count = 0
    for _, veil in ipairs(find_all "Veil") do
        if flat_distance(veil, place) < 0.5 then count = count + 1 end
    end
    return count
end

-- Steers the palette's cursor, or uses one of its swatches.
local function pick_another_colour()
    if device() == "touch" then
        click "Palette/Preset 4"
        press "UIOption"
    else
        move(1, -1)
        wait(0.5)
        move(0, 0)
    end
    frames(4)
end

-- Takes the palette's dot where it stands, pressing on it with the mouse or a finger, or on a pad by a hair's nudge of the stick: it
-- must have opened on the colour worn now, which this leaves as it was.
local function take_the_dot()
    if device() == "pad" then
        move(0.05, 0)
        frames(1)
        let_go()
    else
        drag("Palette/Cursor", 0, 0)
    end
    frames(4)
end

-- Whether two colours written as hex differ by no more than a step of the palette in any channel: the walls' first
-- colour is not one of the palette's, and its dot opens on the nearest.
local function near_colour(a, b)
    for at = 1, 5, 2 do
        if math.abs(tonumber(a:sub(at, at + 1), 16) - tonumber(b:sub(at, at + 1), 16)) > 6 then return false end
    end
    return true
end

-- The piece of that name on the ground floor.
local function downstairs(name)
    for _, piece in ipairs(pieces_named(name)) do
        if piece.area == "Ground" then return piece end
    end
end

-- With the colour page open on a piece taken where it stands, at the zoom given or the one there was: the camera shows
-- all of it, beside the panel, not on it.
local function expect_framed_for_colours(name, place, zoom)
    take_piece(place)
    expect_equal(furniture_cursor().piece.name, name, "the piece taken")
    local was = camera().zoom
    if zoom then zoom_camera(zoom) end
    press_colour_key()
    wait(1.5)
    local piece, picture, panel = drawn_box(furniture_cursor().held), screen_box "HUD", screen_box "Furniture Colours/Colours Window"
    local where = ("%.0f..%.0f across, %.0f..%.0f up; panel from %.0f"):format(piece.left, piece.right, piece.bottom,
        piece.top, panel.left)
    expect(piece.left >= picture.left and piece.right <= picture.right and piece.bottom >= picture.bottom and
        piece.top <= picture.top, ("all of the %s in the picture, at %s"):format(name, where))
    expect(not boxes_overlap(piece, panel), ("the %s clear of the colour panel, at %s"):format(name, where))
    shot(("3-colours-frame-%s%s"):format(name:lower():gsub(" ", "-"), zoom and "-near" or ""))
    press "UICancel"
    wait(0.3)
    if zoom then zoom_camera(was) end
    press "Grab Furniture"
    wait(0.3)
end

-- The café's rooms inside their walls, upstairs as down.
local ROOM = { west = 302.25, east = 313.75, front = FRONT_WALL_INSIDE, back = FRONT_WALL_INSIDE + 9.5 }

-- Where a place shows, and whether that is in the picture left of the designer's panel and below its tabs.
local function beside_the_designer(place)
    local at, panel, tabs = on_screen(place), screen_box "Pattern Designer/Pattern Window", screen_box "Room Tabs"
    local where = ("%.0f across, %.0f up, %.1f m ahead; the panel from %.0f, the tabs from %.0f up"):format(at.x, at.y,
        at.ahead, panel.left, tabs.bottom)
    return at.ahead > 0 and at.x > 0 and at.x < panel.left and at.y > 0 and at.y < tabs.bottom, where
end

-- Papering, the view looks from inside the room square on at the wall most ahead of it, which shows beside the panel.
local function expect_wall_seen_beside_the_designer(floor, what)
    wait(1.5)
    local view, cursor = camera(), furniture_cursor()
    expect(view.x > ROOM.west and view.x < ROOM.east and view.z > ROOM.front and view.z < ROOM.back,
        ("the view of %s from inside the room, not from %.1f, %.1f"):format(what, view.x, view.z))
    local square = (view.yaw + 45) % 90 - 45
    expect(math.abs(square) < 3, ("the view square on to the wall of %s, not %.0f degrees aside"):format(what, square))
    local heading = math.floor((view.yaw + 45) % 360 / 90)
    local wall = ({ { cursor.x, floor + 1.2, ROOM.back }, { ROOM.east, floor + 1.2, cursor.z }, { cursor.x, floor + 1.2, ROOM.front },
        { ROOM.west, floor + 1.2, cursor.z } })[heading + 1]
    local seen, where = beside_the_designer(wall)
    expect(seen, ("the wall of %s ahead of the view beside the designer, at %s"):format(what, where))
end

-- Pushes ahead for a moment: out of furniture mode she must be free to walk on.
local function expect_walks_on(what)
    local from = position(player())
    move(0, 1)
    wait(0.6)
    move(0, 0)
    expect(flat_distance(player(), from) > 0.8, what)
end

local function expect_vase_on(table_at, when)
    local vase = nearest_named("Flower Vase", table_at)
    expect_near(flat_distance(vase, table_at), 0, 0.02, when .. ": the vase in the middle of the table")
    expect_near(vase.y - table_at.y, 0.68, 0.02, when .. ": the vase on its top")
    expect_near((vase.yaw - table_at.yaw + 180) % 360 - 180, 0, 0.5, when .. ": the vase turned as the table")
end

-- Furniture mode, however it began, holds the clock, as every screen does: the check, to be made a while later.
local function clock_stands(how)
    local hour = clock().hour
    return function()
        expect(not clock().moving and clock().hour == hour, "the clock stands in furniture mode " .. how)
    end
end

local bag = bag_records { "Lilypad Frog Dish", "Cute Cat Basket", "Toe Bean Oliver Plush", "Citrus Table", "Cloud Moon Lamp", "Cute Chair", "Radio Speaker", "Spooky Wall Bats", "Water Fountain", "Rad Carpet", "Basic Lamp", { "Basic Chair", 2 } }
bag["Animal Marmalade"] = { team = 0, size = 1, hasBeenMet = true, position = { x = 309, y = 48.6, z = -54 } }
start_from { money = 200, hour = 10, position = { 301, 48.6, -72 }, records = bag }
local first_pieces = #furniture()

step "buy a chair"
open_shop "general"
buy "Cute Chair"
wait(0.5)
close_screen()
expect_equal(owned "Cute Chair", 2, "chairs in the bag")
if device() ~= "touch" then press "Furniture Mode" end
expect(not furniture_cursor(), "no furniture mode away from home")

step "the house opens"
walk_to { 308, FLOOR, -45.5 }
turn_camera(-35)
wait(1)
shot "1-cafe"

step "a small piece carried over a soft one is drawn over it, not hidden inside it"
local BASKET_AT = { 308.6, FLOOR, -44.5 }
place_piece("Cute", "Cute Cat Basket", BASKET_AT)
take_out("Lilypad", "Lilypad Frog Dish")
wait(0.3)
local basket
for _, piece in ipairs(pieces_named "Cute Cat Basket") do
    if not basket or flat_distance(piece, BASKET_AT) < flat_distance(basket, BASKET_AT) then basket = piece end
end
slide_to { basket.x, FLOOR, basket.z }
wait(0.5)
local basket_top = drawn_bounds(nearest_named("Cute Cat Basket", basket)).max.y
expect(drawn_bounds(nearest_named("Lilypad Frog Dish", basket)).min.y > basket_top,
       "the dish in hand drawn over the basket, not hidden inside it")
shot "1-dish-over-the-basket"
press "Store Furniture"
expect_equal(owned "Lilypad Frog Dish", 1, "the dish back in the bag")
take_piece(basket)
press "Store Furniture"
expect_equal(owned "Cute Cat Basket", 1, "the basket back in the bag")

step "place and stack"
place_piece("Citrus", "Citrus Table", TABLE_AT)
expect(sees "Move", "furniture mode says how to move the cursor")
local expect_clock_stood = clock_stands "begun from the Bag"
wait(0.3)
expect(sees "Pick up Citrus Table", "the prompt names the table under the cursor")
expect_clock_stood()
slide_to(CHAIR_AT)
wait(0.3)
expect(not sees "Pick up", "no Pick up over the bare floor")
slide_to { 308.6, FLOOR, -44.5 }
take_out("Cloud", "Cloud Moon Lamp")
wait(0.3)
slide_to(TABLE_AT)
expect_near(find("Furniture Cursor/Marker").y, FLOOR + 0.68, 0.03, "the ring on the table's top, where the lamp would stand")
shot "1-ring-on-the-table"
press "Grab Furniture"
expect_near(only("Cloud Moon Lamp").y, FLOOR + 0.68, 0.03, "the lamp stands on the table")
expect(sees "Pick up Cloud Moon Lamp", "the prompt names the lamp, which the button would take before the table")
place_piece("Cute", "Cute Chair", OTHER_CHAIR_AT)
expect_near(only("Cute Chair").y, FLOOR, 0.02, "the chair stands on the floor")
place_piece("Rad", "Radio Speaker", { 309.6, FLOOR, -47.4 })

-- The longest name of any piece: in hand and under the cursor it goes on the button that places or takes it.
step "the mode's labels stand whole on the screen, each beside what it names, long as the piece's name may be"
local LONGEST = "Toe Bean Oliver Plush"
take_out("Toe", LONGEST)
slide_to { 308.6, FLOOR, -44.5 }
wait(0.3)
expect(sees("Place " .. LONGEST), "the button names the plush in hand")
expect_mode_labels_beside "with the plush in hand"
shot "1-labels-in-hand"
press "Grab Furniture"
wait(0.3)
expect(sees("Pick up " .. LONGEST), "the button names the plush under the cursor")
expect_mode_labels_beside "over the plush"
shot "1-labels-over-a-piece"
press "Grab Furniture"
press "Store Furniture"
expect_equal(owned(LONGEST), 1, "the plush back in the bag")

step "turn"
take_out("Cute", "Cute Chair")
slide_to(CHAIR_AT)
expect(sees "Place Cute Chair" and not sees "Pick up", "the prompt names the chair in hand")
shot "2-named-in-hand"
local yaw = furniture_cursor().piece.yaw
press "Rotate Right"
press "Rotate Left"
press "Rotate Left"
expect_near((yaw - furniture_cursor().piece.yaw) % 360, 45, 0.1, "one step to the left")
shot "2-holding"

step "recolour"
local plain = furniture_cursor().piece.color
press_colour_key()
shot "3-swatches"
expect(sees "Frame" and sees "Cushion" and sees "Heart", "each dot named for the part it dyes")
choose "Frame"
wait(0.4)
take_the_dot()
expect_equal(furniture_cursor().piece.color, plain, "the frame's colour, where the palette's dot opened")
pick_another_colour()
shot "4-palette"
press "UISubmit"
wait(0.2)
press "UICancel"
wait(0.2)

step "a swatch clicked or tapped paints the chair at once; on a pad, picked out, it paints once used; the palette's Done keeps it"
local before = furniture_cursor().piece.color
press_colour_key()
choose "Frame"
wait(0.4)
pick_swatch("Palette", 6)
if device() == "pad" then
    expect_equal(furniture_cursor().piece.color, before, "the chair as it was, with the swatch only picked out")
    shot "3-swatch-picked-out"
    editor_button("Palette", "Use Swatch")
end
local chosen = furniture_cursor().piece.color
expect(chosen ~= before, "the chair in the swatch's colour before Done")
expect(not active "Palette/Presets/Picked Note", "no word to use a swatch whose colour is on")
shot "3-swatch-shown"
if device() == "pad" then press "UISubmit" else choose "Palette/Actions/Done" end
wait(0.2)
expect(not active "Palette", "the palette closed")
shot "3-swatch-kept"
press "UICancel"
wait(0.2)
expect_equal(furniture_cursor().piece.color, chosen, "the chair keeps the swatch's colour")
if device() ~= "touch" then
    -- Escape, or a pad's back button, closes the palette as its Done does.
    press_colour_key()
    choose "Frame"
    wait(0.4)
    choose_swatch("Palette", 7)
    chosen = furniture_cursor().piece.color
    press "UICancel"
    wait(0.2)
    press "UICancel"
    wait(0.2)
    expect_equal(furniture_cursor().piece.color, chosen, "the chair keeps the swatch's colour after the way back")
end
press "Grab Furniture"
for _, chair in ipairs(pieces_named "Cute Chair") do expect(chair.color ~= plain, "both chairs take the new colour") end
expect_equal(#pieces_named "Cute Chair", 2, "chairs in the café")

step "a chair put down half inside a stool slides out to stand beside it"
local stool = downstairs "Basic Stool"
for _, other in ipairs(pieces_named "Basic Stool") do
    if other.area == "Ground" and other.x > stool.x then stool = other end
end
take_out("Basic", "Basic Chair")
wait(0.3)
-- Over the stool's edge, not its middle, which the chair would ride on.
local HALF_INSIDE = { stool.x + 0.3, FLOOR, stool.z }
slide_to(HALF_INSIDE)
wait(0.3)
shot "3-chair-over-the-stool"
local in_hand = find(furniture_cursor().held)
press "Grab Furniture"
wait(0.3)
local set_down
for _, chair in ipairs(pieces_named "Basic Chair") do
    if flat_distance(chair, stool) < 1 then set_down = chair end
end
expect(set_down, "the chair put down by the stool")
-- In hand it was already shown where it would slide to, not riding over the stool.
expect(flat_distance(in_hand, set_down) < 0.05,
    ("the chair in hand where it is set down, not %.2f m from it"):format(flat_distance(in_hand, set_down)))
expect(in_hand.lowest < FLOOR + 0.2, ("the chair in hand down by the floor it lands on, not %.2f m over it"):format(in_hand.lowest - FLOOR))
local chair_box, stool_box = nearest_named("Basic Chair", set_down).box, nearest_named("Basic Stool", stool).box
local TOUCHING = 0.07  -- pieces may touch, and sit a little into one another
local into = math.min(chair_box.max.x - stool_box.min.x, stool_box.max.x - chair_box.min.x, chair_box.max.z - stool_box.min.z, stool_box.max.z - chair_box.min.z)
expect(into < TOUCHING, ("the chair clear of the stool, not %.2f m into it"):format(into))
expect(flat_distance(set_down, HALF_INSIDE) < 0.4, "the chair beside where it was put down")
expect_near(set_down.y, FLOOR, 0.02, "the chair on the floor")
shot "3-chair-beside-the-stool"
take_piece(set_down)
press "Store Furniture"
expect_equal(owned "Basic Chair", 2, "the chair back in the bag")

step "a chair carried over the stool rides on its cushion and is put down standing on it"
take_out("Basic", "Basic Chair")
wait(0.3)
slide_to { stool.x, FLOOR, stool.z }
shot "3-chair-carried-over-the-stool"
press "Grab Furniture"
wait(0.3)
expect(not furniture_cursor().piece, "the chair put down, as putting down never fails")
local on_stool, stool_drawn = nearest_named("Basic Chair", stool), nearest_named("Basic Stool", stool)
expect(flat_distance(on_stool, stool) < 0.15, "the chair where it was put down, over the stool")
expect_near(on_stool.lowest, stool_drawn.box.max.y, 0.01, "the chair's legs on the stool's cushion, not sunk into it")
-- Seen from its side, past nothing that stands in front of it.
local facing = camera().yaw
slide_to { stool.x + 0.5, FLOOR, stool.z }
turn_camera(-90)
shot "3-chair-on-the-stool"
turn_camera(facing)
take_piece(on_stool)
press "Store Furniture"
expect_equal(owned "Basic Chair", 2, "the chair back in the bag")

step "store"
expect_equal(take_piece(only "Citrus Tree").name, "Citrus Tree", "the piece under the cursor")
press "Store Furniture"
expect_equal(owned "Citrus Tree", 1, "trees in the bag")

step "what stands on a table goes with it"
local low_table = downstairs "Basic Table"
expect_vase_on(low_table, "at first")
local BY_ITS_EDGE = 0.35
take_piece { low_table.x, FLOOR, low_table.z + BY_ITS_EDGE }
expect_equal(furniture_cursor().piece.name, "Basic Table", "the table taken, not the vase on it")
slide_to { low_table.x + 0.8, FLOOR, low_table.z + 1.2 }
press "Rotate Right"
wait(0.3)
expect_vase_on(furniture_cursor().piece, "carried and turned")
shot "4-table-carried"
strip("4-table-carried-bobs", 6, 5)
slide_to { low_table.x, FLOOR, low_table.z + 0.5 + BY_ITS_EDGE }
press "Grab Furniture"
local moved_table = downstairs "Basic Table"
expect_near(moved_table.z, low_table.z + 0.5, 0.1, "the table where it is put down")
expect_vase_on(moved_table, "put down")
shot "4-table-put-down"

step "the colour page frames the whole piece beside its panel, small or large, in the open or by a wall"
-- The table is taken by its edge, not by the vase on it.
for _, taken in ipairs { { "Basic Stool", 0 }, { "Basic Table", 0.35 }, { "Toe Bean Carpet", 0 }, { "Basic Table", 0.35, 3 } } do
    local name, by_edge, zoom = taken[1], taken[2], taken[3]
    local piece = downstairs(name)
    expect_framed_for_colours(name, { piece.x, FLOOR, piece.z + by_edge }, zoom)
end

step "wallpaper"
slide_to { 308, FLOOR, -45 }
local paper = room_design "Wallpaper"
-- Turned towards the lawn at the side, the view still comes round to a wall, and back once the designer closes.
turn_camera(camera().yaw - 70)
wait(0.5)
local yaw_before = camera().yaw
press_colour_key()
expect(sees "Every room, upstairs and down", "the designer says one design papers the whole café")
expect_wall_seen_beside_the_designer(FLOOR, "the ground floor")
shot "5-walls-beside-the-designer"
choose "Background"
wait(0.4)
shot "5-palette-on-the-walls"
take_the_dot()
local taken = room_design("Wallpaper").background
expect(near_colour(taken, paper.background),
    ("the walls' colour %s, or the palette's nearest, where its dot opened, not %s"):format(paper.background, taken))
pick_another_colour()
press "UISubmit"
wait(0.3)
shot "5-wallpaper"
choose "Floors"
wait(1.5)
local cursor = furniture_cursor()
local seen, where = beside_the_designer { cursor.x, FLOOR, cursor.z }
expect(seen, "the floor under the cursor beside the designer, at " .. where)
shot "5-floor-beside-the-designer"
set_option("How Many", 16)
press "UICancel"
wait(1)
expect(math.abs((camera().yaw - yaw_before + 540) % 360 - 180) < 3, "the view given back as the designer closes")
expect(room_design("Wallpaper").background ~= paper.background, "the walls change colour")
expect_near(room_design("Flooring").scale, 16, 0.5, "the floor's pattern")
paper = room_design "Wallpaper"

step "upstairs"
slide_to { 309.7, FLOOR, -42 }
slide_upstairs()

step "upstairs the bed, and the table in the corner, are framed whole beside the colour panel too"
for _, taken in ipairs { { "Basic Bed", 0 }, { "Cute Table", 0.35 }, { "Basic Bed", 0, 3 } } do
    local name, by_edge, zoom = taken[1], taken[2], taken[3]
    local piece = only(name)
    expect_framed_for_colours(name, { piece.x, UPPER, piece.z + by_edge }, zoom)
end

step "pressed against the front wall, cut down to the knee in view, the ring stays inside under its pin"
slide_to { 307, UPPER, -47.3 }
local view = math.rad(camera().yaw)
move(math.sin(view), -math.cos(view))
wait(1)
move(0, 0)
wait(0.3)
local ring, pin = find "Furniture Cursor/Marker/Ring/cursor/Fill/unlit", find "Furniture Cursor/Marker/cursor_pin/unlit"
expect(ring.box.min.z > FRONT_WALL_INSIDE - 0.01, "the ring inside the wall, not " .. ring.box.min.z)
expect_near(flat_distance(pin, furniture_cursor()), 0, 0.01, "the pin over the ring")
shot "5-ring-at-the-knee-wall"
slide_to { 305, UPPER, -41.5 }
place_piece("Rad", "Rad Carpet", { 309.5, UPPER, -43.5 })
take_out("Spooky", "Spooky Wall Bats")
slide_to { 310.5, UPPER, -41 }
for _ = 1, 2 do press "Rotate Right" end
slide_to { 312.9, UPPER, -44.6 }
move(math.cos(math.rad(camera().yaw)), math.sin(math.rad(camera().yaw)))
wait(0.5)
move(0, 0)
press "Grab Furniture"
expect_near(only("Spooky Wall Bats").x, 313.75, 0.08, "the bats hang on the east wall")
expect_equal(only("Spooky Wall Bats").area, "Upper", "their area")

step "a floor lamp stays in sight in hand, and fades where it is put down when it stands before the cursor"
local lamp = pieces_named("Basic Lamp")
table.sort(lamp, function(a, b) return a.y > b.y end)
take_piece(lamp[1])
expect_equal(veils_of "Furniture Cursor/", 0, "faded pieces in hand, just taken")
slide_to { 305.5, UPPER, -44.5 }
expect_equal(veils_of "Furniture Cursor/", 0, "faded pieces in hand, carried")
press "Grab Furniture"
local ahead = math.rad(camera().yaw)
slide_to { 305.5 + 0.7 * math.sin(ahead), UPPER, -44.5 + 0.7 * math.cos(ahead) }
wait_until("the lamp to fade before the cursor", function() return veils_of "Upper Floor Furniture/Basic Lamp" > 0 end, 1)
shot "8-lamp-before-the-cursor"

step "a floor lamp brought out of the bag fades as soon as it is put down before the cursor, and comes back whole"
local NEW_LAMP = { 307.6, UPPER, -42.6 }
place_piece("Basic", "Basic Lamp", NEW_LAMP)
expect_equal(furniture_cursor().piece, nil, "nothing in hand")
ahead = math.rad(camera().yaw)
slide_to { NEW_LAMP[1] + 0.7 * math.sin(ahead), UPPER, NEW_LAMP[3] + 0.7 * math.cos(ahead) }
wait_until("the new lamp to fade", function() return veils_near(NEW_LAMP) > 0 end, 1)
shot "8-new-lamp-before-the-cursor"
-- A good step aside, so that the lamp stands clearly out of the way and not on the edge of it.
move(1, 0)
wait_until("the cursor a step past the lamp", function() return flat_distance(furniture_cursor(), NEW_LAMP) > 1 end, 1)
move(0, 0)
strip("8-new-lamp-comes-back", 12, 2)
wait_until("the new lamp to come back", function() return veils_near(NEW_LAMP) == 0 end, 1)

step "papered upstairs, the view looks at a wall of the room she is in"
press_colour_key()
choose "Walls"
expect_wall_seen_beside_the_designer(UPPER, "upstairs")
shot "6-walls-upstairs"
press "UICancel"
wait(1)
take_piece(only "Egg Chick Lamp")
stop_decorating()
expect_equal(owned "Egg Chick Lamp", 1, "what is held on leaving goes into the bag")

step "the yard"
walk_to({ 315.5, 48.5, -55 }, 0.4, 40)
start_decorating()
expect_clock_stood = clock_stands "begun by Decorate"
-- Zoomed in as far as it goes, the view still holds the ring that a piece is put down on, not only the pin over it.
pcall(zoom_camera, 1)
local ring = on_screen(furniture_cursor())
expect(ring.y > 80, ("the cursor's ring well within the picture, but it is %.0f px from its bottom"):format(ring.y))
expect_clock_stood()
stop_decorating()
expect(clock().moving, "the clock runs again out of furniture mode")
if device() == "touch" then
    expect(not has_touch_button "Furniture Mode", "no Decorate button just after leaving")
else
    press "Furniture Mode"
    frames(3)
    expect(not furniture_cursor(), "no entry again on the leaving press hurried twice")
end
step "a new press a moment after leaving goes straight back in"
wait(0.4)
expect(sees "Decorate", "Decorate offered again a moment after leaving")
shot "6-decorate-offered-again"
press "Furniture Mode"
wait_until("furniture mode begins again at once", furniture_cursor, 0.3)
stop_decorating()
-- Looking back at her face, so that she would come out of the mode facing the camera if nothing turned her.
turn_camera(player().yaw + 160)
local walking_pitch = camera().pitch
start_decorating()
place_piece("Water", "Water Fountain", { 317, 48.5, -54 })
expect_equal(only("Water Fountain").area, "Yard", "the fountain's area")
stop_decorating()
expect(flat_distance(player(), only "Water Fountain") > 0.8, "the player comes back beside it")
local off_the_view = (player().yaw - camera().yaw + 540) % 360 - 180
expect(math.abs(off_the_view) < 10, "she comes back with her back to the camera, not facing it")
-- The view eased out from the cursor, within the fountain, and so rose over it to look down on her hair.
expect_near(camera().pitch, walking_pitch, 5, "the view comes back at the walking pitch")
shot "6-yard"
expect_walks_on "she walks straight on, not into the fountain"

step "Done, with the cursor pushed into the front fence, leaves her inside it"
local FRONT_FENCE_Z = -58
-- Looking square at the fence, so that even the keys push straight at it rather than along it into the arch's opening.
local view_before = camera().yaw
turn_camera(180)
start_decorating()
local view = math.rad(camera().yaw)
move(math.sin(view), -math.cos(view))
wait(3)
move(0, 0)
wait(0.5)
shot "6-cursor-at-the-front-fence"
stop_decorating()
expect(position(player()).z > FRONT_FENCE_Z + 0.35, ("she stands inside the fence and clear of it, not at z %.2f"):format(position(player()).z))
shot "6-done-by-the-fence"
-- Facing the fence, she could only walk along it or back: turned towards the yard, she walks on into it, once she has
-- stepped round the cat if it sits in her way.
turn_camera(0)
local function cat_in_her_way()
    local cat, she = animal "Marmalade", position(player())
    return cat.z > she.z and cat.z - she.z < 1.6 and math.abs(cat.x - she.x) < 0.8
end
for _ = 1, 6 do
    if not cat_in_her_way() then break end
    move(1, 0)
    wait(0.4)
    move(0, 0)
    wait(0.3)
end
expect(not cat_in_her_way(), "she has stepped round the cat")
expect_walks_on "she walks on into the yard"
turn_camera(view_before)

step "an animal walks round the new table"
walk_to { 309.4, FLOOR, -43.2 }
wait(4)
local table_at, nearest = only "Citrus Table", math.huge
local function watch_cat()
    nearest = math.min(nearest, flat_distance(animal "Marmalade", table_at))
end
walk_to { 304.2, FLOOR, -43.2 }
wait_until("the cat gets past", function() watch_cat() return animal("Marmalade").x < table_at.x - 0.8 end, 20)
expect(nearest > 0.55, "it keeps clear of the table")

step "a plant in front of the cat tree is in the way of its leap"
local tree = only "Toe Bean Cat Tree"
local function leaps()
    local on = {}
    for _, part in ipairs(children "Toe Bean Cat Tree") do
        if part.name == "Leap" then on[#on + 1] = part.active end
    end
    return on
end
expect(leaps()[1] and leaps()[2], "both leaps are open")
start_decorating()
-- Out past the perch's cushion, so that wherever the cursor comes from it stops over the floor, not on the perch.
local in_the_way = { tree.x + 0.4, FLOOR, tree.z - 0.22 }
place_piece("Citrus", "Citrus Tree", in_the_way)
expect_near(nearest_named("Citrus Tree", in_the_way).y, FLOOR, 0.05, "the plant stands on the floor, not on the perch")
stop_decorating()
wait_until("the leap from the floor closes", function() return not leaps()[1] end, 5)
shot "7-cat-tree-in-the-way"
expect(leaps()[2], "the leap to the other lookout stays open")
start_decorating()
take_piece(in_the_way)
press "Store Furniture"
stop_decorating()
wait_until("the leap opens again", function() return leaps()[1] end, 5)

step "a chair put down with its back to the view reads as put down, and stays solid under her"
local BACK_CHAIR_AT = { 305.6, FLOOR, -46.2 }
start_decorating()
if device() ~= "touch" then
    -- Shut from a set's grid, the bag opens on its sets again, as it did the first time.
    open_bag "Furniture"
    choose "Sets/Basic"
    press "Inventory"
    wait_until("the bag shuts", function() return not active "Inventory Screen" end, 1)
end
local chairs_before = {}
for _, chair in ipairs(find_all "Basic Chair") do chairs_before[chair.path] = true end
take_out("Basic", "Basic Chair")
slide_to(BACK_CHAIR_AT)
for _ = 1, 8 do
    if math.abs((furniture_cursor().piece.yaw - camera().yaw + 540) % 360 - 180) < 25 then break end
    press "Rotate Right"
end
press "Grab Furniture"
wait(0.5)
-- The one just put down: beside a piece it would stand in, it slides out to a free spot.
local back_chair
for _, chair in ipairs(find_all "Basic Chair") do
    if not chairs_before[chair.path] then back_chair = chair end
end
expect(back_chair, "the chair just put down")
expect_equal(veils_near(back_chair), 0, "faded pieces of the chair just put down, under the cursor")
shot "7-chair-back-to-the-view"
stop_decorating()
-- Where the table's stool leaves no way in on her side, she walks round behind the chair, at a walk.
use(back_chair.path .. "/Seat")
wait_until("she sits", function() return player().sitting end, 4)
wait(0.5)
expect(player().sitting, "sitting on it")
expect_equal(veils_near(back_chair), 0, "faded pieces of the chair she sits on")
shot "7-sitting-back-to-the-view"
press "Jump"
wait(1)

step "sit"
-- Offered from a step or so away, the one press walks her up to the seat.
use "Cute Chair/Seat"
wait_until("she sits", function() return player().sitting end, 3)
wait(0.5)
expect(player().sitting, "sitting")
shot "7-sitting"
press "Jump"
wait(1)
expect(not player().sitting, "standing again")

step "from behind the chair she walks round it and sits facing its way"
local seat = find "Cute Chair/Seat"
local behind = { seat.x - seat.forward.x * 0.75, FLOOR, seat.z - seat.forward.z * 0.75 }
-- Turning on the spot by keys takes steps: she comes back behind it, facing it.
for _ = 1, 2 do
    walk_to(behind, 0.15)
    face(seat)
end
wait(0.5)
expect(sees "Sit", "Sit offered from behind the chair")
shot "7-behind-the-chair"
press "Grab"
strip("7-walks-round-the-chair", 8, 12)
wait_until("she sits", function() return player().sitting end, 6)
wait(1)
expect_near((player().yaw - seat.yaw + 540) % 360 - 180, 0, 6, "facing the way the chair is turned")
shot "7-sat-from-behind"
press "Jump"
wait(1)
expect(not player().sitting, "standing again")

step "walking up to the chair's side, one press as Sit shows sits her, though she has not let go of the stick yet"
-- On the side away from the table, far enough off to walk up to it.
local beside = { seat.x + seat.forward.z * 1.4, FLOOR, seat.z - seat.forward.x * 1.4 }
walk_to(beside, 0.3)
face(seat)
turn_camera(player().yaw)
wait(0.5)
steer_to(seat)
expect(try_until(function() return sees "Sit" end, 3), "Sit offered on the way up")
press "Grab"
frames(15)
move(0, 0)
wait_until("she sits at the one press", function() return player().sitting end, 6)
wait(1)
shot "7-sat-from-beside"
press "Jump"
wait(1)
expect(not player().sitting, "standing again")

step "the radio"
expect_sound("radio_picnic", function() use "Radio Dial" end, 3)
expect_sound("radio_pillow", function() use "Radio Dial" end, 3)

step "sleep"
local day = clock().day
approach "Basic Bed/Sleeper"
wait_for_text "Save & Sleep"
use "Basic Bed/Sleeper"
wait(1.5)
shot "8-asleep"
wait_until("morning", function() return clock().day == day + 1 end, 3)
expect_near(clock().hour, 6, 0.2, "the hour of waking")
expect_equal(saved_records(0).Clock.Day, day, "the game was saved before the night")
expect_equal(saved_records(0).Player.inCafe, 1, "and at home")
-- The day turns in the dark; she gets up once the morning has faded up.
wait_until("offered to get up", function() return sees_label "Stand up" end, 3)
press "Jump"
wait_until_free()
wait(1)

step "a restart"
local before = layout()
expect_equal(#furniture(), first_pieces + 10 - 2, "pieces placed")
save_and_restart()
expect_equal(layout(), before, "the furniture")
expect_vase_on(downstairs "Basic Table", "after a restart")
expect_equal(room_design("Wallpaper").background, paper.background, "the wallpaper")
expect_near(room_design("Flooring").scale, 16, 0.5, "the floor")
expect_equal(owned "Cute Chair" + owned "Citrus Tree" + owned "Egg Chick Lamp", 2, "pieces in the bag")
wait(1)
shot "9-restarted"

-- Last, since the cat's walk above goes by the moment it starts.
step "the café's front wall, cut down to the knee in view, stops the cursor with a knock"
walk_to({ 310.5, 48.5, -51.5 }, 0.4, 40)
-- Square to the wall, so that even the keys push straight at it rather than along it to the door, which leads a piece in.
turn_camera(math.abs((camera().yaw + 180) % 360 - 180) < 90 and 0 or 180)
start_decorating()
slide_to { 310.5, 48.5, -50 }
local north = math.rad(camera().yaw)
expect_sound("impact_soft", function() move(-math.sin(north), math.cos(north)) end, 2)
wait(0.5)
move(0, 0)
expect(furniture_cursor().z < -48.4, "the cursor stays outside")
expect(sees "Bring it in through the door", "the wall's knock says where the way in is")
shot "10-cursor-at-the-wall"
stop_decorating()

-- Degrees either way from shut.
local function door_open() return math.abs((find("Cafe Door/Door").yaw + 360) % 360 - 180) end
-- Her cat follows the cursor in through the open door, and would stop in the doorway, holding it open, while the cursor
-- stands just inside.
local FURTHER_IN = { 306.8, FLOOR, -44.6 }

step "a piece brought out of the bag in the doorway, with the door resting open on the player, is carried in, and the door swings shut"
walk_to({ 308.3, 48.5, -50 }, 0.3, 20)
walk_to({ 308.45, 48.5, -48.05 }, 0.1, 20)
wait(2)
expect(door_open() > 30, "the door rests open on the player")
take_out("Citrus", "Citrus Tree")
wait(0.3)
shot "11-brought-out-in-the-doorway"
-- Clear of the door's sweep, which would hold it open against the tree.
local INSIDE = { 307.6, FLOOR, -46.2 }
slide_to(INSIDE)
press "Grab Furniture"
expect(flat_distance(only "Citrus Tree", INSIDE) < 0.15, "the tree where it is put down")
expect_equal(only("Citrus Tree").area, "Ground", "its area")
shot "11-carried-in"
slide_to(FURTHER_IN)
wait_until("the door swings shut", function() return door_open() < 2 end, 5)
shot "11-door-shut"
stop_decorating()

step "carried in from the yard, a piece swings the shut door open before it, as she would, and it shuts behind"
-- Far enough out that her cat, stopping behind her, sits clear of the door's sweep rather than hold it open.
walk_to({ 308, 48.5, -52.4 }, 0.3, 20)
wait_until("the door is shut", function() return door_open() < 2 end, 5)
start_decorating()
take_out("Egg", "Egg Chick Lamp")
wait(0.3)
-- Straight at the door, whichever way the view was left turned.
turn_camera(0)
north = math.rad(camera().yaw)
move(-math.sin(north), math.cos(north))
wait_until("the lamp comes up to the door", function() return furniture_cursor().piece.z > -49.9 end, 4)
strip("13-door-opens-before-the-piece", 6, 3)
wait_until("the lamp reaches the doorway", function() return furniture_cursor().piece.z > -48.7 end, 2)
expect(door_open() > 45, "the door open before the lamp, not " .. door_open() .. " degrees")
strip("13-through-the-open-door", 6, 3)
wait_until("the lamp is in", function() return furniture_cursor().piece.z > -47.2 end, 2)
move(0, 0)
slide_to { 309.6, FLOOR, -45.8 }
press "Grab Furniture"
expect_equal(only("Egg Chick Lamp").area, "Ground", "the lamp's area")
slide_to(FURTHER_IN)
wait_until("the door swings shut behind it", function() return door_open() < 2 end, 6)
shot "13-door-shut-behind"
stop_decorating()

step "a chair in a gateway leaves her room to walk on"
walk_to({ 317.5, 48.5, -56 }, 0.4, 20)
-- Looking in through the gate, at the café.
turn_camera(0)
start_decorating()
place_piece("Basic", "Basic Chair", { 317.5, 48.5, -57.3 })
slide_to { 317.5, 48.5, -57.95 }
stop_decorating()
shot "13-chair-in-the-gateway"
expect_walks_on "she walks on, past the chair"

step "the chair just put down is solid at once: walking back into it, she stops at its side"
local GATE_CHAIR = { 317.5, 48.5, -57.3 }
local gate_chair
for _, chair in ipairs(pieces_named "Basic Chair") do
    if not gate_chair or distance(chair, GATE_CHAIR) < distance(gate_chair, GATE_CHAIR) then gate_chair = chair end
end
local closest = math.huge
steer_to(gate_chair)
for _ = 1, 40 do
    frames(2)
    closest = math.min(closest, flat_distance(player(), gate_chair))
end
move(0, 0)
expect(closest > 0.4, "she stops beside the chair, not " .. closest .. " m from its middle")

-- Walking out at it square on, she is not pinned to it: she goes round it and through the gate.
walk_to({ GATE_CHAIR[1], 48.5, GATE_CHAIR[3] + 1.1 }, 0.15, 10)
turn_camera(180)
face { GATE_CHAIR[1], 48.5, GATE_CHAIR[3] - 5 }
steer_to { GATE_CHAIR[1], 48.5, GATE_CHAIR[3] - 5 }
local met, out
for frame = 1, 3 * FRAMES_PER_SECOND do
    frames(1)
    met = met or (flat_distance(player(), gate_chair) < 0.6 and frame)
    if player().z < GATE_CHAIR[3] - 0.7 then out = frame break end
end
move(0, 0)
expect(met and out and (out - met) / FRAMES_PER_SECOND < 1, "her out of the gate, round the chair, within a second of meeting it")

step "an older game's pieces, saved in mid-air, come down onto the floor or the piece beneath, and none is lost"
local LIFT = 0.5
local LIFTED = { Ground = "Ground Floor Furniture", Yard = "Yard Furniture" }
local standing = furniture()
save_and_quit()
local old_game = saved_records(0)
for _, key in pairs(LIFTED) do
    for _, place in ipairs(old_game[key].position) do place.y = place.y + LIFT end
end
write_save(0, old_game)
restart()
continue_game()
local landed = furniture()
expect_equal(#landed, #standing, "pieces")
for _, was in ipairs(standing) do
    -- What hangs on a wall stays where it was saved.
    local wanted = was.y + ((LIFTED[was.area] and was.name:find "Wall") and LIFT or 0)
    local found
    for _, piece in ipairs(landed) do
        if piece.name == was.name and flat_distance(piece, was) < 0.02 then found = piece end
    end
    expect(found, was.name .. " where it was")
    expect_near(found.y, wanted, 0.02, was.name .. "'s height")
end
expect_vase_on(downstairs "Basic Table", "come down")
walk_to({ 306, FLOOR, -44 }, 0.4, 30)
turn_camera(-35)
wait(1)
shot "12-old-game-come-down"

-- A continued game laid out its furniture twice over in what fades, and a tree in the yard faded as two ghosts, one
-- over the other. Seen alike before saving and after, it is drawn by as many renderers and fades by as many pieces.
step "continued, a piece in the yard is drawn and fades as it did before saving"
start_from { money = 200, hour = 10, position = { 315.5, 48.6, -55 }, records = bag_records { "Citrus Tree" } }
start_decorating()
place_piece("Citrus", "Citrus Tree", { 317, 48.5, -54 })
stop_decorating()
local function drawn_under(thing)
    local count = 0
    for _, part in ipairs(children(thing)) do count = count + (part.box and 1 or 0) + drawn_under(part) end
    return count
end
local function seen_behind_the_tree()
    walk_to({ 317, 48.5, -56 }, 0.3, 20)
    turn_camera(180)
    zoom_camera(3)
    wait(1)
    return { pieces = #furniture(), drawn = drawn_under "House/Furniture", faded = veils_of "Yard Furniture/" }
end
local saved = seen_behind_the_tree()
expect(saved.faded > 0, "the tree to fade before her")
save_and_restart()
local continued = seen_behind_the_tree()
shot "14-continued-behind-the-tree"
for _, what in ipairs { "pieces", "drawn", "faded" } do
    expect_equal(continued[what], saved[what], what .. " after continuing")
end

step "brought out on the doormat and pushed at the wall beside the door, a piece is led along it and in"
local DOORMAT = { 308, 48.6, -49.94 }
start_from { money = 200, hour = 10, position = { 300, 48.6, -62 }, records = bag_records { "Basic Chair", "Teleport to Cafe Potion" } }
use_item "Teleport to Cafe Potion"
wait_until("she lands on the doormat", function() return flat_distance(player(), DOORMAT) < 0.3 end, 5)
wait(1)
take_out("Basic", "Basic Chair")
wait(0.3)
turn_camera(0)
move(-1, 0)
wait(0.5)
move(0, 0)
expect(furniture_cursor().x < 307, "the chair aside of the door, not at " .. furniture_cursor().x)
move(0, 1)
wait_until("the chair meets the wall", function() return furniture_cursor().z > -48.8 end, 2)
strip("16-led-along-the-wall", 6, 4)
wait_until("the chair comes in", function() return furniture_cursor().z > -47 end, 3)
move(0, 0)
shot "16-led-in"
press "Grab Furniture"
expect_equal(only("Basic Chair").area, "Ground", "the chair's area")

step "taken out where she stands pressed against the hedge, a piece starts clear of it and says the way in at every push"
local HEDGE_FACE = -49.18
start_from { money = 200, hour = 17, position = { 303, 48.6, -49 }, records = bag_records { "Basic Chair" } }
turn_camera(0)
wait(1)
expect(player().z < HEDGE_FACE + 0.02, "her pressed against the hedge, at " .. player().z)
take_out("Basic", "Basic Chair")
local start = furniture_cursor().z
expect(start < HEDGE_FACE - 0.1, "the chair clear of the hedge, at " .. start)
shot "17-clear-of-the-hedge"
move(0, 1)
frames(6)
expect(furniture_cursor().z > start + 0.05, "the first press moving it at once")
wait_until("the hedge to say where the way in is", function() return sees "Bring it in through the door" end, 1)
wait(0.5)
move(0, 0)
wait_until("the word to go", function() return not sees "Bring it in through the door" end, 4)
move(0, 1)
wait_until("a push from where it rests to say it again", function() return sees "Bring it in through the door" end, 1)
move(0, 0)
shot "17-way-in-again"
stop_decorating()

-- The way back backs out one level at a time: the walls' colours, the pattern designer, then decorating, to the game.
-- On a pad the back button is the colour key, and on touch there is no back key: the mode's own Done leaves.
step "the way back closes the colours, then the pattern designer, then leaves decorating"
start_from { hour = 10, position = { 308, FLOOR, -44.5 } }
start_decorating()
press_colour_key()
expect(sees "Every room, upstairs and down", "the pattern designer open")
choose "Background"
wait_until("the walls' colours open", function() return active "Palette" end, 1)
if device() == "touch" then choose "Palette/Actions/Done" else press "UICancel" end
wait(0.4)
expect(not active "Palette" and sees "Every room, upstairs and down", "only the colours to close")
press "UICancel"
wait(0.4)
expect(not sees "Every room, upstairs and down" and furniture_cursor(), "the designer closed, still decorating")
shot "20-designer-closed"
if device() == "keyboard" then
    press "UICancel"
    wait(0.4)
    expect(not sees "Every room, upstairs and down", "the designer not opened again by the way back")
    wait_until("decorating left by the way back", function() return not furniture_cursor() end, 1)
else
    stop_decorating()
end
expect(not active "Pause Menu", "no pause menu on the way out")
wait_until_free()

-- Decorate moved onto the key that also opens the wallpaper's colours still says Done, so that she can always leave.
if device() == "keyboard" then
    step "Decorate moved onto the colour key still leaves the mode"
    start_from { hour = 10, position = { 308, FLOOR, -44.5 } }
    open_pause_menu()
    choose "Controls"
    choose "Decorate Key"
    control("key:X", 1) frames(2) control("key:X", 0) frames(2)
    expect_equal(texts("Decorate Key")[1], "X", "the control for decorating")
    back()
    back()
    wait_until_free()
    wait(3.1)
    control("key:X", 1) frames(2) control("key:X", 0)
    wait_until("furniture mode begins", furniture_cursor, 1)
    wait(0.5)
    control("key:X", 1) frames(2) control("key:X", 0)
    wait_until("furniture mode ends on the moved key", function() return not furniture_cursor() end, 1)
end

step "the autosave as furniture mode begins is told below the bag opened then, clear of its title and buttons"
start_from { money = 200, hour = 10, position = { 308, FLOOR, -45.5 }, records = bag_records { "Cute Chair" } }
-- Furniture mode saves as it begins, once a minute has passed since the last save.
wait(61)
start_decorating()
open_bag "Furniture"
expect(active "Autosave Icon", "the autosave's notice still up in the bag")
shot "15-autosave-under-the-bag"
for _, part in ipairs { "Inventory Screen/Bag Window", "Inventory Screen/Footer" } do
    expect(not overlap("Autosave Icon", part), "the autosave's notice clear of " .. part)
end
local below = screen_box "Autosave Icon"
press "UICancel"
frames(4)
expect(active "Autosave Icon" and screen_box("Autosave Icon").bottom > below.top, "the notice back at the top")

-- A chair put down on the paw rug, before her and offered, faded with the rug under it until neither was drawn but the
-- word to sit; and with her back to it, the rug faded with the chair that stood on it.
step "a chair on a rug is seen while it is offered, and the rug stays when the chair fades"
start_from { money = 200, hour = 10, position = { 306.5, FLOOR, -44 }, records = bag_records { "Cute Chair" } }
local RUG_AT = only("Toe Bean Carpet")
local ON_THE_RUG = { RUG_AT.x, FLOOR, RUG_AT.z }
place_piece("Cute", "Cute Chair", ON_THE_RUG)
stop_decorating()
-- The least opacity of what is faded of the rug, lying flat on the floor, and of the chair above it.
local function faded_over_the_rug()
    local rug, chair = 1, 1
    for _, veil in ipairs(find_all "Veil") do
        local middle = veil.box and { (veil.box.min.x + veil.box.max.x) / 2, FLOOR, (veil.box.min.z + veil.box.max.z) / 2 }
        if middle and flat_distance(middle, ON_THE_RUG) < 1 and veil.path:find("Furniture", 1, true) then
            if veil.box.max.y < FLOOR + 0.05 then rug = math.min(rug, veil.opacity) else chair = math.min(chair, veil.opacity) end
        end
    end
    return rug, chair
end
-- Come onto the rug from the side, past the chair, with the camera behind her: the chair hides her feet.
local CHAIR = only("Cute Chair")
walk_to({ CHAIR.x, FLOOR, CHAIR.z + 0.75 }, 0.2, 10)
-- Going round the chair to her place, she may come to stand turned towards it: a touch of the stick away from the
-- camera, or a tap of the key, turns her back to it.
local function away_from_the_camera() return math.abs((player().yaw - camera().yaw + 180) % 360 - 180) < 15 end
if not away_from_the_camera() and device() == "keyboard" then
    try_until(function()
        move(0, 1)
        frames(1)
        let_go()
        frames(5)
        return away_from_the_camera()
    end, 2)
elseif not away_from_the_camera() then
    move(0, 0.2)
    wait_until("her back to the chair", away_from_the_camera, 2)
    let_go()
end
wait(1)
expect(not sees_label "Sit", "no seat offered with her back to it")
local rug, chair = faded_over_the_rug()
expect(chair < 1, "the chair before her back fades")
expect(rug == 1, ("the rug solid under the chair that fades, not %.2f"):format(rug))
shot "16-chair-fades-off-the-rug"
face(ON_THE_RUG)  -- the camera looking across the chair at her face
wait(1)
expect(sees_label "Sit", "the chair offered")
rug, chair = faded_over_the_rug()
expect(rug == 1 and chair == 1, ("the offered chair and its rug drawn solid, not %.2f and %.2f"):format(chair, rug))
shot "17-chair-on-the-rug-offered"

step "a cat on her head is hidden with her while she decorates, after a piece is put down too, and comes back with her"
-- Biscuit lives out in the village: carried in, she comes through the door on her head.
start_from { money = 200, hour = 16, position = { 305, 48.5, -66 }, records = bag_records { "Basic Chair" } }
local function drawn_below(thing)
    for _, part in ipairs(children(thing)) do
        if part.shown or drawn_below(part) then return true end
    end
    return false
end
use "Biscuit"
wait_until("a cat in hand", function() return player().holding end, 3)
press "Store"
wait_until("the cat on her head", function() return player().on_head == "Biscuit" end, 2)
expect(drawn_below "Biscuit", "the cat on her head is drawn")
walk_to({ 308, FLOOR, -56 }, 0.4, 30)
walk_to({ 308, FLOOR, -50.5 }, 0.4, 30)
take_out("Basic", "Basic Chair")
expect(not drawn_below "Biscuit", "the cat hidden with her as the chair comes out of the bag")
slide_to { 307, FLOOR, -46 }
press "Grab Furniture"
wait(0.5)
expect(not furniture_cursor().piece, "the chair is put down")
expect(not drawn_below "Biscuit", "the cat still hidden once the chair is down")
shot "18-decorating-with-a-cat-on-her-head"
stop_decorating()
expect_equal(player().on_head, "Biscuit", "who is on her head after")
expect(drawn_below "Biscuit", "the cat drawn again with her")
shot "19-done-with-the-cat-on-her-head"

-- A candle is smaller than the ring: in hand it rides over the ring, not sunk in it, and put down it is a light that is
-- lit at night.
step "a ghost candle in hand stands clear over the ring, and is lit at night"
start_from { money = 200, hour = 21, position = { 306.5, FLOOR, -44 }, records = bag_records { "Spooky Ghost Candle" } }
take_out("Spooky", "Spooky Ghost Candle")
wait(0.3)
local ring_top = find("Furniture Cursor/Marker/Ring/cursor/Fill/unlit").box.max.y
for _ = 1, FRAMES_PER_SECOND do
    local candle = find(nearest_named("Spooky Ghost Candle", furniture_cursor()).path .. "/Mesh")
    expect(candle.lowest > ring_top, ("the candle over the ring's top, not %.3f under it"):format(ring_top - candle.lowest))
    frames(1)
end
shot "20-ghost-candle-in-hand"
slide_to { 307.5, FLOOR, -45 }
press "Grab Furniture"
expect(not furniture_cursor().piece, "the candle is put down")
stop_decorating()
local candle = only("Spooky Ghost Candle")
local flame = nearest_named("Light", candle)
expect(flame and flat_distance(flame, candle) < 0.05, "a light in the candle")
walk_to({ candle.x + 1.6, FLOOR, candle.z + 0.3 }, 0.3)
face(candle)
turn_camera(player().yaw + 50)
zoom_camera(2.5)
wait(1)
shot "21-ghost-candle-at-night"

-- A small dish and a chair placed side by side, first with room for her between them, then with none. Pushed at the
-- gap from either side, straight or at a slant, she slides on by or steps up onto the dish, and is never held fast
-- against them nor ends inside the chair.
step "between a placed dish and chair, and along them, she slides on at any slant and is never held fast"
local DISH_AT, ROW_Z = { 307.7, FLOOR, -44.5 }, -44.5
local HELD_METRES, LONGEST_HELD = 0.02, 0.45 -- moving less than this in a tenth of a second, for at most the pause
-- of turning a thing's side
start_from { money = 200, hour = 10, position = { 308, FLOOR, -46 },
             records = bag_records { "Lilypad Frog Dish", "Cute Chair" } }
start_decorating()
place_piece("Lilypad", "Lilypad Frog Dish", DISH_AT)
local function along(heading, metres) return math.sin(math.rad(heading)) * metres, math.cos(math.rad(heading)) * metres end
-- Pushes her that way from a step back of `through`; returns the longest she stood held, in seconds.
local function push_through(through, heading, chair)
    local back_x, back_z = along(heading, -1)
    walk_to({ through[1] + back_x, FLOOR, through[3] + back_z }, 0.1, 6)
    turn_camera(heading)
    local ahead_x, ahead_z = along(heading, 20)
    local last, held, longest = player(), 0, 0
    for _ = 1, 20 do
        steer_to { player().x + ahead_x, FLOOR, player().z + ahead_z }
        wait(0.1)
        local now = player()
        held = flat_distance(now, last) < HELD_METRES and held + 0.1 or 0
        longest = math.max(longest, held)
        expect(flat_distance(now, chair) > 0.3, ("her out of the chair, heading %d"):format(heading))
        last = now
    end
    let_go()
    return longest
end
for _, layout in ipairs {
    { "with room for her", 308.85, { 0, 20, 340, 45, 315, 180, 160, 200 } },
    { "with no room for her", 308.55, { 0, 20, 340, 335, 45, 315, 180, 200 } },
} do
    local what, chair_x, headings = table.unpack(layout)
    if #pieces_named "Cute Chair" > 0 then
        start_decorating()
        take_piece(only "Cute Chair")
        slide_to { chair_x, FLOOR, ROW_Z }
        press "Grab Furniture"
    else
        place_piece("Cute", "Cute Chair", { chair_x, FLOOR, ROW_Z })
    end
    stop_decorating()
    local chair, dish = only "Cute Chair", only "Lilypad Frog Dish"
    local between = { (chair.x + dish.x) / 2, FLOOR, ROW_Z }
    for _, heading in ipairs(headings) do
        local where = ("%s, heading %d"):format(what, heading)
        local longest = push_through(between, heading, chair)
        expect(longest <= LONGEST_HELD, ("her to slide on, %s, but she stood held for %.1f s"):format(where, longest))
        local ahead_x, ahead_z = along(heading, 1)
        local gone = (player().x - between[1]) * ahead_x + (player().z - between[3]) * ahead_z
        expect(gone > 0.6, ("her past the pieces, %s, but she is %.2f m along"):format(where, gone))
    end
    shot("22-past-the-dish-and-chair-" .. (chair_x > 308.7 and "apart" or "close"))
end
