/*
 * Publishes LayerUtil to Lua scripts under the same names as in C++. The functions are bound
 * directly, so a script call goes through the same first-use Init and the same layer range check
 * as a native one.
 */
#include "core/CoreSubsystem.h"
#include "core/settings/LayerUtil.h"
#include "core/settings/SettingsScriptTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterLayerUtil(lua::LuaState& state) {
  using script_values::BindVariable;
  // The binder has a name because BindVariable takes it as an argument; the functions are then
  // chained on the same object.
  lua::ClassBinder<> binder(state, "LayerUtil");
  BindVariable(binder, "LayerDefault", LayerUtil::LayerDefault);
  BindVariable(binder, "LayerUnit", LayerUtil::LayerUnit);
  BindVariable(binder, "LayerMissile", LayerUtil::LayerMissile);
  BindVariable(binder, "LayerEffect", LayerUtil::LayerEffect);
  BindVariable(binder, "LayerHot", LayerUtil::LayerHot);
  BindVariable(binder, "LayerNoDraw", LayerUtil::LayerNoDraw);
  BindVariable(binder, "LayerTrees", LayerUtil::LayerTrees);
  BindVariable(binder, "LayerGround", LayerUtil::LayerGround);
  BindVariable(binder, "inited", LayerUtil::inited);
  binder.Static("Init", &LayerUtil::Init)
      .Static("IsLayer", &LayerUtil::IsLayer)
      .Static("SetAllLayer", &LayerUtil::SetAllLayer)
      .Static("GetLayer", &LayerUtil::GetLayer);
}

}  // namespace orvessa
