/*
 * Registers the script-side lookups for behaviour tables, node tables and base UI tables, together
 * with BindOutlet. GetLuaBehaviour and GetBaseUILua each take two lambdas under one script name,
 * and the parameter type of the lambda selects the form that runs.
 */
#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

void BindKEGUIToolsLookups(lua::ClassBinder<>& binder) {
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
      .Static("SetNodeLuaTab", &KEGUITools::SetNodeLuaTab)
      // A rect transform stands for its object's transform.
      .Static(
          "GetBaseUILua",
          [](engine::Transform* transform) { return KEGUITools::GetBaseUILua(transform); },
          [](engine::ui::RectTransform* rect) {
            // A null rectangle is turned into a null transform here, because calling GetTransform
            // through it would dereference null; GetBaseUILua then handles both forms alike.
            return KEGUITools::GetBaseUILua(rect ? rect->GetTransform() : nullptr);
          })
      .Static("BindOutlet", &KEGUITools::BindOutlet);
}

}  // namespace orvessa
