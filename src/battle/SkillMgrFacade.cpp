// The skill manager's script entry points: creation and removal through the internal event bus
// or directly on the factory, the skill range indicators and the object-select ring.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "battle/ISkillFactory.h"
#include "battle/SkillEventArgs.h"
#include "battle/SkillMgr.h"
#include "battle/SkillRangeBehaviour.h"
#include "battle/SkillTable.h"
#include "core/helper/TextFormat.h"
#include "core/lua/GameEventMgr.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/lua/Value.h"

namespace orvessa {

namespace {

// The point a skill placed at the zero position is given: zero means "no position" to the
// factory.
constexpr engine::Vector3 kZeroPositionStandIn{0.01f, 0.01f, 0.01f};
// The removal event's uuid that removes every skill.
constexpr int64_t kDestroyEverySkill = -1;
// The unit type of a battle scene's march, named by its slot index.
constexpr int32_t kBattleSlotUnitType = 4;
// The ring's base distance and the drawing order it is given below the table's.
constexpr float kRingBaseDistance = 63.5f;

// The uuid travels as the sole element of the event's argument array. Destroy and DestroyAll both
// come through here, so a single removal and the removal of everything are the same event and
// differ only in the value carried.
void RaiseDestroy(int64_t uuid) {
  GameEventMgr::Call(EnumGameEvent::SkillDestroy, ObjectArray{uuid});
}

// Where a battle slot's march is and faces while a battle runs, and how to follow it.
struct SlotAnchor {
  engine::Vector3 position;
  float facing = 0.0f;
  // Asks for the slot's position afresh on each call, whereas position above is a snapshot. It is
  // empty when no battle runs, so test it before calling.
  std::function<engine::Vector3()> follow;
};

// The slot's march in the running arena or dungeon battle; neither running: no follow, the
// origin and facing 0.
SlotAnchor BattleSlotAnchor(int64_t id) {
  const auto slot = static_cast<int32_t>(id);
  SlotAnchor anchor;
  // The arena is asked first and wins if both flags are set. The flags are read just once: the
  // follow function stays tied to the battle kind chosen here, even after the flags change.
  if (ArenaMgr::B_INARENA_BATTLING) {
    anchor.position = ArenaMgr::GetTroopsWorldPositionByIdx(slot);
    anchor.facing = ArenaMgr::GetTroopsDirectionByIdx(slot);
    anchor.follow = [slot] { return ArenaMgr::GetTroopsWorldPositionByIdx(slot); };
  } else if (DungeonMgr::B_INDUNGEON_BTTALING) {
    anchor.position = DungeonMgr::GetTroopsWorldPositionByIdx(slot);
    anchor.facing = DungeonMgr::GetTroopsDirectionByIdx(slot);
    anchor.follow = [slot] { return DungeonMgr::GetTroopsWorldPositionByIdx(slot); };
  }
  return anchor;
}

// A ring or indicator copy to let go of now; the asset cache never made it.
void DestroyCopy(engine::SceneObject* copy) {
  // Hidden first, so the copy is out of sight whenever the destruction takes effect.
  copy->SetActive(false);
  engine::Destroy(copy);
}

}  // namespace

// The ring now on show, or null. It is static, so CloseStaticObjSelectEffect can find and remove
// the ring even when there is no manager instance. It belongs with the manager's mapMarkSelect:
// the code below resets the two together.
engine::Ref<engine::SceneObject> SkillMgr::cloneCache;

// Empties the factory but keeps it, so skills can be created afterwards without another Init.
// GetSkillFactory throws when there is no factory.
void SkillMgr::DestroySkillFactory() {
  GetSkillFactory()->Clear();
}

// Makes no choice between element, carrier and position: all of them travel in the event.
// CreateSkill, in contrast, picks one itself and calls the factory directly.
void SkillMgr::CreateSkillByEvent(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                  EnumSkillObjectType skillObjectType, int64_t elemID,
                                  EnumSkillCarrierElemType carrierElemType,
                                  engine::SceneObject* carrierObj,
                                  const engine::Vector3& position) {
  GameEventMgr::Call(EnumGameEvent::SkillCreate,
                     SkillEventArgs(uuid, skillID, skillType, skillObjectType, elemID,
                                    carrierElemType, carrierObj, position));
}

void SkillMgr::CreateSkillByEvent(const lua::LuaTable& table) {
  GameEventMgr::Call(EnumGameEvent::SkillCreate, SkillEventArgs(table));
}

// Uses the first anchor that is present, in the order element, carrier, position. With elemID 7
// and a real carrier type, the carrier object and position are ignored; with elemID 7, type None,
// no carrier object and position (1, 0, 2), the skill is created by position. With no anchor at
// all nothing is created and nothing is logged.
void SkillMgr::CreateSkill(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                           EnumSkillObjectType skillObjectType, int64_t elemID,
                           EnumSkillCarrierElemType carrierElemType,
                           engine::SceneObject* carrierObj, const engine::Vector3& position) {
  // This copy of the shared pointer keeps the factory alive until the creation call returns.
  const std::shared_ptr<ISkillFactory> factory = GetSkillFactory();
  if (elemID != 0 && carrierElemType != EnumSkillCarrierElemType::None) {
    factory->CreateByElementID(uuid, skillID, skillType, skillObjectType, elemID, carrierElemType);
  } else if (carrierObj) {
    factory->CreateByCarrierObj(uuid, skillID, skillType, skillObjectType, carrierObj);
  } else if (position != engine::Vector3::Zero()) {
    factory->CreateByPosition(uuid, skillID, skillType, skillObjectType, position);
  }
}

void SkillMgr::CreateCommonEffect(const std::shared_ptr<EffectAttrParams>& params,
                                  EnumSkillObjectType objectType, engine::SceneObject* carrier,
                                  const engine::Vector3& position) {
  GetSkillFactory()->CreateCommonEffect(params, objectType, carrier, position);
}

// Works on the factory at once, without the removal event that DestroyAll raises.
void SkillMgr::DestroyAllSkill() {
  GetSkillFactory()->Clear();
}

// Takes the enums as plain integers and casts them before raising the event. The null carrier and
// zero position leave the element as the only anchor.
void SkillMgr::CreateSkillByElementID(int64_t uuid, int64_t skillID, int32_t skillType,
                                      int32_t skillObjectType, int64_t elemID,
                                      int32_t carrierElemType) {
  CreateSkillByEvent(uuid, skillID, static_cast<EnumSkillType>(skillType),
                     static_cast<EnumSkillObjectType>(skillObjectType), elemID,
                     static_cast<EnumSkillCarrierElemType>(carrierElemType), nullptr,
                     engine::Vector3::Zero());
}

// Element 0 with carrier type None marks the element as absent, which leaves the carrier object as
// the anchor.
void SkillMgr::CreateSkillByCarrierObj(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                       EnumSkillObjectType skillObjectType,
                                       engine::SceneObject* carrierObj) {
  CreateSkillByEvent(uuid, skillID, skillType, skillObjectType, 0, EnumSkillCarrierElemType::None,
                     carrierObj, engine::Vector3::Zero());
}

void SkillMgr::CreateSkillByPosition(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                     EnumSkillObjectType skillObjectType,
                                     const engine::Vector3& position) {
  // Without this swap a skill placed exactly at the origin would look as if it had no anchor. (0,
  // 0, 0) becomes (0.01, 0.01, 0.01), while (3, 0, 5) passes unchanged.
  const engine::Vector3 anchor =
      position == engine::Vector3::Zero() ? kZeroPositionStandIn : position;
  CreateSkillByEvent(uuid, skillID, skillType, skillObjectType, 0, EnumSkillCarrierElemType::None,
                     nullptr, anchor);
}

void SkillMgr::CreateSkillByLuaTable(const lua::LuaTable& table) {
  CreateSkillByEvent(table);
}

void SkillMgr::SetActiveForAllParticel(bool /*active*/) {}
void SkillMgr::SetActiveForAllFrame(bool /*active*/) {}
void SkillMgr::SetActiveForParticleByPriority(bool /*active*/) {}
void SkillMgr::SetActiveForFrameByPriority(bool /*active*/) {}

// Raises the event for whatever value it gets, without the check for a positive uuid that
// DestroySkill makes. Destroy(-1) therefore does the same as DestroyAll.
void SkillMgr::Destroy(int64_t uuid) {
  RaiseDestroy(uuid);
}

void SkillMgr::DestroyAll() {
  RaiseDestroy(kDestroyEverySkill);
}

void SkillMgr::DestroyAllParticle() {}
void SkillMgr::DestroyAllFrame() {}

// --- range indicators ---

void SkillMgr::GetSkillRangeObj(RangeObjCallback callback) {
  // With the source at hand the callback runs before this method returns; otherwise it is left to
  // the load. Callers must work with either order. On this path the callback gets its own copy, so
  // changing it leaves the source untouched, and no copy is made when there is no callback.
  if (engine::SceneObject* source = m_skillRangeSource.Source()) {
    skillRangeObj = engine::Ref<engine::SceneObject>(source);
    if (callback) callback(engine::Instantiate(source));
    return;
  }
  LoadSkillRangeObj(std::move(callback));
}

void SkillMgr::LoadSkillRangeObj(RangeObjCallback callback) {
  // The waiting requests live in the source, which this manager owns: they are called back only
  // while the manager exists.
  m_skillRangeSource.GetCopy(
      skillRangePrefabPath, [this] { return GetSkillRoot(); },
      [this, callback = std::move(callback)](engine::SceneObject* copy) {
        // Published before the callback runs, so a callback that reads skillRangeObj finds the
        // source there. The copy itself can be null, which the callback has to check.
        skillRangeObj = engine::Ref<engine::SceneObject>(m_skillRangeSource.Source());
        if (callback) callback(copy);
      });
}

void SkillMgr::CreateSkillRange(int64_t id, float range, float duration, float r, float g, float b,
                                float a, float radius, int32_t unitType, float casterFacing,
                                const engine::Vector3& position, const lua::LuaFunction& callback) {
  SkillMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogError(
        Format("SkillMgr.CreateSkillRange: no skill manager; no range for {0}", id));
    return;
  }
  SlotAnchor anchor;
  if (unitType == kBattleSlotUnitType) {
    anchor = BattleSlotAnchor(id);
  } else {
    // Here the id names a march known to TroopsMgr, not a slot index, and the anchor gets no
    // follow function.
    anchor.position = TroopsMgr::GetTroopsWorldPosition(id);
    anchor.facing = TroopsMgr::GetTroopsDirection(id);
  }
  // A zero position means "use the march's own place", and any other value overrides it and pins
  // the range. Facing follows the same convention below: with a march facing 90, casterFacing 0
  // keeps 90 and casterFacing 45 gives 45.
  const bool fixed = position != engine::Vector3::Zero();
  if (fixed) anchor.position = position;
  if (casterFacing != 0.0f) anchor.facing = casterFacing;
  const bool battleSlot = unitType == kBattleSlotUnitType;
  const engine::Color color(r, g, b, a);

  // The callback may run after this function has returned, so it captures its data by value and
  // looks the manager up again through this reference instead of keeping the raw pointer.
  const engine::Ref<SkillMgr> owner(manager);
  manager->GetSkillRangeObj([owner, id, range, duration, color, radius, fixed, battleSlot,
                             anchor = std::move(anchor), callback](engine::SceneObject* copy) {
    if (!copy) return;
    SkillMgr* self = owner.Get();
    engine::SceneObject* root = self ? self->GetSkillRoot() : nullptr;
    auto* indicator = copy->GetComponent<SkillRangeBehaviour>();
    // GetSkillRoot logs a missing root itself, so only the missing component is reported here.
    // Either way the copy must be destroyed, since nobody else has received it yet.
    if (!root || !indicator) {
      if (!indicator) {
        engine::Debug::LogError(
            Format("SkillMgr.CreateSkillRange: the range template has no SkillRangeBehaviour; "
                   "no range for {0}",
                   id));
      }
      DestroyCopy(copy);
      return;
    }
    engine::Transform* transform = copy->GetTransform();
    // The parent comes first because the local scale and position set next are relative to it.
    transform->SetParent(root->GetTransform());
    transform->SetLocalScale(engine::Vector3::One());
    transform->SetLocalPosition(anchor.position);
    copy->SetName("skillrange_" + std::to_string(id));
    if (battleSlot && !fixed) {
      // A battle slot's index is no world-map march: a full ring follows the slot's march in
      // the battle, and stays where it was put when no battle runs.
      const engine::Ref<engine::Transform> placed(transform);
      indicator->followPosition_ =
          anchor.follow ? anchor.follow : std::function<engine::Vector3()>([placed] {
            // The function can outlive the indicator's transform, so it goes through a reference
            // and answers the origin once the transform is gone.
            return placed ? placed->Position() : engine::Vector3::Zero();
          });
    }
    // A pinned range passes id 0, so it is not tied to a march: id 12 with position (3, 0, 5)
    // passes 0, and with a zero position it passes 12. When SetParam refuses, the copy is dropped
    // and the script callback is not called.
    if (!indicator->SetParam(duration, range, anchor.facing, color, radius, fixed ? 0 : id)) {
      engine::Destroy(copy);
      return;
    }
    // The script gets the copy before it is activated, so its changes are in place by then. If the
    // script deactivates the copy, the next line undoes that.
    if (!callback.IsEmpty()) callback.Call({lua::Value(copy)});
    copy->SetActive(true);
  });
}

// --- the object-select ring ---

void SkillMgr::PlayStaticObjSelectEffect(const lua::LuaTable& table) {
  SkillMgr* manager = Instance();
  if (!manager) throw std::runtime_error("SkillMgr.PlayStaticObjSelectEffect: no skill manager");
  if (engine::SceneObject* shown = cloneCache.Get()) {
    // Replaced at once, without its fade-out.
    DestroyCopy(shown);
  }
  // Both references are cleared before the template is looked up, so a throw below leaves no ring
  // shown and no stale reference.
  cloneCache = nullptr;
  manager->mapMarkSelect = nullptr;

  engine::SceneObject* ring = manager->GetStaticObjSelectEffect();
  if (!ring) {
    throw std::runtime_error(
        "SkillMgr.PlayStaticObjSelectEffect: no object-select ring template (no skill root)");
  }
  engine::SceneObject* copy =
      engine::Instantiate(ring, ring->GetTransform()->GetParent(), /*worldPositionStays=*/true);
  // Stored before the table is read, so the next play or close can still find and remove this copy
  // if a later step fails.
  cloneCache = engine::Ref<engine::SceneObject>(copy);

  // Each of these fields is optional. An empty table gives a ring at the origin with diameter 0.
  const float diameter = table.TryGet<float>("cfgDiameter", 0.0f);
  const int32_t relation = table.TryGet<int32_t>("relation", 0);
  const engine::Vector3 pos = table.TryGet<engine::Vector3>("pos", engine::Vector3::Zero());
  const int32_t sortingOrder = table.TryGet<int32_t>("sortingOrder", 0);
  const engine::Vector3 offset = table.TryGet<engine::Vector3>("offset", engine::Vector3::Zero());
  const float offTimeLimit = table.TryGet<float>("offTimeLimit", 0.0f);
  engine::SceneObject* followObject = SkillTable::ReadSceneObject(table, "followObject");

  auto* mark = copy->GetComponent<MapMarkSelect>();
  copy->GetTransform()->SetPosition(pos + offset);
  copy->SetActive(true);
  if (!mark) {
    engine::Debug::LogError(
        "SkillMgr.PlayStaticObjSelectEffect: the ring template has no MapMarkSelect; the ring "
        "is shown without its animation");
    return;
  }
  // Kept so that CloseStaticObjSelectEffect can fade this ring out. Without it the ring would
  // vanish at once on closing.
  manager->mapMarkSelect = engine::Ref<MapMarkSelect>(mark);
  mark->DoFollow(followObject);
  // The ring is drawn one step below the order in the table: 10 becomes 9, and a missing value
  // becomes -1.
  mark->DoAnim(diameter, kRingBaseDistance, relation, sortingOrder - 1, offTimeLimit);
}

// Does nothing when no ring is shown. With a matching mark it only starts the fade: the copy stays
// in cloneCache until Hide calls back.
void SkillMgr::CloseStaticObjSelectEffect() {
  engine::SceneObject* copy = cloneCache.Get();
  if (!copy) return;
  SkillMgr* manager = Instance();
  MapMarkSelect* mark = manager ? manager->mapMarkSelect.Get() : nullptr;
  // Scripts can assign mapMarkSelect, so the mark may sit on another object. Hiding that one would
  // leave this ring on screen.
  if (!mark || mark->GetSceneObject() != copy) {
    // Nothing to fade: the copy goes at once.
    DestroyCopy(copy);
    cloneCache = nullptr;
    if (manager) manager->mapMarkSelect = nullptr;
    return;
  }
  // A new ring may replace and destroy this copy during its fade, so the callback holds a
  // reference it can test, not a raw pointer.
  const engine::Ref<engine::SceneObject> hidden(copy);
  mark->Hide([hidden] {
    // Only the copy this hide was for; a ring shown since then is another copy.
    engine::SceneObject* done = hidden.Get();
    if (!done) return;
    if (cloneCache.Get() == done) {
      cloneCache = nullptr;
      if (SkillMgr* current = Instance()) current->mapMarkSelect = nullptr;
    }
    engine::Destroy(done);
  });
}

}  // namespace orvessa
