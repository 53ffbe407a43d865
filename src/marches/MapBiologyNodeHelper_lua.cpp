#include "marches/MapBiologyNodeHelper.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace node_helper_binding {

using SceneObjectRef = engine::Ref<engine::SceneObject>;

// A child reference as a read and write value: the object, or nil once it is gone.
void BindNode(lua::ClassBinder<MapBiologyNodeHelper>& binder, const char* name,
              SceneObjectRef MapBiologyNodeHelper::*node) {
  binder.Property(
      name, [node](const MapBiologyNodeHelper& helper) { return (helper.*node).Get(); },
      [node](MapBiologyNodeHelper& helper, engine::SceneObject* object) {
        helper.*node = SceneObjectRef(object);
      });
}

}  // namespace node_helper_binding

void RegisterMapBiologyNodeHelper(lua::LuaState& state) {
  using H = MapBiologyNodeHelper;
  using node_helper_binding::BindNode;
  lua::ClassBinder<H> binder(state, "MapBiologyNodeHelper");
  binder.Static("New", lua::ComponentConstructor<H>());
  BindNode(binder, "nodeChild", &H::nodeChild);
  BindNode(binder, "nodeText", &H::nodeText);
  BindNode(binder, "nodeEffect", &H::nodeEffect);
  BindNode(binder, "nodeMoveEffect", &H::nodeMoveEffect);
  BindNode(binder, "nodeBattleEffect1", &H::nodeBattleEffect1);
  BindNode(binder, "nodeBattleEffect2", &H::nodeBattleEffect2);
  BindNode(binder, "noedKingdomBuffEffect", &H::noedKingdomBuffEffect);

  lua::ClassBinder<MapModelBiologyNodeHelper>(state, "MapModelBiologyNodeHelper")
      .Static("New", lua::ComponentConstructor<MapModelBiologyNodeHelper>());
}

}  // namespace orvessa
