/*
 * Checks how events fed to the InputDriver become the per-frame state that Input reads. Feeding
 * only queues: the next Step applies the events, so all readers in a frame see the same state.
 * When one finger, button or key changes twice between frames, the second change waits a frame, so
 * that neither is lost, while other controls go ahead. Most tests feed, step and read in that
 * order, and look in log_ for warnings about refused input.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/time/Time.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using ::testing::HasSubstr;

class InputFrames : public testing_support::PlayerFixture {
 protected:
  engine::InputDriver& Feed() { return Player().Inputs(); }

  // The phase of the only touch, or "none" when no finger is on the screen.
  static std::string OnlyPhase() {
    // Checked first because asking for a touch that does not exist logs a warning, which would
    // upset the tests that compare the log.
    if (Input::TouchCount() == 0) return "none";
    EXPECT_EQ(Input::TouchCount(), 1);
    switch (Input::GetTouch(0)->phase) {
      case TouchPhase::Began:
        return "began";
      case TouchPhase::Moved:
        return "moved";
      case TouchPhase::Stationary:
        return "stationary";
      case TouchPhase::Ended:
        return "ended";
      case TouchPhase::Canceled:
        return "canceled";
    }
    return "?";
  }
};

TEST_F(InputFrames, ATouchGoesThroughItsPhasesOneFrameAtATime) {
  Feed().TouchBegan(3, {100, 200});
  EXPECT_EQ(Input::TouchCount(), 0) << "fed input waits for the next frame";
  Step();
  ASSERT_EQ(OnlyPhase(), "began");
  EXPECT_EQ(Input::GetTouch(0)->fingerId, 3);
  EXPECT_TRUE(Input::GetTouch(0)->position.Equals({100, 200}));
  // A new touch has no earlier position to differ from, so its delta is zero.
  EXPECT_TRUE(Input::GetTouch(0)->deltaPosition.Equals(Vector2::Zero()));

  Step();
  EXPECT_EQ(OnlyPhase(), "stationary");

  Feed().TouchMoved(3, {110, 200});
  Feed().TouchMoved(3, {130, 190});
  Step();
  ASSERT_EQ(OnlyPhase(), "moved");
  EXPECT_TRUE(Input::GetTouch(0)->position.Equals({130, 190}));
  // From (100, 200) through (110, 200) to (130, 190): the frame shows the last position and the
  // whole way since the previous frame.
  EXPECT_TRUE(Input::GetTouch(0)->deltaPosition.Equals({30, -10})) << "a frame's moves add up";

  Step();
  EXPECT_EQ(OnlyPhase(), "stationary");
  EXPECT_TRUE(Input::GetTouch(0)->deltaPosition.Equals(Vector2::Zero()));

  Feed().TouchEnded(3, {140, 190});
  Step();
  ASSERT_EQ(OnlyPhase(), "ended");
  // The lift carries a position too: from x 130 to 140 makes a delta of 10 in the Ended frame.
  EXPECT_TRUE(Input::GetTouch(0)->deltaPosition.Equals({10, 0}));
  Step();
  EXPECT_EQ(OnlyPhase(), "none");
}

TEST_F(InputFrames, TouchesThatBeginAndEndBetweenTwoFramesAreSeenInBoth) {
  // Down, a small move and up between two frames: Began (at the latest position), then Ended.
  Feed().TouchBegan(0, {10, 10});
  Feed().TouchMoved(0, {12, 10});
  Feed().TouchEnded(0, {14, 10});
  Step();
  ASSERT_EQ(OnlyPhase(), "began");
  // The move to x 12 is folded into the Began frame, without a delta, while the lift at x 14 is
  // held back for the next frame.
  EXPECT_TRUE(Input::GetTouch(0)->position.Equals({12, 10}));
  EXPECT_TRUE(Input::GetTouch(0)->deltaPosition.Equals(Vector2::Zero()));
  Step();
  ASSERT_EQ(OnlyPhase(), "ended");
  EXPECT_TRUE(Input::GetTouch(0)->position.Equals({14, 10}));
  Step();
  EXPECT_EQ(OnlyPhase(), "none");

  // Two taps of the same finger between two frames: four frames, no tap lost.
  Feed().TouchBegan(0, {10, 10});
  Feed().TouchEnded(0, {10, 10});
  Feed().TouchBegan(0, {10, 10});
  Feed().TouchEnded(0, {10, 10});
  std::vector<std::string> phases;
  // Four queued changes take four frames; the fifth shows that nothing is left over.
  for (int i = 0; i < 5; ++i) {
    Step();
    phases.push_back(OnlyPhase());
  }
  EXPECT_THAT(phases, ::testing::ElementsAre("began", "ended", "began", "ended", "none"));
  // The second touch-began must not be mistaken for a finger that is already down, although it is
  // fed before any frame has shown the first one.
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{});
}

TEST_F(InputFrames, OtherFingersAreNotHeldBackByAFingerThatWaits) {
  Feed().TouchBegan(0, {10, 10});
  Feed().TouchEnded(0, {10, 10});
  Feed().TouchBegan(1, {300, 300});
  // Finger 0's lift has to wait a frame, but finger 1, fed after it, still begins in this one.
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1)->fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1)->phase, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1)->phase, TouchPhase::Stationary);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  // Finger 1 moves from index 1 to index 0 when finger 0 is gone. An index is valid for one frame;
  // fingerId is what identifies a finger.
  EXPECT_EQ(Input::GetTouch(0)->fingerId, 1);
}

// One control of the mouse or the keyboard: how to press and release it and read it.
struct Control {
  const char* name;
  std::function<void(engine::InputDriver&)> press, release;
  std::function<bool()> held, down, up;
};

std::vector<Control> Controls() {
  // The closures copy the button number, as they are called long after this factory has returned.
  auto mouse = [](int b) {
    return Control{"mouse button",
                   [b](engine::InputDriver& d) { d.MouseButtonPressed(b); },
                   [b](engine::InputDriver& d) { d.MouseButtonReleased(b); },
                   [b] { return Input::GetMouseButton(b); },
                   [b] { return Input::GetMouseButtonDown(b); },
                   [b] { return Input::GetMouseButtonUp(b); }};
  };
  auto key = [](KeyCode k) {
    return Control{"key",
                   [k](engine::InputDriver& d) { d.KeyPressed(k); },
                   [k](engine::InputDriver& d) { d.KeyReleased(k); },
                   [k] { return Input::GetKey(k); },
                   [k] { return Input::GetKeyDown(k); },
                   [k] { return Input::GetKeyUp(k); }};
  };
  return {mouse(0), mouse(1), mouse(2), key(KeyCode::Escape), key(KeyCode::A)};
}

// "h" held, "d" went down, "u" went up, "-" none of them.
std::string States(const Control& c) {
  // The letters combine: the frame of a press reads "hd", since a control that goes down is also
  // held, while the frame of a release reads "u" alone.
  std::string s = std::string(c.held() ? "h" : "") + (c.down() ? "d" : "") + (c.up() ? "u" : "");
  return s.empty() ? "-" : s;
}

TEST_F(InputFrames, ButtonsAndKeysGoDownAndUpForExactlyOneFrame) {
  for (const Control& c : Controls()) {
    std::vector<std::string> frames;
    c.press(Feed());
    Step();
    frames.push_back(States(c));
    Step();
    frames.push_back(States(c));
    c.release(Feed());
    Step();
    frames.push_back(States(c));
    Step();
    frames.push_back(States(c));
    EXPECT_THAT(frames, ::testing::ElementsAre("hd", "h", "u", "-")) << c.name;

    // Pressed and released between two frames: down in one, up in the next.
    frames.clear();
    c.press(Feed());
    c.release(Feed());
    c.press(Feed());
    // Press, release and press take one frame each, giving "hd", "u" and "hd". The fourth frame
    // has nothing queued, so the control is just held: "h".
    for (int i = 0; i < 4; ++i) {
      Step();
      frames.push_back(States(c));
    }
    EXPECT_THAT(frames, ::testing::ElementsAre("hd", "u", "hd", "h")) << c.name;
    // The last press is still held; this releases it before the next control has its turn.
    c.release(Feed());
    Step();
  }
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{});
}

TEST_F(InputFrames, ReadersOfOneFrameSeeTheSameInputAndWhatTheyFeedComesNextFrame) {
  std::vector<std::string> seen;
  Player().AddPhaseHook(engine::FramePhase::Tick, [&] {
    seen.push_back(std::to_string(engine::Time::FrameCount()) + ":" +
                   (Input::GetKeyDown(KeyCode::Space) ? "down" : "-"));
    // Fed in the middle of frame 1, so the late tick of that frame must not see it yet. Both hooks
    // of frame 2 do, and in frame 3 the key is held but no longer going down.
    if (engine::Time::FrameCount() == 1) Feed().KeyPressed(KeyCode::Space);
  });
  Player().AddPhaseHook(engine::FramePhase::LateTick, [&] {
    seen.push_back(std::to_string(engine::Time::FrameCount()) +
                   " late:" + (Input::GetKeyDown(KeyCode::Space) ? "down" : "-"));
  });
  StepFrames(4);
  EXPECT_THAT(seen, ::testing::ElementsAre("0:-", "0 late:-", "1:-", "1 late:-", "2:down",
                                           "2 late:down", "3:-", "3 late:-"));
}

TEST_F(InputFrames, TheMousePositionStaysAndTheWheelCountsOneFrame) {
  Feed().MouseMoved({50, 60});
  Feed().MouseMoved({70, 80});
  Feed().MouseScrolled({0, 1});
  Feed().MouseScrolled({0, 2});
  // Both kinds of event are merged within a frame, but differently: the last mouse position wins,
  // while the scroll amounts add up, 1 + 2 = 3.
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(70, 80, 0));
  EXPECT_TRUE(Input::MouseScrollDelta().Equals({0, 3}));
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(70, 80, 0));
  EXPECT_TRUE(Input::MouseScrollDelta().Equals(Vector2::Zero()));
}

TEST_F(InputFrames, OnATouchScreenThePointerFollowsTheFirstFingerStillDown) {
  Feed().TouchBegan(1, {10, 20});
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(10, 20, 0));
  Feed().TouchBegan(2, {300, 400});
  Feed().TouchMoved(2, {310, 400});
  // Finger 2 begins and moves within this one frame, so it already stands at (310, 400), yet the
  // pointer stays with finger 1.
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(10, 20, 0)) << "a second finger";
  Feed().TouchMoved(1, {15, 25});
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(15, 25, 0));
  Feed().TouchEnded(1, {16, 26});
  Step();
  // The pointer changes over in the very frame in which finger 1 ends; the lift position (16, 26)
  // never shows.
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(310, 400, 0)) << "the first finger lifted";
  Feed().TouchEnded(2, {320, 410});
  Step();
  // The first step shows finger 2 as ended; after this one there is no touch left, and the pointer
  // keeps its last place.
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(320, 410, 0)) << "stays once all lifted";
  Feed().MouseMoved({5, 6});
  Step();
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(5, 6, 0));
}

TEST_F(InputFrames, TapsNearOnePlaceSoonAfterEachOtherCountUp) {
  // Each tap: down and up between two frames, then `gap` frames of 1/50 s before the next.
  auto tap = [&](Vector2 at, int gap) {
    Feed().TouchBegan(0, at);
    Feed().TouchEnded(0, at);
    Step();
    // Read in the frame in which the touch begins; the lift is still queued.
    const int count = Input::GetTouch(0)->tapCount;
    // The extra frame is the one in which the touch ends, so that the gap is counted from the end
    // of the tap.
    StepFrames(1 + gap);
    return count;
  };
  EXPECT_EQ(tap({100, 100}, 5), 1);
  // About 11.2 px from the tap before (10 across, 5 up), so it belongs to the same series.
  EXPECT_EQ(tap({110, 105}, 5), 2);
  EXPECT_EQ(tap({100, 100}, 5), 3);
  EXPECT_EQ(tap({100, 100 + 26}, 5), 1) << "more than 25 px away";
  // Counts 2 because the tap that was too far away started a new series at its own place. The 30
  // frames, 0.6 s, pass after this tap, so it is the next call that starts again at 1.
  EXPECT_EQ(tap({100, 126}, 30), 2);
  EXPECT_EQ(tap({100, 126}, 5), 1) << "more than half a second after the last tap ended";

  // A drag is no tap: the next touch counts 1 again.
  Feed().TouchBegan(0, {100, 126});
  Step();
  Feed().TouchEnded(0, {200, 126});
  StepFrames(2);
  // The place is where the drag ended and little time has passed, so neither distance nor delay
  // explains the 1: the drag itself does.
  EXPECT_EQ(tap({200, 126}, 5), 1);
}

TEST_F(InputFrames, InputThatMakesNoSenseIsReportedAndChangesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Feed().TouchMoved(4, {1, 1});
  Feed().TouchEnded(4, {1, 1});
  Feed().TouchBegan(5, {nan, 1});
  Feed().MouseMoved({std::numeric_limits<float>::infinity(), 0});
  Feed().MouseButtonPressed(3);
  Feed().KeyReleased(KeyCode::Tab);
  Feed().KeyPressed(static_cast<KeyCode>(9999));
  Step();
  // Pressed and applied in a frame of its own, so that the second press below meets a key that is
  // already held.
  Feed().KeyPressed(KeyCode::Tab);
  Step();
  Feed().KeyPressed(KeyCode::Tab);
  Feed().TouchBegan(6, {1, 1});
  Feed().TouchBegan(6, {2, 2});
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  // The second touch-began is dropped whole: the finger keeps the position of the first.
  EXPECT_TRUE(Input::GetTouch(0)->position.Equals({1, 1}));
  EXPECT_TRUE(Input::GetKey(KeyCode::Tab));
  // A refused press does not make a held key go down anew.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Tab));
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(1, 1, 0))
      << "the finger's position, never the infinite move";

  const std::vector<std::string> fed = log_.Warnings();
  ASSERT_EQ(fed.size(), 9u);
  // Warnings come in two stages. Values that can never be valid are refused as they are fed,
  // entries 0 to 3. Input that depends on what is down or held is judged when a frame applies it,
  // entries 4 to 8. That is why finger 4, fed first, is reported fifth.
  EXPECT_THAT(fed[0], HasSubstr("touch-began of finger 5 ignored: its numbers must be finite"));
  EXPECT_THAT(fed[1], HasSubstr("mouse-move ignored: its numbers must be finite"));
  EXPECT_THAT(fed[2], HasSubstr("mouse-down of mouse button 3 ignored"));
  EXPECT_THAT(fed[3], HasSubstr("key-down of KeyCode(9999) ignored: no key has that number"));
  EXPECT_THAT(fed[4], HasSubstr("touch-moved of finger 4 ignored: the finger is not down"));
  EXPECT_THAT(fed[5], HasSubstr("touch-ended of finger 4 ignored: the finger is not down"));
  EXPECT_THAT(fed[6], HasSubstr("key-up of Tab ignored: it is not held"));
  EXPECT_THAT(fed[7], HasSubstr("key-down of Tab ignored: it is already held"));
  EXPECT_THAT(fed[8], HasSubstr("touch-began of finger 6 ignored: the finger is already down"));

  // Separates the warnings about fed input from those that the reads below cause; the five bad
  // reads give one warning each and return an empty or false result.
  log_.Clear();
  EXPECT_FALSE(Input::GetTouch(1));
  EXPECT_FALSE(Input::GetTouch(-1));
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(-3)));
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  const std::vector<std::string> read = log_.Warnings();
  ASSERT_EQ(read.size(), 5u);
  EXPECT_THAT(read[0], HasSubstr("no touch has the index 1 (1 touches this frame)"));
  EXPECT_THAT(read[2], HasSubstr("there is no mouse button 7"));
  EXPECT_THAT(read[3], HasSubstr("no key has the number -3"));
  EXPECT_THAT(read[4], HasSubstr("there is no button named 'Jump'"));
}

TEST_F(InputFrames, SubmitGoesDownWithEitherEnterKey) {
  for (KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter}) {
    Feed().KeyPressed(key);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    Step();
    EXPECT_FALSE(Input::GetButtonDown("Submit")) << "held, no longer going down";
    // Lets go of one Enter key before the next is pressed, so that Submit is up and can go down
    // again.
    Feed().KeyReleased(key);
    Step();
  }
}

// Uses no fixture, so there is no player and no current driver. Reads must still work then and
// give fixed answers: nothing touched or held, a mouse present and no touch support.
TEST(InputWithoutPlayer, ReadsAsUntouched) {
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::MousePresent());
  EXPECT_FALSE(Input::TouchSupported());
  EXPECT_EQ(engine::InputDriver::Current(), nullptr);
}

}  // namespace
