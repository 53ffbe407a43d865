/*
 * Exposes the zoom curves to the scripts: first the ZoomCurveType values, then the ZoomCurveDefine
 * class table with its static calls, the cache and one property per member. Both loops over
 * kZoomCurveTypes follow that table, so a member added there gets its enum value and its property
 * without a change here.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera/CameraSubsystem.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "core/lua/bindings/CurveTypes.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

namespace {

void RegisterZoomCurveType(lua::LuaState& state) {
  std::vector<std::pair<std::string, ZoomCurveType>> values;
  values.reserve(kZoomCurveTypes.size());
  for (const ZoomCurveTypeName& member : kZoomCurveTypes) {
    values.emplace_back(std::string(member.name), member.type);
  }
  lua::detail::BindEnumValues<ZoomCurveType>(state, "ZoomCurveType", values);
}

}  // namespace

void RegisterZoomCurveDefine(lua::LuaState& state) {
  RegisterZoomCurveType(state);
  using Define = ZoomCurveDefine;
  lua::ClassBinder<Define> binder(state, "ZoomCurveDefine");
  binder.Static("New", lua::ComponentConstructor<Define>())
      .StaticField("Instance", [] { return Define::Instance(); })
      .Static("Get", &Define::Get)
      .Static("GetValue", &Define::GetValue)
      // A new table of the entries at each read: type → {distance, value}.
      .StaticField("cache",
                   [&state] {
                     // The getter holds the state by reference, so it must not run after that
                     // state object is gone.
                     lua::LuaTable entries = lua::LuaTable::New(state);
                     for (const auto& [type, entry] : Define::cache()) {
                       lua::LuaTable pair = lua::LuaTable::New(state);
                       // Lua arrays count from 1: the entry {12, 0.8} becomes pair[1] = 12 and
                       // pair[2] = 0.8.
                       pair.Set(1, lua::Value(entry[0]));
                       pair.Set(2, lua::Value(entry[1]));
                       entries.Set(type, lua::Value(pair));
                     }
                     return entries;
                   })
      .Method("LoadCurves", &Define::LoadCurves);
  // One field per member, named like it: the member's curve.
  for (const ZoomCurveTypeName& member : kZoomCurveTypes) {
    const int32_t type = static_cast<int32_t>(member.type);
    // The object argument is ignored: the property reads the live registry through Get and throws
    // as Get does when there is none. The type is captured by value because the local ends with
    // each loop step.
    binder.Property(std::string(member.name), [type](const Define&) { return Define::Get(type); });
  }
}

}  // namespace orvessa
