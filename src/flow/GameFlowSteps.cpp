#include "flow/GameFlowSteps.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/helper/Helper.h"
#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/RoutineStepper.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"

namespace orvessa {

namespace {

std::vector<std::string>& Stops() {
  static std::vector<std::string> stops;
  return stops;
}

void Stop(GameFlowRun& run, const std::string& error) {
  run.stopped = true;
  std::string line = Format("Game flow {0} stopped at {1}: {2}", run.flow, run.step, error);
  Stops().push_back(line);
  Log::Error("{0}", line);
}

// Steps the body and hands its waits on. A nested routine the body yields is guarded too, so
// that an error deep inside a step stops the flow instead of only the nested routine; once the
// run is stopped, every guard of it ends at its next step without resuming its body.
class FlowGuard : public engine::RoutineStepper {
 public:
  FlowGuard(std::shared_ptr<GameFlowRun> run, engine::Routine body)
      : run_(std::move(run)), body_(std::move(body)) {}

  std::optional<engine::Yield> Step() override {
    if (run_->stopped) return std::nullopt;
    try {
      engine::StepResult result = body_.Step();
      if (result.ended) return std::nullopt;
      if (result.yielded.Kind() == engine::YieldKind::Routine) {
        return engine::Yield::Routine(GuardedFlow(run_, result.yielded.TakeRoutine()));
      }
      return std::move(result.yielded);
    } catch (const std::exception& error) {
      Stop(*run_, error.what());
    } catch (...) {
      Stop(*run_, "an error that carries no message");
    }
    return std::nullopt;
  }

 private:
  std::shared_ptr<GameFlowRun> run_;
  engine::Routine body_;
};

}  // namespace

std::shared_ptr<GameFlowRun> GameFlowRun::Named(std::string flow) {
  auto run = std::make_shared<GameFlowRun>();
  run->flow = std::move(flow);
  run->step = "start";
  return run;
}

engine::Routine GuardedFlow(std::shared_ptr<GameFlowRun> run, engine::Routine body) {
  return engine::Routine::FromStepper(std::make_unique<FlowGuard>(std::move(run), std::move(body)));
}

const std::vector<std::string>& GameFlowStops() {
  return Stops();
}

void ClearGameFlowStops() {
  Stops().clear();
}

void FlowLog(const std::string& message) {
  if (AppDefine::UILog > 0) engine::Debug::LogWarning(Helper::Tick() + message);
}

double FlowStamp() {
  return engine::Time::RealtimeSinceStartupAsDouble();
}

void CostLog(const char* format, double stamp) {
  if (AppDefine::UILog > 0) {
    engine::Debug::LogWarning(Format(format, Helper::Tick(), FlowStamp() - stamp));
  }
}

}  // namespace orvessa
