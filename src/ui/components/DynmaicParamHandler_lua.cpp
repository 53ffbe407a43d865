/*
 * Registers DynmaicParamHandler with Lua: the operations as an enumeration table, the flags as
 * plain properties, and the item list and parameter sets through converters between Lua tables and
 * C++ containers.
 */
#include <string>
#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDynmaicParamHandler(lua::LuaState& state) {
  using Handler = DynmaicParamHandler;
  using Operation = Handler::DynmaicOperation;
  using Data = Handler::DynmaicParamData;
  lua::BindEnum<Operation>(state, "DynmaicParamHandler.DynmaicOperation",
                           {{"None", Operation::None},
                            {"EffectPrefabLoad", Operation::EffectPrefabLoad},
                            {"StateChange", Operation::StateChange},
                            {"StateChangeGroup", Operation::StateChangeGroup}});
  lua::ClassBinder<Handler> binder(state, "DynmaicParamHandler");
  BindField(binder, "initOnEnabled", &Handler::initOnEnabled);
  BindField(binder, "isStarted", &Handler::isStarted);
  // Raising this from a script while initOnEnabled is set makes the next tick apply the cached set
  // again.
  BindField(binder, "enableRevert", &Handler::enableRevert);
  binder
      .Static("New", lua::ComponentConstructor<Handler>())
      // An array of item tables in the template's order. Reading gives copies; assigning an
      // array replaces the list.
      .Property(
          "items",
          [&state](const Handler& h) {
            // Every read builds new tables in the captured Lua state. A script that changes the
            // key of one entry must therefore assign the whole array back before the handler sees
            // it.
            std::vector<lua::Value> list;
            for (const Data& item : h.items) {
              list.emplace_back(record_tables::TargetOperationKeyTable(state, item));
            }
            return list;
          },
          [](Handler& h, const lua::LuaTable& list) {
            h.items = record_tables::RecordsOf<Data>(
                list, "DynmaicParamHandler.items",
                [](const lua::LuaTable& entry, const std::string& where) {
                  // StateChangeGroup, 3, is the highest operation and is passed as the limit; an
                  // operation added after it must take its place here.
                  return record_tables::TargetOperationKeyOf<Data>(entry, where,
                                                                   Operation::StateChangeGroup);
                });
          })
      // A table of string keys and values, both ways; other pairs are skipped with a warning.
      .Property(
          "cacheParamsDict",
          [&state](const Handler& h) { return StringDictTable(state, h.cacheParamsDict); },
          [](Handler& h, const lua::LuaTable& dict) {
            // Writing the cache applies nothing by itself. The new set shows at the next OnTick
            // that finds both initOnEnabled and enableRevert set.
            h.cacheParamsDict = StringDictOf(dict, "DynmaicParamHandler.cacheParamsDict");
          })
      .Method("Init", [](Handler& h, const lua::LuaTable& paramdict) {
        // If no string pair is left after the conversion, Init gets an empty set: no item changes
        // and the set cached earlier stays.
        h.Init(StringDictOf(paramdict, "DynmaicParamHandler.Init"));
      });
}

}  // namespace orvessa
