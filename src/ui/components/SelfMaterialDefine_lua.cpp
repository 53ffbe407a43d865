/*
 * Gives Lua scripts a constructor and the three material fields; registration itself stays in
 * OnWake.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfMaterialDefine.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfMaterialDefine(lua::LuaState& state) {
  using Define = SelfMaterialDefine;
  lua::ClassBinder<Define> binder(state, "SelfMaterialDefine");
  BindField(binder, "originMatName", &Define::originMatName);
  BindField(binder, "greyMat", &Define::greyMat);
  // After wake this may hold the material found by the lookup. Assigning another one then does not
  // register it.
  BindField(binder, "activeMat", &Define::activeMat);
  binder.Static("New", lua::ComponentConstructor<Define>());
}

}  // namespace orvessa
