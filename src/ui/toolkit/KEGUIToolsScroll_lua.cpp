/*
 * Registers the scroll, grid and page functions on a Lua class binder under the names scripts
 * call. Apart from ScrollRectPos, each entry passes a function pointer straight through, so
 * checks, index shifts and complaints stay in KEGUIToolsScroll. That class's header only
 * forward-declares the scroll view, scene object and loop grid, so their own headers are included
 * here.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/toolkit/KEGUIToolsScroll.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

// Points cross as {x, y} tables; the two forms of ScrollRectPos are told apart by their second
// argument, a table (a content point) or an integer (an item index). Callbacks and their
// arguments may be left out.
void BindKEGUIToolsScroll(lua::ClassBinder<>& binder) {
  using engine::SceneObject;
  using engine::Vector2;
  // The quoted names are what scripts look up, so changing one breaks its callers even though the
  // C++ still builds. ScrollRectPos needs lambdas because the address of an overloaded function is
  // ambiguous without a chosen signature.
  binder.Static("GetScrollRectPos", &KEGUIToolsScroll::GetScrollRectPos)
      .Static(
          "ScrollRectPos",
          [](SceneObject* obj, const Vector2& targetPos, float duration,
             const lua::LuaFunction& callback, const lua::Value& args) {
            // The Vector2 parameter selects the content-point form, measured in the content's
            // units rather than as a normalised position.
            KEGUIToolsScroll::ScrollRectPos(obj, targetPos, duration, callback, args);
          },
          [](SceneObject* obj, int index, float duration, const lua::LuaFunction& callback,
             const lua::Value& args) {
            // The index is handed on unshifted, so scripts count from 0 here, unlike the rows,
            // columns and items of the grid functions below.
            KEGUIToolsScroll::ScrollRectPos(obj, index, duration, callback, args);
          })
      .Static("ScrollRectResetPos", &KEGUIToolsScroll::ScrollRectResetPos)
      .Static("SetScrollTargetPos", &KEGUIToolsScroll::SetScrollTargetPos)
      .Static("CheckAllShowInScroll", &KEGUIToolsScroll::CheckAllShowInScroll)
      .Static("GetLoopScrollGrid", &KEGUIToolsScroll::GetLoopScrollGrid)
      .Static("InitLoopGrid", &KEGUIToolsScroll::InitLoopGrid)
      .Static("SetLoopGridItemCount", &KEGUIToolsScroll::SetLoopGridItemCount)
      .Static("SetLoopGridItemUpdate", &KEGUIToolsScroll::SetLoopGridItemUpdate)
      .Static("BackTopLoopGrid", &KEGUIToolsScroll::BackTopLoopGrid)
      .Static("GetCurLineIndexLoopGrid", &KEGUIToolsScroll::GetCurLineIndexLoopGrid)
      .Static("SetPageViewCount", &KEGUIToolsScroll::SetPageViewCount)
      .Static("GetGridLayoutFixedColCount", &KEGUIToolsScroll::GetGridLayoutFixedColCount)
      .Static("GetGridChild", &KEGUIToolsScroll::GetGridChild)
      .Static("GetGridItem", &KEGUIToolsScroll::GetGridItem)
      .Static("SetListPosXZ", &KEGUIToolsScroll::SetListPosXZ)
      .Static("SetGridItemContent", &KEGUIToolsScroll::SetGridItemContent)
      .Static("SetGridItemActive", &KEGUIToolsScroll::SetGridItemActive);
}

}  // namespace orvessa
