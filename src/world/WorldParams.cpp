// The world facade's readers of a map object's parameter table: its dynamic parameters.

#include "core/helper/TextFormat.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Value.h"
#include "world/World.h"

namespace orvessa {

std::optional<DynmaicParamHandler::ParamDict> World::ParseDictParams(const lua::LuaTable& param) {
  if (param.IsEmpty()) return std::nullopt;
  DynmaicParamHandler::ParamDict found;
  bool anyKey = false;
  for (const std::string& key : ParamsDictKeys) {
    const lua::Value value = param.Get(key);
    switch (value.GetKind()) {
      case lua::Value::Kind::Nil:
        continue;
      case lua::Value::Kind::Boolean:
      case lua::Value::Kind::Integer:
      case lua::Value::Kind::Number:
      case lua::Value::Kind::String:
        found[key] = script_values::TextOf(value);
        anyKey = true;
        break;
      default:
        engine::Debug::LogWarning(
            Format("World.ParseDictParams: \"{0}\" holds a {1}, not a text; skipped.", key,
                   value.TypeName()));
        anyKey = true;
        break;
    }
  }
  if (!anyKey) return std::nullopt;
  return found;
}

void World::HandleDictParams(engine::SceneObject* sceneObject,
                             const DynmaicParamHandler::ParamDict& map) {
  if (map.empty() || !sceneObject) return;
  if (DynmaicParamHandler* handler = sceneObject->GetComponent<DynmaicParamHandler>()) {
    handler->Init(map);
  }
}

}  // namespace orvessa
