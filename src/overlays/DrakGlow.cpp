/*
 * Switches a mesh renderer with the night: OnWake finds it, DoDrakOn toggles it.
 */
#include "overlays/DrakGlow.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& DrakGlow::StaticType() {
  static const engine::TypeInfo type("DrakGlow", &DarkCtrl::StaticType(),
                                     [] { return std::make_unique<DrakGlow>(); });
  return type;
}

// Starts dark, until DoDrakOn(true). Without a renderer, both methods do nothing.
void DrakGlow::OnWake() {
  glowMesh = GetSceneObject()->GetComponent<engine::MeshRenderer>();
  if (glowMesh) glowMesh->SetEnabled(false);
}

void DrakGlow::DoDrakOn(bool toDark) {
  if (glowMesh) glowMesh->SetEnabled(toDark);
}

}  // namespace orvessa
