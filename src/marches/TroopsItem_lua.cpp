#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "marches/MapBiologyMemberBindings.h"
#include "marches/MarchesSubsystem.h"
#include "marches/TroopsData_lua.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsItemMemberBindings.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/lua/Lua.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

namespace troops_item_binding {

// The unit records of an array of TroopsUnitData; none for nil (the formation builder lays the
// march out then). An entry of another kind is the argument error of SetTroopsUnits.
std::optional<TroopsItem::UnitRecords> RecordsOf(const lua::LuaTable& table) {
  if (table.IsEmpty()) return std::nullopt;
  TroopsItem::UnitRecords records;
  const int64_t length = table.Length();
  records.reserve(static_cast<size_t>(length));
  for (int64_t i = 1; i <= length; ++i) {
    std::shared_ptr<TroopsUnitData> record = lua::ToShared<TroopsUnitData>(table.Get(i));
    if (!record) {
      throw std::invalid_argument("bad argument #2 to 'SetTroopsUnits' (entry " +
                                  std::to_string(i) + " is not a TroopsUnitData)");
    }
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace troops_item_binding

// A march made with New belongs to no registry; the march manager makes the real ones. A
// march has every member of a map element and of a creature (its overrides answer), then its
// own; the status members come last (TroopsItemStatus_lua.cpp).
void RegisterTroopsItem(lua::LuaState& state) {
  using T = TroopsItem;
  procedural_family::JoinProceduralFamily<T>();
  lua::SharedClassBinder<T> binder(state, "TroopsItem");
  procedural_bindings::BindProceduralElememtMembers(binder);
  map_biology_binding::BindMapBiologyMembers(binder, state);
  binder.Static("New", [] { return std::make_shared<T>(); }).StaticField("TransportRootPrefab", [] {
    return std::string(T::TransportRootPrefab);
  });
  troops_item_binding::BindTroopsItemMembers(binder);
}

}  // namespace orvessa
