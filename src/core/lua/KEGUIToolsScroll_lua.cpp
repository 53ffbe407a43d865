/*
 * Registers the scroll rectangle, loop grid, page view and grid members of KEGUITools on the
 * binder it is given. All but ScrollRectPos go in as function pointers. That one is overloaded in
 * C++, so it is registered as two lambdas with fully typed parameters, and a script sees a single
 * name.
 */
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/components/LoopScrollGrid.h"

namespace orvessa {

// Points cross as {x, y} tables; the two forms of ScrollRectPos are told apart by their second
// argument, a table (a content point) or an integer (an item index). Callbacks and their
// arguments may be left out.
void BindKEGUIToolsScroll(lua::ClassBinder<>& binder) {
  using engine::SceneObject;
  using engine::Vector2;
  binder.Static("GetScrollRectPos", &KEGUITools::GetScrollRectPos)
      .Static(
          "ScrollRectPos",
          [](SceneObject* obj, const Vector2& targetPos, float duration,
             const lua::LuaFunction& callback, const lua::Value& args) {
            // The Vector2 type selects the content point overload, so a second argument of {x = 0,
            // y = 120} ends up here. The callback and its arguments are passed on untested, which
            // leaves the case of a missing callback to the member.
            KEGUITools::ScrollRectPos(obj, targetPos, duration, callback, args);
          },
          [](SceneObject* obj, int index, float duration, const lua::LuaFunction& callback,
             const lua::Value& args) {
            // The int type selects the item overload, so a second argument of 3 means item 3. The
            // index is handed on exactly as the script gave it, with no shift between Lua's
            // counting from 1 and C++'s counting from 0.
            KEGUITools::ScrollRectPos(obj, index, duration, callback, args);
          })
      .Static("ScrollRectResetPos", &KEGUITools::ScrollRectResetPos)
      .Static("SetScrollTargetPos", &KEGUITools::SetScrollTargetPos)
      .Static("CheckAllShowInScroll", &KEGUITools::CheckAllShowInScroll)
      .Static("GetLoopScrollGrid", &KEGUITools::GetLoopScrollGrid)
      .Static("InitLoopGrid", &KEGUITools::InitLoopGrid)
      .Static("SetLoopGridItemCount", &KEGUITools::SetLoopGridItemCount)
      .Static("SetLoopGridItemUpdate", &KEGUITools::SetLoopGridItemUpdate)
      .Static("BackTopLoopGrid", &KEGUITools::BackTopLoopGrid)
      .Static("GetCurLineIndexLoopGrid", &KEGUITools::GetCurLineIndexLoopGrid)
      .Static("SetPageViewCount", &KEGUITools::SetPageViewCount)
      .Static("GetGridLayoutFixedColCount", &KEGUITools::GetGridLayoutFixedColCount)
      .Static("GetGridChild", &KEGUITools::GetGridChild)
      .Static("GetGridItem", &KEGUITools::GetGridItem)
      .Static("SetListPosXZ", &KEGUITools::SetListPosXZ)
      .Static("SetGridItemContent", &KEGUITools::SetGridItemContent)
      .Static("SetGridItemActive", &KEGUITools::SetGridItemActive);
}

}  // namespace orvessa
