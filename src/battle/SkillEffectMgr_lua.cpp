// The keyed effect registry in its script form: `SkillEffectMgr.Instance` reads as the
// registry, its operations are called on it with ':', and `m_skiiEffectDict` reads as a table
// from skill id to effect object (a copy; assigning such a table replaces the registry).
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "battle/BattleSubsystem.h"
#include "battle/SkillEffectMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::SkillEffectMgr> : std::true_type {};

namespace orvessa {

namespace {

using Registry = std::map<int32_t, engine::Ref<engine::SceneObject>>;

// The registry lives for the whole process; the scripts' handle never owns it.
std::shared_ptr<SkillEffectMgr> RegistryObject() {
  return {SkillEffectMgr::Instance(), [](SkillEffectMgr*) {}};
}

lua::LuaTable RegistryTable(lua::LuaState& state, const Registry& registry) {
  lua::LuaTable table = lua::LuaTable::New(state);
  for (const auto& [skillId, effect] : registry) {
    if (effect) table.Set(skillId, lua::Value(effect));
  }
  return table;
}

// A table whose keys are whole skill ids and whose values are scene objects; anything else is
// an error naming the field.
Registry RegistryOf(const lua::LuaTable& table) {
  Registry registry;
  if (table.IsEmpty()) return registry;
  table.ForEach([&registry](const lua::Value& key, const lua::Value& value) {
    auto* effect = dynamic_cast<engine::SceneObject*>(value.AsObject().Get());
    if (!key.IsNumber() || !effect) {
      throw std::invalid_argument(
          "SkillEffectMgr.m_skiiEffectDict: entries map skill ids to scene objects");
    }
    registry[static_cast<int32_t>(key.AsInteger())] = engine::Ref<engine::SceneObject>(effect);
  });
  return registry;
}

}  // namespace

void RegisterSkillEffectMgr(lua::LuaState& state) {
  using M = SkillEffectMgr;
  lua::SharedClassBinder<M>(state, "SkillEffectMgr")
      .StaticField("Instance", [] { return RegistryObject(); })
      .Method("Create", &M::Create)
      .Method("Destroy", &M::Destroy)
      .Property(
          "m_skiiEffectDict",
          [&state](const M& registry) { return RegistryTable(state, registry.m_skiiEffectDict); },
          [](M& registry, const lua::LuaTable& table) {
            registry.m_skiiEffectDict = RegistryOf(table);
          });
}

}  // namespace orvessa
