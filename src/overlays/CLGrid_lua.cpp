/*
 * Exposes the grid to scripts: construction, the shared `self`, the static conversions, the block
 * query and the settings. Block cells go back to the script as a table.
 */
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/CLGrid.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterCLGrid(lua::LuaState& state) {
  lua::ClassBinder<CLGrid> binder(state, "CLGrid");
  // Scripts deal with the grid itself: reading `self` takes the pointer out of the Ref, and
  // setting it wraps the given pointer in a new one.
  binder.Static("New", lua::ComponentConstructor<CLGrid>())
      .StaticField(
          "self", [] { return CLGrid::self.Get(); },
          [](CLGrid* grid) { CLGrid::self = engine::Ref<CLGrid>(grid); })
      .Static("getGridPos", &CLGrid::getGridPos)
      .Static("getPos", &CLGrid::getPos)
      .Method("show", &CLGrid::show)
      .Method("reShow", &CLGrid::reShow)
      .Method("hide", &CLGrid::hide)
      .Method("clean", &CLGrid::clean)
      // The objects are not looked at.
      .Method("doShowRect",
              [](CLGrid& grid, const lua::LuaTable& /*objects*/) { grid.doShowRect({}); })
      .Method("getOwnGrids", [&state](const CLGrid& grid, int32_t center, int32_t size) {
        // The table is made in the captured state, which is held by reference and so has to
        // outlive this binding.
        return IntegersTable(state, grid.getOwnGrids(center, size));
      });
  BindField(binder, "numRows", &CLGrid::numRows);
  BindField(binder, "numCols", &CLGrid::numCols);
  BindField(binder, "numGroundRows", &CLGrid::numGroundRows);
  BindField(binder, "numGroundCols", &CLGrid::numGroundCols);
  BindField(binder, "cellSize", &CLGrid::cellSize);
  BindField(binder, "showGrid", &CLGrid::showGrid);
  BindField(binder, "showGridRange", &CLGrid::showGridRange);
  // Bound past show and hide: writing this field changes the flag alone and leaves the children as
  // they are.
  BindField(binder, "isShowingGrid", &CLGrid::isShowingGrid);
}

}  // namespace orvessa
