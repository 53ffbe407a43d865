/*
 * Turns map taps into a walking goal for a path agent. A tap only stores the target; the agent
 * receives it in the callback that runs before its next search.
 */
#include "formations/MyAIDestinationSetter.h"

#include <memory>

#include "camera/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

namespace {

// Must equal the header's initial value of `targetPos`, since BeforeSearch detects "no target" by
// comparing the two.
const engine::Vector3 kNoTarget{-10000.0f, -10000.0f, -10000.0f};

}  // namespace

const engine::TypeInfo& MyAIDestinationSetter::StaticType() {
  static const engine::TypeInfo type("MyAIDestinationSetter", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MyAIDestinationSetter>(); });
  return type;
}

void MyAIDestinationSetter::OnStart() {
  ai = engine::Ref<navigation::PathAgent>(GetComponent<navigation::PathAgent>());
  if (SceneManager* scene = SceneManager::Instance()) {
    // The dispatcher outlives this component; the receiver checks that it is still there.
    const engine::Ref<MyAIDestinationSetter> self(this);
    scene->RegisterOnUserTap([self](const engine::Vector3& point) {
      if (self) self->OnClickMap(point);
    });
  }
  if (navigation::PathAgent* agent = ai.Get()) {
    // This callback holds a bare `this`, so it has to be taken off the agent in OnDisable; the id
    // is kept for that.
    beforeSearchId_ = agent->AddBeforeSearch([this] { BeforeSearch(); });
  }
}

void MyAIDestinationSetter::OnDisable() {
  if (navigation::PathAgent* agent = ai.Get(); agent && beforeSearchId_ != 0) {
    agent->RemoveBeforeSearch(beforeSearchId_);
  }
  // Zero means nothing is registered, so a second disable does not remove the callback again.
  beforeSearchId_ = 0;
}

void MyAIDestinationSetter::OnClickMap(const engine::Vector3& point) {
  // A tap at (12, 3, 7) gives (12, 0, 7). With y at 0 a tap can never equal the no-target value,
  // whose y is -10000.
  targetPos = engine::Vector3(point.x, 0.0f, point.z);
}

void MyAIDestinationSetter::BeforeSearch() {
  navigation::PathAgent* agent = ai.Get();
  if (agent && targetPos != kNoTarget) agent->destination = targetPos;
}

}  // namespace orvessa
