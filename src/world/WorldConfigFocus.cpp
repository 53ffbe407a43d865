// The focus keys of the world configuration: the distances of the focus checks, the radius of
// the camera-raise search and the scripts' focus-area listener.

#include <optional>
#include <string>

#include "platform/lua/LuaFunction.h"
#include "world/World.h"
#include "world/WorldConfigReaders.h"
#include "world/WorldFocusListener.h"

namespace orvessa {

void World::AddFocusConfigHandlers(ConfigHandlerTable& table) {
  using world_config::NumberOf;
  table.insert({
      {"DistBuildSelectable",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<float> value = NumberOf(key, param)) DistBuildSelectable = *value;
       }},
      {"ViewRaiseElementRadius",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<float> value = NumberOf(key, param)) {
           Instance()->SetRaiseElementRadius(*value);
         }
       }},
      {"ElementFocusCheckRadius",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<float> value = NumberOf(key, param)) {
           Instance()->SetElementFocusCheckRadius(*value);
         }
       }},
      // The distances are stored squared, as the focus compares squared distances.
      {"CityCheckDist",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<float> d = NumberOf(key, param)) {
           Instance()->_cityCheckSqrForFocus = *d * *d;
         }
       }},
      {"ElemCheckDist",
       [](const std::string& key, const lua::LuaTable& param) {
         if (const std::optional<float> d = NumberOf(key, param)) {
           Instance()->_elemCheckSqrForFocus = *d * *d;
         }
       }},
      // A Lua function hears (the focused object's script table or nil, area id, kind); any
      // other value removes the listener.
      {"OnFocusAreaChanged",
       [](const std::string& key, const lua::LuaTable& param) {
         const lua::Value value = param.Get(key);
         World* world = Instance();
         if (value.GetKind() != lua::Value::Kind::Function) {
           world->OnFocusAreaChanged = nullptr;
           return;
         }
         world->OnFocusAreaChanged = WorldFocusListener::Of(value.AsFunction());
       }},
  });
}

}  // namespace orvessa
