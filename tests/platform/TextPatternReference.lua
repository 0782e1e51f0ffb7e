-- Reference results for the text pattern differential test (TextPatternDifferentialTest.cpp).
-- Run by the 5.1 interpreter on a case file; one case a line:
--   <pattern> <text> <init> <plain 0|1> <replacement>
-- where each byte string is "x" followed by its bytes in hexadecimal. For each case it writes
-- one line of three results: the find, the replace-all by the replacement taken as plain bytes,
-- and the replace-all by "<" .. match .. ">". A result is "nil", "B,E" (find's 1-based start and
-- end), "x<hex>,N" (replaced text and count), or "!x<hex>" (the error message).

local function unhex(h)
  return (h:sub(2):gsub("%x%x", function(b) return string.char(tonumber(b, 16)) end))
end

local function hex(s)
  return "x" .. s:gsub(".", function(c) return string.format("%02x", c:byte()) end)
end

local function outcome(ok, a, b)
  if not ok then return "!" .. hex(a) end
  if a == nil then return "nil" end
  if type(a) == "number" then return string.format("%d,%d", a, b) end
  return string.format("%s,%d", hex(a), b)
end

local out = {}
for line in io.lines(arg[1]) do
  local p, t, init, plain, r = line:match("^(x%x*) (x%x*) (%-?%d+) ([01]) (x%x*)$")
  assert(p, "malformed case line: " .. line)
  p, t, r = unhex(p), unhex(t), unhex(r)
  local plainReplacement = r:gsub("%%", "%%%%")
  out[#out + 1] = table.concat({
    outcome(pcall(string.find, t, p, tonumber(init), plain == "1")),
    outcome(pcall(string.gsub, t, p, plainReplacement)),
    outcome(pcall(string.gsub, t, p, "<%0>")),
  }, " ")
end
out[#out + 1] = ""
io.write(table.concat(out, "\n"))
