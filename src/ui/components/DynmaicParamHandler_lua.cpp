#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/DynmaicParamHandler.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterDynmaicParamHandler(lua::LuaState& state) {
  using Handler = DynmaicParamHandler;
  lua::ClassBinder<Handler> binder(state, "DynmaicParamHandler");
  BindField(binder, "initOnEnabled", &Handler::initOnEnabled);
  binder
      .Static("New", lua::ComponentConstructor<Handler>())
      // A table of string keys and values, both ways; other pairs are skipped with a warning.
      .Property(
          "cacheParamsDict",
          [&state](const Handler& h) { return StringDictTable(state, h.cacheParamsDict); },
          [](Handler& h, const lua::LuaTable& dict) {
            h.cacheParamsDict = StringDictOf(dict, "DynmaicParamHandler.cacheParamsDict");
          })
      .Method("Init", [](Handler& h, const lua::LuaTable& paramdict) {
        h.Init(StringDictOf(paramdict, "DynmaicParamHandler.Init"));
      });
}

}  // namespace orvessa
