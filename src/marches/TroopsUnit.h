#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "camera/ZoomCurveType.h"
#include "core/Internal.h"
#include "formations/EnumTexSheetAnimType.h"
#include "marches/TroopsUnitData.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class ColorReplaceHelper;
class TexSheetAnimBehaviour;
class TroopsLodElement;
class UnitMove;

// One drawn unit of a creature: a small scene object showing one animated sprite-sheet figure
// at its own offset under the creature's unit node. It places the figure from its placement
// record (the formation offset turned by the direction), turns, moves (through its UnitMove),
// fades, colours and kills it. The object carries the animator, the mover and the zoom scaler;
// its first child is the sprite object with the sheet definition and, optionally, the colour
// setter. Nearly everything does nothing while the unit is not live (ActivatedState: not dead,
// not empty, with its own transform). Main thread only.
class TroopsUnit : public engine::Behaviour {
  ENGINE_COMPONENT(TroopsUnit)

 public:
  using EndCallback = std::function<void(bool done)>;
  using ArriveCallback = std::function<void(int32_t formationIndex)>;
  using StartMoveCallback = std::function<void(float distance, int32_t formationIndex)>;

  // Takes the record and makes the unit live: placed, sprites installed, turned to the record's
  // direction, transparent and fading in. `objName` is not used.
  void SetUnitData(const std::shared_ptr<TroopsUnitData>& data, const std::string& objName);
  // Installs the sprites of the record's figure; `callback` goes to the animator.
  void SetSprites(const std::function<void()>& callback);
  // The unit's tint; a colour equal to the current one changes nothing.
  void SetColor(const engine::Color& color);
  // Rescales the unit for the zoom now.
  void RefreshScale();
  // The animator's simple-shadow mode.
  void SwithShadowMode(bool bSimpleShadow);
  void SetUnitType(UnitType type);
  // Picks the unit's zoom curve by creature kind and row.
  void SetZoomCurveType(UnitType type, ZoomCurveType zoomCurve);
  // The formation move callbacks; `index` becomes the record's formationIndex.
  void SetMoveCallback(ArriveCallback arrive, StartMoveCallback start, int32_t index);
  // Fades in (true) or out (false; at once when `immediate`).
  void SetActive(bool bActive, bool immediate);
  // Shows `direction` at once and stands at its home place for it; a pending turn's end
  // callback is called with true.
  void TurnToImmediate(float direction);
  // Turns gradually to `direction` and walks to the home place for it; `endCallback` on arrival.
  void TurnTo(float direction, UnitType unitType, EndCallback endCallback, bool isPlayWalkAnim);
  // Turns toward `direction` and walks to `target` (its battle place).
  void TurnToOnBattle(float direction, const engine::Vector3& target, UnitType unitType,
                      EndCallback endCallback);
  // Walks to `position` without changing the home place.
  void ToFormationPoint(const engine::Vector3& position);
  void ToFormationCoverOnBattlePoint(const engine::Vector3& position, EndCallback endCallback);
  // The home place becomes the formation offset for `direction`; the unit walks there.
  void Homing(float direction);
  // The home place becomes the formation offset for `direction`; the unit stands there at once.
  void ToMove(float direction);
  // Does nothing.
  void RestorePosition();
  // Plays the animation kind (when the sheet has it) and remembers it.
  void UpdateAnim(EnumTexSheetAnimType animType);
  // The formation offset turned by `direction` (height 0).
  engine::Vector3 GetNewPosition(float direction) const;
  engine::Vector3 GetNewPositionByBattle(float direction, const engine::Vector3& offset) const;
  // Monster units: their offset for the zoom level turned by `direction`; zero for others.
  engine::Vector3 GetMonsterNewPosition(float direction, const engine::Vector3& baseOffset) const;
  // World position, local position and local scale while live; zero, zero and one otherwise.
  engine::Vector3 GetCurrWorldPosition() const;
  engine::Vector3 GetCurrTranPosition() const;
  engine::Vector3 GetCurrTranScale() const;
  void SetLod(int32_t lod);
  // Fades out (false) or, for a unit that is not dead or empty, turns (unless in battle) and
  // fades in.
  void Fade(bool bActive, float direction, bool isInBattle);
  // Monster units: placed at their farther-zoom offset for `direction`.
  void SetMonsterLod1Pos(float direction);
  // The death effect, then the death animation, then ToEmpty. `callback` is not used.
  void Dead(const std::function<void()>& callback);
  // Loses `num` soldiers: dies when that is all of them.
  void LossSoliderNum(int32_t num);
  // Dead and empty, the record emptied, fading out.
  void ToEmpty();
  // Clears the animator and returns the unit's object to the asset cache.
  void DestroyObject();
  // Non-sub units step half a unit back (shrink) or forward (unfold) along z, at once.
  void LodShrink();
  void LodUnfold();

  // The record; reading without one makes and keeps an empty record.
  std::shared_ptr<TroopsUnitData> UnitData();
  void SetUnitData(const std::shared_ptr<TroopsUnitData>& data);
  // The unit's object is active (false without its transform).
  ORVESSA_PROPERTY bool IsActive() const;
  // Live: not dead, not empty and with its own transform.
  ORVESSA_PROPERTY bool ActivatedState() const;

  int32_t m_lod = 0;
  engine::Ref<TexSheetAnimBehaviour> tsAnimBehaviour;
  engine::Ref<UnitMove> unitMove;
  std::shared_ptr<TroopsUnitData> troopsUnitData;
  engine::Ref<ColorReplaceHelper> colorReplaceHelper;
  engine::Vector3 init_position;
  engine::Vector3 src_position;
  engine::Ref<engine::Transform> m_root;
  bool noTSAnimBehaviour = true;
  bool isDead = false;
  bool isEmpty = false;
  UnitType unitType = UnitType::None;
  EndCallback turntoEndCallback;
  ZoomCurveType currZoomCurveType = ZoomCurveType::None;
  ArriveCallback formationPointMoveCallback;
  StartMoveCallback formationPointStartMoveCallback;
  // The animation kind last asked for; TypeNum while none was.
  EnumTexSheetAnimType currTexSheetAnim = EnumTexSheetAnimType::TypeNum;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  friend struct TroopsUnitAccess;

  // Takes the unit's parts from its object, once.
  void WakeSetUp();
  // The animator has its sprites, so it can play and turn at once.
  bool AnimatorUsable() const;
  TroopsLodElement* LodElement() const;
  // Walks to `target` with the mover (placed at once without one).
  void DoMove(const engine::Vector3& target, bool isChangeSrc, EndCallback endCallback,
              bool isPlayWalkAnim);
  // The arrival of a move (DoMove).
  void OnMoveArrived(const engine::Vector3& arrival, bool changesSrc,
                     const EndCallback& endCallback);
  // Hands the arrival of a move without end callback to its unit; the mover keeps it by
  // reference (the unit interrupts the mover when it goes).
  struct MoveArrival {
    TroopsUnit* unit;
    void operator()(const engine::Vector3& arrival) const {
      unit->OnMoveArrived(arrival, unit->moveChangesSrc, nullptr);
    }
  };
  MoveArrival moveArrival{this};
  bool moveChangesSrc = false;
  void PlaceAt(const engine::Vector3& localPosition);
  // Moves the home place along z and stands there.
  void ShiftHomeAlongZ(float dz);

  // The colour last given to the colour setter.
  std::optional<engine::Color> _color;
};

}  // namespace orvessa
