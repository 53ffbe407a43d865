#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "world/objects/ProceduralBase.h"

namespace bench_support {

// For the frame being run: how far the generation routine stepped the probes and how many it
// finished.
struct ScaleProbeFrame {
  int64_t frame = 0;
  int finished = 0;
  int maxSteps = 0;
  int begun = 0;

  void Next() {
    ++frame;
    finished = 0;
    maxSteps = 0;
    begun = 0;
  }
};

inline ScaleProbeFrame& ScaleProbeCounts() {
  static ScaleProbeFrame counts;
  return counts;
}

// A streamed object of the world scale bench that records each of its steps in
// ScaleProbeCounts. Its routine takes `steps` steps: 3 (two report more to come), as an
// element's, ends within a frame; 7 (six report more) runs over three frames (3, 3, then the
// last), which holds the generation routine on it across frames.
class ScaleProbe : public orvessa::ProceduralBase {
 public:
  static constexpr int kShortSteps = 3;
  static constexpr int kLongSteps = 7;

  explicit ScaleProbe(int steps) : steps_(steps) {}
  engine::Routine Generate() override { return Steps(); }
  int StepCount() const { return steps_; }
  bool running = false;

 private:
  void CountStep() {
    ScaleProbeFrame& counts = ScaleProbeCounts();
    if (lastFrame_ != counts.frame) {
      lastFrame_ = counts.frame;
      stepsThisFrame_ = 0;
    }
    ++stepsThisFrame_;
    if (stepsThisFrame_ > counts.maxSteps) counts.maxSteps = stepsThisFrame_;
  }
  engine::Routine Steps() {
    running = true;
    ++ScaleProbeCounts().begun;
    for (int s = 1; s < steps_; ++s) {
      CountStep();
      engine::Yield next = engine::Yield::NextFrame();
      co_yield std::move(next);
    }
    CountStep();
    ++ScaleProbeCounts().finished;
    running = false;
  }
  int steps_;
  int64_t lastFrame_ = -1;
  int stepsThisFrame_ = 0;
};

// Probes of an element's 3 steps, every tenth one of 7.
inline std::vector<std::shared_ptr<ScaleProbe>> MakeScaleProbes(int count) {
  std::vector<std::shared_ptr<ScaleProbe>> probes;
  probes.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int k = 0; k < count; ++k) {
    probes.push_back(std::make_shared<ScaleProbe>(k % 10 == 9 ? ScaleProbe::kLongSteps
                                                              : ScaleProbe::kShortSteps));
  }
  return probes;
}

}  // namespace bench_support
