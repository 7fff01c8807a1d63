-- The arms of the signpost at the crossroads below the café's yard, top first: where each leads, the way it points
-- (its turn on the post, in degrees), its colour and its picture. Its card names each place beside its arm's colour.
return {
    { place = "Cafe", yaw = -80, color = "ffb7d0", picture = "cafe" },
    { place = "Pond", yaw = -6, color = "c9b0f0", picture = "pond" },
    { place = "The Square", yaw = 80, color = "ffe27a", picture = "square" },
    { place = "Homes", yaw = 187, color = "86d5c5", picture = "homes" },
    { place = "General Store", yaw = 143, color = "ffa552", picture = "general" },
    { place = "Boutique", yaw = 31, color = "e97f98", picture = "boutique" },
}
