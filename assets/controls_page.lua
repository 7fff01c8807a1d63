-- The rows of the controls screen. Menu controls are left out, so that nobody can lock themselves out of the menus.
local function row(label, icon, action, axis_end) return {label = label, icon = icon, action = action, ["end"] = axis_end} end

return {
    row("Forward", "arrow_up", "Move Vertical", 1),
    row("Backward", "arrow_down", "Move Vertical", -1),
    row("Left", "arrow_left", "Move Horizontal", -1),
    row("Right", "arrow_right", "Move Horizontal", 1),
    row("Jump", "jump", "Jump"),
    row("Sprint", "run", "Speed"),
    row("Use", "hand", "Grab"),
    row("Put Down", "box", "Store"),
    row("Pet", "pet", "Pet"),
    row("Ride", "ride", "Mount"),
    row("Toy", "toy", "Use Toy"),
    row("Wiggle", "move", "Hold To Move Object"),
    row("Flip", "flip", "Flip"),
    row("Team", "paw", "Animal Menu"),
    row("Bag", "bag", "Inventory"),
    row("Wardrobe", "shirt", "CharacterCreator"),
    row("Decorate", "chair", "Furniture Mode"),
    row("Place", "hand", "Grab Furniture"),
    row("Put Away", "box", "Store Furniture"),
    row("Turn Left", "rotate_left", "Rotate Left"),
    row("Turn Right", "rotate_right", "Rotate Right"),
    row("Hide UI", "eye", "Hide UI"),
}
