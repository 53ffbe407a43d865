#pragma once

#include "overlays/DarkCtrl.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// The night component that lights a glow mesh at night: the mesh renderer of its own object,
// switched off when the component wakes and on while it is night.
class DrakGlow : public DarkCtrl {
  ENGINE_COMPONENT(DrakGlow)

 public:
  // The glow; none when the object has no mesh renderer.
  engine::Ref<engine::MeshRenderer> glowMesh;

 protected:
  void OnWake() override;
  void DoDrakOn(bool toDark) override;
};

}  // namespace orvessa
