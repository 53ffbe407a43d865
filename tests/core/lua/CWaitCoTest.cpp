/*
 * Checks the callback timers of the CWaitCo host: delays in scaled seconds, waits for end-of-frame
 * points, waits ended by a break function, and waits on objects that are asked whether to go on
 * waiting. Tests start a timer through the static calls, step frames of 0.02 s, and watch flags
 * that the callbacks set through captured references. Where the moment of asking matters, the call
 * is made from a tick phase hook instead of between frames. The returned handle tells whether the
 * routine behind a timer is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/CWaitCo.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "support/PlayerFixture.h"

namespace {

using Host = orvessa::CWaitCo;

// A waitable whose answer the test sets.
struct Flag : orvessa::IWaitable {
  bool wait = false;
  // Counts the queries so that a test can see how far a scan of several waitables went; mutable
  // because ShouldWait is const.
  mutable int asked = 0;
  bool ShouldWait() const override {
    ++asked;
    return wait;
  }
};

class CWaitCo : public testing_support::PlayerFixture {
 protected:
  // Steps frames until `fired` turns true; the number of frames it took, or -1 within `limit`.
  int StepsUntil(const bool& fired, int limit = 200) {
    // Frames count from 1, so a callback that fires in the very next frame gives 1.
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (fired) return frame;
    }
    return -1;
  }
  bool IsRunning(engine::RoutineHandle handle) { return Player().Routines().IsRunning(handle); }
  // Runs `action` once, during the tick phase of the next frame.
  void DuringNextTick(std::function<void()> action) {
    // The hook stays registered after its frame, so the action sits in a shared holder that is
    // emptied before the action runs; later ticks find it empty and do nothing.
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    Player().AddPhaseHook(engine::FramePhase::Tick, [once] {
      if (*once) std::exchange(*once, nullptr)();
    });
  }
};

TEST_F(CWaitCo, InstanceIsAPersistentObjectNamedCWaitCo) {
  Host* host = Host::Instance();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(Host::Instance(), host);
  engine::SceneObject* object = host->GetSceneObject();
  EXPECT_EQ(object->GetName(), "CWaitCo");
  EXPECT_EQ(object->GetHideFlags(), engine::HideFlags::NeverSaved);
  EXPECT_EQ(engine::SceneObject::Find("CWaitCo"), object);

  engine::SceneManager::RegisterScene("Scenes/Other.scene", [](engine::Scene) { return true; });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Other").IsValid());
  Step();
  EXPECT_EQ(Host::Instance(), host) << "the host survives a single-mode scene load";
}

TEST_F(CWaitCo, DestroyedHostDropsItsTimersAndIsReplaced) {
  struct Case {
    const char* name;
    void (*destroy)(engine::Object*);
  };
  // The two ways differ in timing: DestroyImmediate removes the object at once, while Destroy only
  // marks it, so in the second row Instance is asked while the old object's removal is still
  // pending.
  const Case cases[] = {
      {"destroyed at once", [](engine::Object* o) { engine::DestroyImmediate(o); }},
      {"destroy pending", [](engine::Object* o) { engine::Destroy(o); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool dropped = false;
    bool later = false;
    const int oldId = Host::Instance()->GetInstanceID();
    engine::SceneObject* oldObject = Host::Instance()->GetSceneObject();
    // Both callbacks belong to the old host. They would come due within the five frames stepped
    // below, so `dropped` staying false shows they went with it.
    Host::TimeCallback(0.1f, [&] { dropped = true; });
    Host::NextFrameCallback([&] { dropped = true; }, 1);
    c.destroy(oldObject);
    // A timer asked for after the destroy goes to a new host and is not lost with the old one.
    Host* fresh = Host::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetInstanceID(), oldId);
    Host::TimeCallback(0.1f, [&] { later = true; });
    // 0.1 s at 0.02 s a frame is five frames, counted from the call and unaffected by the change
    // of host.
    EXPECT_EQ(StepsUntil(later), 5);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(engine::SceneObject::Find("CWaitCo"), fresh->GetSceneObject());
  }
}

// Frames of 0.02 s: a timer started between frames is due in the first frame whose scaled
// clock has reached its end.
TEST_F(CWaitCo, TimeCallbackFiresOnceAfterScaledSeconds) {
  struct Case {
    float seconds;
    int frames;
  };
  // 0.05 s lies between the clock readings 0.04 and 0.06, so it is due in frame 3. Zero and
  // negative delays are accepted and are due in the first frame.
  const Case cases[] = {{0.0f, 1}, {-1.0f, 1}, {0.02f, 1}, {0.05f, 3}, {0.3f, 15}, {1.0f, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    int calls = 0;
    bool fired = false;
    const engine::RoutineHandle handle = Host::TimeCallback(c.seconds, [&] {
      ++calls;
      fired = true;
    });
    EXPECT_TRUE(handle);
    EXPECT_EQ(calls, 0) << "never inside the call";
    EXPECT_EQ(StepsUntil(fired), c.frames);
    // Extra frames after the callback show that it is not repeated and that its routine has ended.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(IsRunning(handle));
  }
}

TEST_F(CWaitCo, ZeroSecondTimerAskedDuringATickFiresInTheNextFrame) {
  int askedIn = -1;
  int firedIn = -1;
  // Asked from inside a frame, a zero delay is not served in that same frame, unlike one asked
  // between frames, which is due in the first frame stepped.
  DuringNextTick([&] {
    askedIn = engine::Time::FrameCount();
    Host::TimeCallback(0.0f, [&] { firedIn = engine::Time::FrameCount(); });
  });
  StepFrames(3);
  ASSERT_GE(askedIn, 0);
  EXPECT_EQ(firedIn, askedIn + 1);
}

TEST_F(CWaitCo, TimersStandStillWhileTheTimeScaleIsZero) {
  bool fired = false;
  Host::TimeCallback(0.1f, [&] { fired = true; });
  StepFrames(2);  // 0.04 s of the 0.1 s pass
  engine::Time::SetTimeScale(0.0f);
  StepFrames(100);
  EXPECT_FALSE(fired);
  engine::Time::SetTimeScale(1.0f);
  // The clock kept its 0.04 s while stopped, so the remaining 0.06 s take three frames.
  EXPECT_EQ(StepsUntil(fired), 3);
}

TEST_F(CWaitCo, StoppedTimerNeverFires) {
  bool fired = false;
  const engine::RoutineHandle handle = Host::TimeCallback(0.04f, [&] { fired = true; });
  // The timer is due in frame 2 and is stopped after frame 1, the last moment before it would
  // fire.
  Step();
  Host::Instance()->StopRoutine(handle);
  StepFrames(10);
  EXPECT_FALSE(fired);
}

// Asked for during a frame's ticks; `frame` counts frames after that one, and `afterDrawing`
// says the callback ran after the drawing phase of its frame.
TEST_F(CWaitCo, NextFrameCallbackWaitsForEndOfFramePoints) {
  struct Case {
    int waitCount;
    bool beforeReturn;
    int frame;
  };
  // A count of 0 or less runs the callback inside the call. A count of n waits for n end-of-frame
  // points, the first being that of the asking frame, so 1 fires in the same frame after drawing
  // and 3 fires two frames later.
  const Case cases[] = {{-2, true, 0}, {0, true, 0}, {1, false, 0}, {2, false, 1}, {3, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waitCount);
    std::vector<std::string> journal;
    int askedIn = -1;
    int firedIn = -1;
    bool firedBeforeReturn = false;
    const int drawHook = Player().AddPhaseHook(engine::FramePhase::Render, [&] {
      journal.push_back("drawn " + std::to_string(engine::Time::FrameCount()));
    });
    DuringNextTick([&] {
      askedIn = engine::Time::FrameCount();
      Host::NextFrameCallback(
          [&] {
            firedIn = engine::Time::FrameCount();
            journal.push_back("callback " + std::to_string(firedIn));
          },
          c.waitCount);
      // `firedIn` is still -1 at this point unless the callback ran inside NextFrameCallback.
      firedBeforeReturn = firedIn >= 0;
    });
    StepFrames(5);
    // The hook writes to this row's `journal`, so it must be removed before the vector goes out of
    // scope.
    Player().RemovePhaseHook(drawHook);
    ASSERT_GE(askedIn, 0);
    EXPECT_EQ(firedBeforeReturn, c.beforeReturn);
    EXPECT_EQ(firedIn, askedIn + c.frame);
    if (!c.beforeReturn) {
      const auto callback =
          std::find(journal.begin(), journal.end(), "callback " + std::to_string(firedIn));
      // Keeps the step back below within the journal; the entry before the callback must be the
      // drawing of the same frame.
      ASSERT_NE(callback, journal.begin());
      EXPECT_EQ(*(callback - 1), "drawn " + std::to_string(firedIn));
    }
  }
}

TEST_F(CWaitCo, ThrowingCallbackEndsOnlyItsRoutine) {
  bool other = false;
  // Both timers are due in the same frame and the throwing one is started first, so the second
  // would be lost if the error spread beyond its own routine.
  Host::TimeCallback(0.02f, [] { throw std::runtime_error("timer callback failed"); });
  Host::TimeCallback(0.02f, [&] { other = true; });
  Step();
  EXPECT_TRUE(other);
  EXPECT_TRUE(log_.Contains("timer callback failed"));
}

TEST_F(CWaitCo, WaitCallbackLivesUntilItsBreakIsCalled) {
  // Calling the break inside the function itself ends the wait before WaitCallback returns, so the
  // handle is already not running.
  const engine::RoutineHandle atOnce =
      Host::WaitCallback([](const orvessa::CWaitCoBreak& stop) { stop(); });
  EXPECT_FALSE(IsRunning(atOnce));

  orvessa::CWaitCoBreak stop;
  bool called = false;
  // The break is taken by value and moved out, which lets the test call it long after the function
  // has returned.
  const engine::RoutineHandle handle = Host::WaitCallback([&](orvessa::CWaitCoBreak b) {
    called = true;
    stop = std::move(b);
  });
  EXPECT_TRUE(called) << "the function runs at once";
  StepFrames(5);
  EXPECT_TRUE(IsRunning(handle));
  stop();
  Step();
  EXPECT_FALSE(IsRunning(handle));
  stop();  // a late break is harmless
}

TEST_F(CWaitCo, AfterCallsFromTheCountthCallOn) {
  struct Case {
    int count;
    std::vector<bool> calledAt;  // over five calls
  };
  // With 3, the first two calls are swallowed and every later one goes through. Counts of 0 and
  // below behave like 1.
  const Case cases[] = {
      {3, {false, false, true, true, true}}, {5, {false, false, false, false, true}},
      {1, {true, true, true, true, true}},   {0, {true, true, true, true, true}},
      {-4, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    bool called = false;
    // Each row wraps afresh, so its count starts over; `called` is cleared before each call so
    // that it tells about that call alone.
    const Host::Callback counted = Host::After(c.count, [&] { called = true; });
    std::vector<bool> calledAt;
    for (int i = 0; i < 5; ++i) {
      called = false;
      counted();
      calledAt.push_back(called);
    }
    EXPECT_EQ(calledAt, c.calledAt);
  }
}

TEST_F(CWaitCo, WaitCallsBackOnceNothingWaits) {
  bool fired = false;
  Host::Wait(std::vector<std::shared_ptr<orvessa::IWaitable>>{}, [&] { fired = true; });
  EXPECT_TRUE(fired) << "an empty list calls back at once";

  auto first = std::make_shared<Flag>();
  auto second = std::make_shared<Flag>();
  fired = false;
  Host::Wait(std::vector<std::shared_ptr<orvessa::IWaitable>>{first, second},
             [&] { fired = true; });
  EXPECT_TRUE(fired) << "nothing waits at the call";

  fired = false;
  // The first waitable says go and the second says wait, which must hold the callback back.
  second->wait = true;
  const engine::RoutineHandle handle = Host::Wait(
      std::vector<std::shared_ptr<orvessa::IWaitable>>{first, second}, [&] { fired = true; });
  StepFrames(3);
  EXPECT_FALSE(fired);
  // One waitable waiting is enough; the scan starts again from the first.
  second->wait = false;
  first->wait = true;
  // Earlier scans have already raised the count, so only its growth over the next frame is
  // compared.
  const int firstAsked = first->asked;
  Step();
  EXPECT_FALSE(fired);
  // One query in the frame: the first waitable answers that it waits, and the callback stays held.
  EXPECT_EQ(first->asked, firstAsked + 1);
  first->wait = false;
  Step();
  EXPECT_TRUE(fired);
  EXPECT_FALSE(IsRunning(handle));

  auto single = std::make_shared<Flag>();
  single->wait = true;
  fired = false;
  Host::Wait(single, [&] { fired = true; });
  Step();
  EXPECT_FALSE(fired);
  single->wait = false;
  Step();
  EXPECT_TRUE(fired);
}

TEST_F(CWaitCo, EmptyCallbacksAndNullWaitablesAreRefused) {
  struct Case {
    const char* name;
    std::function<engine::RoutineHandle()> call;
    const char* line;
  };
  const Case cases[] = {
      {"timer", [] { return Host::TimeCallback(0.1f, nullptr); },
       "CWaitCo.TimeCallback: the callback is empty"},
      {"frame", [] { return Host::NextFrameCallback(nullptr, 0); },
       "CWaitCo.NextFrameCallback: the callback is empty"},
      {"break wait", [] { return Host::WaitCallback(nullptr); },
       "CWaitCo.WaitCallback: the function is empty"},
      {"null waitable",
       [] { return Host::Wait(std::vector<std::shared_ptr<orvessa::IWaitable>>{nullptr}, [] {}); },
       "CWaitCo.Wait: the list holds a null waitable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what earlier rows logged, so the line found below belongs to this call.
    log_.Clear();
    // A refused call gives back an empty handle, so callers can test the handle to learn that
    // nothing was started.
    EXPECT_FALSE(c.call());
    EXPECT_TRUE(log_.Contains(c.line));
  }
  // Nothing is wrapped for a null callback: the result is itself an empty function, which must be
  // tested before it is called.
  EXPECT_FALSE(static_cast<bool>(Host::After(2, nullptr)));
}

}  // namespace
