#pragma once

#include <functional>
#include <vector>

#include "formations/EnumTexSheetAnimType.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

class TroopsUnit;

// The sprite-sheet animator of a drawn unit: which animation kind it plays and which of its
// eight directions it shows. Directions are degrees, 0 facing up (north) and growing clockwise;
// the display orientation is the nearest of the eight (0 up, 1 up-right, ... 7 up-left). The
// sheets hold orientations 0 to 4; 5, 6 and 7 show 3, 2 and 1 mirrored. The unit's sheets come
// from the TexSheetUnitDefine on the animator's first child. When the animator is enabled its
// unit's shadow renderer joins the batch order of group 0 (MeshInstancedUtil).
//
// Turns may be gradual: the shown direction then moves towards the wanted one, the shorter way
// round, and the turn's end callback runs when it gets there. The rate is the turnActionRate of
// the unit attribute of the id given to InitByDefine (MapBiologyMgr.GetGetBiologyAttr), read at
// every step, or DefaultTurnRate degrees per second of scaled time without one. Carts and
// scouts (`unitType`) always turn at once. Fades move the alpha of the sprite and its shadow
// over FadeSeconds of scaled time; the death animation plays once, for DeadSeconds.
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
  // Starts a gradual turn to `degrees`; `endCallback` (may be empty) runs once the shown
  // direction is there, at once when it already is. A unit being created (`firstCreate`)
  // shows the direction at once instead. A new turn replaces a running one, whose callback is
  // dropped.
  void UpdateOrientationByDire(float degrees, const Completion& endCallback, bool firstCreate);
  // Ends a running turn: the shown direction becomes the wanted one and the turn's end
  // callback runs. Nothing while no turn runs.
  void Interrupt();
  // Sprite and shadow fully transparent, ready to fade in.
  void InitColor();
  // Plays Dead once and then calls `callback` (may be empty). Without a Dead animation: calls
  // back at once and clears the animator. A call while the death plays is ignored.
  void Dead(const Completion& callback);
  // Forgets the sprites and all state: no animation, direction 0, unit type None, no unit.
  void Clear();
  // The drawn unit the animator belongs to.
  void SetTroopsUnit(TroopsUnit* unit);
  TroopsUnit* GetTroopsUnit() const;
  // One simple shadow sprite (true) or the per-frame shadow sprites (false). Kept here; the
  // sheets' shadow sprites follow it once the shadow sheets are drawn.
  void SwithShadowMode(bool bSimpleShadow) { simpleShadow_ = bSimpleShadow; }
  // Activates the object and fades sprite and shadow in from their present alpha.
  void FadeIn();
  // Fades sprite and shadow out; `immediate` sets alpha 0 at once and deactivates the object.
  void FadeOut(bool immediate);

  // What it shows: whether it has its sprites, the kind playing, the direction, the display
  // orientation and whether that is mirrored, and the id from InitByDefine.
  bool IsInited() const { return inited_; }
  EnumTexSheetAnimType CurAnimType() const { return kind_; }
  float CurDirection() const { return direction_; }
  int CurOrientation() const { return orientation_; }
  bool IsMirror() const { return mirror_; }
  int DefineId() const { return id_; }
  // The shadow mode last set (false: per-frame shadows).
  bool IsSimpleShadow() const { return simpleShadow_; }
  // Whether a gradual turn is under way, and the direction it turns to.
  bool IsTurning() const { return turning_; }
  float WantedDirection() const { return wantedDirection_; }
  // The alpha the fades give the sprite and its shadow (1 until the first fade).
  float CurAlpha() const { return alpha_; }
  // Whether the death animation is playing.
  bool IsPlayingDead() const { return deadCallbackPending_; }

  // The kind of creature the unit belongs to; carts and scouts turn at once.
  UnitType unitType = UnitType::None;

 protected:
  void OnEnable() override;
  void OnTick() override;

 private:
  // Degrees per second of scaled time of a gradual turn without a unit attribute, the length
  // of a fade and of the death animation.
  static constexpr float DefaultTurnRate = 100.0f;
  static constexpr float FadeSeconds = 0.3f;
  static constexpr float DeadSeconds = 1.0f;

  // The turning rate of this animator's id.
  float TurnRate() const;
  void StepDead(float deltaTime);
  // Shows `degrees`: display orientation and mirroring; true when either changed.
  bool ShowDirection(float degrees);
  void StepTurn(float deltaTime);
  void StepFade(float deltaTime);
  void ApplyAlpha();
  // Ends the turn at the wanted direction and runs its callback.
  void FinishTurn();

  bool inited_ = false;
  int id_ = 0;
  EnumTexSheetAnimType kind_ = EnumTexSheetAnimType::Idle;
  float direction_ = 0.0f;
  float wantedDirection_ = 0.0f;
  int orientation_ = 0;
  bool mirror_ = false;
  bool turning_ = false;
  bool simpleShadow_ = false;
  Completion turnEnd_;
  float alpha_ = 1.0f;
  // The alpha a running fade moves to; negative while none runs.
  float fadeTarget_ = -1.0f;
  std::vector<int> kinds_;
  // The death animation: its callback and the scaled time it still plays.
  bool deadCallbackPending_ = false;
  Completion deadEnd_;
  float deadRemaining_ = 0.0f;
  engine::Ref<TroopsUnit> troopsUnit_;
  engine::Ref<engine::SpriteRenderer> normal_;
  engine::Ref<engine::SpriteRenderer> shadow_;
};

}  // namespace orvessa
