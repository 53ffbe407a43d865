/*
 * Brings the game back into play after a reconnect, either directly or by way of a new update
 * check and login. Both flows poll the static flags of DownLoadHelper, reset the environment when
 * texts or scripts were updated, and finish through EndReconnect. The public routines create the
 * run record and wrap the flow in GuardedFlow, while the flow keeps the record's step current for
 * the error line. IsReconnectCoroutine shows which flow is under way: 1 for the direct one, 2 for
 * the gate, 0 once either has run to its end.
 */
#include <memory>
#include <string>

#include "camera/KEGUIToolsCamera.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "flow/Game.h"
#include "flow/GameFlowSteps.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperResetEnv.h"

namespace orvessa {

namespace {

using H = DownLoadHelper;

// One of the three reconnect lines ("1#", "2#", "3#"), written when the scripts' Net_Log is on.
void ReconnectLine(int netLog, const char* mark) {
  if (netLog <= 0) return;
  engine::Debug::LogWarning(Format("[{0}]> GameStart.OnEnterReconnect (engine side). {1}\n",
                                   engine::Time::FrameCount(), mark));
}

bool ResetNeeded() {
  return H::IsUpdatedI18N || H::IsReloadLuaModule;
}

// The ending both reconnect flows share once the scripts are ready: the download window
// closes, and two frame ends later the start-up's end is announced again and the map takes
// input, one frame end before the flow ends.
engine::Routine EndReconnect(std::shared_ptr<GameFlowRun> run, int netLog) {
  ReconnectLine(netLog, "2#");
  KEGUITools::EmitEvent("EUI.Down.DownloadClosed");
  auto closed = engine::Yield::EndOfFrame();
  co_yield std::move(closed);
  auto settle = engine::Yield::EndOfFrame();
  co_yield std::move(settle);

  // Until here an error is reported under the caller's last step, such as "login wait"; from here
  // on it is reported as "finish".
  run->step = "finish";
  KEGUITools::EmitEvent("EVT.Game.InitFinished");
  KEGUIToolsCamera::EnableSceneInput(true);
  auto finished = engine::Yield::EndOfFrame();
  co_yield std::move(finished);
}

}  // namespace

engine::Routine Game::OnEnterReconnect() {
  // Flow and guard share one record: the flow writes the step, and the guard reads it when an
  // error ends the run.
  auto run = GameFlowRun::Named("Reconnect");
  return GuardedFlow(run, ReconnectFlow(run));
}

engine::Routine Game::OnEnterReconnectGate() {
  auto run = GameFlowRun::Named("ReconnectGate");
  return GuardedFlow(run, ReconnectGateFlow(run));
}

void Game::StartReconnect() {
  StartRoutine(OnEnterReconnect());
}

engine::Routine Game::ReconnectFlow(std::shared_ptr<GameFlowRun> run) {
  // Read once, so the lines of one run are all written or all left out even if the setting changes
  // midway.
  const int netLog = GetNetLog();
  H::IsReconnectCoroutine = 1;
  if (ResetNeeded()) {
    run->step = "environment reset";
    auto reset = engine::Yield::Routine(ResetEnv());
    co_yield std::move(reset);
  }
  ReconnectLine(netLog, "1#");

  run->step = "first-scene wait";
  // If no reset was needed and the flag is still true, the flow goes straight to the ending.
  while (!H::IsFirstSceneInitFinished) {
    PulseStepUpdate(5);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  auto ending = engine::Yield::Routine(EndReconnect(run, netLog));
  co_yield std::move(ending);
  // Cleared only after the ending, so the value is still 1 when "EVT.Game.InitFinished" is
  // emitted.
  H::IsReconnectCoroutine = 0;
  ReconnectLine(netLog, "3#");
}

engine::Routine Game::ReconnectGateFlow(std::shared_ptr<GameFlowRun> run) {
  H::IsReconnectCoroutine = 2;
  const int netLog = GetNetLog();
  // Both flags are set before any wait. A login flag left true by the earlier session would
  // otherwise let the login wait below pass at once.
  H::IsDownloading = true;
  H::IsGameLoggedIn = false;
  ReconnectLine(netLog, "1#");
  PulseStepUpdate(1);

  run->step = "update check";
  while (H::IsDownloading) {
    PulseStepUpdate(2);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  // Tested after the update check has ended, so flags raised while it ran are counted.
  if (ResetNeeded()) {
    run->step = "environment reset";
    auto reset = engine::Yield::Routine(ResetEnv());
    co_yield std::move(reset);
  }
  run->step = "first-scene wait";
  while (!H::IsFirstSceneInitFinished) {
    PulseStepUpdate(3);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  // The first scene is not checked again while the login is awaited.
  run->step = "login wait";
  while (!H::IsGameLoggedIn) {
    PulseStepUpdate(4);
    auto frame = engine::Yield::NextFrame();
    co_yield std::move(frame);
  }
  auto ending = engine::Yield::Routine(EndReconnect(run, netLog));
  co_yield std::move(ending);
  ReconnectLine(netLog, "3#");
  H::IsReconnectCoroutine = 0;
}

}  // namespace orvessa
