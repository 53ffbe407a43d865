#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "formations/EnumTexSheetAnimType.h"
#include "formations/TexSheetSpriteTable.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"

namespace orvessa {

class TroopsUnit;

// Plays one sprite-sheet unit: a flat sprite on the unit's root object drawn from a sprite table
// (orientation -> animation kind -> frames), with its shadow on child 0 and an optional number
// label on child 1. Sheets hold the orientations 0, 45, 90, 135 and 180; the left-hand half of
// the directions is drawn by negating the x scale of the unit's transform.
//
// Each frame, in this order: the fades (0.2 alpha a frame out, 0.1 in, also while stopped or
// empty); then, unless stopped, disabled, cleared or without sprites: the random delay after an
// animation change (which spreads the units' sprite changes over different frames), the pause
// between cycles, the frame step (a full cycle of any kind lasts TroopsMgr::MapObjUnitAnimRate
// seconds) and one step of a running turn. Turns move a fixed number of degrees a frame, fixed
// on the first turning frame, and snap within 5 degrees; carts and scouts snap at once. The
// death animation plays once, then calls back and clears the animator.
//
// The tables belong to their owner (the unit definition or the sheet pool) and are only read.
// Random start frames, delays and pause periods come from the engine's one generator.
class TexSheetAnimBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(TexSheetAnimBehaviour)

 public:
  using Table = std::shared_ptr<const TexSheetSpriteTable>;
  using Callback = std::function<void()>;
  using RotateEndCallback = std::function<void(float)>;
  using TowardCallback = std::function<void(bool)>;

  TexSheetAnimBehaviour();

  // Installs the tables and starts at direction 0 with the default kind; calls `callback` (may
  // be empty) before returning.
  void InitSprites(const Table& sprites, const Table& spritesShadow,
                   EnumTexSheetAnimType defaultKind, const Callback& callback);
  // Installs the tables of the unit definition on child 0 (kind Idle) and its simple shadow,
  // recording `attributeId`. True at once when sprites are installed already; false when child
  // 0 or its definition is missing.
  bool InitByDefine(const Callback& callback, int32_t attributeId);
  // No body table, or an empty one.
  bool IsEmpty() const;
  // Switches to another kind when the shown orientation has it and it is not the one shown;
  // the random delay is armed again.
  void UpdateAnimByAnimTypeID(EnumTexSheetAnimType kind);
  // Starts a gradual turn; `first` only sets the current direction. Returns whether the turn
  // runs clockwise (upward through 360 when it passes 0/360). `endCallback` (may be empty) gets
  // the final direction once the turn has ended.
  bool UpdateOrientationByDire(float newDire, const RotateEndCallback& endCallback, bool first);
  // Current and wanted direction become `dire` at once, its orientation and mirroring shown.
  bool UpdateOrientationByDireImmediate(float dire);
  // Turns toward `dire` in the turning sense left by the last UpdateOrientationByDire.
  void DoTurnTo(float dire);
  // One orientation update of a running turn: the orientation of the current direction when it
  // changed, with the mirroring.
  void DoTurnTo();
  // Snaps a running turn: the current direction becomes the wanted one.
  void DoTurnToImm();
  // Ends a running turn where it should end.
  void Interrupt();
  // Plays Dead once, then calls `callback` (may be empty) and clears the animator. Without a
  // Dead kind it calls back at once; while Dead is shown the call is ignored.
  void Dead(const Callback& callback);
  void FadeIn();
  void FadeOut(bool immediate);
  // Body and shadow fully transparent, ready to fade in.
  void InitColor();
  // The one simple shadow sprite (true) or the per-frame shadows (false).
  void SwithShadowMode(bool simple);
  void SetSimpleShadow(const engine::Ref<engine::Sprite>& sprite);
  // Freeze and unfreeze every per-frame step but the fades.
  void Stop();
  void Recover();
  // Back to empty: not animating, no body table, direction 0, no callbacks, unitType None.
  void Clear();
  void SetTroopsUnit(TroopsUnit* unit);
  // The attack-facing callback: called with true, then dropped, when the shown kind changes to
  // anything but Attack.
  void UpdateToward(const TowardCallback& callback);
  // Shows `num` on the label of child 1 and activates it.
  void SetNum(int32_t num);
  // The next frame (wrapping to 0) with its shadow, now, whatever the frame timer says.
  void UpdateSprite();

  // The frame time in seconds.
  float AnimationRate() const { return m_refreshRate; }
  void SetAnimationRate(float rate) { m_refreshRate = rate; }

  // What the unit shows, for its owners and the scripts.
  TroopsUnit* GetTroopsUnit() const;
  bool IsInited() const { return !IsEmpty(); }
  EnumTexSheetAnimType CurAnimType() const;
  float CurDirection() const { return m_currDire; }
  float WantedDirection() const { return m_wantDire; }
  int32_t CurOrientation() const { return m_displayOri; }
  bool IsMirror() const;
  bool IsTurning() const { return m_wantDire != m_currDire; }
  bool IsSimpleShadow() const { return bSimpleShadow; }
  bool IsPlayingDead() const;
  // The body's alpha (1 without a body renderer).
  float CurAlpha() const;

  // Body renderer (the own one, added when absent) and shadow renderer (child 0's when unset).
  engine::Ref<engine::SpriteRenderer> m_sr;
  engine::Ref<engine::SpriteRenderer> m_sr_shadow;
  // Kind of the owning creature (set by the owner); carts and scouts turn at once.
  UnitType unitType = UnitType::None;
  // Attribute id of the unit (the owner's view soldier id); 0 = none.
  int32_t id = 0;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTick() override;

 private:
  // The frame list of an orientation and kind, null when the table lacks either.
  static const TexSheetFrameList* FramesOf(const Table& table, int32_t orientation, int32_t kind);
  static bool HasOrientation(const Table& table, int32_t orientation);

  // The shown list changed: its frame count, a random start frame and the frame time.
  void Set_MAX_FRAME_NUM(const TexSheetFrameList& frames);
  // The sheet orientation of the current direction (0 when none answers).
  int32_t PlayOrientation() const;
  void ApplyMirror();
  // Shows `orientation` for a turn or a snap, with its frame count when it has the shown kind;
  // a table without it gets the warning.
  bool ShowTurnOrientation(int32_t orientation);
  void ArmRandomDelay();
  // Per-frame parts, in their order.
  void FadeOutStep();
  void FadeInStep();
  bool RandomDelayStep(float deltaTime);
  bool PauseStep(float deltaTime);
  // False when the death animation ended (the animator is then cleared).
  bool FrameStep(float deltaTime);
  void TurnStep(float deltaTime);
  // Shows the shown lists' frame on the body and the shadow (after FollowShownLists).
  void ShowFrame();
  void SetAlpha(float alpha);
  // Brings m_shown to the body and shadow frame lists of the shown orientation and kind (null
  // where a table lacks them), looking them up again only when a table, the orientation or
  // the kind changed since the last call: a frame step then needs no table lookup.
  void FollowShownLists() {
    if (m_shown.body != m_sprites.get() || m_shown.shadow != m_sprites_shadow.get() ||
        m_shown.orientation != m_displayOri || m_shown.kind != m_currPlayAnimID) {
      LookUpShownLists();
    }
  }
  void LookUpShownLists();

  // The fields the per-frame step reads come first, so that a unit's frame touches few
  // cache lines: every visible unit runs it in every frame.
  engine::Transform* m_trans = nullptr;
  Table m_sprites;
  Table m_sprites_shadow;
  // The shown frame lists and what they were looked up for (see FollowShownLists).
  struct ShownLists {
    const TexSheetSpriteTable* body = nullptr;
    const TexSheetSpriteTable* shadow = nullptr;
    int32_t orientation = -1;
    int32_t kind = -1;
    const TexSheetFrameList* bodyFrames = nullptr;
    const TexSheetFrameList* shadowFrames = nullptr;
  };
  ShownLists m_shown;
  int32_t MAX_FRAME_NUM = 40;
  float m_timer = 0.0f;
  int32_t m_currFrame = 0;
  float m_refreshRate = 0.1f;
  int32_t m_displayOri = -1;
  int32_t m_currPlayAnimID = -1;
  float m_currDire = 0.0f;
  float m_wantDire = 0.0f;
  float turnRate = 0.0f;
  float playInterval = 1.0f;
  float playIntervalTimer = 0.0f;
  float randomDoUpdateTimer = 0.0f;
  float gRandomDoUpdateTimer = 0.0f;
  float randomDoUpdateTimerLimit = 0.0f;
  bool m_isInvoking = false;
  bool m_isStop = false;
  bool m_bFadeIn = false;
  bool m_bFadeOut = false;
  bool m_isClockwise = true;
  bool m_isPassZero = false;
  bool isOpenMapObjUnitAnimtorPalyInterval = false;
  bool playIntervalFlag = false;
  bool bCloseRandomUpdate = false;
  bool bCanUpdateFlag = true;
  bool bSimpleShadow = false;
  // Held while shown: the tables keep their addresses (the lookup's key) and the kind maps
  // keep the shown lists alive even when their owner replaces a table's entry.
  Table m_shownBodyTable;
  Table m_shownShadowTable;
  std::shared_ptr<const TexSheetKindMap> m_shownBodyKinds;
  std::shared_ptr<const TexSheetKindMap> m_shownShadowKinds;
  RotateEndCallback m_rotateEndEvent;
  // Attack facing: runs on a change of kind only (nothing times it).
  TowardCallback m_towardAction;
  Callback deadCallback;
  engine::Ref<engine::TextMesh> tm;
  engine::Ref<TroopsUnit> m_troopsUnit;
  engine::Ref<engine::Sprite> simpleShadow;
  engine::Vector3 oldShadowScale{2.0f, 2.0f, 2.0f};
};

}  // namespace orvessa
