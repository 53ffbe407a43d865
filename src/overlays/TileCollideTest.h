#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"

namespace orvessa {

// A developer tool that drives the declutter manager on its own object by hand: each frame it
// evaluates at `scale`, and its operations rebuild, clear or force the manager's items and swap
// their sprites' material. Nothing happens without a manager on the object. Main thread only.
class TileCollideTest : public engine::Behaviour {
  ENGINE_COMPONENT(TileCollideTest)

 public:
  float scale = 1.0f;
  engine::Ref<engine::Material> spriteMaterial;

  // The manager forgets its items, then takes every item below (inactive ones too), each with
  // its current position as its rest position.
  void InitCollideManager();
  // Every item below is shown again, then the manager forgets them.
  void ClearCollideManager();
  // A full evaluation at `scale` now.
  void TestUpdateScale();
  // The first sprite below every item takes `spriteMaterial` as its shared material.
  void ResetSpriteMaterial();

 protected:
  void OnTick() override;
};

}  // namespace orvessa
