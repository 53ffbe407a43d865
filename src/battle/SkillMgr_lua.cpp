#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "battle/BattleSubsystem.h"
#include "battle/SkillMgr.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

template <>
struct lua::SharedClass<orvessa::EffectAttrParams> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::CommonEffectRecord> : std::true_type {};

namespace orvessa {

namespace skill_mgr_binding {

template <class Record, class Field>
void BindRecordField(lua::SharedClassBinder<Record>& binder, const std::string& name,
                     Field Record::*member) {
  binder.Property(
      name, [member](const Record& record) { return record.*member; },
      [member](Record& record, Field value) { record.*member = std::move(value); });
}

}  // namespace skill_mgr_binding

// The manager is a component singleton: `SkillMgr.Instance`, then its members with ':'. The
// recorded effects read as an array of records; the parameters are shared records.
void RegisterSkillMgr(lua::LuaState& state) {
  using skill_mgr_binding::BindRecordField;
  using Kind = EnumSkillObjectType;
  lua::BindEnum<Kind>(state, "EnumSkillObjectType",
                      {{"Frame", Kind::Frame}, {"Particle", Kind::Particle}, {"None", Kind::None}});

  lua::SharedClassBinder<EffectAttrParams> params(state, "EffectAttrParams");
  params.Static("New", [] { return std::make_shared<EffectAttrParams>(); })
      .Method("SetParams", &EffectAttrParams::SetParams);
  BindRecordField(params, "uuid", &EffectAttrParams::uuid);
  BindRecordField(params, "skillID", &EffectAttrParams::skillID);
  BindRecordField(params, "resName", &EffectAttrParams::resName);
  BindRecordField(params, "offset", &EffectAttrParams::offset);
  BindRecordField(params, "scale", &EffectAttrParams::scale);
  BindRecordField(params, "dire", &EffectAttrParams::dire);
  BindRecordField(params, "rotation", &EffectAttrParams::rotation);
  BindRecordField(params, "beforehandDire", &EffectAttrParams::beforehandDire);

  lua::SharedClassBinder<CommonEffectRecord> record(state, "CommonEffectRecord");
  BindRecordField(record, "params", &CommonEffectRecord::params);
  BindRecordField(record, "objectType", &CommonEffectRecord::objectType);
  BindRecordField(record, "carrier", &CommonEffectRecord::carrier);
  BindRecordField(record, "position", &CommonEffectRecord::position);

  using M = SkillMgr;
  lua::ClassBinder<M>(state, "SkillMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Method("CreateCommonEffect", &M::CreateCommonEffect)
      .Static("CloseStaticObjSelectEffect", &M::CloseStaticObjSelectEffect)
      // An array copy of the records, oldest first; assigning nil (or any table) clears them.
      .Property(
          "createdEffects", [](const M& manager) { return manager.createdEffects; },
          [](M& manager, const lua::Value&) { manager.createdEffects.clear(); });
}

}  // namespace orvessa
