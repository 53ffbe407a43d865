#pragma once

#include <string>
#include <vector>

#include "core/entry/AppEngine.h"
#include "core/entry/GameMode.h"
#include "flow/Game.h"
#include "resources/loaders/KResourceModule.h"
#include "support/ScopedSettings.h"
#include "ui/window/WindowFixture.h"

namespace entry_testing {

// A game folder for the whole start-up over real frames: the asset cache, windows packed into
// bundles ("Download", "LoginMsgUI", "LoginUI", "TopComHudLabel", "TopCommon", "MainUI",
// "TestUIDemoMenu", each with a recording script), the scripts of every step as plain files of
// the script folder, and an entry scene with the Game component.
//
// The entry script "Init" replaces the scripts' event table: every event the engine side sends
// is kept in the global `heard` as "<frame>|<name>" or "<frame>|<name>:<parameter>". The other
// scripts note that they ran in `ran` ("AppInit", "GameStart", ...). A test changes a script
// with WriteScript before LoadGame.
class FlowFixture : public window_test::WindowFixture {
 protected:
  FlowFixture();
  ~FlowFixture() override;

  void WriteScript(const std::string& name, const std::string& text);
  // Builds the entry scene (the loading screen and an expansion-file step among its roots, when
  // asked for, and the publisher SDK's object "SDK") with the play mode and returns the entry. The
  // world scene "Main" is packed: its root "Marches" carries the march manager.
  orvessa::Game* LoadGame(orvessa::GameMode mode, bool obbStep = false, bool loadingScreen = true);

  // The events heard so far, in order; with a name, only those of that name (and parameter).
  std::vector<std::string> Heard();
  int CountHeard(const std::string& nameAndParameter);
  // The frame of the first (last) event of that name and parameter; -1 when none was heard.
  int FirstFrameOf(const std::string& nameAndParameter);
  int LastFrameOf(const std::string& nameAndParameter);
  std::vector<std::string> Ran();
  // Steps until `done`, at most `frames`; whether it held.
  bool StepTill(const std::function<bool()>& done, int frames = 200);

  static orvessa::AppEngine* EngineHost() { return orvessa::AppEngine::EngineInstance(); }

 private:
  void PackGame();

  testing_support::ScopedValue<int32_t> uiLog_;
  testing_support::ScopedValue<std::string> assetKey_;
};

}  // namespace entry_testing
