// Cost of one frame of 1,000 spinning objects (SelfRotateComp, stepped on real time), 1,000
// sprite-frame players (SpriteAnimHelper on an image) and 1,000 armed timers (TimerBehaviour)
// stepped through the real frame loop, next to a plain loop over as many bare objects that
// does the same engine work: reads and writes the same angles, puts the same frame on an
// image, compares the same due times, each object from its own interval. Both run interleaved frame
// by frame in the same run. Counters: "ratio" = frame-loop time / plain-loop time (goal: at
// most 1.5); "allocations" = heap allocations of all measured frames (goal: 0); "mismatches" =
// objects whose angle or frame differs between the two at the end (must be 0).

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/time/ClockSource.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Image.h"
#include "support/AllocationCounter.h"
#include "ui/components/SelfRotateComp.h"
#include "ui/components/SpriteAnimHelper.h"
#include "ui/components/TimerBehaviour.h"

namespace {

constexpr int kEach = 1000;
constexpr double kFrame = 0.02;
constexpr float kStep = 0.1f;       // seconds of real time per rotation step
constexpr float kInterval = 0.05f;  // seconds per sprite frame
constexpr int kFrames = 4;

using engine::SceneObject;
using engine::Vector3;

// The spin speed of object i: 45, 50, ... 90 degrees per step.
float SpeedOf(int i) {
  return 45.0f + 5.0f * static_cast<float>(i % 10);
}

// The stepped angle the rotation shows after `steps` whole intervals, written out.
float PlainAngle(float speed, int64_t steps) {
  const auto perTurn = static_cast<int64_t>(360.0f / speed);
  return speed * static_cast<float>(perTurn == 0 ? steps : steps % perTurn);
}

struct World {
  World()
      : clock(std::make_shared<engine::ManualClockSource>()),
        player(engine::PlayerOptions{clock, kFrame}) {
    for (int i = 0; i < kFrames; ++i) {
      frames.emplace_back(engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8), {0.5f, 0.5f}));
    }
    for (int i = 0; i < kEach; ++i) {
      auto* rotate = SceneObject::Create("Spin")->AddComponent<orvessa::SelfRotateComp>();
      rotate->rotateSpeed = Vector3(0.0f, 0.0f, SpeedOf(i));
      rotate->frameInterval = kStep;
      spinners.push_back(rotate->GetTransform());
      plainSpinners.push_back(SceneObject::Create("PlainSpin")->GetTransform());
      plainSteps.push_back(kStep);

      SceneObject* shown = SceneObject::Create("Frames");
      images.push_back(shown->AddComponent<engine::ui::Image>());
      auto* helper = shown->AddComponent<orvessa::SpriteAnimHelper>();
      helper->m_sprites = frames;
      helper->m_interval = kInterval;
      helper->Play();
      plainImages.push_back(SceneObject::Create("PlainFrames")->AddComponent<engine::ui::Image>());
      plainIntervals.push_back(kInterval);

      // Due far beyond the run: every frame compares, none fires.
      auto* timer = SceneObject::Create("Timer")->AddComponent<orvessa::TimerBehaviour>();
      timer->timeOut = 1.0e6f + static_cast<float>(i);
      timer->GetSceneObject()->SetActive(false);
      timer->GetSceneObject()->SetActive(true);
      plainDue.push_back(timer->callTime);
    }
    Frame();  // every component has started
    Plain();
  }

  void Frame() {
    clock->AdvanceMonotonic(kFrame);
    player.Step();
  }

  // The same work by hand, object by object, on the frame's clocks.
  void Plain() {
    const double real = engine::Time::RealtimeSinceStartupAsDouble();
    for (int i = 0; i < kEach; ++i) {
      const auto steps =
          static_cast<int64_t>(std::floor(real / plainSteps[static_cast<size_t>(i)]));
      engine::Transform* transform = plainSpinners[static_cast<size_t>(i)];
      Vector3 euler = transform->LocalEulerAngles();
      euler.z = PlainAngle(SpeedOf(i), steps);
      transform->SetLocalEulerAngles(euler);
    }
    const float now = engine::Time::TimeSeconds();
    for (int i = 0; i < kEach; ++i) {
      const auto frame =
          static_cast<uint64_t>(std::floor(now / plainIntervals[static_cast<size_t>(i)]));
      plainImages[static_cast<size_t>(i)]->SetSprite(frames[frame % frames.size()]);
    }
    for (float& due : plainDue) {
      if (due > 0.0f && due <= now) due = 0.0f;
    }
  }

  int Mismatches() const {
    int mismatches = 0;
    for (size_t i = 0; i < spinners.size(); ++i) {
      const float a = spinners[i]->LocalEulerAngles().z;
      const float b = plainSpinners[i]->LocalEulerAngles().z;
      if (std::fabs(a - b) > 1e-3f) ++mismatches;
      if (images[i]->GetSprite().Get() != plainImages[i]->GetSprite().Get()) ++mismatches;
    }
    return mismatches;
  }

  std::shared_ptr<engine::ManualClockSource> clock;
  engine::Player player;
  std::vector<engine::Ref<engine::Sprite>> frames;
  std::vector<engine::Transform*> spinners;
  std::vector<engine::Transform*> plainSpinners;
  std::vector<engine::ui::Image*> images;
  std::vector<engine::ui::Image*> plainImages;
  std::vector<float> plainSteps;
  std::vector<float> plainIntervals;
  std::vector<float> plainDue;
};

void BM_SelfRunningFrameRatio(benchmark::State& state) {
  World world;
  using Clock = std::chrono::steady_clock;
  double frameSeconds = 0.0;
  double plainSeconds = 0.0;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = bench_support::Allocations();
    const auto t0 = Clock::now();
    world.Frame();
    const auto t1 = Clock::now();
    world.Plain();
    const auto t2 = Clock::now();
    allocations += bench_support::Allocations() - before;
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    plainSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = plainSeconds > 0.0 ? frameSeconds / plainSeconds : 0.0;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["mismatches"] = world.Mismatches();
}
BENCHMARK(BM_SelfRunningFrameRatio)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
