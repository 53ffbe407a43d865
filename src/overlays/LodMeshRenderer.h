#pragma once

#include "overlays/LodBase.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/MeshRenderer.h"

namespace orvessa {

// A zoom-driven mesh switch: its mesh renderer draws from the sight distance `_hideDistance`
// outwards and is switched off nearer. Template fields "_hideDistance" and "_meshRenderer". The
// renderer is assumed on at first and is touched only when the wanted state changes. Main
// thread only.
class LodMeshRenderer : public LodBase {
  ENGINE_COMPONENT(LodMeshRenderer)

 public:
  float _hideDistance = 0.0f;
  engine::Ref<engine::MeshRenderer> _meshRenderer;

  // With a zoom-level manager and a renderer: shown = current distance >= `_hideDistance`; a
  // change of it switches the renderer.
  void UpdateLod() override;

 private:
  bool _showMesh = true;
};

}  // namespace orvessa
