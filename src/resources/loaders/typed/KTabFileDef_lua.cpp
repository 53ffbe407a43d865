#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/typed/KTabFileDef.h"

namespace orvessa {

void RegisterKTabFileDef(lua::LuaState& state) {
  // The separators as one text, each character one separator.
  lua::ClassBinder<>(state, "KTabFileDef").StaticField("Separators", [] {
    return KTabFileDef::Separators;
  });
}

}  // namespace orvessa
