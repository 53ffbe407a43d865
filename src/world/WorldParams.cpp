// The world facade's readers of a map object's parameter table: the common keys of every
// scripted map object, the monsters' size, a city's position and centre, and the dynamic
// parameters.

#include "core/helper/TextFormat.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Value.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/WorldRegistryTables.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

// Script tables become fields of map objects here. ParseCityParam takes the position from the
// table ReadInfoTable hands back and everything else from the outer table, which it passes on to
// LoadParamCommon. That step reads icon, model and colours, and asks ParseDictParams for the
// dynamic texts. The texts wait in _dynParams until HandleDictParams gives such a map to the
// handler on a scene object.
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
        // The key counts as present though nothing was stored. A table whose one known key holds a
        // nested table thus gives an empty dictionary, not nullopt, and LoadParamCommon then
        // replaces the old _dynParams with it.
        anyKey = true;
        break;
    }
  }
  if (!anyKey) return std::nullopt;
  return found;
}

void World::HandleDictParams(engine::SceneObject* sceneObject,
                             const DynmaicParamHandler::ParamDict& map) {
  // An empty map never reaches Init, so passing one does not clear a handler.
  if (map.empty() || !sceneObject) return;
  if (DynmaicParamHandler* handler = sceneObject->GetComponent<DynmaicParamHandler>()) {
    handler->Init(map);
  }
}

void World::LoadParamCommon(ProceduralLua& obj, const lua::LuaTable& param) {
  if (!param.IsValid()) return;
  obj._iconPrefab = param.TryGet<std::string>("icon", "");
  obj._modelPrefab = param.TryGet<std::string>("model", "");
  obj._iconHoldLod = param.TryGet<int32_t>("iconHoldLod", 2);
  // The scripts count icon states from 1; -1 (no "iconState") leaves the state component alone.
  obj._iconState = param.TryGet<int32_t>("iconState", 0) - 1;
  if (std::optional<DynmaicParamHandler::ParamDict> dynamic = ParseDictParams(param)) {
    obj._dynParams = std::move(*dynamic);
  }
  // Without the key the earlier tint stays, whereas a missing "modelColor" below puts the model
  // back to white on each call.
  if (param.ContainsKey("iconColor")) {
    obj._drawColor = param.TryGet<engine::Color>("iconColor", obj._drawColor);
  }
  obj._modelColor =
      param.TryGet<engine::Color>("modelColor", engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void World::LoadMonsterCommon(ProceduralLua& obj, const lua::LuaTable& param) {
  // Size 0, written out or from a missing key or table, means Monster; any other number is cast as
  // it stands.
  const int32_t size = param.IsValid() ? param.TryGet<int32_t>("lSizeType", 0) : 0;
  obj.ElementSize = size == 0 ? ElementSizeType::Monster : static_cast<ElementSizeType>(size);
}

void World::ParseCityParam(ProceduralCity& city, const lua::LuaTable& param) {
  lua::LuaTable info;
  // A refused table leaves the city as it was, since nothing has been written yet.
  if (!world_registry_detail::ReadInfoTable(param, "ParseCityParam", city._id, false, info)) {
    return;
  }
  if (!info.TryGet<bool>("lNoChangePos", false)) {
    city.SetPos(info.TryGet<int32_t>("x", 0), info.TryGet<int32_t>("y", 0));
  }
  LoadParamCommon(city, param);
  city._centerX = param.TryGet<int32_t>("centerX", 0);
  city._centerY = param.TryGet<int32_t>("centerY", 0);
}

}  // namespace orvessa
