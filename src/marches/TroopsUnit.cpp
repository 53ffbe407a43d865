#include "marches/TroopsUnit.h"

#include <memory>
#include <utility>

#include "formations/TexSheetAnimBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

const engine::TypeInfo& TroopsUnit::StaticType() {
  static const engine::TypeInfo type("TroopsUnit", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsUnit>(); });
  return type;
}

void TroopsUnit::OnWake() {
  m_root = engine::Ref<engine::Transform>(GetTransform());
  tsAnimBehaviour =
      engine::Ref<TexSheetAnimBehaviour>(GetSceneObject()->GetComponent<TexSheetAnimBehaviour>());
}

bool TroopsUnit::AnimatorUsable() const {
  return tsAnimBehaviour && tsAnimBehaviour->IsInited();
}

void TroopsUnit::UpdateAnim(EnumTexSheetAnimType animType) {
  if (!m_root) return;
  if (AnimatorUsable()) tsAnimBehaviour->UpdateAnimByAnimTypeID(animType);
  currTexSheetAnim = animType;
}

void TroopsUnit::SetColor(const engine::Color& color) {
  if (_color != color) _color = color;
}

void TroopsUnit::SwithShadowMode(bool bSimpleShadow) {
  if (tsAnimBehaviour) tsAnimBehaviour->SwithShadowMode(bSimpleShadow);
}

void TroopsUnit::TurnTo(float direction, UnitType /*unitType*/, EndCallback endCallback,
                        bool /*isPlayWalkAnim*/) {
  if (!m_root) return;
  _direction = direction;
  if (tsAnimBehaviour) tsAnimBehaviour->UpdateOrientationByDire(direction, {}, false);
  // The unit walks to its place for the direction with its own mover, which calls this back on
  // arrival; until units have one, the callback waits for the next immediate turn.
  turntoEndCallback = std::move(endCallback);
}

void TroopsUnit::TurnToImmediate(float direction) {
  if (!m_root) return;
  _direction = direction;
  if (AnimatorUsable()) {
    tsAnimBehaviour->Interrupt();
    tsAnimBehaviour->UpdateOrientationByDireImmediate(direction);
  }
  // Taken out first: the callback may start the next turn.
  if (EndCallback pending = std::exchange(turntoEndCallback, nullptr)) pending(true);
}

void TroopsUnit::DestroyObject() {
  tsAnimBehaviour = nullptr;
  if (engine::Transform* root = m_root.Get()) ReturnToAssetCache(root->GetSceneObject());
  m_root = nullptr;
  unitType = UnitType::None;
}

}  // namespace orvessa
