#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "formations/MyAIDestinationSetter.h"
#include "platform/navigation/PathAgent.h"

namespace {

using engine::Vector3;
using orvessa::MyAIDestinationSetter;

class MyAIDestinationSetterTest : public orvessa_testing::ScriptFixture {};

// A tap (here OnClickMap from a script) sets the target on the ground; before each of the
// agent's own searches the agent takes the target as its destination, until the setter is
// switched off.
TEST_F(MyAIDestinationSetterTest, TheAgentTakesTheTappedTargetBeforeItsSearches) {
  engine::SceneObject* walker = Make("Walker");
  auto* agent = walker->AddComponent<navigation::PathAgent>();
  auto* setter = walker->AddComponent<MyAIDestinationSetter>();
  agent->destination = {7, 7, 7};
  StepFrames(30);
  EXPECT_EQ(agent->destination, Vector3(7, 7, 7)) << "no target yet";
  EXPECT_EQ(setter->ai.Get(), agent);

  Run("Walker:GetComponent('MyAIDestinationSetter'):OnClickMap({x = 3, y = 5, z = 4})");
  EXPECT_EQ(setter->targetPos, Vector3(3, 0, 4));
  StepFrames(30);
  EXPECT_EQ(agent->destination, Vector3(3, 0, 4));

  setter->SetEnabled(false);
  setter->OnClickMap({8, 0, 8});
  StepFrames(30);
  EXPECT_EQ(agent->destination, Vector3(3, 0, 4)) << "switched off, it gives no destination";
}

}  // namespace
