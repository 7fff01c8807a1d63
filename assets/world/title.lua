-- The picture behind the title. The camera stands 2 m in front of the anchor and looks back at it.
return {
    field_of_view = 52,
    anchor = { at = { 308.1, -54.6 }, yaw = 172, lift = .12 },
    owner = { at = { 307.9, -53.5 }, yaw = 172 },
    animals = {
        { model = "animals/ginger", clip = "Sit", at = { 307.4, -53.8 }, yaw = 160, scale = .95 },
        { model = "animals/tuxedo", clip = "HindLegs", at = { 308.42, -53.75 }, yaw = 215, scale = .9 },
        { model = "animals/patchwork", clip = "Sleep", at = { 308.15, -54.5 }, yaw = 135, scale = .85 },
        { model = "animals/dog", clip = "Play", at = { 307.05, -54.7 }, yaw = 112, scale = .9 },
        { model = "animals/bunny", clip = "Sit", at = { 306.15, -54.35 }, yaw = 135, scale = .85 },
        { model = "animals/lilac", clip = "Sleep", at = { 305.75, -52.5 }, yaw = 112, scale = 2.2 },
        { model = "animals/bird", skin = "skins/bird", clip = "Fly", at = { 308.5, -53.3 }, yaw = 205, scale = .6, lift = 1.25 },
    },
}
