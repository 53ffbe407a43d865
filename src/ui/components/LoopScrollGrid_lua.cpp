#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterLoopScrollGrid(lua::LuaState& state) {
  using Grid = LoopScrollGrid;
  lua::ClassBinder<Grid> binder(state, "LoopScrollGrid");
  binder.Static("New", lua::ComponentConstructor<Grid>());
  BindField(binder, "itemSize", &Grid::itemSize);
  BindField(binder, "rowSpace", &Grid::rowSpace);
  BindField(binder, "columuSpace", &Grid::columuSpace);
  BindField(binder, "content", &Grid::content);
  BindField(binder, "ViewPort", &Grid::ViewPort);
  // Write only: f(itemIndex, item, drawIndex), both indices from 0; nil clears it. Reading
  // gives nil.
  binder
      .Property(
          "onItemRender", [](const Grid&) { return lua::Value(); },
          [](Grid& grid, const lua::LuaFunction& f) {
            grid.onItemRender = lua::ToDelegate<void(int, engine::Transform*, int)>(f);
          })
      .Method("Init", &Grid::Init)
      .Method("SetChildCount", &Grid::SetChildCount)
      .Method("BackTop", &Grid::BackTop)
      .Method("GetCurLineIndex", &Grid::GetCurLineIndex)
      .Method("RefreshViewItem", &Grid::RefreshViewItem);
}

}  // namespace orvessa
