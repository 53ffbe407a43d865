-- The sample game's launcher: run at game start, after the entry script. A device build ships
-- it enciphered (make-launcher.sh writes game/StreamingAssets/Lua/Launcher.lua.bytes from this
-- file), and a plain hot-update copy of it is deleted before it runs. The sample has no update
-- server, so it goes straight to the sample session, which is plain script.
local Launcher = { started = false }

function Launcher.Start()
  Launcher.started = true
  Debug.Log("Launcher: started")
  if LuaModule.Instance:HasScript("SampleSession") then
    local session = LuaModule.Instance:Import("SampleSession")
    if type(session) == "table" and session.Start then session.Start() end
  end
  -- The launcher window greets the player once the session's first assets are in, so that
  -- its load does not queue before theirs; the window's own script closes it again.
  CFiber.Instance:PlayCoroutine(function()
    local cache = ResourceMgr.Instance()
    while not cache.IsInited do coroutine.yield() end
    for _ = 1, 20 do coroutine.yield() end
    UIModule.OpenWindow("LauncherWindow", { "hello" })
  end)
end

Launcher.Start()
return Launcher
