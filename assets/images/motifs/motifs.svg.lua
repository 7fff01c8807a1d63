-- Motifs are white, to take the player's colour; their details are darker. Each is drawn on a square of 64.
local function path(d) return ('<path d="%s"/>'):format(d) end
local function oval(x, y, rx, ry) return ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"/>'):format(x, y, rx, ry or rx) end
local function line(d, width) return ('<path d="%s" fill="none" stroke-width="%g"/>'):format(d, width) end
local function tone(color, shapes) return ('<g fill="#%s" stroke="#%s" stroke-width="0">%s</g>'):format(color, color, shapes) end
local function dark(shapes) return tone("54485a", shapes) end
local function soft(shapes) return tone("c4bac6", shapes) end
local function both(shapes) return shapes .. '<g transform="matrix(-1 0 0 1 64 0)">' .. shapes .. "</g>" end

local function around(count, shapes)
    local all = ""
    for i = 1, count do all = all .. ('<g transform="rotate(%g 32 32)">%s</g>'):format(360 * i / count, shapes) end
    return all
end

local EYES, SHUT_EYES = dark(both(oval(22, 36, 3, 3.6))), dark(both(line("M17 36q5 5 10 0", 2.4)))
local SMILE = dark(line("M26 43q3 4 6 0q3 4 6 0", 2))
local HEAD = oval(32, 37, 25, 19)
local CAT = HEAD .. both(path "M10 30L11 10L28 20z")
local SNOUT = dark(oval(32, 43, 3.4, 2.4))

local motifs = {
    heart = path "M32 55C14 43 7 34 7 24C7 10 25 6 32 20C39 6 57 10 57 24C57 34 50 43 32 55z",
    dot = oval(32, 32, 19),
    star = path "M32 8L39.5 24L57 26L44 38L47.5 55L32 46.5L16.5 55L20 38L7 26L24.5 24z",
    paw = path "M32 31c9 0 17 12 15 18s-9 3-15 3s-13 3-15-3s6-18 15-18z" .. both(oval(12, 29, 4.5, 6) .. oval(24, 16, 5, 7)),
    flower = around(5, oval(32, 17, 9, 10)) .. oval(32, 32, 9) .. soft(oval(32, 32, 7.5)),
    stripe = path "M-4 18H68V46H-4z",
    check = tone("fff", path "M0 0H32V64H64V32H0z"),
    diamond = path "M32 5L52 32L32 59L12 32z",
    triangle = path "M32 10L56 52H8z",
    wave = line("M-32 32q16 22 32 0t32 0t32 0t32 0", 11),
    ring = line("M32 12a20 20 0 1 0 .01 0z", 9),
    sparkle = path "M32 5Q35 29 57 32Q35 35 32 59Q29 35 7 32Q29 29 32 5z",
    -- Solid threads through the see-through bands keep the plaid crisp when small.
    plaid = '<g opacity=".55">' .. path "M-4 17H68V47H-4z" .. '</g><g opacity=".55">' .. path "M17-4V68H47V-4z" .. "</g>"
        .. line("M-4 32H68M32-4V68M-4 21H68M-4 43H68M21-4V68M43-4V68", 2.5),
    zigzag = line("M-16 42L0 22L16 42L32 22L48 42L64 22L80 42", 9),
    moon = path "M36 8A24 24 0 1 0 55 41A20 20 0 0 1 36 8z",

    cloud = oval(18, 38, 11) .. oval(32, 29, 14) .. oval(47, 38, 11) .. path "M18 36H47V49H18z",
    drop = path "M32 7C40 20 49 29 49 39A17 17 0 0 1 15 39C15 29 24 20 32 7z",
    note = oval(18, 48, 8, 6) .. oval(44, 43, 8, 6) .. line("M25 47V15L51 10V42M25 20L51 15", 5),
    bow = both(path "M32 30C18 10 6 16 7 30C6 44 18 46 32 30zM30 33L19 54L27 52z") .. soft(oval(32, 30, 6.5)),
    tree = soft(path "M27 44H37V60H27z") .. path "M32 6L47 27H41L54 46H10L23 27H17z",
    mushroom = soft(path "M24 34H40L43 54Q32 60 21 54z") .. path "M7 35C7 2 57 2 57 35z"
        .. soft(oval(21, 24, 4) .. oval(35, 18, 4.5) .. oval(45, 28, 3.5)),
    potion = oval(32, 40, 18) .. path "M27 13H37V26H27z" .. soft(path "M25 5H39V13H25zM17 40H47A15 15 0 0 1 17 40z"),
    tulip = soft(line("M32 34V58", 4) .. both(path "M32 58Q12 56 12 40Q30 42 32 58z"))
        .. path "M18 9L26 16L32 7L38 16L46 9C50 42 14 42 18 9z",
    button = oval(32, 32, 23) .. soft(line("M32 15a17 17 0 1 0 .01 0z", 2.5)) .. dark(around(4, oval(27, 27, 2.8))),
    house = path "M32 9L57 31H50V54H14V31H7z" .. soft(path "M26 56V42a6 6 0 0 1 12 0V56z" .. oval(32, 25, 4)),
    sun = oval(32, 32, 14) .. around(8, line("M32 6V11", 5)),

    cat = CAT .. EYES .. SMILE,
    fish = oval(27, 32, 20, 13) .. path "M42 32L58 19V45z" .. dark(oval(18, 29, 2.8)) .. soft(line("M27 23q6 9 0 18", 2.5)),
    tabby = CAT .. EYES .. SMILE .. soft(line("M32 20v8M25 21v6M39 21v6", 3.2) .. both(line("M8 38h6M9 44h6", 3))),
    sleepy_cat = CAT .. SHUT_EYES .. SMILE,
    dog = oval(32, 35, 21, 20) .. soft(both(path "M20 15C4 14 0 40 8 44C16 44 20 28 20 15z")) .. EYES .. SNOUT,
    bunny = oval(32, 41, 20, 16) .. both(oval(23, 18, 5, 14) .. soft(oval(23, 18, 2.5, 10))) .. dark(both(oval(23, 40, 3)) .. oval(32, 46, 2.4)),
    bird = oval(30, 35, 19) .. path "M44 38L59 28L54 46z" .. soft(path "M12 27L3 32L12 36zM29 34q16-2 14 8q-12 6-14-8z") .. dark(oval(20, 28, 2.8)),
    fox = both(path "M32 22H25L11 8L9 30L5 38L32 54z") .. EYES .. dark(oval(32, 52, 3.6)) .. soft(both(path "M13 15L21 23L12 26z")),
    pig = HEAD .. both(path "M12 28L10 14L25 20z") .. dark(both(oval(19, 34, 3))) .. soft(oval(32, 42, 10, 7)) .. dark(both(oval(28.5, 42, 1.6, 2.4))),
    raccoon = CAT .. soft(both(oval(20, 37, 11, 7))) .. EYES .. SNOUT,
    red_panda = HEAD .. both(oval(14, 19, 8) .. soft(oval(14, 19, 4.5) .. path "M19 38h7l-3 15l-9-4z")) .. EYES .. SNOUT,
    capybara = path "M14 30Q14 17 32 17T50 30V44Q50 56 32 56T14 44z" .. both(oval(16, 17, 4)) .. soft(oval(32, 46, 11, 9) .. oval(32, 10, 7))
        .. dark(both(line("M18 32h7", 2.6)) .. line("M28 43h8M32 43v7", 2.2)),

    strawberry = path "M32 17C60 8 56 40 32 57C8 40 4 8 32 17z" .. soft(both(path "M32 22L17 21L23 14L20 7L32 11z"))
        .. dark(both(oval(21, 30, 1.4, 2) .. oval(27, 42, 1.4, 2)) .. oval(32, 32, 1.4, 2)),
    cherry = soft(line("M19 40Q24 18 38 8Q38 26 45 42", 3.5)) .. oval(18, 43, 10) .. oval(45, 46, 10),
    teacup = path "M9 27H45C45 60 9 60 9 27z" .. line("M44 31c16-2 14 16-4 14", 4.5) .. soft(line("M21 19q-4-5 0-10M33 19q-4-5 0-10", 3.5)),
    cookie = oval(32, 32, 23) .. dark(oval(23, 22, 3.6) .. oval(40, 24, 3) .. oval(31, 35, 3) .. oval(18, 38, 2.8) .. oval(43, 40, 3.6) .. oval(29, 47, 2.6)),
    pizza = path "M12 16L32 58L52 16z" .. soft(line("M11 14Q32 4 53 14", 9)) .. dark(oval(26, 25, 4) .. oval(39, 27, 3.4) .. oval(31, 39, 3.6)),
    tart = oval(19, 27, 8) .. oval(45, 27, 8) .. oval(32, 22, 10) .. soft(path "M5 31H59L51 52H13z") .. line("M19 37l2 10M32 37v10M45 37l-2 10", 3),

    shirt = path "M23 12q9 8 18 0l16 10l-5 10l-7-3v24H19V29l-7 3l-5-10z",
    sock = path "M28 8H46V40L26 55C12 60 10 46 18 42L28 34z" .. soft(line("M28 14H46M28 22H46", 4)),
    boot = path "M28 9H50V52H10C8 38 26 40 28 32z" .. soft(line("M9 54H51M27 11H51", 6)),
    mitten = oval(35, 27, 14, 19) .. line("M26 38L14 28", 11) .. soft(path "M21 44H49V58H21z"),
    witch_hat = oval(32, 48, 26, 6) .. path "M19 46L35 7L46 46z" .. soft(path "M20 36H45L48 45H17z"),
    mustache = both(path "M32 28C22 16 18 40 6 29C6 46 26 44 32 35z"),
    mouse = oval(32, 40, 17, 15) .. both(oval(15, 22, 11) .. soft(oval(15, 22, 7))) .. dark(both(oval(25, 39, 2.6)) .. oval(32, 47, 2.8)),
}

for name, shapes in pairs(motifs) do
    motifs[name] = '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 64 64">'
        .. '<g fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">'
        .. shapes .. "</g></svg>"
end
return motifs
