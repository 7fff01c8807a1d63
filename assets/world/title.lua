-- The picture behind the title. The camera stands 2 m in front of the anchor and looks back at it.
return {
    field_of_view = 52,
    anchor = { at = { 308.1, -54.6 }, yaw = 172, lift = .12 },
    owner = { at = { 307.9, -53.5 }, yaw = 172 },
    animals = {},
}
