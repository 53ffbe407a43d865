/*
 * Carries one unit's figure from taking its record, through placing, turning and walking, to death
 * and the return of its object. isDead, isEmpty and m_root together gate most movement calls.
 * src_position is the home place in the parent's space: turns and homing rewrite it, while
 * formation walks move just the transform. Walks go through DoMove to the UnitMove component and
 * come back in OnMoveArrived, which places the unit and calls the waiting callbacks. Those
 * callbacks may start the next turn or remove the unit, so state is settled before they run.
 */
#include "marches/TroopsUnit.h"

#include <cmath>
#include <memory>
#include <utility>

#include "battle/EffectAttrParams.h"
#include "battle/EnumSkillObjectType.h"
#include "battle/SkillMgr.h"
#include "core/helper/TextFormat.h"
#include "formations/TexSheetAnimBehaviour.h"
#include "marches/TroopsLodElement.h"
#include "marches/TroopsMgr.h"
#include "marches/UnitMove.h"
#include "overlays/ColorReplaceHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace troops_unit_detail {

// An offset in the ground plane turned by a direction in degrees; the height becomes 0.
engine::Vector3 TurnOffset(float direction, const engine::Vector3& offset) {
  constexpr float kPi = 3.1415927f;
  const float radians = direction * kPi / 180.0f;
  const float c = std::cos(radians);
  // The negated sine sets the sense of the turn: at 90 degrees c is about 0 and s is -1, so the
  // offset (0, 0, 1) becomes (1, 0, 0) and (1, 0, 0) becomes (0, 0, -1).
  const float s = std::sin(-radians);
  return {c * offset.x - s * offset.z, 0.0f, s * offset.x + c * offset.z};
}

constexpr const char* kDeathEffect = "vfx_battle_death_1";
constexpr float kDeathEffectScale = 0.5f;
// How far LodShrink and LodUnfold move a unit along z.
constexpr float kLodStep = 0.5f;

}  // namespace troops_unit_detail

using troops_unit_detail::TurnOffset;

const engine::TypeInfo& TroopsUnit::StaticType() {
  static const engine::TypeInfo type("TroopsUnit", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TroopsUnit>(); });
  return type;
}

void TroopsUnit::OnWake() {
  WakeSetUp();
}

// Runs on wake and again from SetUnitData while the animator reference is empty, as it is after
// DestroyObject, so it has to bear being repeated.
void TroopsUnit::WakeSetUp() {
  m_root = engine::Ref<engine::Transform>(GetTransform());
  engine::SceneObject* object = GetSceneObject();
  tsAnimBehaviour =
      engine::Ref<TexSheetAnimBehaviour>(object->GetComponent<TexSheetAnimBehaviour>());
  unitMove = engine::Ref<UnitMove>(object->GetComponent<UnitMove>());
  // A curve already chosen by SetZoomCurveType is left alone when the setup is repeated.
  if (currZoomCurveType == ZoomCurveType::None) {
    if (TroopsLodElement* lod = LodElement()) lod->SetZoomCurveType(ZoomCurveType::TroopUnit);
  }
  // GetChild needs an existing child. A unit without a colour setter still works; SetColor then
  // does nothing.
  if (m_root->ChildCount() > 0) {
    colorReplaceHelper = engine::Ref<ColorReplaceHelper>(
        m_root->GetChild(0)->GetSceneObject()->GetComponent<ColorReplaceHelper>());
  }
  if (tsAnimBehaviour) tsAnimBehaviour->SetTroopsUnit(this);
}

void TroopsUnit::OnDestroy() {
  // The mover holds a reference to this unit's arrival relay: it must not call it any more.
  if (UnitMove* mover = unitMove.Get()) mover->Interrupt();
  unitMove = nullptr;
  troopsUnitData = nullptr;
  tsAnimBehaviour = nullptr;
  init_position = engine::Vector3::Zero();
  src_position = engine::Vector3::Zero();
  // With the flags up, late calls that test ActivatedState return early.
  isDead = true;
  isEmpty = true;
  currZoomCurveType = ZoomCurveType::None;
}

TroopsLodElement* TroopsUnit::LodElement() const {
  return GetSceneObject()->GetComponent<TroopsLodElement>();
}

// noTSAnimBehaviour starts out true and is cleared when SetSprites succeeds, so an animator that
// is present but has no sprites does not count as usable.
bool TroopsUnit::AnimatorUsable() const {
  return !noTSAnimBehaviour && tsAnimBehaviour;
}

bool TroopsUnit::ActivatedState() const {
  return !isDead && !isEmpty && m_root;
}

bool TroopsUnit::IsActive() const {
  const engine::Transform* root = m_root.Get();
  return root && root->GetSceneObject()->ActiveInHierarchy();
}

std::shared_ptr<TroopsUnitData> TroopsUnit::UnitData() {
  if (!troopsUnitData) troopsUnitData = std::make_shared<TroopsUnitData>();
  return troopsUnitData;
}

// Swaps the record and nothing else: no placing, no sprites, no revival, unlike the overload
// below. The record is shared, so later changes such as the losses in LossSoliderNum are seen by
// its other holders too.
void TroopsUnit::SetUnitData(const std::shared_ptr<TroopsUnitData>& data) {
  troopsUnitData = data;
}

void TroopsUnit::SetUnitData(const std::shared_ptr<TroopsUnitData>& data,
                             const std::string& /*objName*/) {
  if (!tsAnimBehaviour) WakeSetUp();
  troopsUnitData = data;
  // UnitData makes an empty record when null was passed, so the reads below have an object to work
  // on.
  const std::shared_ptr<TroopsUnitData> record = UnitData();
  // Monsters leave init_position alone because GetNewPosition takes their offset from the record.
  if (record->isMonsterUnit) {
    src_position = record->monster_lod0_localPosition;
  } else {
    init_position = record->initPosition;
    src_position = record->position;
  }
  PlaceAt(src_position);
  // Comes before the turn because SetSprites clears isDead and isEmpty, and TurnToImmediate
  // returns early while either is set. A record with neither a figure nor a follow type leaves the
  // flags as they were.
  if (record->viewSoldierID != 0 || record->followType != UnitFollowType::None) SetSprites({});
  TurnToImmediate(record->dire);
  if (record->row == TroopsUnitData::LeaderHeroRow) {
    if (TroopsLodElement* lod = LodElement()) lod->SetZoomCurveType(ZoomCurveType::TroopHeroUnit);
  }
  if (tsAnimBehaviour) tsAnimBehaviour->InitColor();
  if (unitMove) unitMove->id = record->viewSoldierID;
  SetActive(true, false);
}

void TroopsUnit::SetSprites(const std::function<void()>& callback) {
  const int32_t id = troopsUnitData ? troopsUnitData->viewSoldierID : 0;
  if (tsAnimBehaviour && tsAnimBehaviour->InitByDefine(callback, id)) {
    noTSAnimBehaviour = false;
  } else {
    engine::Debug::LogError(
        Format("Error:init unit tex sheet sprites fail! unitdata:{0}", UnitData()->ToString()));
  }
  // Reached after a failed install too: the unit is live and can be placed and moved, while
  // noTSAnimBehaviour keeps its earlier value.
  isDead = false;
  isEmpty = false;
}

void TroopsUnit::SetColor(const engine::Color& color) {
  ColorReplaceHelper* helper = colorReplaceHelper.Get();
  // A colour given while there is no setter is not remembered, so the same colour still gets
  // through once a setter exists. _color starts without a value, so the first colour differs from
  // it.
  if (!helper || _color == color) return;
  _color = color;
  helper->SetColor(color);
}

void TroopsUnit::RefreshScale() {
  if (TroopsLodElement* lod = LodElement()) lod->UpdateLod();
}

void TroopsUnit::SwithShadowMode(bool bSimpleShadow) {
  if (tsAnimBehaviour) tsAnimBehaviour->SwithShadowMode(bSimpleShadow);
}

void TroopsUnit::SetUnitType(UnitType type) {
  unitType = type;
  if (tsAnimBehaviour) tsAnimBehaviour->unitType = type;
}

void TroopsUnit::SetZoomCurveType(UnitType type, ZoomCurveType zoomCurve) {
  const std::shared_ptr<TroopsUnitData> record = UnitData();
  // Rows below 1 take the hero curves. A Troop unit in row 0 gets TroopHeroUnit, one in row 2 the
  // curve TroopsMgr has for its viewSoldierID. The zoomCurve argument counts for Monster alone,
  // and kinds not listed keep their curve.
  const bool soldierRow = record->row >= 1;
  ZoomCurveType chosen;
  switch (type) {
    case UnitType::Dungeon:
      chosen = soldierRow ? ZoomCurveType::DungeonTroopUnit : ZoomCurveType::DungeonTroopHeroUnit;
      break;
    case UnitType::Monster:
      chosen = zoomCurve;
      break;
    case UnitType::Troop:
      chosen = soldierRow ? TroopsMgr::GetTroopSoliderZoom(record->viewSoldierID)
                          : ZoomCurveType::TroopHeroUnit;
      break;
    default:
      return;
  }
  currZoomCurveType = chosen;
  if (TroopsLodElement* lod = LodElement()) lod->SetZoomCurveType(chosen);
}

void TroopsUnit::SetMoveCallback(ArriveCallback arrive, StartMoveCallback start, int32_t index) {
  formationPointMoveCallback = std::move(arrive);
  formationPointStartMoveCallback = std::move(start);
  // The index lives in the record, so set the callbacks after the record: one set later brings its
  // own index.
  UnitData()->formationIndex = index;
}

void TroopsUnit::SetActive(bool bActive, bool immediate) {
  if (!m_root || !tsAnimBehaviour) return;
  if (bActive) {
    tsAnimBehaviour->FadeIn();
  } else {
    tsAnimBehaviour->FadeOut(immediate);
  }
}

void TroopsUnit::PlaceAt(const engine::Vector3& localPosition) {
  if (engine::Transform* root = m_root.Get()) root->SetLocalPosition(localPosition);
}

void TroopsUnit::TurnToImmediate(float direction) {
  if (!ActivatedState()) return;
  // A walk still under way is ended first, so that it does not carry the unit away from the place
  // set below.
  if (unitMove) unitMove->Interrupt();
  src_position = GetNewPosition(direction);
  if (AnimatorUsable()) {
    tsAnimBehaviour->Interrupt();
    tsAnimBehaviour->UpdateOrientationByDireImmediate(direction);
  }
  PlaceAt(src_position);
  // Taken out first: the callback may start the next turn.
  if (EndCallback pending = std::exchange(turntoEndCallback, nullptr)) pending(true);
}

void TroopsUnit::TurnTo(float direction, UnitType /*unitType*/, EndCallback endCallback,
                        bool isPlayWalkAnim) {
  if (!ActivatedState()) return;
  const engine::Vector3 target = GetNewPosition(direction);
  if (tsAnimBehaviour) tsAnimBehaviour->UpdateOrientationByDire(direction, {}, false);
  // The callback is kept twice, and copied before the move takes it. This copy lets
  // TurnToImmediate report a turn it cuts short; the one inside the move reports the arrival, and
  // OnMoveArrived then clears this one so the end is told once.
  turntoEndCallback = endCallback;
  // The true makes the target the home place on arrival, not at the start.
  DoMove(target, true, std::move(endCallback), isPlayWalkAnim);
}

void TroopsUnit::TurnToOnBattle(float direction, const engine::Vector3& target, UnitType type,
                                EndCallback endCallback) {
  if (!ActivatedState()) return;
  const bool marchKind = type == UnitType::Troop || type == UnitType::Arena ||
                         type == UnitType::Dungeon || type == UnitType::Guide;
  // Monsters turn with any animator, the march kinds only with installed sprites; the remaining
  // kinds walk without turning.
  if ((AnimatorUsable() && marchKind) || (type == UnitType::Monster && tsAnimBehaviour)) {
    tsAnimBehaviour->UpdateOrientationByDire(direction, {}, false);
  }
  turntoEndCallback = endCallback;
  DoMove(target, true, std::move(endCallback), false);
}

void TroopsUnit::DoMove(const engine::Vector3& target, bool isChangeSrc, EndCallback endCallback,
                        bool isPlayWalkAnim) {
  if (!ActivatedState()) return;
  if (!unitMove) {
    // Without a mover no arrival follows, so the home place changes here.
    if (isChangeSrc) src_position = target;
    PlaceAt(target);
    return;
  }
  // Without the walk animation the last kind asked for is requested again.
  UpdateAnim(isPlayWalkAnim ? EnumTexSheetAnimType::Walk : currTexSheetAnim);
  const std::shared_ptr<TroopsUnitData> record = UnitData();
  // Reported before the mover starts, while the transform still stands at the beginning of the
  // walk: from (0, 0, 0) to (3, 0, 4) the distance is 5. Sub units do not report.
  if (!record->isSub && formationPointStartMoveCallback) {
    formationPointStartMoveCallback(engine::Vector3::Distance(m_root->LocalPosition(), target),
                                    record->formationIndex);
  }
  if (!endCallback) {
    // A move nobody waits for keeps its one flag on the unit and hands the mover a reference to
    // the unit's arrival relay: a march's many formation moves start without allocating.
    moveChangesSrc = isChangeSrc;
    // std::function can hold a reference wrapper without heap memory. moveArrival is a member, so
    // it lasts as long as the unit, and it reads moveChangesSrc on arrival, which is why the flag
    // is set first.
    unitMove->UpdatePosition(target, std::cref(moveArrival));
    return;
  }
  // A waited-for move owns its end callback: a move replaced or interrupted drops it unheard.
  engine::Ref<TroopsUnit> self(this);
  unitMove->UpdatePosition(target, [self, isChangeSrc, endCallback = std::move(endCallback)](
                                       const engine::Vector3& arrival) {
    if (TroopsUnit* unit = self.Get()) unit->OnMoveArrived(arrival, isChangeSrc, endCallback);
  });
}

void TroopsUnit::OnMoveArrived(const engine::Vector3& arrival, bool changesSrc,
                               const EndCallback& endCallback) {
  // Home place and transform are settled before the callbacks, so these find the unit at its
  // destination.
  if (changesSrc) src_position = arrival;
  PlaceAt(arrival);
  const std::shared_ptr<TroopsUnitData> data = UnitData();
  const engine::Ref<TroopsUnit> self(this);
  if (!data->isSub && formationPointMoveCallback) formationPointMoveCallback(data->formationIndex);
  // The formation callback may have removed the unit; the reference taken before the call shows
  // that without touching a member.
  if (!self) return;
  // The turn this move belonged to has ended: a later immediate turn does not report it again.
  if (endCallback) {
    // Cleared before the call: the callback may start another turn, whose stored callback would be
    // lost if this came after.
    turntoEndCallback = nullptr;
    endCallback(true);
  }
}

void TroopsUnit::ToFormationPoint(const engine::Vector3& position) {
  if (ActivatedState()) DoMove(position, false, nullptr, true);
}

void TroopsUnit::ToFormationCoverOnBattlePoint(const engine::Vector3& position,
                                               EndCallback endCallback) {
  if (ActivatedState()) DoMove(position, false, std::move(endCallback), true);
}

void TroopsUnit::Homing(float direction) {
  if (!ActivatedState()) return;
  // Homing moves the home place at the start of the walk, so DoMove is told not to change it on
  // arrival.
  src_position = GetNewPosition(direction);
  DoMove(src_position, false, nullptr, true);
}

void TroopsUnit::ToMove(float direction) {
  if (!ActivatedState()) return;
  src_position = GetNewPosition(direction);
  PlaceAt(src_position);
}

void TroopsUnit::RestorePosition() {}

void TroopsUnit::UpdateAnim(EnumTexSheetAnimType animType) {
  if (!ActivatedState()) return;
  if (AnimatorUsable()) tsAnimBehaviour->UpdateAnimByAnimTypeID(animType);
  // Remembered even when no animator can play it, because DoMove asks for it again on moves
  // without the walk animation.
  currTexSheetAnim = animType;
}

engine::Vector3 TroopsUnit::GetNewPosition(float direction) const {
  if (troopsUnitData && troopsUnitData->isMonsterUnit) {
    return TurnOffset(direction, m_lod == 0 ? troopsUnitData->monster_lod0_localPosition
                                            : troopsUnitData->monster_lod1_localPosition);
  }
  // Starts from the unturned offset and not from src_position, so turns do not add up: asking for
  // 90 degrees twice gives the same place as once.
  return TurnOffset(direction, init_position);
}

engine::Vector3 TroopsUnit::GetNewPositionByBattle(float direction,
                                                   const engine::Vector3& offset) const {
  return TurnOffset(direction, offset);
}

engine::Vector3 TroopsUnit::GetMonsterNewPosition(float direction,
                                                  const engine::Vector3& baseOffset) const {
  if (!troopsUnitData || !troopsUnitData->isMonsterUnit) return engine::Vector3::Zero();
  engine::Vector3 offset = baseOffset;
  // Until the lod1 form is active the record's lod0 offset replaces x and z, and since TurnOffset
  // drops the height, baseOffset then has no effect.
  if (!troopsUnitData->monster_lod1Active) {
    offset.x = troopsUnitData->monster_lod0_localPosition.x;
    offset.z = troopsUnitData->monster_lod0_localPosition.z;
  }
  return TurnOffset(direction, offset);
}

engine::Vector3 TroopsUnit::GetCurrWorldPosition() const {
  return ActivatedState() ? m_root->Position() : engine::Vector3::Zero();
}

engine::Vector3 TroopsUnit::GetCurrTranPosition() const {
  return ActivatedState() ? m_root->LocalPosition() : engine::Vector3::Zero();
}

engine::Vector3 TroopsUnit::GetCurrTranScale() const {
  return ActivatedState() ? m_root->LocalScale() : engine::Vector3::One();
}

void TroopsUnit::SetLod(int32_t lod) {
  // Stored only; the unit moves when a later turn or homing asks GetNewPosition.
  m_lod = lod;
}

void TroopsUnit::Fade(bool bActive, float direction, bool isInBattle) {
  if (!m_root || !tsAnimBehaviour) return;
  // Fading out is open to dead and empty units as well; fading in is not.
  if (!bActive) {
    tsAnimBehaviour->FadeOut(false);
    return;
  }
  if (isDead || isEmpty) return;
  // In battle the unit keeps its place and direction, and a pending turn is not ended early.
  if (!isInBattle) TurnToImmediate(direction);
  tsAnimBehaviour->FadeIn();
  if (troopsUnitData && troopsUnitData->isMonsterUnit) {
    // With the lod0 offset passed in, both paths of GetMonsterNewPosition give the lod0 place.
    // src_position is not changed.
    PlaceAt(GetMonsterNewPosition(direction, troopsUnitData->monster_lod0_localPosition));
  }
}

void TroopsUnit::SetMonsterLod1Pos(float direction) {
  if (!troopsUnitData || !troopsUnitData->isMonsterUnit) return;
  PlaceAt(TurnOffset(direction, troopsUnitData->monster_lod1_localPosition));
}

void TroopsUnit::Dead(const std::function<void()>& /*callback*/) {
  // An inactive unit dies without the effect but is marked dead all the same.
  if (IsActive()) {
    if (SkillMgr* skills = SkillMgr::Instance()) {
      auto params = std::make_shared<EffectAttrParams>();
      params->SetParams(engine::Random::NewRandomId64(), 0, troops_unit_detail::kDeathEffect,
                        engine::Vector3::Zero(), troops_unit_detail::kDeathEffectScale, 0.0f, 0.0f,
                        -1.0f);
      const engine::Transform* parent = m_root->GetParent();
      // The two local positions are added, so the parent's rotation and scale do not enter: a
      // parent at (10, 0, 5) and a unit at (1, 0, -2) put the effect at (11, 0, 3).
      const engine::Vector3 position =
          (parent ? parent->LocalPosition() : engine::Vector3::Zero()) + m_root->LocalPosition();
      skills->CreateCommonEffect(params, EnumSkillObjectType::Particle, nullptr, position);
    }
  }
  // Set before the animation starts, so turns and moves asked for while it plays are ignored.
  // isEmpty follows in ToEmpty.
  isDead = true;
  if (!AnimatorUsable()) return;
  // The animation may end after the unit is gone, so the callback holds a reference that can be
  // tested rather than a bare pointer.
  engine::Ref<TroopsUnit> self(this);
  tsAnimBehaviour->Dead([self] {
    if (TroopsUnit* unit = self.Get()) unit->ToEmpty();
  });
}

void TroopsUnit::LossSoliderNum(int32_t num) {
  const std::shared_ptr<TroopsUnitData> record = UnitData();
  // Of 5 soldiers a loss of 3 leaves 2, and a further loss of 2 kills the unit. A loss larger than
  // the rest also ends here, which keeps the subtraction below from going under zero.
  if (num >= record->soldierNum) {
    Dead({});
    return;
  }
  record->soldierNum -= num;
}

void TroopsUnit::ToEmpty() {
  isDead = true;
  isEmpty = true;
  // Empties the shared record itself, so its other holders see it emptied too.
  if (troopsUnitData) troopsUnitData->ToEmpty();
  if (IsActive() && tsAnimBehaviour) tsAnimBehaviour->FadeOut(false);
}

void TroopsUnit::DestroyObject() {
  if (tsAnimBehaviour) tsAnimBehaviour->Clear();
  tsAnimBehaviour = nullptr;
  // The cleared animator has no sprites: a reused object installs them anew.
  noTSAnimBehaviour = true;
  // m_root is the way to the object, so it is cleared after the return. With m_root and the
  // animator both empty, the unit is not live until SetUnitData runs the setup again.
  if (engine::Transform* root = m_root.Get()) ReturnToAssetCache(root->GetSceneObject());
  m_root = nullptr;
  unitType = UnitType::None;
}

void TroopsUnit::ShiftHomeAlongZ(float dz) {
  if (UnitData()->isSub) return;
  // The step goes into the home place, so steps add up: two shrinks move the unit by 1.0, and a
  // shrink followed by an unfold cancels out. A turn computes the home place afresh and drops the
  // shift.
  src_position.z += dz;
  PlaceAt(src_position);
}

void TroopsUnit::LodShrink() {
  ShiftHomeAlongZ(troops_unit_detail::kLodStep);
}

void TroopsUnit::LodUnfold() {
  ShiftHomeAlongZ(-troops_unit_detail::kLodStep);
}

}  // namespace orvessa
