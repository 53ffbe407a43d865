#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "overlays/LodBase.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace lod_base_binding {

lua::LuaTable ThresholdsTable(lua::LuaState& state, const std::vector<float>& thresholds) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const float threshold : thresholds) table.Set(index++, lua::Value(threshold));
  return table;
}

// The numbers of an array table, in order; an entry that is no number refuses the whole list
// as an argument error, so a half-read list never replaces the thresholds.
std::vector<float> ThresholdsOf(const lua::LuaTable& table) {
  std::vector<float> thresholds;
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  for (int64_t i = 1; i <= length; ++i) {
    const lua::Value entry = table.Get(i);
    if (!entry.IsNumber()) {
      throw std::invalid_argument("LodBase._lodArray: entry " + std::to_string(i) +
                                  " is not a number");
    }
    thresholds.push_back(static_cast<float>(entry.AsNumber()));
  }
  return thresholds;
}

}  // namespace lod_base_binding

void RegisterLodBase(lua::LuaState& state) {
  // A base only: its members are found on every zoom-driven component's proxy, and UpdateLod
  // reaches the member's own reaction.
  lua::ClassBinder<LodBase>(state, "LodBase")
      .Method("UpdateLod", &LodBase::UpdateLod)
      .Method("OnSpawn", &LodBase::OnSpawn)
      .Method("OnUnSpawn", &LodBase::OnUnSpawn)
      .Method("IsLodChanged", &LodBase::IsLodChanged)
      .Method("GetCurrentLodLevel", &LodBase::GetCurrentLodLevel)
      // The thresholds as an array of numbers, read and assigned whole.
      .Property(
          "_lodArray",
          [&state](const LodBase& lod) {
            return lod_base_binding::ThresholdsTable(state, lod._lodArray);
          },
          [](LodBase& lod, const lua::LuaTable& thresholds) {
            lod._lodArray = lod_base_binding::ThresholdsOf(thresholds);
          });
}

}  // namespace orvessa
