-- The sample game's launcher: run at game start, after the entry script, and again on the fresh
-- Lua state of an environment reset. A device build ships it enciphered (make-launcher.sh
-- writes game/StreamingAssets/Lua/Launcher.lua.bytes from this file), and a plain hot-update
-- copy of it is deleted before it runs. In the production start (SAMPLE_PLAY_MODE "Official",
-- set by the entry script) it hands over to "SampleFlow", which answers the start's events;
-- otherwise to the sample session of the scene's own play mode.
local Launcher = { started = false }

function Launcher.Start()
  Launcher.started = true
  Debug.Log("Launcher: started")
  local entry = SAMPLE_PLAY_MODE == "Official" and "SampleFlow" or "SampleSession"
  if LuaModule.Instance:HasScript(entry) then
    local session = LuaModule.Instance:Import(entry)
    if type(session) == "table" and session.Start then session.Start() end
  end
  if entry ~= "SampleSession" then return end
  -- The launcher window greets the player once the session's first assets are in, so that
  -- its load does not queue before theirs; the window's own script closes it again.
  CFiber.Instance:PlayCoroutine(function()
    local cache = ResourceMgr.Instance
    while not cache.IsInited do coroutine.yield() end
    for _ = 1, 20 do coroutine.yield() end
    UIModule.Instance:OpenWindow("LauncherWindow", { "hello" })
  end)
end

Launcher.Start()
return Launcher
