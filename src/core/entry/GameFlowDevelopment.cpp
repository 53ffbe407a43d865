#include <memory>
#include <string>
#include <utility>

#include "core/entry/Game.h"
#include "core/entry/GameFlowSteps.h"
#include "core/entry/GameFlowWaits.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/routine/Yield.h"

namespace orvessa {

engine::Routine Game::OnEnterDefault() {
  auto run = GameFlowRun::Named("Default");
  return GuardedFlow(run, DevelopmentFlow(run, ""));
}

engine::Routine Game::OnEnterBattleDemo() {
  auto run = GameFlowRun::Named("BattleDemo");
  return GuardedFlow(run, DevelopmentFlow(run, "GameStartTest"));
}

engine::Routine Game::OnEnterGuideDemo() {
  auto run = GameFlowRun::Named("GuideDemo");
  return GuardedFlow(run, DevelopmentFlow(run, "GameStartGuide"));
}

engine::Routine Game::OnEnterUIDemo() {
  auto run = GameFlowRun::Named("UIDemo");
  return GuardedFlow(run, UIDemoFlow(run));
}

engine::Routine Game::DevelopmentFlow(std::shared_ptr<GameFlowRun> run, std::string demoScript) {
  engine::Screen::SetSleepTimeout(-1);
  run->step = "configuration step";
  auto config = engine::Yield::Routine(ConfigPreloadAndAppInit());
  co_yield std::move(config);
  run->step = "preload step";
  auto preload = engine::Yield::Routine(PreloadResouceAndUI());
  co_yield std::move(preload);
  FadeOutSplash();
  (void)demoScript;
}

// The configuration and preload steps, then the interface demo's menu; no scene and no
// "EVT.Game.InitFinished".
engine::Routine Game::UIDemoFlow(std::shared_ptr<GameFlowRun> run) {
  engine::Screen::SetSleepTimeout(-1);
  run->step = "configuration step";
  auto config = engine::Yield::Routine(ConfigPreloadAndAppInit());
  co_yield std::move(config);
  run->step = "preload step";
  auto preload = engine::Yield::Routine(PreloadResouceAndUI());
  co_yield std::move(preload);
  FadeOutSplash();
  run->step = "TestUIDemoMenu";
  auto menu = engine::Yield::Routine(WaitWindowInited(*this, OpenFlowWindow("TestUIDemoMenu"), 0));
  co_yield std::move(menu);
  KEGUITools::EnableSceneInput(true);
}

}  // namespace orvessa
