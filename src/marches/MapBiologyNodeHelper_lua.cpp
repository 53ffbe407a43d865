/*
 * Exposes both node-reference components to Lua as classes with a New constructor and one
 * read-write property for each child reference. BindNode is shared by the two classes through a
 * member pointer, so the properties behave alike; the model class also gets its two methods.
 */
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace node_helper_binding {

using SceneObjectRef = engine::Ref<engine::SceneObject>;

// A child reference as a read and write value: the object, or nil once it is gone.
template <class H>
void BindNode(lua::ClassBinder<H>& binder, const char* name, SceneObjectRef H::*node) {
  // Both lambdas copy the member pointer, so they do not depend on BindNode's parameters after it
  // returns. The setter builds a new Ref from the object it is given and replaces the old
  // reference.
  binder.Property(
      name, [node](const H& helper) { return (helper.*node).Get(); },
      [node](H& helper, engine::SceneObject* object) { helper.*node = SceneObjectRef(object); });
}

}  // namespace node_helper_binding

void RegisterMapBiologyNodeHelper(lua::LuaState& state) {
  using H = MapBiologyNodeHelper;
  using node_helper_binding::BindNode;
  lua::ClassBinder<H> binder(state, "MapBiologyNodeHelper");
  binder.Static("New", lua::ComponentConstructor<H>());
  // Each name is spelled as the C++ field and the template field are, so a rename has to be made
  // in all three places.
  BindNode(binder, "nodeChild", &H::nodeChild);
  BindNode(binder, "nodeText", &H::nodeText);
  BindNode(binder, "nodeEffect", &H::nodeEffect);
  BindNode(binder, "nodeMoveEffect", &H::nodeMoveEffect);
  BindNode(binder, "nodeBattleEffect1", &H::nodeBattleEffect1);
  BindNode(binder, "nodeBattleEffect2", &H::nodeBattleEffect2);
  BindNode(binder, "noedKingdomBuffEffect", &H::noedKingdomBuffEffect);

  using M = MapModelBiologyNodeHelper;
  lua::ClassBinder<M> model(state, "MapModelBiologyNodeHelper");
  model.Static("New", lua::ComponentConstructor<M>());
  BindNode(model, "nodeChild", &M::nodeChild);
  BindNode(model, "nodeModelRoot", &M::nodeModelRoot);
  BindNode(model, "nodeModelHud", &M::nodeModelHud);
  BindNode(model, "nodeQualityDefine", &M::nodeQualityDefine);
  BindNode(model, "nodeRune", &M::nodeRune);
  model.Method("Init", &M::Init).Method("TestBySkillPlayAnim", &M::TestBySkillPlayAnim);
}

}  // namespace orvessa
