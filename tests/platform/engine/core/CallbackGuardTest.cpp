/*
 * Checks that an exception thrown by a component's callback is logged and contained, so that other
 * components and later steps carry on. The callbacks are replaced per recorder with lambdas that
 * throw, and results are read from the log and the shared journal, which is static and so is
 * cleared before each test.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"

using engine::SceneObject;
using testing::ElementsAre;
using testing_support::Recorder;

namespace {

class CallbackGuardTest : public testing_support::PlayerFixture {
 protected:
  CallbackGuardTest() { Recorder::Journal().clear(); }
};

TEST_F(CallbackGuardTest, AThrowingTickIsLoggedAndTheOthersStillTick) {
  Recorder* failing = SceneObject::Create("a")->AddComponent<Recorder>();
  Recorder* healthy = SceneObject::Create("b")->AddComponent<Recorder>();
  failing->recordTicks = false;
  healthy->recordTicks = false;
  failing->onTick = [](Recorder&) { throw std::runtime_error("tick failed"); };
  healthy->onTick = [](Recorder& self) { self.Note("ticked"); };
  Step();
  Step();
  // Two steps give two entries, so a component that throws is ticked again in the next step.
  EXPECT_EQ(log_.CountContaining("tick failed"), 2);
  EXPECT_THAT(Recorder::Journal(), ElementsAre("a:wake", "a:enable", "b:wake", "b:enable",
                                               "a:start", "b:start", "b:ticked", "b:ticked"));
}

TEST_F(CallbackGuardTest, AThrowingWakeStillLeavesTheComponentEnabled) {
  SceneObject* object = SceneObject::Create("a");
  // Adding to an inactive object holds the wake back, leaving time to install onWake.
  object->SetActive(false);
  Recorder* recorder = object->AddComponent<Recorder>();
  recorder->onWake = [](Recorder&) { throw std::runtime_error("wake failed"); };
  object->SetActive(true);
  EXPECT_EQ(log_.CountContaining("wake failed"), 1);
  EXPECT_TRUE(recorder->IsActiveAndEnabled());
}

}  // namespace
