#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/entry/AppEngine.h"
#include "core/entry/EntryFixture.h"
#include "core/lua/ScriptBindingList.h"
#include "flow/Game.h"
#include "platform/lua/Lua.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

// The entry classes as the scripts reach them, through the real bindings of a fresh state.
class EntryScript : public entry_testing::EntryFixture {
 protected:
  EntryScript() {
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(state_);
  }

  // The chunk's results as texts (Lua's tostring).
  std::vector<std::string> Texts(const std::string& chunk) {
    std::vector<std::string> texts;
    for (const lua::Value& value :
         testing_support::RunChunk(state_, "local r = table.pack(" + chunk +
                                               ")\n for i = 1, r.n do r[i] = tostring(r[i]) end\n"
                                               "return table.unpack(r, 1, r.n)")) {
      texts.push_back(value.AsString());
    }
    return texts;
  }

  lua::LuaState state_;
};

TEST_F(EntryScript, ConfigurationsAreObjectsAndProcessWideLookups) {
  EXPECT_EQ(Texts(R"((function()
    local configs = EngineConfigs.New('[Game]\nk = v\n', 'script')
    local sections = configs:GetSections()
    local last = sections[#sections]
    return configs:GetConfig('Game', 'k'), configs:GetConfig('Game', 'none'), last.name,
           last.keys[1][1] .. '=' .. last.keys[1][2],
           configs:ToIniString():find('[Corvane]', 1, true) ~= nil
  end)())"),
            (std::vector<std::string>{"v", "nil", "Game", "k=v", "true"}));
  EXPECT_EQ(Texts(R"(
    EngineConfigs.GetConfig('Corvane', 'AssetBundleExt', 'none'),
    AppEngine.GetConfig(CorvaneDefaultConfigs.ProductRelPath),
    AppEngine.GetConfig('Corvane', 'Missing', false), AppEngine.GetConfigInt('Corvane', 'IsLoadAssetBundle', 0),
    AppEngine.GetConfigBool('Corvane', 'AssetBundleExt', true),
    EngineConfigs.PreloadConfigs(false):GetConfig('Corvane.UI', 'UIModuleBridge'),
    GameMode.Official, LarkspanInfo.Version, AppEngine.OverlaySensitivity > 0.9
  )"),
            (std::vector<std::string>{".bytes", "Product", "nil", "1", "true",
                                      "Corvane.UI.WindowBridge", "5", "0.11.*", "true"}));
  EXPECT_NE(testing_support::RunChunk(
                state_,
                "local ok, e = pcall(function() EngineConfigs.DefaultSourceName = 'x' end)"
                " return e")[0]
                .AsString()
                .find("read-only"),
            std::string::npos);
}

TEST_F(EntryScript, EntryAndHostMembersWorkOnTheLiveComponents) {
  orvessa::Game* game = LoadEntry(entry_testing::EntrySceneOptions::NoCover());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Texts(R"((function()
    local game = KSGame.Instance
    local host = AppEngine.EngineInstance
    host.ShowFps = true
    local faded = false
    local fade = game:TopFadeInOut(true, 0.5, false, function() faded = true end)
    return math.type(fade), math.type(game.PlayMode), game:QuitFlag(), host.AppEntry == game,
           #host.GameModules >= 1, math.type(host.GameModules[1]:InitProgress()), faded,
           game:GetLuaModule() == LuaModule.Instance and game.LuaModule == LuaModule.Instance,
           Game.TopCommonUIs[2], Game.SplashFadeSeconds > 0,
           game.departureTime == game:DepartureTime()
  end)())"),
            (std::vector<std::string>{"integer", "integer", "false", "true", "true", "float",
                                      "true", "true", "TopCommon", "true", "true"}));
  EXPECT_TRUE(Host()->ShowFps);
  // The overlay's version line is assigned like a field and reads back as nothing.
  EXPECT_EQ(Texts("(function() AppEngine.EngineInstance.Version = 'v9' "
                  "return AppEngine.EngineInstance.Version end)()"),
            (std::vector<std::string>{"nil"}));
}

TEST_F(EntryScript, TheHostsOverlayIsAnObjectScriptsMayReplace) {
  orvessa::AppEngine::RenderWatcher.reset();
  EXPECT_EQ(Texts(R"((function()
    local none = AppEngine.RenderWatcher == nil
    AppEngine.RenderWatcher = FpsWatcher.New(0.5)
    return none, AppEngine.RenderWatcher == AppEngine.RenderWatcher
  end)())"),
            (std::vector<std::string>{"true", "true"}));
  EXPECT_NE(orvessa::AppEngine::RenderWatcher, nullptr);
  orvessa::AppEngine::RenderWatcher.reset();
}

}  // namespace
