#include <memory>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/ScriptLists.h"
#include "core/settings/QualityDefineData.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::QualityDefineData> : std::true_type {};

namespace orvessa {

// The two lists read as arrays of names (a new array at each read) and are assigned from one.
void RegisterQualityDefineData(lua::LuaState& state) {
  using Data = QualityDefineData;
  using Names = const lua::LuaTable&;
  lua::SharedClassBinder<Data>(state, "QualityDefineData")
      .Static("New", [] { return std::make_shared<Data>(); })
      .Property(
          "lowPrefabs", [&state](const Data& data) { return StringsTable(state, data.lowPrefabs); },
          [](Data& data, Names names) { data.lowPrefabs = StringsOf(names); })
      .Property(
          "lowAtlas", [&state](const Data& data) { return StringsTable(state, data.lowAtlas); },
          [](Data& data, Names names) { data.lowAtlas = StringsOf(names); });
}

}  // namespace orvessa
