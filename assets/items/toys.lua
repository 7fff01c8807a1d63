-- `toy` is how it plays, one of the kinds of src/content/animals/toys.cpp. A thrown one may give its `radius`.

local function toy(row)
    row.type, row.model = "Toy", "toys/" .. row.model
    row.shops = row.shops or { "oliver" }
    return row
end

return {
    toy { id = 300, name = "Yarn Ball", toy = "fetch", model = "yarn_ball", price = 20, always = true, radius = .075,
        description = "Throw it and a friend brings it back. Getting it back out of their mouth is another matter." },
    toy { id = 301, name = "Squeaky Bone", toy = "keep_away", model = "squeaky_bone", price = 35, radius = .04,
        description = "Whoever fetches this keeps it. Loudly." },
    toy { id = 57, name = "Feather Wand", toy = "wand", model = "feather_wand", price = 30,
        description = "Hold it out and wave it about. Nobody can resist." },
    toy { id = 302, name = "Laser Pointer", toy = "laser", model = "laser_pointer", price = 60,
        description = "The dot has never been caught. Today could be the day." },
    toy { id = 62, name = "Remote Control Mouse", toy = "remote", model = "remote_mouse", price = 90, view = { 50, 20 },
        description = "You drive. They chase." },
    toy { id = 60, name = "Wind-up Pangolin", toy = "pangolin", model = "pangolin", price = 80, view = { 50, 20 },
        description = "Marches off bravely, thinks better of it, and rolls into a ball." },
    toy { id = 303, name = "Runaway Broom", toy = "broom", model = "broomstick", price = 110, view = { 65, 20 },
        shops = { "oliver", "potion" }, description = "Too small to ride and too proud to sweep." },
    toy { id = 304, name = "Kitty Balloon", toy = "balloon", model = "balloon", price = 45, view = { 15, 5 },
        description = "Hold on tight and jump. You will come down eventually." },
    toy { id = 305, name = "Parade Bell", toy = "parade", model = "parade_bell", price = 70,
        description = "Everyone you pass falls in behind you." },
    toy { id = 306, name = "Bouncy Ball", toy = "overhead", model = "bouncy_ball", price = 40,
        description = "Big, light, and never where you left it." },
    toy { id = 307, name = "Catnip Sprig", toy = "lure", model = "catnip", price = 15, shops = { "oliver", "flower" },
        description = "Stops anyone close by in their tracks." },
    toy { id = 323, name = "Bottle Cap", toy = "fetch", model = "bottle_cap", price = 2, radius = .03, view = { 20, 45 },
        description = "Worth nothing. Better than any toy that money can buy." },
}
