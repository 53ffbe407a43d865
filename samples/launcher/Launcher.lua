-- The sample game's launcher: run at game start, after the entry script, and again on the fresh
-- Lua state of an environment reset. A device build ships it enciphered (make-launcher.sh
-- writes game/StreamingAssets/Lua/Launcher.lua.bytes from this file), and a plain hot-update
-- copy of it is deleted before it runs. It hands over to the sample's start ("SampleFlow"),
-- which answers the production start's events, or to the older sample session.
local Launcher = { started = false }

function Launcher.Start()
  Launcher.started = true
  Debug.Log("Launcher: started")
  local entry = LuaModule.Instance:HasScript("SampleFlow") and "SampleFlow" or "SampleSession"
  if LuaModule.Instance:HasScript(entry) then
    local session = LuaModule.Instance:Import(entry)
    if type(session) == "table" and session.Start then session.Start() end
  end
end

Launcher.Start()
return Launcher
