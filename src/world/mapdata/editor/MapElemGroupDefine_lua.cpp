/*
 * Gives scripts the MapElemGroupDefine component, its settings and the method that derives its
 * seed.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/mapdata/MapDataRegistration.h"
#include "world/mapdata/editor/EditorFieldBinding.h"
#include "world/mapdata/editor/MapElemGroupDefine.h"

namespace orvessa {

void RegisterMapElemGroupDefine(lua::LuaState& state) {
  lua::ClassBinder<MapElemGroupDefine> binder(state, "MapElemGroupDefine");
  binder.Static("New", lua::ComponentConstructor<MapElemGroupDefine>());
  BindField(binder, "randomSeed", &MapElemGroupDefine::randomSeed);
  BindField(binder, "density", &MapElemGroupDefine::density);
  BindField(binder, "rate", &MapElemGroupDefine::rate);
  BindField(binder, "isSaveToTileDefine", &MapElemGroupDefine::isSaveToTileDefine);
  // Overwrites randomSeed, including a value a script has set. A group at x 2, z 1 gets 20014 XOR
  // 36007, which is 49801.
  binder.Method("GenerateRandomSeed", &MapElemGroupDefine::GenerateRandomSeed);
}

}  // namespace orvessa
