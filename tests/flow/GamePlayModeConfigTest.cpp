/*
 * Feeds "PlayMode" values to Helper.SetGameConfig from Lua and checks the mode each leaves on the
 * entry. One game and one Lua state serve the whole loop, so each expectation builds on the mode
 * left by the row before. The config table is reset on both sides of the test.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/entry/EntryFixture.h"
#include "core/helper/HelperConfig.h"
#include "core/lua/ScriptBindingList.h"
#include "core/settings/AppVersionData.h"
#include "flow/Game.h"
#include "support/ScopedSettings.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using orvessa::GameMode;

// The "PlayMode" configuration key sets the play mode of the game's entry, from a script.
class GamePlayModeConfig : public entry_testing::EntryFixture {
 protected:
  GamePlayModeConfig() { orvessa::ResetGameConfigTable(); }
  ~GamePlayModeConfig() override { orvessa::ResetGameConfigTable(); }

  testing_support::ScopedValue<int32_t> devFlags_{orvessa::AppVersionData::flagTotal};
  testing_support::ScopedValue<std::string> devFlagText_{orvessa::AppVersionData::devflag};
};

TEST_F(GamePlayModeConfig, NamesAreComparedExactly) {
  orvessa::Game* game = LoadEntry();
  ASSERT_NE(game, nullptr);
  lua::LuaState lua;
  orvessa::ScriptBindingList::Shared().InstallInto(lua);
  struct Case {
    const char* value;
    GameMode mode;
  };
  // The order matters: 'official' and 3 come after 'UIDemo' and expect UIDemo because a value that
  // matches no name leaves the mode as it was.
  const Case cases[] = {{"'UIDemo'", GameMode::UIDemo},
                        {"'official'", GameMode::UIDemo},
                        {"3", GameMode::UIDemo},
                        {"'GuideDemo'", GameMode::GuideDemo},
                        {"'Official'", GameMode::Official},
                        {"'SimplePlay'", GameMode::SimplePlay}};
  for (const Case& c : cases) {
    testing_support::RunChunk(lua,
                              std::string("Helper.SetGameConfig({ PlayMode = ") + c.value + " })");
    EXPECT_EQ(game->PlayMode(), c.mode) << c.value;
  }
  // Read after the loop, so the bit must also survive the 'SimplePlay' row that follows
  // 'Official'.
  EXPECT_NE(orvessa::AppVersionData::flagTotal & 2, 0) << "Official set the full-flow flag";
}

}  // namespace
