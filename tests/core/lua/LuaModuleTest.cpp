/*
 * Tests the Lua host itself: how script names become paths, when a result comes from the cache,
 * how the entry script and a reset behave, and what is left without a state or a script source.
 * Many scripts raise a global counter each time they run, which tells a cached result from a new
 * run. Every test works on a host of its own, made on first use, but settings such as the cache
 * mode and the entry point are static and shared by all hosts. The base fixture therefore holds
 * those in scoped values.
 */
#include <gtest/gtest.h>

#include <string>

#include "LuaHostFixture.h"
#include "core/helper/Debuger.h"
#include "core/lua/ScriptSource.h"
#include "support/LogCapture.h"

using lua_host_testing::Copy;
using Host = orvessa::LuaModule;

namespace {

// The fixture has the name of the class under test so that the suite is called after it; the class
// itself is reached through the alias Host.
class LuaModule : public lua_host_testing::LuaHostFixture {
 protected:
  // How often scripts that count their runs in the global "runs" have run.
  int Runs() { return Module().TryGetGloabl<int>("runs", 0); }
  // The result line follows the counter. Left empty, the script returns nothing and its import is
  // nil.
  void WriteCounting(const std::string& moduleName, const std::string& result = "") {
    WriteScript(moduleName, "runs = (runs or 0) + 1\n" + result);
  }
  void StepInit() { ASSERT_TRUE(Module().Init().RunToEnd(10)); }
  // Steps a routine once per frame, as the player would, until it ends.
  bool RunOverFrames(engine::Routine routine, int maxFrames = 20) {
    // The frame limit stops a routine that never ends: after 20 frames by default the loop gives
    // up and the function returns false.
    for (int frame = 0; frame < maxFrames && !routine.Done(); ++frame) {
      routine.Step();
      Step();
    }
    return routine.Done();
  }
};

TEST_F(LuaModule, ModuleNamesAndFileBases) {
  // The module name drops a ".lua" ending and turns the other dots into slashes, while the file
  // base keeps both. The file base in turn loses a leading "Lua/", but only as a whole first
  // folder: "MyLua/x" and "x/Lua/y" stay as they are.
  struct Case {
    const char* in;
    const char* moduleName;
    const char* fileBase;
  } cases[] = {
      {"UI.Login.lua", "UI/Login", "UI.Login.lua"},
      {"a.b.c", "a/b/c", "a.b.c"},
      {"Launcher", "Launcher", "Launcher"},
      {"UI/Login.lua", "UI/Login", "UI/Login.lua"},
      {"Lua/Common/Functions.lua", "Lua/Common/Functions", "Common/Functions.lua"},
      {"MyLua/x", "MyLua/x", "MyLua/x"},
      {"x/Lua/y", "x/Lua/y", "x/Lua/y"},
      {".lua", "", ".lua"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Host::FormatLuaModuleName(c.in), c.moduleName) << c.in;
    EXPECT_EQ(Host::GetLuaFilebase(c.in), c.fileBase) << c.in;
  }
}

TEST_F(LuaModule, ScriptPathOnADeviceAndInTheEditorHost) {
  struct Case {
    const char* name;
    const char* device;
    const char* editor;
  } cases[] = {
      {"Launcher", "Lua/Launcher.lua.bytes", "Lua/Test/Launcher.lua"},
      {"UI/Login", "Lua/UI/Login.lua.bytes", "Lua/UI/Login.lua"},
  };
  for (const Case& c : cases) EXPECT_EQ(Host::GetScriptPath(c.name), c.device) << c.name;
  Configure("[Corvane]\nAssetBundleExt=.k\n");
  // The configured extension takes the place of ".bytes" after ".lua".
  EXPECT_EQ(Host::GetScriptPath("Init"), "Lua/Init.lua.k");
  BecomeEditorHost();
  // The same names again, now in the editor: the configured extension is no longer added, and
  // "Launcher" alone moves to the "Test" folder.
  for (const Case& c : cases) EXPECT_EQ(Host::GetScriptPath(c.name), c.editor) << c.name;
}

TEST_F(LuaModule, EditorHostRunsItsOwnLauncher) {
  // Both files exist, so the returned text tells which path was chosen and the result cannot come
  // from a fallback.
  WriteFile("Lua/Launcher.lua.bytes", "return 'device'");
  WriteFile("Lua/Test/Launcher.lua", "return 'development'");
  // The editor reads the application's copy from the product folder of its configuration.
  Configure("[Corvane]\nProductRelPath=streaming\n");
  BecomeEditorHost();
  EXPECT_EQ(Module().CallScript("Launcher").AsString(), "development");
}

// The cache key is the name exactly as passed; a cached nil counts as cached.
TEST_F(LuaModule, ImportCachesByNameUnlessCacheModeIsOff) {
  struct Case {
    bool cacheMode;
    int runsAfterTwoImports;
  } cases[] = {{true, 1}, {false, 2}};
  WriteCounting("Lib/Nothing");
  for (const Case& c : cases) {
    Host::CacheMode = c.cacheMode;
    // Both cases use the same host, so the counter is set back before each.
    Module().SetGloabl("runs", 0);
    EXPECT_TRUE(Module().Import("Lib/Nothing").IsNil());
    // Starts as a text, so that finding nil afterwards proves TryImport wrote the cached nil into
    // it.
    lua::Value again = lua::Value("not nil");
    EXPECT_TRUE(Module().TryImport("Lib/Nothing", again));
    EXPECT_TRUE(again.IsNil());
    EXPECT_EQ(Runs(), c.runsAfterTwoImports) << "CacheMode " << c.cacheMode;
    // ClearCache tells whether there was an entry. With the cache mode off nothing was stored, so
    // it returns false.
    EXPECT_EQ(Module().ClearCache("Lib/Nothing"), c.cacheMode);
  }
}

TEST_F(LuaModule, EachSpellingIsItsOwnCacheEntry) {
  WriteCounting("Lib/Table", "return {}");
  const lua::Value slash = Module().Import("Lib/Table");
  // Both spellings lead to the same file, but the dotted one misses the cache and runs the script
  // a second time, which gives a different table.
  const lua::Value dotted = Module().Import("Lib.Table");
  EXPECT_EQ(Runs(), 2);
  EXPECT_FALSE(slash == dotted);
  EXPECT_TRUE(Module().Import("Lib/Table") == slash);
  EXPECT_EQ(Runs(), 2);
  // CallScript never uses the cache.
  EXPECT_FALSE(Module().CallScript("Lib/Table") == slash);
  EXPECT_EQ(Runs(), 3);

  Module().ClearAllCache();
  EXPECT_FALSE(Module().ClearCache("Lib/Table"));
  Module().Import("Lib.Table");
  EXPECT_EQ(Runs(), 4);
}

TEST_F(LuaModule, AsyncCallReportsWhileWaitingAndImportsOnRequest) {
  WriteCounting("Preload/Big", "return 'loaded'");
  int waits = 0;
  // The flag asks for the result to be stored under the name as passed, and the action gets nil
  // for each step spent waiting.
  engine::Routine load = Module().CallScriptAsync("Preload.Big", true, [&](const lua::Value& v) {
    EXPECT_TRUE(v.IsNil());
    ++waits;
  });
  // The file is read over several frames; the action hears of each one.
  ASSERT_TRUE(RunOverFrames(std::move(load)));
  EXPECT_GE(waits, 2);
  // Served from the cache, since the spelling matches the one given to the async call; the run
  // count stays at 1.
  EXPECT_EQ(Module().Import("Preload.Big").AsString(), "loaded");
  EXPECT_EQ(Runs(), 1);

  // Without the flag the script runs but its result is not stored, so the import after it runs the
  // script again: 1 + 1 + 1 = 3.
  ASSERT_TRUE(RunOverFrames(Module().CallScriptAsync("Preload/Big", false)));
  Module().Import("Preload/Big");
  EXPECT_EQ(Runs(), 3);
}

TEST_F(LuaModule, InitRunsTheEntryScriptOnceAfterAFrame) {
  WriteCounting("Init");
  engine::Routine init = Module().Init();
  // The first step ends before the entry script is read, so a caller gets at least one frame
  // between starting Init and the script running.
  EXPECT_FALSE(init.Step().ended);
  EXPECT_FALSE(Module().IsInited());
  EXPECT_EQ(Runs(), 0);
  ASSERT_TRUE(init.RunToEnd(10));
  EXPECT_TRUE(Module().IsInited());
  EXPECT_EQ(Runs(), 1);
  // A second Init on an initialised host completes without running the entry script again.
  StepInit();
  EXPECT_EQ(Runs(), 1);
}

TEST_F(LuaModule, EntryPointCanBeRenamed) {
  Host::InitEntryPoint = "Boot/Entry";
  WriteCounting("Boot/Entry");
  StepInit();
  EXPECT_EQ(Runs(), 1);
}

TEST_F(LuaModule, ResetRunsTheEntryScriptOnAFreshState) {
  WriteScript("Init", "runs = (runs or 0) + 1\nkept = { name = 'first' }");
  WriteCounting("Lib/Cached", "return {}");
  StepInit();
  // The generation identifies one Lua state, and a different number after the reset shows that the
  // state was replaced.
  const uint64_t firstGeneration = LuaStateOf(Module()).Generation();
  const lua::LuaTable old = Module().GetGloabl<lua::LuaTable>("kept");
  const lua::Value cached = Module().Import("Lib/Cached");
  ASSERT_TRUE(old.IsValid());

  Module().SetIsResetOnInit(true);
  // Asking for a reset already makes the host count as not initialised, before Init is called.
  EXPECT_FALSE(Module().IsInited());
  StepInit();
  EXPECT_TRUE(Module().IsInited());
  // Init takes the request back once it is carried out, so a further Init would not reset again.
  EXPECT_FALSE(Module().IsResetOnInit());
  EXPECT_NE(LuaStateOf(Module()).Generation(), firstGeneration);
  // A fresh state: the counter starts again and nothing of the old one is reachable.
  EXPECT_EQ(Runs(), 1);
  EXPECT_FALSE(old.IsValid());
  log_.Clear();
  EXPECT_TRUE(old.Get("name").IsNil());
  EXPECT_FALSE(log_.Errors().empty()) << "a handle of the old state is refused with a line";
  // The cached result belonged to the old state; the next import runs the script anew.
  EXPECT_FALSE(cached.AsTable().IsValid());
  EXPECT_TRUE(Module().Import("Lib/Cached").AsTable().IsValid());
  // One run by the entry script and one by the new import, both counted in the new state.
  EXPECT_EQ(Runs(), 2);
}

TEST_F(LuaModule, MissingEntryScriptFailsInit) {
  // This test writes no entry script, so the error comes out of stepping the routine and not out
  // of creating it.
  engine::Routine init = Module().Init();
  EXPECT_THROW(init.RunToEnd(10), orvessa::AssertFailedException);
  EXPECT_FALSE(Module().IsInited());
}

TEST_F(LuaModule, GlobalsConvertToTheRequestedType) {
  Host& module = Module();
  module.SetGloabl("flag", true);
  module.SetGloabl("count", 7);
  module.SetGloabl("ratio", 0.5f);
  module.SetGloabl("name", std::string("Orvessa"));
  module.SetGloabl("table", LuaStateOf(module).NewTable());
  EXPECT_TRUE(module.GetGloabl<bool>("flag"));
  EXPECT_EQ(module.GetGloabl<int>("count"), 7);
  EXPECT_FLOAT_EQ(module.GetGloabl<float>("ratio"), 0.5f);
  EXPECT_EQ(module.GetGloabl<std::string>("name"), "Orvessa");
  EXPECT_TRUE(module.GetGloabl<lua::LuaTable>("table").IsValid());
  // Missing globals: empty handles and texts, or the given default.
  EXPECT_TRUE(module.GetGloabl<lua::LuaTable>("absent").IsEmpty());
  EXPECT_TRUE(module.GetGloabl<lua::LuaFunction>("absent").IsEmpty());
  EXPECT_EQ(module.GetGloabl<std::string>("absent"), "");
  EXPECT_EQ(module.TryGetGloabl<int>("LOCAL_VERSION", 10000), 10000);
  EXPECT_EQ(module.TryGetGloabl<int>("count", 10000), 7);
  // Assigning an empty value removes the global, so the next read falls back to its default of -1.
  module.SetGloabl("count", lua::Value());
  EXPECT_EQ(module.TryGetGloabl<int>("count", -1), -1);
  module.SetGloabl("table", lua::Value());
}

TEST_F(LuaModule, MemoryIsCountedWhileThereIsAState) {
  EXPECT_GT(Module().GetMemroy(), 0);
  Module().GC();
  ASSERT_TRUE(LuaStateOf(Module()).Close());
  // Without a state the count is -1, which cannot be mistaken for a real amount of memory.
  EXPECT_EQ(Module().GetMemroy(), -1);
  Module().GC();  // nothing to collect, and no failure
}

// Before the resource subsystem installs the script source, every read is an error line that
// names the caller, and nothing is read or run. (The next fixture installs it again.)
TEST_F(LuaModule, WithoutAScriptSourceNothingIsReadOrRun) {
  WriteCounting("Counted", "return 1");
  // The script is already on disk at this point, so the empty results below come from the missing
  // source and not from a missing file.
  orvessa::ScriptSource::Install(nullptr);
  testing_support::LogCapture log;
  EXPECT_TRUE(Module().CallScript("Counted").IsNil());
  EXPECT_TRUE(Module().LoadTextFile("Counted").empty());
  EXPECT_FALSE(Module().HasScript("Counted"));
  // The routine still has to end, so that a caller waiting for it is not held up for good.
  EXPECT_TRUE(RunOverFrames(Module().CallScriptAsync("Counted", true)));
  EXPECT_EQ(Runs(), 0);
  // One line for each of the four calls above: CallScript, LoadTextFile, HasScript and
  // CallScriptAsync.
  EXPECT_EQ(log.CountContaining("no script source is installed; nothing is done"), 4);
  EXPECT_TRUE(log.Contains("LuaModule.CallScript: no script source is installed"));
  EXPECT_TRUE(log.Contains("LuaModule.CallScriptAsync: no script source is installed"));
}

}  // namespace
