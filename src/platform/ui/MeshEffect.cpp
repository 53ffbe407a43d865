/*
 * Decides whether an effect takes part in a mesh rebuild and marks the graphic's vertices dirty
 * from the enable, disable and destroy callbacks. The graphic is looked up each time, not stored,
 * and without one the request is dropped.
 */
#include "platform/ui/MeshEffect.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

const TypeInfo& MeshEffect::StaticType() {
  // Abstract: only the effects that derive from it are made.
  static const TypeInfo type("MeshEffect", &Behaviour::StaticType(), nullptr);
  return type;
}

bool MeshEffect::RunsOnRebuild() const {
  return mode_ == Mode::Always || IsActiveAndEnabled();
}

Graphic* MeshEffect::GetGraphic() const {
  const SceneObject* object = GetSceneObject();
  return object ? object->GetComponent<Graphic>() : nullptr;
}

void MeshEffect::AskForRebuild() const {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void MeshEffect::OnEnable() {
  AskForRebuild();
}

void MeshEffect::OnDisable() {
  AskForRebuild();
}

void MeshEffect::OnDestroy() {
  AskForRebuild();
}

}  // namespace engine::ui
