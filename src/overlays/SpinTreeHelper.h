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
  // Playing: UpdateMaterial with the spin angle. Otherwise (a scene open in the editor) the
  // spin floats go straight into the shared material, with the line ">>> Change Material:<name>,
  // r:<radians>".
  void UpdateRotationByProp();
  // The mesh renderer's shared material becomes the variant of the quarter turn nearest to
  // `euler` degrees (variants made on first use). Without a mesh renderer or material a warning
  // "Found Missing material, <name>\n" and nothing else.
  void UpdateMaterial(float euler);
  // A copy of `source` under the same name carrying the angle of `idx` quarter turns.
  engine::Material* CloneMateral(engine::Material* source, int idx) const;
  // Sets the spin angle and applies it.
  void UpdateRotation(float yaw);
  // Playing: the spin angle becomes the signed angle about the up axis from the object's turned
  // back vector to the world's back vector, then applied. Otherwise ResetTreeScale and the
  // editor write of the spin angle.
  void UpdateRotation();
  // The shader global "_TreeScale" back to 1.
  static void ResetTreeScale();

  // Template setting: the variants carry "_SpinSin" and "_SpinCos" instead of "_SpinRadian".
  bool useSinCos = false;

 protected:
  void OnStart() override;

 private:
  // Writes the spin floats of `radians` into `material`.
  void WriteSpin(engine::Material& material, float radians) const;
  void EditorWrite(float degrees);
};

}  // namespace orvessa
