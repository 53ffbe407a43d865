/*
 * Makes the skill instance classes and EffectCommon usable from Lua. RegisterSkillInstances is the
 * entry point: it sets up two enumeration tables, then runs BindSkillClass for the four skill
 * classes, which adds New and passes the same binder on to BindInstanceMembers. EffectCommon
 * brings its own New but shares that last step, so a member added there appears on five script
 * classes. New returns a std::shared_ptr, and the bound methods forward to the C++ object without
 * logic of their own.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleSubsystem.h"
#include "battle/EnumSkillCarrierElemType.h"
#include "battle/EnumSkillType.h"
#include "battle/SkillScriptTypes.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using SkillObjPtr = std::shared_ptr<ISkillObj>;
using skill_binding_detail::BindField;
using Params = SkillBase::Params;

// The members every instance class has (they are SkillBase's), on the class `Skill`.
template <class Skill>
void BindInstanceMembers(lua::SharedClassBinder<Skill>& binder) {
  // Lambdas taking Skill& let one list serve the base and its derived classes: the call is
  // resolved on Skill, so an inherited method is found without naming the class that declares it.
  // CreateSkillObj and the getters hand their result back; the other entries return nothing to the
  // script.
  binder
      .Method("SetParamData",
              [](Skill& skill, const Params& params, EnumSkillType skillType,
                 EnumSkillObjectType skillObjectType, int64_t elemID,
                 EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
                 const engine::Vector3& position) {
                // Takes the same seven arguments in the same order as the seven-argument form of
                // New, so keep the two in step.
                skill.SetParamData(params, skillType, skillObjectType, elemID, carrierElemType,
                                   carrierObj, position);
              })
      .Method("CreateSkillObj", [](Skill& skill) { return skill.CreateSkillObj(); })
      .Method("CreateSkill", [](Skill& skill) { skill.CreateSkill(); })
      .Method("GetUUID", [](Skill& skill) { return skill.GetUUID(); })
      .Method("GetSkillID", [](Skill& skill) { return skill.GetSkillID(); })
      .Method("GetSkillObj", [](Skill& skill) { return skill.GetSkillObj(); })
      .Method("GetSkillObjectType", [](Skill& skill) { return skill.GetSkillObjectType(); })
      .Method("GetSkillConfigData", [](Skill& skill) { return skill.GetSkillConfigData(); })
      .Method("Play", [](Skill& skill) { skill.Play(); })
      .Method("Stop", [](Skill& skill) { skill.Stop(); })
      .Method("Over", [](Skill& skill) { skill.Over(); })
      .Method("Clear", [](Skill& skill) { skill.Clear(); })
      .Method("Destroy", [](Skill& skill) { skill.Destroy(); });
  // For an inherited field, &Skill::skillObj points to a member of the declaring base, not of
  // Skill. The cast converts it to match the binder's class: with Skill = SkillHalo it gives
  // SkillObjPtr SkillHalo::*. It also spells out the field's type, so changing that type in the
  // class but not here stops the build.
  BindField(binder, "skillObj", static_cast<SkillObjPtr Skill::*>(&Skill::skillObj));
  BindField(binder, "effectAttrParams", static_cast<Params Skill::*>(&Skill::effectAttrParams));
  BindField(binder, "skillType", static_cast<EnumSkillType Skill::*>(&Skill::skillType));
  BindField(binder, "skillObjectType",
            static_cast<EnumSkillObjectType Skill::*>(&Skill::skillObjectType));
  BindField(binder, "elemID", static_cast<int64_t Skill::*>(&Skill::elemID));
  BindField(binder, "carrierElemType",
            static_cast<EnumSkillCarrierElemType Skill::*>(&Skill::carrierElemType));
  BindField(binder, "carrierObj",
            static_cast<engine::Ref<engine::SceneObject> Skill::*>(&Skill::carrierObj));
  BindField(binder, "position", static_cast<engine::Vector3 Skill::*>(&Skill::position));
}

// `Skill.New` with the eight constructor forms of the skill classes (a skill object given is
// ignored, as the constructors do).
template <class Skill>
void BindSkillClass(lua::LuaState& state, const std::string& name) {
  lua::SharedClassBinder<Skill> binder(state, name);
  // The forms take 3, 7, 8, 5, 4, 4, 4 and 2 arguments, in the order listed. The three with four
  // arguments differ only in the last one: a position, a carrier object or a skill object. The
  // type of that value, not the count, has to tell them apart.
  binder.Static(
      "New",
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType) {
        return std::make_shared<Skill>(params, skillType, skillObjectType);
      },
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
         int64_t elemID, EnumSkillCarrierElemType carrierElemType, engine::SceneObject* carrierObj,
         const engine::Vector3& position) {
        return std::make_shared<Skill>(params, skillType, skillObjectType, elemID, carrierElemType,
                                       carrierObj, position);
      },
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
         const SkillObjPtr& skillObj, int64_t elemID, EnumSkillCarrierElemType carrierElemType,
         engine::SceneObject* carrierObj, const engine::Vector3& position) {
        return std::make_shared<Skill>(params, skillType, skillObjectType, skillObj, elemID,
                                       carrierElemType, carrierObj, position);
      },
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
         int64_t elemID, EnumSkillCarrierElemType carrierElemType) {
        return std::make_shared<Skill>(params, skillType, skillObjectType, elemID, carrierElemType);
      },
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
         const engine::Vector3& position) {
        return std::make_shared<Skill>(params, skillType, skillObjectType, position);
      },
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
         engine::SceneObject* carrierObj) {
        return std::make_shared<Skill>(params, skillType, skillObjectType, carrierObj);
      },
      [](const Params& params, EnumSkillType skillType, EnumSkillObjectType skillObjectType,
         const SkillObjPtr& skillObj) {
        return std::make_shared<Skill>(params, skillType, skillObjectType, skillObj);
      },
      [](int64_t uuid, const lua::LuaTable& table) {
        // No parameters or kinds are passed here; the constructor receives just the id and the
        // script table.
        return std::make_shared<Skill>(uuid, table);
      });
  BindInstanceMembers(binder);
}

}  // namespace

// The instance classes as shared objects, each with its constructor forms on `New` and the
// members of SkillBase; their skill, object and carrier kinds as enumeration tables.
void RegisterSkillInstances(lua::LuaState& state) {
  using Type = EnumSkillType;
  // An enumerator added to the C++ type needs its own entry here before scripts can read it from
  // this table.
  lua::BindEnum<Type>(state, "EnumSkillType",
                      {{"Active", Type::Active},
                       {"Passive", Type::Passive},
                       {"Halo", Type::Halo},
                       {"None", Type::None}});
  using Carrier = EnumSkillCarrierElemType;
  lua::BindEnum<Carrier>(state, "EnumSkillCarrierElemType",
                         {{"Normal", Carrier::Normal},
                          {"Monster", Carrier::Monster},
                          {"Troops", Carrier::Troops},
                          {"Arena", Carrier::Arena},
                          {"None", Carrier::None}});

  // The template is compiled once per class, so a class named here must offer the eight
  // constructors that New calls.
  BindSkillClass<SkillBase>(state, "SkillBase");
  BindSkillClass<SkillActive>(state, "SkillActive");
  BindSkillClass<SkillPassive>(state, "SkillPassive");
  BindSkillClass<SkillHalo>(state, "SkillHalo");

  // Bound without BindSkillClass because its New has two forms, neither taking a skill type. They
  // take four and two arguments, so the count separates them.
  lua::SharedClassBinder<EffectCommon> common(state, "EffectCommon");
  common.Static(
      "New",
      [](const Params& params, EnumSkillObjectType skillObjectType, engine::SceneObject* carrierObj,
         const engine::Vector3& position) {
        return std::make_shared<EffectCommon>(params, skillObjectType, carrierObj, position);
      },
      [](int64_t uuid, const lua::LuaTable& table) {
        return std::make_shared<EffectCommon>(uuid, table);
      });
  BindInstanceMembers(common);
}

}  // namespace orvessa
