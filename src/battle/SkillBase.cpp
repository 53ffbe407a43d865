/*
 * Carries one skill instance from its parameters to its teardown. The public constructors all lead
 * to Construct, which stores the values, has the skill object created and then closes
 * construction. When the scene object is ready, a callback turns a particle instance and calls
 * Play, which chooses the anchor and starts the behaviour. Failures in Play go to Over, which asks
 * SkillMgr to destroy the instance. Since that can happen before the constructor has returned, two
 * flags put off the final cleanup until FinishConstruction.
 */
#include "battle/SkillBase.h"

#include <string>

#include "battle/ArenaMgr.h"
#include "battle/SkillBehaviour.h"
#include "battle/SkillMgr.h"
#include "battle/SkillResourcePool.h"
#include "battle/SkillTable.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyData.h"
#include "marches/MapBiologyMgr.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/ParticleSystem.h"

namespace orvessa {

namespace {

// Creature lookups take a kind: 1 names a world monster, 4 an arena slot.
constexpr int32_t kMonsterKind = 1;
constexpr int32_t kArenaKind = 4;
// Particle instances draw above the map.
constexpr int kParticleSortingOrder = 100;
// The preset facing that leaves the carrier's facing in place.
constexpr float kFollowCarrierFacing = -1.0f;
// An element anchor that found no place: kept off the zero vector, which means "no anchor".
constexpr engine::Vector3 kNoPlaceAnchor{0.01f, 0.01f, 0.01f};

std::string SkillIdText(int64_t skillID) {
  return std::to_string(skillID);
}

// A ready world monster of the id; none otherwise.
std::shared_ptr<MapBiology> ReadyMonster(int64_t elemID) {
  std::shared_ptr<MapBiology> creature = MapBiologyMgr::GetMapBiology(elemID, kMonsterKind);
  return creature && creature->ReadyState() ? creature : nullptr;
}

// A creature without data faces 0.
float CreatureFacing(const MapBiology& creature) {
  return creature.mapBiologyData ? creature.mapBiologyData->direction : 0.0f;
}

// The facing a particle instance takes from its carrier element, before the preset facing.
float CarrierElementFacing(const SkillBase& skill) {
  if (skill.elemID <= 0) return 0.0f;
  switch (skill.carrierElemType) {
    case EnumSkillCarrierElemType::Normal:
      // Angle between the forward axis and the line from the skill's own position to the troops,
      // so position must already be set.
      return engine::Vector3::Angle(
          engine::Vector3::Forward(),
          TroopsMgr::GetTroopsWorldPosition(skill.elemID) - skill.position);
    case EnumSkillCarrierElemType::Monster: {
      const std::shared_ptr<MapBiology> creature = ReadyMonster(skill.elemID);
      return creature ? CreatureFacing(*creature) : 0.0f;
    }
    case EnumSkillCarrierElemType::Troops:
      return TroopsMgr::GetTroopsDirection(skill.elemID);
    case EnumSkillCarrierElemType::Arena:
      // For an arena carrier elemID holds a slot index, hence the narrowing to 32 bits.
      return ArenaMgr::GetTroopsDirectionByIdx(static_cast<int32_t>(skill.elemID));
    default:
      return 0.0f;
  }
}

// The anchor point and facing of the carrier element, before the preset facing.
void ElementAnchor(const SkillBase& skill, engine::Vector3& point, float& facing) {
  // Both results are set first, so a creature that is missing or not ready leaves the zero point,
  // which Play then replaces with kNoPlaceAnchor.
  point = engine::Vector3::Zero();
  facing = 0.0f;
  switch (skill.carrierElemType) {
    case EnumSkillCarrierElemType::Monster:
      if (const std::shared_ptr<MapBiology> creature = ReadyMonster(skill.elemID)) {
        point = creature->GetPosition();
        facing = CreatureFacing(*creature);
      }
      break;
    case EnumSkillCarrierElemType::Arena:
      if (engine::SceneObject* slot =
              MapBiologyMgr::GetMapBiologyObject(skill.elemID, kArenaKind)) {
        point = slot->GetTransform()->LocalPosition();
      }
      // Set even when the slot object was not found: the point then stays zero but the facing is
      // still the slot's.
      facing = ArenaMgr::GetTroopsDirectionByIdx(static_cast<int32_t>(skill.elemID));
      break;
    case EnumSkillCarrierElemType::Troops:
      point = TroopsMgr::GetTroopsWorldPosition(skill.elemID);
      facing = TroopsMgr::GetTroopsDirection(skill.elemID);
      break;
    // Normal and None have no anchor point here and keep zero for both results.
    default:
      break;
  }
}

}  // namespace

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType) {
  Construct(params, type, objectType, 0, EnumSkillCarrierElemType::None, nullptr,
            engine::Vector3::Zero());
}

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                     const std::shared_ptr<ISkillObj>& /*ignored*/) {
  Construct(params, type, objectType, 0, EnumSkillCarrierElemType::None, nullptr,
            engine::Vector3::Zero());
}

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                     int64_t element, EnumSkillCarrierElemType carrierType) {
  Construct(params, type, objectType, element, carrierType, nullptr, engine::Vector3::Zero());
}

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                     engine::SceneObject* carrier) {
  Construct(params, type, objectType, 0, EnumSkillCarrierElemType::None, carrier,
            engine::Vector3::Zero());
}

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                     const engine::Vector3& anchor) {
  Construct(params, type, objectType, 0, EnumSkillCarrierElemType::None, nullptr, anchor);
}

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                     const std::shared_ptr<ISkillObj>& /*ignored*/, int64_t element,
                     EnumSkillCarrierElemType carrierType, engine::SceneObject* carrier,
                     const engine::Vector3& anchor) {
  Construct(params, type, objectType, element, carrierType, carrier, anchor);
}

SkillBase::SkillBase(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                     int64_t element, EnumSkillCarrierElemType carrierType,
                     engine::SceneObject* carrier, const engine::Vector3& anchor) {
  Construct(params, type, objectType, element, carrierType, carrier, anchor);
}

SkillBase::SkillBase(int64_t uuid, const lua::LuaTable& table) {
  ConstructFromTable(uuid, table);
}

SkillBase::~SkillBase() {
  // Calls the object directly and skips Clear, since the fields are about to be destroyed anyway.
  if (skillObj) skillObj->Destroy();
}

void SkillBase::Construct(const Params& params, EnumSkillType type, EnumSkillObjectType objectType,
                          int64_t element, EnumSkillCarrierElemType carrierType,
                          engine::SceneObject* carrier, const engine::Vector3& anchor) {
  // Has to come before CreateSkill, which reads the ids, the object type and the record stored
  // here. In the public constructors these virtual calls run SkillBase's versions, even when a
  // derived object is being built.
  SetParamData(params, type, objectType, element, carrierType, carrier, anchor);
  CreateSkill();
  FinishConstruction();
}

void SkillBase::ConstructFromTable(int64_t uuid, const lua::LuaTable& table) {
  const SkillTableFields fields = SkillTable::Read(uuid, table);
  Construct(fields.params, fields.skillType, fields.skillObjectType, fields.elemID,
            fields.carrierElemType, fields.carrierObj, fields.position);
}

void SkillBase::FinishConstruction() {
  m_inConstruction = false;
  if (!m_endedInConstruction) return;
  // What its removal from the registry would have done.
  SkillResourcePool::Instance()->ReleaseSprites(GetSkillID());
  Destroy();
}

void SkillBase::SetParamData(const Params& params, EnumSkillType type,
                             EnumSkillObjectType objectType, int64_t element,
                             EnumSkillCarrierElemType carrierType, engine::SceneObject* carrier,
                             const engine::Vector3& anchor) {
  // The copy matters because Play writes the facing into the record with SetDire; without it that
  // write would reach the caller's record and other instances built from it.
  if (params) effectAttrParams = std::make_shared<EffectAttrParams>(*params);
  skillType = type;
  skillObjectType = objectType;
  elemID = element;
  carrierElemType = carrierType;
  carrierObj = engine::Ref<engine::SceneObject>(carrier);
  position = anchor;
}

std::shared_ptr<ISkillObj> SkillBase::CreateSkillObj() {
  SkillMgr* manager = SkillMgr::Instance();
  if (!manager) return nullptr;
  return manager->GetSkillObj(GetUUID(), GetSkillID(), skillObjectType);
}

void SkillBase::CreateSkill() {
  // Stored before Create is called, so a callback that arrives during that call already finds
  // skillObj set.
  skillObj = CreateSkillObj();
  if (!skillObj || !effectAttrParams) {
    engine::Debug::LogError("Error: create skill obj fail!");
    return;
  }
  // Held while it creates: the ready callback may end this instance, which lets go of it.
  const std::shared_ptr<ISkillObj> object = skillObj;
  // The callback holds a plain this and does not keep the instance alive. shared_from_this is no
  // option, as no shared_ptr owns the instance while its constructor runs.
  object->Create(effectAttrParams->uuid, effectAttrParams->skillID, effectAttrParams->resName,
                 [this](engine::SceneObject* obj) { OnSkillObjReady(obj); });
}

// After Clear, a callback does nothing: the object type is None, so the particle part is skipped,
// and skillObj is null, so Play is not called. A null obj also skips the particle part but still
// reaches Play.
void SkillBase::OnSkillObjReady(engine::SceneObject* obj) {
  if (obj && skillObjectType == EnumSkillObjectType::Particle) {
    engine::Transform* transform = obj->GetTransform();
    transform->SetLocalPosition(engine::Vector3::Zero());
    transform->SetLocalScale(engine::Vector3::One());
    float facing = CarrierElementFacing(*this);
    for (engine::ParticleSystem* system : obj->GetComponentsInChildren<engine::ParticleSystem>()) {
      if (engine::ParticleSystemRenderer* renderer = system->GetRenderer()) {
        renderer->SetSortingOrder(kParticleSortingOrder);
      }
    }
    // The preset replaces the carrier's facing unless it is exactly -1, so 0 is a real preset.
    // With a carrier facing of 30 and direType 2, a preset of -1 gives a yaw of 30 - 90 = -60, and
    // a preset of 0 gives -90.
    if (effectAttrParams->beforehandDire != kFollowCarrierFacing) {
      facing = effectAttrParams->beforehandDire;
    }
    switch (effectAttrParams->direType) {
      case 1:
        transform->SetRotation(engine::Quaternion::Euler(0.0f, facing, 0.0f));
        break;
      case 2:
        transform->SetRotation(engine::Quaternion::Euler(0.0f, facing - 90.0f, 0.0f));
        break;
      // Any other direType ignores the facing worked out above.
      default:
        transform->SetRotation(engine::Quaternion::Identity());
        break;
    }
  }
  if (skillObj) Play();
}

int64_t SkillBase::GetUUID() {
  // The record is a public field that may be set to null, so the getters fall back to 0 or an
  // empty table.
  return effectAttrParams ? effectAttrParams->uuid : 0;
}

int64_t SkillBase::GetSkillID() {
  return effectAttrParams ? effectAttrParams->skillID : 0;
}

std::shared_ptr<ISkillObj> SkillBase::GetSkillObj() {
  return skillObj;
}

EnumSkillObjectType SkillBase::GetSkillObjectType() {
  return skillObjectType;
}

lua::LuaTable SkillBase::GetSkillConfigData() {
  return effectAttrParams ? effectAttrParams->cfgData : lua::LuaTable();
}

void SkillBase::Play() {
  if (!skillObj || !skillObj->GetObj()) {
    // Over may free this instance, so each early exit returns at once without touching a member
    // again.
    Over();
    return;
  }
  const std::string skillId = SkillIdText(GetSkillID());
  SkillBehaviour* behaviour = skillObj->GetSkillBehaviour();
  if (!behaviour) {
    engine::Debug::LogWarning("Warning: 'SkillBehaviour' is null! skillid=" + skillId);
    Over();
    return;
  }
  SkillBehaviour::Sprites sprites;
  if (skillObjectType == EnumSkillObjectType::Frame) {
    sprites =
        SkillResourcePool::Instance()->LoadTexSheetSprites(GetSkillID(), effectAttrParams->resName);
    // An empty sheet is only reported; Init still receives it and the skill goes on to StartSkill.
    if (!sprites || sprites->empty()) {
      engine::Debug::LogWarning("Warning: load skill sprites fail! skillid=" + skillId);
    }
  }
  EffectAttrParams* params = effectAttrParams.get();
  // The first anchor found wins: a live carrier hides a position, and a position hides an element.
  // The carrier case passes a zero point along with the object.
  if (engine::SceneObject* carrier = carrierObj.Get()) {
    behaviour->Init(this, params, engine::Vector3::Zero(), sprites, carrier);
  } else if (position != engine::Vector3::Zero()) {
    behaviour->Init(this, params, position, sprites, nullptr);
  } else if (elemID != 0) {
    engine::Vector3 point;
    float facing = 0.0f;
    ElementAnchor(*this, point, facing);
    // Same preset rule as in OnSkillObjReady, but the result goes into the instance's record,
    // where the behaviour can read it through params.
    if (params->beforehandDire != kFollowCarrierFacing) facing = params->beforehandDire;
    params->SetDire(facing);
    // Example: a monster that is not ready leaves (0, 0, 0), and Init gets (0.01, 0.01, 0.01)
    // instead.
    if (point == engine::Vector3::Zero()) point = kNoPlaceAnchor;
    behaviour->Init(this, params, point, sprites, nullptr);
  } else {
    // Init is not called in this branch; StartSkill is still asked below, and a false answer ends
    // the instance.
    engine::Debug::LogWarning(
        "Warning: Init 'SkillBehaviour' is fail! the 'carrierObj' && ''position && 'elemid' all "
        "null! skillid=" +
        skillId);
  }
  // Kept as the last statement, because the instance may be gone once Over returns.
  if (!behaviour->StartSkill()) Over();
}

void SkillBase::Stop() {}

void SkillBase::Over() {
  // The flag is set before the manager is called, since members must not be touched after
  // DestroySkill. It is also set when there is no manager, so FinishConstruction still cleans up.
  if (m_inConstruction) m_endedInConstruction = true;
  if (SkillMgr* manager = SkillMgr::Instance()) manager->DestroySkill(this);
}

void SkillBase::Clear() {
  // A fresh record rather than null, so code that reads the record directly still works after
  // Clear.
  effectAttrParams = std::make_shared<EffectAttrParams>();
  // Only lets go of the object without destroying it; Destroy does that first.
  skillObj = nullptr;
  skillType = EnumSkillType::None;
  skillObjectType = EnumSkillObjectType::None;
  elemID = 0;
  carrierElemType = EnumSkillCarrierElemType::None;
  carrierObj = nullptr;
  position = engine::Vector3::Zero();
}

void SkillBase::Destroy() {
  if (!skillObj) return;
  // The local reference keeps the object alive until its own Destroy has returned, even if
  // skillObj is dropped meanwhile. Clear then nulls skillObj, which makes a second Destroy a
  // no-op.
  const std::shared_ptr<ISkillObj> object = skillObj;
  object->Destroy();
  Clear();
}

}  // namespace orvessa
