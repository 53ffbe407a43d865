-- The sample game's launcher: run at game start, after the entry script. A device build ships
-- it enciphered (make-launcher.sh writes game/StreamingAssets/Lua/Launcher.lua.bytes from this
-- file), and a plain hot-update copy of it is deleted before it runs. The sample has no update
-- server, so it goes straight to the sample session, which is plain script.
local Launcher = { started = false }

function Launcher.Start()
  Launcher.started = true
  Debug.Log("Launcher: started")
  if not LuaModule.Instance:HasScript("SampleSession") then return end
  local session = LuaModule.Instance:Import("SampleSession")
  if type(session) == "table" and session.Start then session.Start() end
end

Launcher.Start()
return Launcher
