/*
 * Runs the four development flows, which share one opening that configures, preloads and uncovers
 * the screen. Three of them use a single body, where an empty script name means the default flow
 * and a name means a demo; the interface demo opens only its menu. Each body writes the current
 * step into its run before starting it, and the guard around the body reads that text when an
 * error ends the flow.
 */
#include <memory>
#include <string>
#include <utility>

#include "camera/KEGUIToolsCamera.h"
#include "camera/SightManager.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameFlowWaits.h"
#include "flow/loading/Loading.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/SceneLoader.h"
#include "world/ProceduralMgr.h"

namespace orvessa {

engine::Routine Game::OnEnterDefault() {
  // The guard and the body hold the same run: the body updates its step, the guard marks it
  // stopped.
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

engine::Routine Game::ConfigureAndPreload(std::shared_ptr<GameFlowRun> run) {
  engine::Screen::SetSleepTimeout(-1);
  // With this text, an error thrown in the battle demo's configuration is recorded as "Game flow
  // BattleDemo stopped at configuration step: " plus the message.
  run->step = "configuration step";
  auto config = engine::Yield::Routine(ConfigPreloadAndAppInit());
  co_yield std::move(config);
  run->step = "preload step";
  auto preload = engine::Yield::Routine(PreloadResouceAndUI());
  co_yield std::move(preload);
  // Only starts the fade; the caller continues while the cover is still turning transparent.
  FadeOutSplash();
}

engine::Routine Game::DevelopmentFlow(std::shared_ptr<GameFlowRun> run, std::string demoScript) {
  auto opening = engine::Yield::Routine(ConfigureAndPreload(run));
  co_yield std::move(opening);

  // The battle and guide demos keep the zoom levels still while "Main" comes up.
  const bool demo = !demoScript.empty();
  run->step = "loading screen";
  // Polls once a frame with no time limit. If the loading screen already exists, the loop passes
  // without a pulse or a frame.
  while (!Loading::Instance()) {
    PulseStepUpdate(2);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  KEGUITools::EmitEvent("EUI.Down.PulseStepFinish", 21);
  if (demo) {
    // The script's own name serves as the step, so an error in it is reported as stopped at
    // "GameStartTest" or "GameStartGuide".
    run->step = demoScript;
    LuaModule::Instance()->CallScript(demoScript);
  }
  // The flag is captured by value, so the callback does not depend on this coroutine's frame. For
  // the default flow it does nothing.
  const std::shared_ptr<SceneLoader> mainScene = StartMainSceneLoad([demo] {
    if (!demo) return;
    if (SightManager* sight = SightManager::Instance()) sight->SetIsLockUpdate(true);
  });
  auto loading = engine::Yield::NextFrame();
  co_yield std::move(loading);

  run->step = "main scene";
  // A null loader counts as nothing to wait for, and the flow moves straight on.
  while (mainScene && !mainScene->IsCompleted()) {
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  if (demo) {
    // Undoes the lock set by the load callback. The frame that follows lets updates run again
    // before the scripts hear that the first scene is loaded.
    if (SightManager* sight = SightManager::Instance()) sight->SetIsLockUpdate(false);
    auto unlocked = engine::Yield::NextFrame();
    co_yield std::move(unlocked);
    KEGUITools::EmitEvent("EVT.Game.FirstSceneLoaded");
  }
  KEGUITools::EmitEvent("EUI.Down.DownloadClosed");
  run->step = "MainUI";
  auto mainUi = engine::Yield::Routine(WaitWindowInited(*this, OpenFlowWindow("MainUI"), 0));
  co_yield std::move(mainUi);
  KEGUITools::EmitEvent("EVT.Game.InitFinished");
  auto finished = engine::Yield::NextFrame();
  co_yield std::move(finished);
  // Scene input is enabled only after "MainUI" has been waited for, the finish event sent and one
  // more frame passed.
  KEGUIToolsCamera::EnableSceneInput(true);
  if (demo) {
    if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->EnableViewUpdate(true);
  }
}

// The configuration and preload steps, then the interface demo's menu; no scene and no
// "EVT.Game.InitFinished".
engine::Routine Game::UIDemoFlow(std::shared_ptr<GameFlowRun> run) {
  auto opening = engine::Yield::Routine(ConfigureAndPreload(run));
  co_yield std::move(opening);
  run->step = "TestUIDemoMenu";
  auto menu = engine::Yield::Routine(WaitWindowInited(*this, OpenFlowWindow("TestUIDemoMenu"), 0));
  co_yield std::move(menu);
  KEGUIToolsCamera::EnableSceneInput(true);
}

}  // namespace orvessa
