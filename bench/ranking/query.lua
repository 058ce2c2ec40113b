-- Ranking queries from random known players: `-- IDS positions` asks for the four positions, `-- IDS list` for the
-- full list of all time.
local ids = {}
local body

function init(args)
    for line in io.lines(args[1]) do ids[#ids + 1] = line end
    body = args[2] == "list" and "r=3&i=%s&" or "r=1&m=1&i=%s&"
    math.randomseed(os.time() + tonumber(tostring(ids):match("0x(%x+)") or "0", 16))
end

function request()
    local id = ids[math.random(#ids)]
    return wrk.format("POST", "/ranking.php", {["Content-Type"] = "application/x-www-form-urlencoded"},
        string.format(body, id))
end
