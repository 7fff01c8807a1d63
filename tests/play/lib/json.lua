-- JSON, for writing small saved games and looking into the game's own.

json = {}

local ESCAPES = { ['"'] = '\\"', ["\\"] = "\\\\", ["\n"] = "\\n" }

-- An empty table is an empty list.
function json.encode(value)
    if type(value) == "string" then return '"' .. value:gsub('["\\\n]', ESCAPES) .. '"' end
    if type(value) ~= "table" then return tostring(value) end
    local parts = {}
    if #value > 0 or next(value) == nil then
        for index, item in ipairs(value) do parts[index] = json.encode(item) end
        return "[" .. table.concat(parts, ",") .. "]"
    end
    for key, item in pairs(value) do parts[#parts + 1] = json.encode(key) .. ":" .. json.encode(item) end
    table.sort(parts)
    return "{" .. table.concat(parts, ",") .. "}"
end

local function read_text(text, at)
    local last = at
    repeat
        last = text:find('["\\]', last + 1)
        local escaped = text:sub(last, last) == "\\"
        if escaped then last = last + 1 end
    until not escaped
    return (text:sub(at + 1, last - 1):gsub("\\(.)", function(c) return c == "n" and "\n" or c end)), last + 1
end

local function read_value(text, at)
    local first = text:sub(at, at)
    if first == '"' then return read_text(text, at) end
    if first ~= "{" and first ~= "[" then
        local word = text:match("[%w.+-]+", at)
        return tonumber(word) or word == "true", at + #word
    end
    local result = {}
    if text:find("^[%]}]", at + 1) then return result, at + 2 end
    repeat
        local key = #result + 1
        if first == "{" then key, at = read_text(text, at + 1) end
        result[key], at = read_value(text, at + 1)
    until text:sub(at, at) ~= ","
    return result, at + 1
end

-- Reads the compact form that the game writes.
function json.decode(text) return (read_value(text, 1)) end
