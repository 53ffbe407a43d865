#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/routine/Routine.h"

// What the start-up phases and the play-mode and reconnect flows of the entry share: the run
// record that names the step a script error ended, the guard that catches that error, the
// flow and cost log lines, and the record of stopped flows that the headless client reads.

namespace orvessa {

// One run of a flow: its name, the step it is in, whether an error stopped it.
struct ORVESSA_INTERNAL GameFlowRun {
  std::string flow;
  std::string step;
  bool stopped = false;

  static std::shared_ptr<GameFlowRun> Named(std::string flow);
};

// Runs `body` with the waits it yields honoured. An exception thrown inside it, or inside any
// routine it yields to run nested, ends the whole guarded routine: the error line
// "Game flow <flow> stopped at <step>: <error>" is written, the run is marked stopped and the
// line is kept for GameFlowStops.
engine::Routine GuardedFlow(std::shared_ptr<GameFlowRun> run, engine::Routine body);

// The error lines of the flows stopped since the process started (or the last clear).
const std::vector<std::string>& GameFlowStops();
void ClearGameFlowStops();

// A warning line of the tick text and `message`, when AppDefine::UILog is above 0.
void FlowLog(const std::string& message);
// Real time since start-up, for the cost logs' stamps.
double FlowStamp();
// A warning line of `format` with the tick text as {0} and the seconds since `stamp` as {1},
// when AppDefine::UILog is above 0.
void CostLog(const char* format, double stamp);

}  // namespace orvessa
