/*
 * Checks how the streaming manager works through its generation queues, using objects that record
 * their steps instead of building anything. GenerateSimple only queues an object, its second
 * argument choosing the prior queue; the work happens in the frames that Step and StepFrames run.
 * GenQueueCount leaves the prior queue out, so that queue is observed through each object's
 * `generated` counter. Generation doesn't depend on unlocked streaming: several tests here never
 * call Unlock.
 */
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "world/ProceduralMgrFixture.h"
#include "world/objects/ProceduralBase.h"

namespace {

using streaming_test::ProceduralMgrFixture;

// A streamed object whose generation reports "more to come" `more` times and then ends; it
// notes the frame of every step and how many times it was generated.
class CountingObject : public orvessa::ProceduralBase {
 public:
  // The routine takes `more` + 1 steps; with `fails` the last one throws instead of completing.
  explicit CountingObject(int more = 0, bool fails = false) : more_(more), fails_(fails) {}
  engine::Routine Generate() override { return Steps(); }

  int generated = 0;
  std::vector<int> stepFrames;

 private:
  // A member coroutine keeps only `this`, so the object has to outlive its routine. The tests hold
  // a shared pointer to it for that long.
  engine::Routine Steps() {
    for (int i = 0; i < more_; ++i) {
      stepFrames.push_back(engine::Time::FrameCount());
      // The step asks for the next frame, yet the tests expect up to three steps with the same
      // frame number: the manager sets the pace, not this yield.
      engine::Yield wait = engine::Yield::NextFrame();
      co_yield std::move(wait);
    }
    stepFrames.push_back(engine::Time::FrameCount());
    if (fails_) throw std::runtime_error("broken template");
    // Reached only by a routine that completes, so a failed generation stays at 0.
    ++generated;
  }

  int more_;
  bool fails_;
};

// These objects finish in a single step, so the limit of three steps per object plays no part in
// the tests that use them.
std::vector<std::shared_ptr<CountingObject>> MakeObjects(int count) {
  std::vector<std::shared_ptr<CountingObject>> objects;
  objects.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) objects.push_back(std::make_shared<CountingObject>());
  return objects;
}

class ProceduralMgrGenerationTest : public ProceduralMgrFixture {};

TEST_F(ProceduralMgrGenerationTest, TheNormalQueueHoldsAnObjectOnceAndThePriorQueueAsOftenAsAsked) {
  struct Case {
    bool prior;
    int generated;
    int counted;
  };
  // Two requests in the normal queue give one entry and one generation; in the prior queue they
  // give two generations within the same frame.
  for (const Case& c : {Case{false, 1, 1}, Case{true, 2, 0}}) {
    const auto object = std::make_shared<CountingObject>();
    streaming_->GenerateSimple(object, c.prior);
    streaming_->GenerateSimple(object, c.prior);
    EXPECT_EQ(streaming_->GenQueueCount(), c.counted) << "only the normal queue is counted";
    Step();
    EXPECT_EQ(object->generated, c.generated) << (c.prior ? "prior" : "normal");
    EXPECT_EQ(streaming_->GenQueueCount(), 0);
  }
}

TEST_F(ProceduralMgrGenerationTest, EachObjectAdvancesAtMostThreeStepsAFrame) {
  struct Case {
    int more;
    std::vector<int> stepsPerFrame;
  };
  const Case cases[] = {
      {2, {3}},        // an element's routine finishes within one frame
      {7, {3, 3, 2}},  // 3, 3, then the rest
      {0, {1}},
  };
  for (const Case& c : cases) {
    const auto object = std::make_shared<CountingObject>(c.more);
    streaming_->GenerateSimple(object, false);
    StepFrames(4);
    // Groups equal neighbouring frame numbers: frames 10, 10, 10, 11, 11 become {3, 2}. The check
    // for `i == 0` makes sure there is an entry before `back()` is used.
    std::vector<int> perFrame;
    for (size_t i = 0; i < object->stepFrames.size(); ++i) {
      if (i == 0 || object->stepFrames[i] != object->stepFrames[i - 1]) perFrame.push_back(0);
      ++perFrame.back();
    }
    EXPECT_EQ(perFrame, c.stepsPerFrame) << c.more << " times more to come";
    EXPECT_EQ(object->generated, 1);
  }
}

TEST_F(ProceduralMgrGenerationTest, AtMostThirtyObjectsFinishAFrameAndReleasedOnesCostNothing) {
  const auto objects = MakeObjects(40);
  for (int i = 0; i < 5; ++i) objects[i]->Release();
  for (const auto& object : objects) streaming_->GenerateSimple(object, false);
  Step();
  int generated = 0;
  for (const auto& object : objects) generated += object->generated;
  // 35 of the 40 objects are live. The first frame finishes 30 of them, objects 5 to 34, and
  // leaves 5 for the next.
  EXPECT_EQ(generated, 30) << "the released five are skipped without counting";
  EXPECT_EQ(objects[0]->generated, 0);
  EXPECT_EQ(objects[5]->generated, 1);
  EXPECT_EQ(streaming_->GenQueueCount(), 5);
  Step();
  EXPECT_EQ(objects.back()->generated, 1);
}

TEST_F(ProceduralMgrGenerationTest, ALongNormalQueueIsCompactedAndDropsReleasedObjects) {
  const auto objects = MakeObjects(1200);
  for (const auto& object : objects) streaming_->GenerateSimple(object, false);
  // Released after queueing, so they are already in the queue. They sit at its end, far behind the
  // 30 objects this frame finishes, so only the compaction can remove them.
  for (int i = 1000; i < 1200; ++i) objects[i]->Release();
  Step();
  EXPECT_EQ(streaming_->GenQueueCount(), 1200 - 30 - 200);
  // A dropped object may be queued again at once.
  objects[1100]->UnRelease();
  streaming_->GenerateSimple(objects[1100], false);
  // 970 entries become 971, which shows that dropping an object also lifts the bar on queueing it
  // twice.
  EXPECT_EQ(streaming_->GenQueueCount(), 1200 - 30 - 200 + 1);
}

TEST_F(ProceduralMgrGenerationTest, AFailingGenerationIsReportedAndTheOthersGoOn) {
  const auto broken = std::make_shared<CountingObject>(0, true);
  const auto good = std::make_shared<CountingObject>();
  streaming_->GenerateSimple(broken, true);
  streaming_->GenerateSimple(good, false);
  // Cleared so that the message found below must come from this step.
  log_.Clear();
  Step();
  EXPECT_TRUE(log_.Contains("ProceduralMgr: an object's generation failed: broken template"));
  EXPECT_EQ(good->generated, 1);
  const auto later = std::make_shared<CountingObject>();
  streaming_->GenerateSimple(later, false);
  Step();
  EXPECT_EQ(later->generated, 1) << "the generation routine still runs";
}

TEST_F(ProceduralMgrGenerationTest, ResetAndReloadEmptyTheQueuesSoThatObjectsMayComeBackAtOnce) {
  Unlock();
  streaming_->ReloadMap(nullptr);
  ASSERT_FALSE(streaming_->IsLocked()) << "reloading unlocks streaming";
  // The lambdas in the table capture nothing, so they convert to plain function pointers.
  struct Case {
    const char* name;
    void (*clear)(orvessa::ProceduralMgr&);
  };
  const Case cases[] = {
      {"Reset", [](orvessa::ProceduralMgr& mgr) { mgr.Reset(false); }},
      {"ReloadMap", [](orvessa::ProceduralMgr& mgr) { mgr.ReloadMap(nullptr); }},
  };
  for (const Case& c : cases) {
    const auto object = std::make_shared<CountingObject>();
    const auto prior = std::make_shared<CountingObject>();
    streaming_->GenerateSimple(object, false);
    streaming_->GenerateSimple(prior, true);
    c.clear(*streaming_);
    EXPECT_EQ(streaming_->GenQueueCount(), 0) << c.name;
    streaming_->GenerateSimple(object, false);
    // The object was queued before the clearing, so a count of 1 shows that it's no longer taken
    // for a duplicate.
    EXPECT_EQ(streaming_->GenQueueCount(), 1) << c.name;
    Step();
    EXPECT_EQ(object->generated, 1) << c.name;
    EXPECT_EQ(prior->generated, 0) << c.name << ": the prior queue was emptied too";
  }
}

TEST_F(ProceduralMgrGenerationTest, ReloadingRunsTheCallbackLockedAndRebuildsTheTiles) {
  Unlock();
  // Holding the old tile keeps its memory in use, so a new tile can't get the same address and the
  // comparison below is reliable.
  const auto before = Tile(5, 5);
  bool lockedInCallback = false;
  // The callback runs before ReloadMap returns; starting from false, the flag also shows that it
  // ran at all.
  streaming_->ReloadMap([&] { lockedInCallback = streaming_->IsLocked(); });
  EXPECT_TRUE(lockedInCallback);
  EXPECT_FALSE(streaming_->IsLocked());
  ASSERT_NE(Tile(5, 5), nullptr);
  EXPECT_NE(Tile(5, 5), before) << "the tiles were forgotten and made again";
  EXPECT_EQ(LiveTiles().size(), 9u);
  streaming_->Reset(true);
  EXPECT_EQ(Tile(5, 5), nullptr);
}

}  // namespace
