#pragma once

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

namespace orvessa_testing {

// A target object and tween components of one kind under it, each made on an inactive holder
// so that the test sets it up before it is activated (and so plays). The target goes first at
// the end, while everything the components' tweens and listeners write still exists.
class TweenKindFixture : public testing_support::PlayerFixture {
 protected:
  ~TweenKindFixture() override { engine::DestroyImmediate(target_); }

  template <class Kind>
  Kind* MakeKind(const char* name) {
    engine::SceneObject* holder = engine::SceneObject::Create(name);
    holder->GetTransform()->SetParent(target_->GetTransform(), false);
    holder->SetActive(false);
    return holder->AddComponent<Kind>();
  }

  engine::SceneObject* target_ = engine::SceneObject::Create("Target");
};

}  // namespace orvessa_testing
