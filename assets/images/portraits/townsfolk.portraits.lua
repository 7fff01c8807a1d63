-- Each picture shows the head and shoulders of a model. `height` is how many metres of it fit in.
return {
    kiva = { "people/kiva" },
    malcolm = { "people/malcolm" },
    oliver = { "people/oliver" },
    sorrel = { "people/sorrel", height = .98 },
    tansy = { "people/tansy", height = .86 },
    zuzu = { "people/zuzu" },
    rambler = { "people/rambler" },
    birdwatcher = { "people/birdwatcher" },
    day_tripper = { "people/day_tripper" },
}
