/*
 * Builds skill and effect instances from ids, parameter records, script tables or bus events, and
 * keeps the live ones in a map keyed by uuid. The ways of creating an instance meet in Register,
 * which hands it to AddToDict; an instance refused there for its uuid is destroyed at once.
 * Removal by uuid or by pointer takes the entry out of the map before destroying it, so code that
 * runs during the destruction no longer finds it. The bus handlers forward to the same methods as
 * direct calls and so follow the same rules.
 */
#include "battle/SkillFactory.h"

#include <any>
#include <stdexcept>
#include <utility>

#include "battle/EffectCommon.h"
#include "battle/SkillActive.h"
#include "battle/SkillEventArgs.h"
#include "battle/SkillFrame.h"
#include "battle/SkillHalo.h"
#include "battle/SkillParticle.h"
#include "battle/SkillPassive.h"
#include "battle/SkillResourcePool.h"
#include "battle/SkillTable.h"
#include "core/helper/TextFormat.h"
#include "core/lua/GameEventMgr.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

// The destruction event's value that clears every instance.
constexpr int64_t kDestroyAll = -1;

void LogCreateFail() {
  engine::Debug::LogError("Error: create skill fail!");
}

// An instance of the skill type's class made by `make` (which gets the class as a template
// argument); null, after the error line, for another type.
template <class Make>
std::shared_ptr<SkillBase> MakeOfType(EnumSkillType skillType, Make&& make) {
  // The class cannot be deduced, since the callable takes no arguments, so its call operator is
  // named with an explicit template argument.
  switch (skillType) {
    case EnumSkillType::Halo:
      return make.template operator()<SkillHalo>();
    case EnumSkillType::Passive:
      return make.template operator()<SkillPassive>();
    case EnumSkillType::Active:
      return make.template operator()<SkillActive>();
    default:
      LogCreateFail();
      return nullptr;
  }
}

}  // namespace

// The handlers are added after the shared pointer exists because weak_from_this is empty until a
// shared_ptr owns the object; added in the constructor, they would never reach the factory. Plain
// new is used since std::make_shared cannot call the private constructor.
std::shared_ptr<SkillFactory> SkillFactory::New() {
  std::shared_ptr<SkillFactory> factory(new SkillFactory());
  factory->RegisterEventHandlers();
  return factory;
}

// Drops the map's references without calling Destroy on the instances; Clear is the call that does
// that.
SkillFactory::~SkillFactory() = default;

void SkillFactory::RegisterEventHandlers() {
  // The bus keeps its handlers for as long as it lives; each answers while its factory does.
  const std::weak_ptr<SkillFactory> self = weak_from_this();
  GameEventMgr::Add(EnumGameEvent::SkillCreate,
                    GameEventMgr::EventCallback([self](const GEventArgs& args) {
                      // The locked pointer keeps the factory alive for the whole call, even if
                      // handling the event drops the last other reference to it.
                      if (const std::shared_ptr<SkillFactory> factory = self.lock()) {
                        factory->OnSkillCreate(args);
                      }
                    }));
  GameEventMgr::Add(EnumGameEvent::SkillDestroy,
                    GameEventMgr::EventCallback([self](const GEventArgs& args) {
                      if (const std::shared_ptr<SkillFactory> factory = self.lock()) {
                        factory->OnSkillDestroy(args);
                      }
                    }));
}

std::shared_ptr<ISkillObj> SkillFactory::GetSkillObj(int64_t uuid, int64_t skillID,
                                                     EnumSkillObjectType skillObjectType) {
  // Each call makes a fresh object that the factory does not keep; the caller holds the only
  // reference.
  switch (skillObjectType) {
    case EnumSkillObjectType::Particle:
      return std::make_shared<SkillParticle>(uuid, skillID);
    case EnumSkillObjectType::Frame:
      return std::make_shared<SkillFrame>(uuid, skillID);
    default:
      return nullptr;
  }
}

void SkillFactory::Create(const Params& params, EnumSkillType skillType,
                          EnumSkillObjectType skillObjectType, int64_t elemID,
                          EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                          const engine::Vector3& position) {
  if (skillType != EnumSkillType::Halo && skillType != EnumSkillType::Passive &&
      skillType != EnumSkillType::Active) {
    LogCreateFail();
    return;
  }
  // Both parts are required: element 7 with carrier type None is no element anchor, and the choice
  // moves on to the carrier object and then the position.
  const bool onElement = elemID != 0 && carrierElemType != EnumSkillCarrierElemType::None;
  // A position equal to zero counts as not given, so a skill meant for the origin needs a slightly
  // different position or another anchor.
  if (!onElement && !carrierObj && position == engine::Vector3::Zero()) {
    LogCreateFail();
    return;
  }
  // The anchor is chosen at run time, but all three constructor calls are compiled for each skill
  // class, so a class added to MakeOfType must offer all three forms as well as the one taking a
  // uuid and a table.
  const std::shared_ptr<SkillBase> skill =
      MakeOfType(skillType, [&]<class Skill>() -> std::shared_ptr<SkillBase> {
        if (onElement) {
          return std::make_shared<Skill>(params, skillType, skillObjectType, elemID,
                                         carrierElemType);
        }
        if (carrierObj) {
          return std::make_shared<Skill>(params, skillType, skillObjectType, carrierObj);
        }
        return std::make_shared<Skill>(params, skillType, skillObjectType, position);
      });
  Register(skill);
}

void SkillFactory::CreateByElementID(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                     EnumSkillObjectType skillObjectType, int64_t elemID,
                                     EnumSkillCarrierElemType carrierElemType) {
  // With no carrier object and a zero position there is nothing to fall back on: an element id of
  // 0 or a carrier type of None ends at the error line.
  Create(std::make_shared<EffectAttrParams>(uuid, skillID), skillType, skillObjectType, elemID,
         carrierElemType, nullptr, engine::Vector3::Zero());
}

void SkillFactory::CreateByCarrierObj(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                      EnumSkillObjectType skillObjectType,
                                      engine::SceneObject* carrierObj) {
  Create(std::make_shared<EffectAttrParams>(uuid, skillID), skillType, skillObjectType, 0,
         EnumSkillCarrierElemType::None, carrierObj, engine::Vector3::Zero());
}

void SkillFactory::CreateByPosition(int64_t uuid, int64_t skillID, EnumSkillType skillType,
                                    EnumSkillObjectType skillObjectType,
                                    const engine::Vector3& position) {
  Create(std::make_shared<EffectAttrParams>(uuid, skillID), skillType, skillObjectType, 0,
         EnumSkillCarrierElemType::None, nullptr, position);
}

void SkillFactory::Create(const lua::LuaTable& table) {
  SkillTable::RequireTable(table);
  const int64_t uuid = SkillTable::ReadUuid(table);
  // Only this overload checks the sign. A negative uuid passed beside the table to the other
  // overload is accepted and registered.
  if (uuid <= 0) throw std::runtime_error("Error: Create skill fail! the create uuid <= 0!");
  Create(uuid, table);
}

void SkillFactory::Create(int64_t uuid, const lua::LuaTable& table) {
  // Checked here too, because CreateByLuaTable and direct callers arrive without passing through
  // the overload above.
  SkillTable::RequireTable(table);
  const auto skillType = static_cast<EnumSkillType>(SkillTable::ReadSkillType(table));
  // An unknown type, say 9, gives two error lines: one from MakeOfType, and one from AddToDict
  // when Register passes on the null result.
  Register(MakeOfType(skillType, [&]<class Skill>() -> std::shared_ptr<SkillBase> {
    return std::make_shared<Skill>(uuid, table);
  }));
}

void SkillFactory::CreateByLuaTable(int64_t uuid, const lua::LuaTable& table) {
  Create(uuid, table);
}

void SkillFactory::CreateCommonEffect(const Params& params, EnumSkillObjectType skillObjectType,
                                      engine::SceneObject* carrierObj,
                                      const engine::Vector3& position) {
  if (!params) {
    engine::Debug::LogError("Error: create common effect fail!");
    return;
  }
  Register(std::make_shared<EffectCommon>(params, skillObjectType, carrierObj, position));
}

void SkillFactory::Destroy(int64_t uuid) {
  RemoveFromDict(uuid);
}

void SkillFactory::Destroy(ISkill* skill) {
  RemoveFromDict(skill);
}

void SkillFactory::Clear() {
  // Taken out first: the registry is empty whatever an instance's destruction sets off.
  const std::map<int64_t, std::shared_ptr<ISkill>> skills = std::exchange(m_skillDict, {});
  // The local map owns the instances until the loop ends, so a Destroy that calls back into the
  // factory cannot disturb the iteration. An instance registered meanwhile lands in the emptied
  // member map and outlives this call.
  for (const auto& entry : skills) {
    if (entry.second) entry.second->Destroy();
  }
}

void SkillFactory::OnSkillCreate(const GEventArgs& args) {
  const auto* skillArgs = dynamic_cast<const SkillEventArgs*>(&args);
  if (!skillArgs) return;
  // A table that is not empty wins over the event's separate fields; its own uuid is then the one
  // used, and one of 0 or less throws.
  if (!skillArgs->luaTable.IsEmpty()) {
    Create(skillArgs->luaTable);
    return;
  }
  Create(std::make_shared<EffectAttrParams>(skillArgs->uuid, skillArgs->skillID),
         skillArgs->skillType, skillArgs->skillObjectType, skillArgs->elemID,
         skillArgs->carrierElemType, skillArgs->carrierObj.Get(), skillArgs->position);
}

void SkillFactory::OnSkillDestroy(const GEventArgs& args) {
  if (!args.args || args.args->empty()) return;
  // The pointer form of any_cast returns null instead of throwing, and it matches the exact type:
  // a value stored as a 32-bit integer is refused, not converted.
  const auto* uuid = std::any_cast<int64_t>(&args.args->front());
  if (!uuid) {
    engine::Debug::LogError("SkillFactory: the destroy event's first value is no 64-bit id");
    return;
  }
  // The special meaning of -1 exists only in the event; Destroy(-1) looks for an instance
  // registered under that uuid.
  if (*uuid == kDestroyAll) {
    Clear();
  } else {
    RemoveFromDict(*uuid);
  }
}

void SkillFactory::Register(const std::shared_ptr<SkillBase>& skill) {
  if (skill && skill->EndedInConstruction()) return;
  // A null instance is passed on with uuid 0 so that AddToDict logs it; its null check comes
  // before the zero check.
  AddToDict(skill ? skill->GetUUID() : 0, skill);
}

void SkillFactory::AddToDict(int64_t uuid, const std::shared_ptr<ISkill>& skill) {
  if (!skill) {
    engine::Debug::LogError("Error: (AddToDict) uuid is null!");
    return;
  }
  if (uuid == 0) {
    skill->Destroy();
    engine::Debug::LogError("Error: (AddToDict) uuid is 0!");
    return;
  }
  // The first holder of a uuid keeps it: with A registered under 5, a new B with 5 is destroyed
  // and A stays untouched.
  if (m_skillDict.count(uuid) > 0) {
    // Read before Destroy, so the log line does not depend on what an ended instance still
    // answers.
    const int64_t skillID = skill->GetSkillID();
    skill->Destroy();
    engine::Debug::LogError(
        Format("Error: (AddToDict) has same uuid skill! uuid={0}, skillID={1}", uuid, skillID));
    return;
  }
  m_skillDict.emplace(uuid, skill);
}

void SkillFactory::RemoveFromDict(int64_t uuid) {
  if (uuid == 0) {
    engine::Debug::LogError("Error: (RemoveFromDict) uuid is 0!");
    return;
  }
  const auto found = m_skillDict.find(uuid);
  // A repeated removal ends here with a warning, including one made from within the instance's own
  // destruction, as its entry is already gone.
  if (found == m_skillDict.end()) {
    engine::Debug::LogWarning(
        Format("Skill: RemoveFromDict fail! dict don't have the shill! uuid:{0}", uuid));
    return;
  }
  // Out of the registry before it is destroyed, and held until then.
  const std::shared_ptr<ISkill> skill = std::move(found->second);
  m_skillDict.erase(found);
  if (skill) DisposeOf(skill);
}

void SkillFactory::RemoveFromDict(ISkill* skill) {
  if (!skill) {
    engine::Debug::LogError("Error: (RemoveFromDict) skill is null!");
    return;
  }
  const int64_t uuid = skill->GetUUID();
  const auto found = m_skillDict.find(uuid);
  // The address is compared as well as the uuid, so a refused duplicate cannot take out the
  // registered holder. A uuid of 0 goes to the other overload just for its error line.
  if (uuid == 0 || (found != m_skillDict.end() && found->second.get() == skill)) {
    RemoveFromDict(uuid);
    return;
  }
  engine::Debug::LogWarning(
      Format("Skill: RemoveFromDict fail! dict don't have the shill! uuid:{0}", uuid));
  // Another instance may hold the uuid: it stays. This one has ended all the same; one still
  // in its constructor is destroyed when the constructor finishes.
  auto* base = dynamic_cast<SkillBase*>(skill);
  if (base && base->InConstruction()) return;
  if (!skill->GetSkillObj()) return;
  SkillResourcePool::Instance()->ReleaseSprites(skill->GetSkillID());
  skill->Destroy();
}

void SkillFactory::DisposeOf(const std::shared_ptr<ISkill>& skill) {
  // The skill id is asked for before Destroy ends the instance. Clear does not pass through here.
  SkillResourcePool::Instance()->ReleaseSprites(skill->GetSkillID());
  skill->Destroy();
}

}  // namespace orvessa
