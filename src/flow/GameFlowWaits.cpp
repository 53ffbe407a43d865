/*
 * Holds the steps that the play-mode flows chain together: a few calls that set state at once, and
 * routines that check a condition, yield, and check again. The steps and the scripts meet in the
 * static flags of DownLoadHelper. OpenUpdatePhase resets the update flags, WaitMainScene sets
 * IsMainLoaded, and WaitLogin and WaitFirstScene hold the flow until IsGameLoggedIn and
 * IsFirstSceneInitFinished turn true. The waits have no time limit, so a condition that stays
 * false keeps its flow in that step. The routines hold Game by reference across frames, so it must
 * outlive them.
 */
#include "flow/GameFlowWaits.h"

#include <array>
#include <utility>

#include "camera/KEGUIToolsCamera.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "flow/loading/Loading.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/routine/Yield.h"
#include "resources/loaders/SceneLoader.h"
#include "resources/obb/ObbDownloadHelper.h"
#include "resources/update/DownLoadHelper.h"
#include "ui/window/UILoadState.h"
#include "ui/window/UIModule.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

namespace orvessa {

namespace {

constexpr std::array<const char*, 3> kStartWindows = {"Download", "LoginMsgUI", "LoginUI"};
constexpr const char* kMainScene = "Main";

// The world's streaming manager; none outside the world scene, which is reported once a wait.
ProceduralMgr* Streaming(bool& reported) {
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  // The flag belongs to the caller, so a lookup repeated in every frame still writes a single
  // error line.
  if (!streaming && !reported) {
    Log::Error("Game flow: no streaming manager (ProceduralMgr) in the loaded scenes");
    reported = true;
  }
  return streaming;
}

engine::Yield EndOfFrame() {
  return engine::Yield::EndOfFrame();
}

}  // namespace

FlowStart BeginFlow() {
  engine::Screen::SetSleepTimeout(-1);
  FlowStart start;
  if (ObbDownloadHelper* obb = ObbDownloadHelper::FindMain()) {
    start.obb = engine::Ref<ObbDownloadHelper>(obb);
    start.needShowSplash = false;
  }
  return start;
}

engine::Routine LoadStartWindows() {
  for (const char* name : kStartWindows) {
    const std::shared_ptr<UILoadState> record = UIModule::Instance()->LoadWindow(name, false, {});
    // The next window is not requested until this one stops loading; a null record is passed over
    // without waiting.
    while (record && record->IsLoading) {
      auto frame = engine::Yield::NextFrame();
      co_yield std::move(frame);
    }
  }
}

void OpenUpdatePhase() {
  using H = DownLoadHelper;
  // The flags are set before the event goes out, so a handler starts from the cleared state and
  // nothing it writes is overwritten here.
  H::IsUpdatedI18N = false;
  H::IsUpdateBundleDict = false;
  H::IsReloadLuaModule = false;
  H::IsUpdatedManifest = false;
  H::IsDownloading = true;
  KEGUITools::EmitEvent("EVT.Game.StartDownloading");
}

std::shared_ptr<UILoadState> OpenFlowWindow(const std::string& name) {
  std::shared_ptr<UILoadState> record = UIModule::Instance()->OpenWindow(name, {});
  if (!record) Log::Error("Game flow: the window {0} could not be opened", name);
  return record;
}

engine::Routine WaitWindowInited(Game& game, std::shared_ptr<UILoadState> record, int pulse) {
  // A record that is already initialised costs no frame and sends no pulse.
  while (record && !record->IsInited) {
    if (pulse > 0) game.PulseStepUpdate(pulse);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
}

std::shared_ptr<SceneLoader> StartMainSceneLoad(const std::function<void()>& afterActivate) {
  // The callback is captured by copy because the load can end long after the caller's function
  // object is gone. A failed load neither activates the scene nor runs it.
  return Loading::DoSceneLoader(kMainScene, [afterActivate](bool isOk) {
    if (!isOk) return;
    Loading::ActiveScene(kMainScene, true);
    if (afterActivate) afterActivate();
  });
}

engine::Routine WaitMainScene(Game& game, std::shared_ptr<SceneLoader> loader, bool flowLog) {
  // Set in a frame in which the march manager is seen ready, so the flow goes on one frame
  // after that at the earliest.
  bool sceneSwitch = false;
  // The flag is tested before it is set. If loader and march manager are both first seen ready in
  // frame 10, the loop still yields once, leaves in frame 11, and the closing yield ends the
  // routine in frame 12.
  while (!(loader && loader->IsCompleted() && sceneSwitch)) {
    if (TroopsMgr::IsInit()) sceneSwitch = true;
    game.PulseStepUpdate(2);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  if (flowLog) FlowLog("-- Flow 6#\n");
  DownLoadHelper::IsMainLoaded = true;
  auto frame = engine::Yield::NextFrame();
  co_yield std::move(frame);
}

engine::Routine WaitLogin(Game& game, double* stamp) {
  while (!DownLoadHelper::IsGameLoggedIn) {
    game.PulseStepUpdate(3);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  KEGUITools::EmitEvent("EVT.Game.FirstSceneLoaded");
  const int lod = KEGUIToolsCamera::GetLod();
  // A wrong zoom level is only logged; the flow carries on.
  if (lod != 0) Log::Error("GameStart failed, Current Lod is {0}, not 0!\n", lod);
  if (stamp) {
    *stamp = FlowStamp();
    FlowLog("-- Flow World init cehcked.\n");
  }
  bool reported = false;
  // Without a streaming manager the two switches are skipped, but the tile update below still
  // runs.
  if (ProceduralMgr* streaming = Streaming(reported)) {
    streaming->EnableForceGenerate(true);
    streaming->EnableViewUpdate(true);
  }
  World::UpdateTileForce(false);
}

engine::Routine WaitWorldReady(Game& game, bool flowLog) {
  // Shared by both streaming loops, so a manager missing throughout is reported once for the whole
  // wait.
  bool reported = false;
  for (;;) {
    ProceduralMgr* streaming = Streaming(reported);
    if (streaming && streaming->IsTileLoaded()) break;
    game.PulseStepUpdate(5);
    auto end = EndOfFrame();
    co_yield std::move(end);
  }
  while (!World::IsVisiableLoaded()) {
    game.PulseStepUpdate(5);
    auto end = EndOfFrame();
    co_yield std::move(end);
  }
  // One more frame end passes before the generation queue is first read.
  auto visible = EndOfFrame();
  co_yield std::move(visible);
  for (;;) {
    ProceduralMgr* streaming = Streaming(reported);
    if (streaming && streaming->GenQueueCount() < 1) break;
    game.PulseStepUpdate(5);
    auto end = EndOfFrame();
    co_yield std::move(end);
  }
  if (flowLog) FlowLog("-- Flow 6#\n");
  // A city missing now is waited for like a missing centre: it is looked up again each time.
  std::shared_ptr<ProceduralCity> city = World::GetHotCity();
  while (!city || !city->_cityCenter) {
    game.PulseStepUpdate(5);
    auto end = EndOfFrame();
    co_yield std::move(end);
    city = World::GetHotCity();
  }
}

engine::Routine WaitFirstScene(Game& game, int endFrames, double* stamp) {
  while (!DownLoadHelper::IsFirstSceneInitFinished) {
    game.PulseStepUpdate(5);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  KEGUITools::EmitEvent("EUI.Down.DownloadClosed");
  if (stamp) {
    // The cost line reads the old stamp before it is replaced, so the next cost counts from this
    // point.
    CostLog("[{0}]> Game flow1 checked. cost:{1}\n", *stamp);
    *stamp = FlowStamp();
  }
  // A count of 0 or less adds no wait.
  for (int i = 0; i < endFrames; ++i) {
    auto end = EndOfFrame();
    co_yield std::move(end);
  }
}

}  // namespace orvessa
