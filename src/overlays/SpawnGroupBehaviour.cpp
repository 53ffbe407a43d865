/*
 * Forwards both spawn hooks through one shared loop, PassOn, which takes the hook to call as a
 * function.
 */
#include "overlays/SpawnGroupBehaviour.h"

#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& SpawnGroupBehaviour::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SpawnGroupBehaviour", &SpawnBehaviour::StaticType(),
                          [] { return std::make_unique<SpawnGroupBehaviour>(); });
    info.AddField(engine::MakeField("items", &SpawnGroupBehaviour::items));
    return info;
  }();
  return type;
}

template <class Hook>
void SpawnGroupBehaviour::PassOn(Hook hook) {
  // With groups A and B listing each other, A calls B, B calls A back, and A returns here, which
  // ends the cycle.
  if (passing_) return;
  passing_ = true;
  // By index: an item's hook may change the list.
  for (size_t i = 0; i < items.size(); ++i) {
    SpawnBehaviour* item = items[i].Get();
    // Unset references and parts destroyed since are passed over without a message.
    if (!item) continue;
    if (item->GetSceneObject() == GetSceneObject()) {
      engine::Debug::LogError("Item include self sceneObject!");
      continue;
    }
    hook(*item);
  }
  passing_ = false;
}

void SpawnGroupBehaviour::OnSpawn() {
  PassOn([](SpawnBehaviour& item) { item.OnSpawn(); });
}

void SpawnGroupBehaviour::OnUnSpawn() {
  PassOn([](SpawnBehaviour& item) { item.OnUnSpawn(); });
}

}  // namespace orvessa
