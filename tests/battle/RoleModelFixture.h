#pragma once

#include <string>
#include <vector>

#include "battle/KERoleAction.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Animator.h"
#include "support/PlayerFixture.h"

namespace testing_support {

// A role model as the hero windows have it: an animator whose controller has one clip per
// action, and the role action beside it. The tests play the controller's part themselves:
// they enter states (Enter) and move time, as the designers' transitions would.
class RoleModelFixture : public PlayerFixture {
 protected:
  // Clips of `length` seconds; `idel` and `run` loop, as the resting and running states do.
  // A length of 0 keeps every state where it was entered, so a test sets the time exactly.
  engine::SceneObject* MakeModel(float length, const std::string& name = "Model") {
    model_ = engine::SceneObject::Create(name);
    animator_ = model_->AddComponent<engine::Animator>();
    animator_->SetControllerName("Hero");
    std::vector<engine::Animator::Clip> clips;
    clips.reserve(orvessa::KERoleAction::kActionCount);
    for (int action = 0; action < orvessa::KERoleAction::kActionCount; ++action) {
      const std::string clip = orvessa::KERoleAction::GetRoleActionName(action);
      clips.push_back({clip, {}, length, clip == "idel" || clip == "run"});
    }
    animator_->SetClips(std::move(clips));
    role_ = model_->AddComponent<orvessa::KERoleAction>();
    return model_;
  }

  ~RoleModelFixture() override {
    for (engine::SceneObject* root : roots_) engine::DestroyImmediate(root);
    if (model_) engine::DestroyImmediate(model_);
  }

  // The controller enters the action's state at that normalised time.
  void Enter(int action, float normalizedTime = 0.0f) {
    animator_->Play(orvessa::KERoleAction::GetRoleActionName(action), 0, normalizedTime);
  }
  int Parameter() const { return animator_->GetInteger("Action"); }

  engine::SceneObject* model_ = nullptr;
  engine::Animator* animator_ = nullptr;
  orvessa::KERoleAction* role_ = nullptr;
  std::vector<engine::SceneObject*> roots_;
};

}  // namespace testing_support
