/*
 * Exposes LoopScrollGrid to Lua: its enums, a constructor, the layout fields, and the properties
 * and methods that work the grid. Item, ChildCount, ViewPort and MaxPerLine can each be set in two
 * ways, by assigning the property or by calling the matching Set method, and both ways end in the
 * same C++ setter. The render callback travels the other way, from the grid back into the script.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// SetChildCount is overloaded, so a bare member pointer to it would be ambiguous; its bindings are
// lambdas that spell out the arguments. Assigning the ChildCount property passes false for
// forceRender, so a script that wants a forced render has to call SetChildCount(value, true).
void RegisterLoopScrollGrid(lua::LuaState& state) {
  using Grid = LoopScrollGrid;
  using Arrangement = Grid::Arrangement;
  using HAlign = Grid::HorizontalAlign;
  using VAlign = Grid::VerticalAlign;
  lua::ClassBinder<Grid> binder(state, "LoopScrollGrid");
  lua::BindEnum<Arrangement>(
      state, "LoopScrollGrid.Arrangement",
      {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}});
  // Middle is 1 both here and in VerticalAlign, but the two are separate C++ types, so each enum
  // is bound under its own name.
  lua::BindEnum<HAlign>(
      state, "LoopScrollGrid.HorizontalAlign",
      {{"Left", HAlign::Left}, {"Middle", HAlign::Middle}, {"Right", HAlign::Right}});
  lua::BindEnum<VAlign>(
      state, "LoopScrollGrid.VerticalAlign",
      {{"Top", VAlign::Top}, {"Middle", VAlign::Middle}, {"Bottom", VAlign::Bottom}});
  binder.Static("New", lua::ComponentConstructor<Grid>());
  // The members bound from here to childStartPos are plain data with no setter behind them. A
  // script can write several of them and then call ReBuild once to have the pool and the layout
  // follow.
  BindField(binder, "arrangement", &Grid::arrangement);
  BindField(binder, "rowSpace", &Grid::rowSpace);
  BindField(binder, "columuSpace", &Grid::columuSpace);
  BindField(binder, "horizontalAlign", &Grid::horizontalAlign);
  BindField(binder, "verticalAlign", &Grid::verticalAlign);
  BindField(binder, "marginTop", &Grid::marginTop);
  BindField(binder, "marginBottom", &Grid::marginBottom);
  BindField(binder, "marginLeft", &Grid::marginLeft);
  BindField(binder, "marginRight", &Grid::marginRight);
  BindField(binder, "itemSize", &Grid::itemSize);
  BindField(binder, "content", &Grid::content);
  BindField(binder, "childStartPos", &Grid::childStartPos);
  // Write only: f(index, child, drawIdx), both indices from 0; nil clears it. Reading gives nil.
  binder
      .Property(
          "onItemRender", [](const Grid&) { return lua::Value(); },
          [](Grid& grid, const lua::LuaFunction& f) {
            // The grid keeps only the std::function made here, with the signature of OnItemRender.
            // The indices reach the script unshifted, so one that reads a Lua list counted from 1
            // has to add 1: index 0 belongs to list[1].
            grid.onItemRender = lua::ToDelegate<void(int, engine::Transform*, int)>(f);
          })
      .Property(
          "Item", [](const Grid& grid) { return grid.Item(); },
          [](Grid& grid, engine::SceneObject* item) { grid.SetItem(item); })
      .Property(
          "ChildCount", [](const Grid& grid) { return grid.ChildCount(); },
          [](Grid& grid, int value) { grid.SetChildCount(value, false); })
      .Property(
          "ViewPort", [](const Grid& grid) { return grid.ViewPort(); },
          [](Grid& grid, engine::Vector2 size) { grid.SetViewPort(size); })
      .Property(
          "MaxPerLine", [](const Grid& grid) { return grid.MaxPerLine(); },
          [](Grid& grid, int value) { grid.SetMaxPerLine(value); })
      .Method("Start", &Grid::Start)
      .Method("ReBuild", &Grid::ReBuild)
      .Method("SetItem", [](Grid& grid, engine::SceneObject* item) { grid.SetItem(item); })
      .Method("SetChildCount", [](Grid& grid, int value,
                                  bool forceRender) { grid.SetChildCount(value, forceRender); })
      .Method("SetViewPort", [](Grid& grid, engine::Vector2 size) { grid.SetViewPort(size); })
      .Method("SetMaxPerLine", [](Grid& grid, int value) { grid.SetMaxPerLine(value); })
      .Method("AddChild", &Grid::AddChild)
      .Method("RemoveChild", &Grid::RemoveChild)
      .Method("BackTop", &Grid::BackTop)
      .Method("BackBottom", &Grid::BackBottom)
      .Method("RefreshViewItem", &Grid::RefreshViewItem)
      .Method("GetCurLineIndex", &Grid::GetCurLineIndex);
}

}  // namespace orvessa
