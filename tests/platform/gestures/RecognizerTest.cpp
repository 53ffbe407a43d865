/*
 * Drives the tap, drag, pinch and swipe recognizers with scripted touches and checks the events
 * that reach the listeners. Play feeds lines of a frame offset and an input command, with offsets
 * counted anew in each call, so a finger may stay down from one Play to the next. The fixture
 * gathers events in taps_, drags_, pinches_ and swipes_, which keep growing until a test clears
 * them. Looped tests therefore clear them before each case, and where a recognizer carries state
 * from one touch to the next, it is reset too.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GestureFixture.h"
#include "platform/engine/time/Time.h"

namespace gesture_tests {
namespace {

using engine::Vector2;
using engine::gestures::DragGesture;
using engine::gestures::DragGestureHandler;
using engine::gestures::GestureLibrary;

constexpr int kEnded = 4;
constexpr int kStarted = 1;
constexpr int kInProgress = 2;

class Recognizers : public GestureFixture {};

TEST_F(Recognizers, ATapCountsOnlyWithinTheMoveTolerance) {
  struct Case {
    float move;
    bool taps;
  };
  // The default tolerance is 5 pixels; the distance is compared squared, so 5 is still in.
  for (const Case& c : {Case{0, true}, Case{4, true}, Case{5, true}, Case{6, false}}) {
    // Events of the case before would otherwise be counted in the size check below.
    taps_.clear();
    Play({{0, "touch-began 0 100 100"},
          {1, "touch-moved 0 " + std::to_string(100 + c.move) + " 100"},
          {2, "touch-ended 0 " + std::to_string(100 + c.move) + " 100"}});
    ASSERT_EQ(taps_.size(), c.taps ? 1U : 0U) << "moved " << c.move;
    // Without a tap there is no taps_[0] to read.
    if (!c.taps) continue;
    EXPECT_EQ(taps_[0].phase, kEnded);
    EXPECT_EQ(taps_[0].tapCount, 1);
    EXPECT_EQ(taps_[0].start, Vector2(100, 100));
    EXPECT_EQ(taps_[0].position, Vector2(100 + c.move, 100));
    EXPECT_EQ(taps_[0].fingers, 1U);
  }
}

TEST_F(Recognizers, ATouchTheSystemCancelsIsNeitherATapNorASwipe) {
  // The first touch is still and short, the second travels 100 px in 0.06 s; with a lift in place
  // of the cancel they would pass as a tap and a swipe.
  Play({{0, "touch-began 0 100 100"}, {1, "touch-canceled 0"}});
  Play({{0, "touch-began 0 100 100"}, {2, "touch-moved 0 200 100"}, {3, "touch-canceled 0"}});
  EXPECT_TRUE(taps_.empty());
  EXPECT_TRUE(swipes_.empty());
  ASSERT_FALSE(drags_.empty());
  EXPECT_EQ(drags_.back().phase, kEnded) << "a drag still ends";
}

TEST_F(Recognizers, ADoubleTapNeedsTheSecondTapSoonAndNear) {
  tap_->SetRequiredTaps(2);
  struct Case {
    // A gap of 5 puts the second touch on frame 6, 0.1 s after the lift on frame 1, which is soon
    // enough; 20 frames are 0.4 s and too late. The third case is soon enough but lands 30 px
    // away.
    int gapFrames;  // between the first lift and the second touch (0.02 s each)
    float x;        // of the second touch
    bool recognized;
  };
  for (const Case& c : {Case{5, 102, true}, Case{20, 102, false}, Case{5, 130, false}}) {
    taps_.clear();
    // Drops the taps counted in the case before, which could otherwise pair with the first tap of
    // this one.
    tap_->ResetGestures();
    const int second = 1 + c.gapFrames;
    const std::string at = std::to_string(c.x) + " 100";
    Play({{0, "touch-began 0 100 100"},
          {1, "touch-ended 0 100 100"},
          {second, "touch-began 0 " + at},
          {second + 1, "touch-ended 0 " + at}});
    // Two taps give one event: the first is only counted, and the event comes when the required
    // number is reached.
    ASSERT_EQ(taps_.size(), c.recognized ? 1U : 0U) << c.gapFrames << " frames, x " << c.x;
    if (c.recognized) {
      EXPECT_EQ(taps_[0].tapCount, 2);
    }
  }
}

TEST_F(Recognizers, ADragStartsBeyondItsToleranceAndReportsEachMovement) {
  // The move to 103 is within the 5 px tolerance and gives no event. The move to 120 starts the
  // drag, and its delta counts from the press at 100, so the 3 px held back are not lost. The lift
  // at 135 reports the last 5 px itself.
  Play({{0, "touch-began 0 100 100"},
        {1, "touch-moved 0 103 100"},
        {2, "touch-moved 0 120 100"},
        {3, "touch-moved 0 130 110"},
        {5, "touch-ended 0 135 110"}});
  ASSERT_EQ(drags_.size(), 3U);
  EXPECT_EQ(drags_[0].phase, kStarted);
  EXPECT_EQ(drags_[0].start, Vector2(100, 100));
  EXPECT_EQ(drags_[0].deltaMove, Vector2(20, 0)) << "the first event moves from the press";
  EXPECT_EQ(drags_[1].phase, kInProgress);
  EXPECT_EQ(drags_[1].deltaMove, Vector2(10, 10));
  EXPECT_EQ(drags_[2].phase, kEnded);
  EXPECT_EQ(drags_[2].deltaMove, Vector2(5, 0));
  EXPECT_EQ(drags_[2].position, Vector2(135, 110));
  EXPECT_TRUE(taps_.empty()) << "a drag is no tap";
}

// A component of the object a drag starts on, told of that drag.
class Crate : public engine::Behaviour, public DragGestureHandler {
  ENGINE_COMPONENT(Crate)

 public:
  void OnDragGesture(DragGesture& gesture) override { phases.push_back(gesture.Phase()); }
  std::vector<int> phases;
};

const engine::TypeInfo& Crate::StaticType() {
  // Built once, on the first call. It names the parent type and holds a factory that makes a
  // Crate, so the engine can handle the component through its type alone.
  static const engine::TypeInfo type("Crate", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<Crate>(); });
  return type;
}

TEST_F(Recognizers, ADragGoesToTheObjectItStartedOnWithTheHitOfEveryEvent) {
  engine::SceneObject* target = engine::SceneObject::Create("Crate");
  auto* crate = target->AddComponent<Crate>();
  // Must come before the touch begins, since the drag belongs to the object under its starting
  // point.
  HitEverything(target);
  Play({{0, "touch-began 0 100 100"}, {1, "touch-moved 0 120 100"}, {2, "touch-ended 0 120 100"}});
  // The lift is where the last move was, so nothing is left to report between start and end. The
  // crate and the fixture's own listener both receive the two events.
  EXPECT_EQ(crate->phases, (std::vector<int>{kStarted, kEnded}));
  ASSERT_EQ(drags_.size(), 2U);
  EXPECT_EQ(drags_[0].hit, target);
}

TEST_F(Recognizers, APinchReportsItsGapAndTheChangeSinceTheLastEvent) {
  // The gap begins at 100. At 103 the change of 3 is below the least distance of 5; at 220 the gap
  // is 120 and the first delta is the full 20. Finger 0 going to 90 widens it to 130, a delta of
  // 10. Lifting finger 1 ends the pinch, and the later lift of finger 0 adds no event.
  Play({{0, "touch-began 0 100 100"},
        {0, "touch-began 1 200 100"},
        {1, "touch-moved 1 203 100"},
        {2, "touch-moved 1 220 100"},
        {3, "touch-moved 0 90 100"},
        {4, "touch-ended 1 220 100"},
        {5, "touch-ended 0 90 100"}});
  ASSERT_EQ(pinches_.size(), 3U);
  EXPECT_EQ(pinches_[0].phase, kStarted);
  EXPECT_FLOAT_EQ(pinches_[0].gap, 120);
  EXPECT_FLOAT_EQ(pinches_[0].pinchDelta, 20) << "the 3-pixel change did not start it";
  // Midway between the fingers: (100 + 220) / 2 = 160.
  EXPECT_EQ(pinches_[0].position, Vector2(160, 100));
  EXPECT_EQ(pinches_[0].fingers, 2U);
  EXPECT_EQ(pinches_[1].phase, kInProgress);
  EXPECT_FLOAT_EQ(pinches_[1].gap, 130);
  EXPECT_FLOAT_EQ(pinches_[1].pinchDelta, 10);
  EXPECT_EQ(pinches_[2].phase, kEnded);
  EXPECT_FLOAT_EQ(pinches_[2].pinchDelta, 0);
  EXPECT_TRUE(taps_.empty());
}

TEST_F(Recognizers, ASwipeNeedsLengthSpeedAndABriefStroke) {
  struct Case {
    // 20 frames are 0.4 s, so 100 px make 250 px/s and pass, while 50 px make 125 px/s and are too
    // slow. 30 px in 2 frames are fast but short, and 300 px in 30 frames are fast but last 0.6 s.
    // With an upper limit of 100, a length of 100 is still in and 101 is out.
    int frames;  // from touch to lift, 0.02 s each
    float length;
    bool swiped;
    float maxDistance = 0;  // 0: no upper limit
  };
  // Defaults: at least 40 px, 150 px/s, at most 0.5 s, any length.
  for (const Case& c :
       {Case{5, 100, true}, Case{20, 100, true}, Case{2, 30, false}, Case{20, 50, false},
        Case{30, 300, false}, Case{5, 100, true, 100}, Case{5, 101, false, 100}}) {
    swipes_.clear();
    swipe_->SetMaxDistance(c.maxDistance);
    const std::string end = std::to_string(100 + c.length) + " 100";
    // The finger rests and then covers the whole length one frame before the lift.
    Play({{0, "touch-began 0 100 100"},
          {c.frames - 1, "touch-moved 0 " + end},
          {c.frames, "touch-ended 0 " + end}});
    ASSERT_EQ(swipes_.size(), c.swiped ? 1U : 0U) << c.length << " px in " << c.frames;
    if (!c.swiped) continue;
    EXPECT_EQ(swipes_[0].phase, kEnded);
    EXPECT_EQ(swipes_[0].move, Vector2(c.length, 0));
    // The speed is taken over the whole touch, not over the late jump: 100 px in 5 frames give 100
    // / 0.1 = 1000 px/s.
    EXPECT_NEAR(swipes_[0].velocity, c.length / (c.frames * 0.02F), 0.5F);
    EXPECT_EQ(swipes_[0].position, Vector2(100 + c.length, 100));
  }
}

TEST_F(Recognizers, AGestureKeepsTheFrameAndTheFrameDurationItBeganIn) {
  // The touch lands in a frame that lasts 0.1 s; later frames are short again.
  const float normal = engine::Time::FixedFrameDelta();
  const int landing = engine::Time::FrameCount();  // the number of the next frame
  const std::string path = (Folder() / "slow.txt").string();
  // This script is loaded directly, so its frame numbers are absolute. The temporary stream closes
  // at the end of the statement, which puts the text on disk before LoadScript reads it.
  std::ofstream(path) << landing << " touch-began 0 50 50\n"
                      << landing + 3 << " touch-ended 0 50 50\n";
  ASSERT_TRUE(Player().Inputs().LoadScript(path));
  // The long duration covers only the one step in which the touch lands. If the recognizer read
  // the duration at the lift, it would find the normal one and the check below would fail.
  engine::Time::SetFixedFrameDelta(0.1F);
  Step();
  engine::Time::SetFixedFrameDelta(normal);
  // Enough frames to pass the lift, which is due three frames after the landing.
  StepFrames(5);
  ASSERT_EQ(taps_.size(), 1U);
  EXPECT_EQ(taps_[0].startFrame, landing);
  EXPECT_NEAR(taps_[0].startFrameDuration, 0.1F, 1e-4F);
}

TEST_F(Recognizers, TheGlobalFilterHidesARefusedTouchForItsWholeLife) {
  std::vector<Vector2> asked;
  // The filter notes each position it is asked about, so the test can tell how often it was called
  // as well as what it answered.
  GestureLibrary::SetGlobalTouchFilter([&asked](int, const Vector2& at) {
    asked.push_back(at);
    return at.x >= 50;  // the left strip stands for an interface panel
  });
  // Refused where it began, even though it moves out of the strip.
  Play({{0, "touch-began 0 10 100"}, {1, "touch-moved 0 80 100"}, {2, "touch-ended 0 80 100"}});
  EXPECT_TRUE(taps_.empty());
  EXPECT_TRUE(drags_.empty());
  EXPECT_EQ(library_->TouchingCount(), 0);
  Play({{0, "touch-began 0 100 100"}, {1, "touch-ended 0 100 100"}});
  EXPECT_EQ(taps_.size(), 1U) << "the next touch is asked again";
  // One question per touch, at the point where it began; the move to 80, which would have been
  // accepted, was not asked about.
  EXPECT_EQ(asked, (std::vector<Vector2>{{10, 100}, {100, 100}}));
}

TEST_F(Recognizers, ASwitchedOffRecognizerIgnoresAFingerThatWentDownMeanwhile) {
  tap_->SetEnabled(false);
  // The finger stays down after this Play, so the recognizer is switched on again in the middle of
  // the touch and sees only the lift.
  Play({{0, "touch-began 0 100 100"}});
  tap_->SetEnabled(true);
  Play({{0, "touch-ended 0 100 100"}});
  EXPECT_TRUE(taps_.empty());
  Play({{0, "touch-began 0 100 100"}, {1, "touch-ended 0 100 100"}});
  EXPECT_EQ(taps_.size(), 1U);
}

TEST_F(Recognizers, ResetClearsTheTapsAndTheFingers) {
  tap_->SetRequiredTaps(2);
  Play({{0, "touch-began 0 100 100"}, {1, "touch-ended 0 100 100"}});
  // With two taps required, the first is held as a count and no event is sent.
  ASSERT_EQ(tap_->Current().TapCount(), 1);
  tap_->ClearFingers();
  EXPECT_TRUE(tap_->Current().Fingers().empty());
  tap_->ResetGestures();
  EXPECT_EQ(tap_->Current().TapCount(), 0);
  EXPECT_EQ(tap_->Current().Phase(), 0);
  Play({{0, "touch-began 0 100 100"}, {1, "touch-ended 0 100 100"}});
  // Without the reset this tap would be the second of a pair and would complete the double tap.
  EXPECT_TRUE(taps_.empty()) << "the tap before the reset no longer counts";
}

TEST_F(Recognizers, TheMouseRightButtonEmulatesAPinchAndItsDragIsAPlainDrag) {
  // Without touch support the library takes the mouse as its input, which the next line makes sure
  // of before the script relies on it.
  Player().Inputs().SetTouchSupported(false);
  ASSERT_TRUE(GestureLibrary::IsMouseInput());
  Play({{0, "mouse-move 300 300"},
        {1, "mouse-down right"},
        {2, "mouse-move 300 320"},
        {3, "mouse-up right"}});
  ASSERT_EQ(pinches_.size(), 2U);
  EXPECT_EQ(pinches_[0].phase, kStarted);
  // The emulated gap begins at 200 and grows by two for each pixel the mouse moves here: 20 px
  // make 240, a delta of 40.
  EXPECT_FLOAT_EQ(pinches_[0].gap, 240);
  EXPECT_FLOAT_EQ(pinches_[0].pinchDelta, 40);
  // The centre stays where the button went down, although the mouse is at 320 by now.
  EXPECT_EQ(pinches_[0].position, Vector2(300, 300));
  EXPECT_EQ(pinches_[1].phase, kEnded);
  EXPECT_EQ(drags_.size(), 2U) << "the pointer is finger 0 whichever button holds it";
}

TEST_F(Recognizers, AResetDropsAFingerThatHadNotStartedADragYet) {
  Play({{0, "touch-began 0 100 100"}});
  // The press is known to the recognizer but has not moved yet. The 50 px move that follows would
  // start a drag if the reset had kept the finger.
  drag_->ResetGestures();
  Play({{0, "touch-moved 0 150 100"}, {1, "touch-ended 0 150 100"}});
  EXPECT_TRUE(drags_.empty());
}

TEST_F(Recognizers, SettingsOutOfRangeAreRefusedWithAWarning) {
  // Each case tries a bad value through set and reads the setting back; kept is the default that
  // must still be there, and what must appear in the warning. Zero is refused for the ray's
  // length, though for a swipe's greatest distance it means no limit.
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<float()> read;
    float kept;
  };
  const std::vector<Case> cases = {
      {"TapRecognizer", [&] { tap_->SetRequiredTaps(0); },
       [&] { return static_cast<float>(tap_->GetRequiredTaps()); }, 1},
      {"TapRecognizer", [&] { tap_->SetMoveTolerance(-1); },
       [&] { return tap_->GetMoveTolerance(); }, 5},
      {"DragRecognizer", [&] { drag_->SetMoveTolerance(-2); },
       [&] { return drag_->GetMoveTolerance(); }, 5},
      {"PinchRecognizer", [&] { pinch_->SetMinDistance(-1); },
       [&] { return pinch_->GetMinDistance(); }, 5},
      {"ScreenRaycaster", [&] { raycaster_->SetMaxDistance(0); },
       [&] { return raycaster_->GetMaxDistance(); }, 10000},
  };
  for (const Case& c : cases) {
    // Several cases share a recognizer name, so an older warning could pass for the one expected
    // now.
    log_.Clear();
    c.set();
    EXPECT_EQ(c.read(), c.kept) << c.what;
    EXPECT_TRUE(log_.Contains(c.what)) << c.what;
  }
}

}  // namespace
}  // namespace gesture_tests
