#pragma once

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// Tree sway on a ground tile's tree: its spin angle follows the tile's rotation.
class SpinTreeHelper : public engine::Behaviour {
  ENGINE_COMPONENT(SpinTreeHelper)

 public:
  // Takes the spin angle from the tile rotation (degrees), normalised to 0 … 360.
  void SetTileSpinAngle(float tileRotation);
  // Applies the spin angle.
  void UpdateRotationByProp();
};

}  // namespace orvessa
