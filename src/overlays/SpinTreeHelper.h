#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {
class Material;
}

namespace orvessa {

// Tree sway on a ground tile's tree. The sway shader turns with the tree, so the tree's material
// must know its spin angle; to keep trees batched, every tree of one material draws with one of
// four shared variants of it, a quarter turn apart, each made once per material name for the
// whole run (variant 0 is the material itself, the others copies under the same name carrying
// their angle: "_SpinSin" and "_SpinCos" with the scene flag "useSinCos", else "_SpinRadian").
class SpinTreeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SpinTreeHelper)

 public:
  // The spin angle in degrees (scene field "spinAngle").
  float spinAngle = 0.0f;

  // Takes the spin angle from the tile rotation (degrees) and the tree's own local yaw y:
  // −tileRotation when y is 0, else −tileRotation − y, brought into 0 … 360 by whole turns. A
  // rotation that is no finite number leaves the angle, with a warning line.
  void SetTileSpinAngle(float tileRotation);
  // Applies the spin angle: the mesh renderer's shared material becomes the variant of the
  // quarter turn nearest to it. Without a mesh renderer or material a warning "Found Missing
  // material, <name>\n" and nothing else.
  void UpdateRotationByProp();

 private:
  void UpdateMaterial(float euler);
  static engine::Material* CloneMateral(const engine::Material& source, int idx, bool withSinCos);

  bool useSinCos = false;
};

}  // namespace orvessa
