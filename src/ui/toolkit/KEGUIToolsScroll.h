#pragma once

#include "core/Internal.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace engine {
class Object;
class SceneObject;
namespace ui {
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace orvessa {

class LoopScrollGrid;

// The static toolkit's scroll family: scroll-view glides, loop grids, paged views and grid
// hierarchies. Its members are statics of the scripts' "KEGUITools" table, bound in
// KEGUIToolsScroll_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsScroll {
 public:
  KEGUIToolsScroll() = delete;

  // --- scroll views, grids and pages ---
  // Glides tween a scroll view's normalised position linearly: the view is disabled while it
  // glides and enabled again at the end, then the callback (when given) receives `args`. Glides
  // are not registered, so a later one does not stop an earlier one. A target fraction whose
  // divisor (content minus viewport) is not above 0 counts as 0; every target is held to
  // [0, 1]. Complaints go to the engine log or the scripts' log in the words given.

  // The normalised position of the object's scroll view; none: the engine log
  // "Error in ScrollRectResetPos, param 1 not ScrollRect." and (0, 0).
  static engine::Vector2 GetScrollRectPos(engine::SceneObject* obj);
  // Aims the view at a content point: vertical views at y = (y - vh / 2) / (ch - vh) minus the
  // current y (x 0), others at x the same way (y 0). No scroll view: the engine log
  // "Error in ScrollRectPos, param 1 not have ScrollRect.".
  static void ScrollRectPos(engine::SceneObject* obj, const engine::Vector2& targetPos,
                            float duration, const lua::LuaFunction& callback,
                            const lua::Value& args);
  // Aims the view of the object's LoopScrollGrid at item `index` (from 0, index 0 the start),
  // re-rendering the grid on every step. No scroll view or grid: the engine log
  // "Error in ScrollRectPos, param 1 not have ScrollRect. <object>\n"; an item size of (0, 0):
  // "loopScrollGrid itemSize not set" and the view left alone.
  static void ScrollRectPos(engine::SceneObject* obj, int index, float duration,
                            const lua::LuaFunction& callback, const lua::Value& args);
  // Glides the object's scroll view to the position as given; none: the engine log
  // "Error in ScrollRectResetPos, param 1 not ScrollRect.".
  static void ScrollRectResetPos(engine::SceneObject* obj, const engine::Vector2& pos,
                                 float duration, const lua::LuaFunction& callback,
                                 const lua::Value& args);
  // The same on a scroll view given itself; none: that complaint.
  static void SetScrollTargetPos(engine::ui::ScrollRect* scroll, const engine::Vector2& pos,
                                 float time, const lua::LuaFunction& callback,
                                 const lua::Value& args);
  // Whether the first `index` items of the object's LoopScrollGrid lie within the visible
  // window. No scroll view or grid: the engine log "Error in ScrollRectPos, param 1 not have
  // ScrollRect." and false; an item size of (0, 0): "loopScrollGrid itemSize not set" and false.
  static bool CheckAllShowInScroll(engine::SceneObject* obj, int index);

  // The LoopScrollGrid on the transform; the scripts' log "!Input param1# [trans] is null." or
  // "!Input param2# [trans] no LoopScrollGrid Component." and null. Every loop-grid member
  // below resolves its grid so.
  static LoopScrollGrid* GetLoopScrollGrid(engine::Object* trans);
  static void InitLoopGrid(engine::Object* trans);
  // Stops a fling of the scroll view on the transform, initialises the grid and sets the count
  // with a forced render.
  static void SetLoopGridItemCount(engine::Object* trans, int count);
  // The grid's item hook becomes func(luaSelf, itemIndex + 1, item, drawIndex + 1, args).
  static void SetLoopGridItemUpdate(engine::Object* trans, const lua::LuaFunction& func,
                                    const lua::Value& luaSelf, const lua::Value& args);
  static void BackTopLoopGrid(engine::Object* trans);
  // The first visible line from 0 (not counted from 1); 0 without a grid.
  static int GetCurLineIndexLoopGrid(engine::Object* trans);
  // SetPageCount(count, page - 1) on the transform's PageScrollView; nothing without one.
  static void SetPageViewCount(engine::Object* trans, int pageCount, int page);
  // The constraint count of the transform's grid layout group when it fixes the column count;
  // -1 otherwise and for none.
  static int GetGridLayoutFixedColCount(engine::Object* trans);

  // Grid hierarchies: a root whose children are rows (or items) and whose grandchildren are
  // cells. Rows, columns and items are counted from 1.
  // The cell's label, else the cell's transform; null when the row or cell does not exist.
  // Rows and columns below 1 count as 1. No root: the Lua warning "Not found Transform, in
  // SetGridText."; no such row: "No child in root Transform, in SetGridText.".
  static engine::Object* GetGridChild(engine::Object* obj, int row, int column);
  // The scene object of the root's child index - 1, with GetGridChild's complaints.
  static engine::SceneObject* GetGridItem(engine::Object* obj, int index);
  // Each entry {x, z} at key k moves child k - 1 to that local x and z, keeping its y. No root
  // or children: the scripts' log with GetGridChild's words.
  static void SetListPosXZ(engine::Object* obj, const lua::LuaTable& table);
  // Fills the cells of item index - 1 from flag and value pairs: an odd key sets the flag, an
  // even key k the cell k / 2 - 1, with a sprite for flag 1 (on a cell with an image) or a
  // text for flag 2. No root: the scripts' log "Not found Transform, in SetGridItemContent.";
  // no such item: "No child in root Transform, in SetGridItemContent. index=<index - 1>".
  static void SetGridItemContent(engine::Object* obj, int index, const lua::LuaTable& tabText);
  // Child index - 1 (below 1 counts as 1) active or not, with SetGridItemContent's complaints.
  static void SetGridItemActive(engine::Object* obj, int index, bool flag);
};

}  // namespace orvessa
