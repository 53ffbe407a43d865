/*
 * Runs the shorter player flow, from the shared opening through preload and "GameStart" to the
 * login window, main scene and first-scene waits. The login window opens only after "GameStart"
 * has run, and the main scene starts loading only after that window is ready. Music plays from
 * shortly after the opening until the finish.
 */
#include <memory>
#include <string>

#include "camera/KEGUIToolsCamera.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameFlowWaits.h"
#include "flow/loading/Loading.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/SceneLoader.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/update/DownLoadHelper.h"
#include "ui/window/UILoadState.h"

namespace orvessa {

engine::Routine Game::OnEnterSimplePlay() {
  auto run = GameFlowRun::Named("SimplePlay");
  return GuardedFlow(run, SimpleFlow(run));
}

// The production road without the publisher SDK, the update phase and the flow logs.
engine::Routine Game::SimpleFlow(std::shared_ptr<GameFlowRun> run) {
  const FlowStart start = BeginFlow();
  auto opening = engine::Yield::Routine(OpenStartWindows(run, start));
  co_yield std::move(opening);
  // There is no environment reset in this flow, so the gate event can go out before the preload
  // step.
  KEGUITools::EmitEvent("EVT.Network.ConnectGate");
  auto pause = engine::Yield::RealSeconds(0.3f);
  co_yield std::move(pause);

  PlayBGM();
  run->step = "preload step";
  auto preload = engine::Yield::Routine(PreloadResouceAndUI());
  co_yield std::move(preload);

  run->step = "GameStart";
  PulseStepUpdate(2);
  LuaModule::Instance()->CallScript("GameStart");
  PulseStepUpdate(2);
  const std::shared_ptr<UILoadState> login = OpenFlowWindow("LoginUI");
  run->step = "LoginUI";
  // Both conditions must clear: a window that has finished loading but is not yet initialised
  // keeps the flow waiting. A null state skips the loop.
  while (login && (login->IsLoading || !login->IsInited)) {
    PulseStepUpdate(2);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }

  // "Main" starts loading only once the loading screen is there.
  run->step = "loading screen";
  std::shared_ptr<SceneLoader> mainScene;
  // The frame wait sits inside the loop, so at least one frame passes even when the loading screen
  // is already there. While no loader has been obtained, the check repeats every frame.
  while (!mainScene) {
    PulseStepUpdate(2);
    if (Loading::Instance()) mainScene = StartMainSceneLoad();
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  run->step = "main-scene wait";
  auto main = engine::Yield::Routine(WaitMainScene(*this, mainScene, false));
  co_yield std::move(main);
  run->step = "login wait";
  // No stamp is passed, as this flow logs no costs.
  auto loginWait = engine::Yield::Routine(WaitLogin(*this, nullptr));
  co_yield std::move(loginWait);
  run->step = "world-ready wait";
  auto world = engine::Yield::Routine(WaitWorldReady(*this, false));
  co_yield std::move(world);
  run->step = "first-scene wait";
  auto firstScene = engine::Yield::Routine(WaitFirstScene(*this, 2, nullptr));
  co_yield std::move(firstScene);

  run->step = "finish";
  KEGUITools::EmitEvent("EVT.Game.InitFinished");
  // Comes after all the waits, so the player cannot act on the scene while it is still being
  // brought up.
  KEGUIToolsCamera::EnableSceneInput(true);
  StopBGM();
}

}  // namespace orvessa
