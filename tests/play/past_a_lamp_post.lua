-- Stepping sideways behind a lamp post on the square, with the view held behind it: wherever the slim post stands
-- across her, even between the middle of her and a shoulder, it fades, and once she is clear of it it comes back.

local GROUND_SLACK = 0.1 -- metres over the paving that she is put down
local ACROSS = 0.15 -- metres from her middle at which the post still stands across her
local CLEAR = 0.7 -- metres from her middle at which the post is well clear of her
local SETTLE = 0.6 -- seconds for the fade to run its course
local TAP = 2 -- frames of a step sideways: a few centimetres

local function heading_of(from, to) return math.deg(math.atan(to.x - from.x, to.z - from.z)) end

-- How far the post stands to her left of the middle of her, across the line from the lens to her, taken back to her distance.
local function post_off_her(post)
    local eye, her = camera(), player()
    local along = { her.x - eye.x, her.z - eye.z }
    local length = math.sqrt(along[1] ^ 2 + along[2] ^ 2)
    local to_post = { post.x - eye.x, post.z - eye.z }
    local ahead = (to_post[1] * along[1] + to_post[2] * along[2]) / length
    local across = (to_post[1] * along[2] - to_post[2] * along[1]) / length
    return -across * length / ahead
end

start_from { hour = 10 }
local post = find_all("lamp")[1]
local heading = heading_of(find "Fountain", post)
local ahead = { math.sin(math.rad(heading)), math.cos(math.rad(heading)) }
local right = { ahead[2], -ahead[1] }

step "stepping sideways behind the lamp post, it fades wherever it stands across her"
start_from { hour = 10, position = { post.x + ahead[1] * 0.6 - right[1] * 0.6, post.y + GROUND_SLACK,
    post.z + ahead[2] * 0.6 - right[2] * 0.6 } }
turn_camera(heading)
zoom_camera(4)
wait(1)
expect(post_off_her(post) < -ACROSS, "her to start beside the post")
expect_near(find(post.path).opacity, 1, 0.01, "the post's opacity while it stands beside her")
local solid_across, faded_across = {}, 0
while post_off_her(post) < CLEAR do
    move(1, 0)
    frames(TAP)
    let_go()
    turn_camera(heading)
    wait(SETTLE)
    local off, opacity = post_off_her(post), find(post.path).opacity
    if math.abs(off) < ACROSS then
        if opacity < 0.5 then
            faded_across = faded_across + 1
        else
            solid_across[#solid_across + 1] = ("%.2f m off her middle at %.2f"):format(off, opacity)
        end
    end
    if math.abs(off) < 0.05 then shot "across-her" end
end
expect(faded_across > 0, "a stop with the post across her")
expect(#solid_across == 0, "the post faded wherever it stood across her, but it stood solid " ..
    table.concat(solid_across, "; "))

step "clear of her, the post is drawn solid again"
expect_near(find(post.path).opacity, 1, 0.01, "the post's opacity once she is clear of it")
shot "clear-of-it"
