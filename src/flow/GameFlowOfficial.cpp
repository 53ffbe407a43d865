/*
 * Runs the full player flow: opening, publisher SDK, update phase, environment reset, preload,
 * "GameStart", main scene and the waits up to the first playable scene. Updating comes before
 * preloading, so the preload step and the game scripts run in the script state left by the last
 * reset. The flow and the helpers communicate mainly through static flags, which it polls once a
 * frame.
 */
#include <memory>
#include <string>

#include "camera/KEGUIToolsCamera.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/LuaModule.h"
#include "core/settings/AppDefine.h"
#include "device/sdk/SDK.h"
#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "flow/GameFlowWaits.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/SceneLoader.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperResetEnv.h"

namespace orvessa {

namespace {

using H = DownLoadHelper;

// The developer log bit that reports the end of the hot-update download.
constexpr int32_t kHotUpgradeLogBit = 16;

}  // namespace

engine::Routine Game::OnEnterOfficial() {
  auto run = GameFlowRun::Named("Official");
  return GuardedFlow(run, OfficialFlow(run));
}

engine::Routine Game::OfficialFlow(std::shared_ptr<GameFlowRun> run) {
  const FlowStart start = BeginFlow();
  auto opening = engine::Yield::Routine(OpenStartWindows(run, start));
  co_yield std::move(opening);
  PlayBGM();
  FlowLog("-- Flow 1#\n");
  auto pause = engine::Yield::RealSeconds(0.3f);
  co_yield std::move(pause);

  run->step = "SDK wait";
  SDK::InitSdk();
  // Polled without a time limit, with a progress pulse each frame. The third-party libraries are
  // initialised only after this flag is set and one more frame has passed.
  while (!SDK::IsSdkInit) {
    PulseStepUpdate(1);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  FlowLog("-- Flow 2#\n");
  auto sdkReady = engine::Yield::NextFrame();
  co_yield std::move(sdkReady);

  PulseStepUpdate(2);
  SDK::InitThreePartLibs();
  OpenFlowWindow("LoginUI");
  // Cleared before the update phase opens, so a value left by an earlier run does not carry over
  // into it.
  H::IsGameReady = false;
  OpenUpdatePhase();
  // Another update phase follows every reset that reloaded the scripts, for the new scripts.
  for (;;) {
    run->step = "update phase";
    // If no download is under way, the loop is skipped without spending a frame.
    while (H::IsDownloading) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
    if (AppDefine::LogHas(kHotUpgradeLogBit)) {
      engine::Debug::LogWarning("-- HotUpgrade Downloading Finished\n");
    }
    FlowLog("-- Flow 3#\n");
    // Copied before the reset, so the decision at the end of this pass rests on what the update
    // phase left, whatever the reset does to the flag.
    const bool reloaded = H::IsReloadLuaModule;
    run->step = "environment reset";
    auto reset = engine::Yield::Routine(ResetEnv());
    co_yield std::move(reset);
    if (H::IsUpdateBundleDict) {
      if (ResourceMgr* cache = ResourceMgr::Instance()) cache->ResetBundleDict();
    }
    // An update that reloads the scripts once gives two passes: the first sees true and opens
    // another phase, the second sees false and leaves the loop.
    if (!reloaded) break;
    OpenUpdatePhase();
  }

  // Sent after the loop, so it reaches the scripts that stay loaded and not a state about to be
  // replaced.
  KEGUITools::EmitEvent("EVT.Network.ConnectGate");
  run->step = "preload step";
  auto preload = engine::Yield::Routine(PreloadResouceAndUI());
  co_yield std::move(preload);

  run->step = "GameStart";
  PulseStepUpdate(2);
  FlowLog("-- Flow 4#\n");
  LuaModule::Instance()->CallScript("GameStart");
  PulseStepUpdate(2);
  FlowLog("-- Flow 5#\n");
  const std::shared_ptr<SceneLoader> mainScene = StartMainSceneLoad();
  auto loading = engine::Yield::NextFrame();
  co_yield std::move(loading);

  run->step = "main-scene wait";
  auto main = engine::Yield::Routine(WaitMainScene(*this, mainScene, true));
  co_yield std::move(main);
  run->step = "login wait";
  // Lives in this coroutine's frame, which stays in place while the nested waits run, so they can
  // use the pointer to it.
  double stamp = FlowStamp();
  auto login = engine::Yield::Routine(WaitLogin(*this, &stamp));
  co_yield std::move(login);
  run->step = "world-ready wait";
  auto world = engine::Yield::Routine(WaitWorldReady(*this, true));
  co_yield std::move(world);
  run->step = "first-scene wait";
  auto firstScene = engine::Yield::Routine(WaitFirstScene(*this, 1, &stamp));
  co_yield std::move(firstScene);

  run->step = "finish";
  KEGUITools::EmitEvent("EVT.Game.InitFinished");
  KEGUIToolsCamera::EnableSceneInput(true);
  // Logs the seconds since the stamp as it stands now: a stamp of 12.0 read at 15.5 gives a cost
  // of 3.5.
  CostLog("{0}> Game start end. cost:{1}\n", stamp);
  StopBGM();
}

}  // namespace orvessa
