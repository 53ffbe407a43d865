#include <cstdint>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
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
  if (!table.IsValid()) return bits;
  const int64_t length = table.Length();
  bits.reserve(static_cast<size_t>(length > 0 ? length : 0));
  for (int64_t i = 1; i <= length; ++i) bits.push_back(table.Get(i).AsBool());
  return bits;
}

}  // namespace

void RegisterUIGridPuzzle(lua::LuaState& state) {
  using Puzzle = UIGridPuzzle;
  lua::ClassBinder<Puzzle> binder(state, "UIGridPuzzle");
  binder.Static("New", lua::ComponentConstructor<Puzzle>());
  BindField(binder, "colCount", &Puzzle::colCount);
  BindField(binder, "cellItem", &Puzzle::cellItem);
  BindField(binder, "pieceItem", &Puzzle::pieceItem);
  BindField(binder, "cellSize", &Puzzle::cellSize);
  binder
      .Method("RefreshPiceState",
              [](Puzzle& puzzle, const lua::LuaTable& bits) {
                puzzle.RefreshPiceState(BitsFromTable(bits));
              })
      .Method("Clear", &Puzzle::Clear);
}

}  // namespace orvessa
