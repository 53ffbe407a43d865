#pragma once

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

}  // namespace orvessa
