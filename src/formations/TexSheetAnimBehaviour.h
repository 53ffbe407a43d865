#pragma once

#include <functional>
#include <vector>

#include "formations/EnumTexSheetAnimType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

// The sprite-sheet animator of a drawn unit: which animation kind it plays and which of its
// eight directions it shows. Directions are degrees, 0 facing up (north) and growing clockwise;
// the display orientation is the nearest of the eight (0 up, 1 up-right, ... 7 up-left). The
// sheets hold orientations 0 to 4; 5, 6 and 7 show 3, 2 and 1 mirrored. The unit's sheets come
// from the TexSheetUnitDefine on the animator's first child. When the animator is enabled its
// unit's shadow renderer joins the batch order of group 0 (MeshInstancedUtil).
class TexSheetAnimBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(TexSheetAnimBehaviour)

 public:
  using Completion = std::function<void()>;

  // When the animator has no sprites yet: takes its sheets from the unit definition on its
  // first child (normal and shadow sheets, orientation 0, kind Idle), stores the id and calls
  // the completion (may be empty) once. False when that child or definition is missing; true
  // when already initialised (the completion and id are then left alone).
  bool InitByDefine(const Completion& completion, int id);
  // Switches to the kind when the unit has it for the current orientation and it is not the
  // one playing; otherwise nothing.
  void UpdateAnimByAnimTypeID(EnumTexSheetAnimType kind);
  // The current and wanted direction become the angle; the display orientation and mirroring
  // follow at once. True when the display orientation or mirroring changed.
  bool UpdateOrientationByDireImmediate(float degrees);

  // What it shows: whether it has its sprites, the kind playing, the direction, the display
  // orientation and whether that is mirrored, and the id from InitByDefine.
  bool IsInited() const { return inited_; }
  EnumTexSheetAnimType CurAnimType() const { return kind_; }
  float CurDirection() const { return direction_; }
  int CurOrientation() const { return orientation_; }
  bool IsMirror() const { return mirror_; }
  int DefineId() const { return id_; }

 protected:
  void OnEnable() override;

 private:
  bool inited_ = false;
  int id_ = 0;
  EnumTexSheetAnimType kind_ = EnumTexSheetAnimType::Idle;
  float direction_ = 0.0f;
  float wantedDirection_ = 0.0f;
  int orientation_ = 0;
  bool mirror_ = false;
  std::vector<int> kinds_;
  engine::Ref<engine::SpriteRenderer> normal_;
  engine::Ref<engine::SpriteRenderer> shadow_;
};

}  // namespace orvessa
