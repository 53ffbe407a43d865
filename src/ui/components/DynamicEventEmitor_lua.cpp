#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/DynamicEventEmitor.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDynamicEventEmitor(lua::LuaState& state) {
  using Mask = DynmaicModuleMask;
  using Op = DynmaicOperation;
  using Emitter = DynamicEventEmitor;
  lua::BindEnum<Mask>(state, "DynmaicModuleMask", {{"None", Mask::None}, {"I18N", Mask::I18N}});
  lua::BindEnum<Op>(state, "DynmaicOperation",
                    {{"None", Op::None},
                     {"EventOnStart", Op::EventOnStart},
                     {"EventOnEnable", Op::EventOnEnable},
                     {"EventOnDisable", Op::EventOnDisable},
                     {"EventOnDestroy", Op::EventOnDestroy}});
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Emitter> binder(state, "DynamicEventEmitor");
  BindField(binder, "moduleMask", &Emitter::moduleMask);
  BindField(binder, "isStarted", &Emitter::isStarted);
  binder
      .Static("New", lua::ComponentConstructor<Emitter>())
      // An array of item tables in list order. Reading gives copies; assigning an array
      // replaces the list (an entry that is not a table, whose target is no scene object or
      // whose operation is none of the enumeration's is an error and the list stays).
      .Property(
          "items",
          [owner](const Emitter& emitter) {
            std::vector<lua::Value> entries;
            for (const DynmaicParamData& item : emitter.items) {
              entries.emplace_back(record_tables::TargetOperationKeyTable(*owner, item));
            }
            return entries;
          },
          [](Emitter& emitter, const lua::LuaTable& entries) {
            emitter.items = record_tables::RecordsOf<DynmaicParamData>(
                entries, "DynamicEventEmitor.items",
                [](const lua::LuaTable& entry, const std::string& where) {
                  return record_tables::TargetOperationKeyOf<DynmaicParamData>(entry, where,
                                                                               Op::EventOnDestroy);
                });
          })
      .Method("Refresh", &Emitter::Refresh)
      .Method("DoManual", &Emitter::DoManual);
}

}  // namespace orvessa
