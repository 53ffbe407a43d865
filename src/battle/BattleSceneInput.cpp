/*
 * Supplies the steps that battle scene input is built on: parsing touched names, casting the drag
 * ray and freezing the camera. These functions keep no state between calls. The subscription alone
 * remembers its dispatcher and action id, which Unsubscribe needs to undo Subscribe.
 */
#include "battle/BattleSceneInput.h"

#include <vector>

#include "camera/CameraManager.h"
#include "core/helper/InvariantNumbers.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace orvessa::battle_marches {

std::optional<std::pair<std::string, std::string>> SplitTouchName(const std::string& name) {
  const size_t split = name.find('_');
  // A second "_" is refused too: "a_b_c" gives none, while "add_" passes with an empty second
  // part.
  if (split == std::string::npos || name.find('_', split + 1) != std::string::npos) {
    return std::nullopt;
  }
  return std::make_pair(name.substr(0, split), name.substr(split + 1));
}

bool CastDragRay(engine::Ray& ray, engine::RaycastHit& hit) {
  engine::Camera* camera = CameraManager::main();
  if (!camera) return false;
  ray = camera->ScreenPointToRay(engine::Input::MousePosition());
  const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(ray);
  // Walking backwards lets the loop stop at its first match. True means only that a ray was cast,
  // so `hit` may still be an earlier one.
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    const engine::SceneObject* obj = it->collider ? it->collider->GetSceneObject() : nullptr;
    if (obj && obj->GetName() == "FullMapCollider") {
      hit = *it;
      break;
    }
  }
  return true;
}

std::optional<int32_t> SlotIndexOf(const std::string& part) {
  int64_t idx = 0;
  // The range test comes before the cast: 2147483648 parses as 64 bits but would not survive the
  // narrowing.
  if (!TryParseInt64(part, idx) || idx < INT32_MIN || idx > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(idx);
}

void FreezeSceneCamera(bool frozen) {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->SetFrezonCamera(frozen);
}

void SceneInputSubscription::Unsubscribe(IUserHandlerBase& handler) {
  SceneManager* dispatcher = dispatcher_.Get();
  // Dropped first, so a repeated call finds no dispatcher and removes nothing twice.
  dispatcher_ = nullptr;
  if (!dispatcher) return;
  dispatcher->RemoveFingerActionEvent(actionId_);
  dispatcher->RemoveUserHandler(&handler);
  actionId_ = 0;
}

}  // namespace orvessa::battle_marches
