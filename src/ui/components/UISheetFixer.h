#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace orvessa {

// Fits a sprite-sheet image into the box its object started with: the image keeps its
// sprite's aspect, scaled to fit the starting size, with the sprite's own pivot lined up
// horizontally. When the UISheetFixerOwner on the parent, grandparent or great-grandparent is in
// state 1 and `custom` is set, the image takes the custom box instead (x, y the anchored
// position, z, w the size).
class UISheetFixer : public engine::Behaviour {
  ENGINE_COMPONENT(UISheetFixer)

 public:
  // Notes the anchored position and size as the starting box, once until ResetStart. A local
  // scale other than one is folded into the starting size and set back to one, with the warning
  // "UISheetFixer Need local Scale is one. <name>\n".
  void InitStart();
  // Notes the starting box again from the current one.
  void ResetStart();
  // Sizes the image to its sprite and fits it into the starting (or custom) box; nothing without
  // an image on the object, and only the native size without a sprite.
  void Refresh();
  // Pivot (0.5, 0) and anchored position (0, 0).
  void RefreshPivot();

  float holdScale = 1.0f;
  engine::Vector2 startPos{0.0f, 0.0f};
  engine::Vector2 startSize{100.0f, 100.0f};
  bool inited = false;
  engine::Vector4 custom;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
