#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"

// The pieces of the play-mode flows that more than one flow runs: the flow's start, the start
// windows, the update phase and the waits for windows, login, world and first scene.

namespace orvessa {

class Game;
class ObbDownloadHelper;
class SceneLoader;
class UILoadState;

// What a production or simple flow keeps while it runs.
struct ORVESSA_INTERNAL FlowStart {
  // The cover still has to be faded: there is no expansion-file step, which fades it itself.
  bool needShowSplash = true;
  engine::Ref<ObbDownloadHelper> obb;
};

// Keeps the screen awake and looks for the expansion-file step.
FlowStart BeginFlow();

// Loads "Download", "LoginMsgUI" and "LoginUI" without opening them, one after the other,
// waiting a frame per check while each loads.
engine::Routine LoadStartWindows();

// Clears the update flags, sets IsDownloading and tells the scripts an update phase is open.
void OpenUpdatePhase();

// The window's record; nullptr (with an error line) when the window manager gave none.
std::shared_ptr<UILoadState> OpenFlowWindow(const std::string& name);

// Waits a frame per check until the window's record is initialised, sending `pulse` (when
// above 0) in each waiting frame. A missing record ends the wait at once.
engine::Routine WaitWindowInited(Game& game, std::shared_ptr<UILoadState> record, int pulse);

// Begins loading the scene "Main"; once it is added it is activated and `afterActivate` (when
// given) runs.
std::shared_ptr<SceneLoader> StartMainSceneLoad(const std::function<void()>& afterActivate = {});

// Once a frame until the loader has completed and the march manager has finished its set-up
// (seen at least one frame before): then IsMainLoaded (and, with `flowLog`, "-- Flow 6#")
// and one more frame. Pulse 2 in each waiting frame.
engine::Routine WaitMainScene(Game& game, std::shared_ptr<SceneLoader> loader, bool flowLog);

// Once a frame until the scripts report the login (pulse 3 while waiting): then
// "EVT.Game.FirstSceneLoaded", the zoom-level check, and the world's forced generation and
// view updates switched on. With `stamp`, the stamp is taken and the flow log written.
engine::Routine WaitLogin(Game& game, double* stamp);

// The ground tiles, the visible objects, the generation queue and the player's city with its
// centre, each check repeated at the end of every frame until it holds (pulse 5 each time).
engine::Routine WaitWorldReady(Game& game, bool flowLog);

// Once a frame until the scripts report their first scene (pulse 5 while waiting): then
// "EUI.Down.DownloadClosed" and `endFrames` frame ends. With `stamp`, the cost log
// "[{0}]> Game flow1 checked. cost:{1}" and a new stamp.
engine::Routine WaitFirstScene(Game& game, int endFrames, double* stamp);

}  // namespace orvessa
