/*
 * Registers the behaviour and node table lookups on the binder. The order of the two
 * GetLuaBehaviour lambdas matters, since nil is taken by the first; each lambda's parameter type
 * also picks the C++ overload, which a bare function pointer would leave ambiguous.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void BindKEGUIToolsScriptTables(lua::ClassBinder<>& binder) {
  using engine::Component;
  using engine::SceneObject;
  // nil reads as an object (the first overload), which has no table.
  binder
      .Static(
          "GetLuaBehaviour",
          [](SceneObject* object) { return KEGUITools::GetLuaBehaviour(object); },
          [](Component* component) { return KEGUITools::GetLuaBehaviour(component); })
      .Static("GetNodeLuaTab",
              [](SceneObject* object) { return KEGUITools::GetNodeLuaTab(object); })
      .Static("SetNodeLuaTab", &KEGUITools::SetNodeLuaTab);
}

}  // namespace orvessa
