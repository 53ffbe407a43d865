/*
 * Exposes the puzzle grid and its edge enumeration to Lua. Fields and most methods are bound
 * directly; RefreshPiceState goes through a wrapper that turns a Lua array into the bit vector the
 * C++ method expects.
 */
#include <cstdint>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIGridPuzzle.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

namespace {

// A script's bit set is an array of booleans, bit i at index i + 1; an entry other than true
// is a clear bit, and the array's length is the number of bits.
std::vector<bool> BitsFromTable(const lua::LuaTable& table) {
  std::vector<bool> bits;
  // An invalid table becomes an empty set, which makes RefreshPiceState clear the grid and stop.
  if (!table.IsValid()) return bits;
  const int64_t length = table.Length();
  bits.reserve(static_cast<size_t>(length > 0 ? length : 0));
  // Lua arrays start at 1, so entry 1 becomes bit 0. With two columns, {true, false, false, true}
  // sets bits 0 and 3, which puts pieces at the bottom left and top right.
  for (int64_t i = 1; i <= length; ++i) bits.push_back(table.Get(i).AsBool());
  return bits;
}

}  // namespace

void RegisterUIGridPuzzle(lua::LuaState& state) {
  using Puzzle = UIGridPuzzle;
  using Edge = Puzzle::GridEdgeState;
  lua::BindEnum<Edge>(state, "UIGridPuzzle.GridEdgeState",
                      {{"Default", Edge::Default},
                       {"TopLeft", Edge::TopLeft},
                       {"Left", Edge::Left},
                       {"Right", Edge::Right},
                       {"BottomLeft", Edge::BottomLeft},
                       {"Bottom", Edge::Bottom},
                       {"Top", Edge::Top},
                       {"TopRight", Edge::TopRight},
                       {"BottomRight", Edge::BottomRight}});
  lua::ClassBinder<Puzzle> binder(state, "UIGridPuzzle");
  binder.Static("New", lua::ComponentConstructor<Puzzle>());
  BindField(binder, "clonePool", &Puzzle::clonePool);
  BindField(binder, "grid", &Puzzle::grid);
  BindField(binder, "cell", &Puzzle::cell);
  BindField(binder, "prefabTopLeft", &Puzzle::prefabTopLeft);
  BindField(binder, "prefabBottomLeft", &Puzzle::prefabBottomLeft);
  BindField(binder, "perfabLeft", &Puzzle::perfabLeft);
  BindField(binder, "prefab", &Puzzle::prefab);
  BindField(binder, "prefabTop", &Puzzle::prefabTop);
  BindField(binder, "prefabBottom", &Puzzle::prefabBottom);
  // A changed column count or size shows only after the next refresh, which reads these fields
  // while building.
  BindField(binder, "colCount", &Puzzle::colCount);
  BindField(binder, "cellSize", &Puzzle::cellSize);
  BindField(binder, "viewSize", &Puzzle::viewSize);
  binder
      .Method("RefreshPiceState",
              [](Puzzle& puzzle, const lua::LuaTable& piceState) {
                // An array shorter than the grid is passed on at its own length, so the cells
                // beyond it count as set.
                puzzle.RefreshPiceState(BitsFromTable(piceState));
              })
      .Method("Clear", &Puzzle::Clear)
      .Method("Refresh", &Puzzle::Refresh)
      .Method("ConvertGridIdex", &Puzzle::ConvertGridIdex);
}

}  // namespace orvessa
