// The 3D monsters' animator: its set-up on a loaded model and one action played on it.
#include <string>

#include "marches/WorldMonster.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

void WorldMonster::SetUpModelAnimator(engine::SceneObject* model,
                                      engine::Ref<engine::Animator>& animator,
                                      const std::function<void()>& firstAction) {
  engine::Animator* found = model->GetOrAddComponent<engine::Animator>();
  if (found->HasController()) found->ClearClipEvents();
  animator = engine::Ref<engine::Animator>(found);
  if (firstAction) firstAction();
}

bool WorldMonster::PlayAnimatorAction(engine::Animator* animator, const std::string& state,
                                      int32_t action) {
  if (!animator || !animator->IsActiveAndEnabled()) return false;
  animator->Play(state, 0, 0.0f);
  animator->SetInteger("Action", action);
  return true;
}

}  // namespace orvessa
