/*
 * Binds the window lookups; GetBaseUILua has two forms, for a transform and for a rect transform,
 * which end in the same walk up the parents.
 */
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/toolkit/KEGUIToolsLookups.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

void BindKEGUIToolsLookups(lua::ClassBinder<>& binder) {
  binder
      // A rect transform stands for its object's transform.
      .Static(
          "GetBaseUILua",
          [](engine::Transform* transform) { return KEGUIToolsLookups::GetBaseUILua(transform); },
          [](engine::ui::RectTransform* rect) {
            // A null rectangle becomes a null transform, which gives an empty table.
            return KEGUIToolsLookups::GetBaseUILua(rect ? rect->GetTransform() : nullptr);
          })
      .Static("BindOutlet", &KEGUIToolsLookups::BindOutlet);
}

}  // namespace orvessa
