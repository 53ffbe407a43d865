/*
 * Makes the button ring available to Lua. Scripts assign the two callbacks as fields and the two
 * parents as properties, then start a move with SetChooseBtnPage; CurrentChoose has no setter.
 * Sort and Rebling are steps that SetChooseBtnPage already runs, and Rebling empties the working
 * list, so Sort does nothing after a move.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/GuidePageLoop.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterGuidePageLoop(lua::LuaState& state) {
  using Ring = GuidePageLoop;
  lua::ClassBinder<Ring> binder(state, "GuidePageLoop");
  binder.Static("New", lua::ComponentConstructor<Ring>());
  BindField(binder, "FuncClickDetail", &Ring::FuncClickDetail);
  BindField(binder, "FuncSelectChange", &Ring::FuncSelectChange);
  binder
      .Property(
          "FootContent", [](const Ring& c) { return c.FootContent(); },
          [](Ring& c, engine::Transform* content) { c.SetFootContent(content); })
      .Property(
          "OldContent", [](const Ring& c) { return c.OldContent(); },
          [](Ring& c, engine::Transform* content) { c.SetOldContent(content); })
      .Property("CurrentChoose", [](const Ring& c) { return c.CurrentChoose(); })
      .Method("SetChooseBtnPage", &Ring::SetChooseBtnPage)
      .Method("Sort", &Ring::Sort)
      .Method("Rebling", &Ring::Rebling);
}

}  // namespace orvessa
