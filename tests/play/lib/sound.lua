function hearing(name) return sound_gain(name) > 0 end

function expect_sound(name, act, seconds)
    local before = sounds_started(name)
    if act then act() end
    wait_until("the sound " .. name, function() return sounds_started(name) > before end, seconds or 3)
end
