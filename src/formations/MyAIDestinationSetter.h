#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/PathAgent.h"

namespace orvessa {

// Tap-to-walk test: a tap on the map (or OnClickMap) sets the target, and before each of its
// agent's own searches the agent is given the target as its destination.
class MyAIDestinationSetter : public engine::Behaviour {
  ENGINE_COMPONENT(MyAIDestinationSetter)

 public:
  // (-10000, -10000, -10000): no target.
  engine::Vector3 targetPos{-10000.0f, -10000.0f, -10000.0f};
  // The agent on the same object, found when the component starts.
  engine::Ref<navigation::PathAgent> ai;

  // The target becomes (point x, 0, point z).
  void OnClickMap(const engine::Vector3& point);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  // Gives the agent the target, when one is set.
  void BeforeSearch();

  int beforeSearchId_ = 0;
};

}  // namespace orvessa
