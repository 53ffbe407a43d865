/*
 * Exposes the rectangle to Lua as a shared object, with its constructors, tests and both corner
 * sets. Corners cross the border as plain tables: reading builds new ones, assigning checks and
 * converts a whole list. The two corner sets are assigned separately, and neither assignment
 * recomputes the other; UpdateRect is what rebuilds them together.
 */
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/lua/bindings/MathTables.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/RotateRect.h"
#include "overlays/RotateRect_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Corners = std::array<engine::Vector2, 4>;

// The tables are filled with copied numbers, so a script that edits one changes nothing in the
// rectangle until it assigns the whole list back to the property.
lua::LuaTable CornersTable(lua::LuaState& state, const Corners& corners) {
  lua::LuaTable table = lua::LuaTable::New(state);
  int64_t index = 1;
  for (const engine::Vector2& corner : corners) {
    lua::LuaTable point = lua::LuaTable::New(state);
    point.Set("x", lua::Value(corner.x));
    point.Set("y", lua::Value(corner.y));
    table.Set(index++, lua::Value(point));
  }
  return table;
}

// Four {x, y} entries, or an argument error naming the field; a half-read list never lands.
Corners CornersOf(const lua::LuaTable& table, const char* field) {
  Corners corners{};
  // Emptiness is asked first, so that such a table counts as length 0 and is refused below with
  // the same message as a list of the wrong length.
  const int64_t length = table.IsEmpty() ? 0 : table.Length();
  if (length != 4) {
    throw std::invalid_argument(std::string(field) + ": four corners expected, got " +
                                std::to_string(length));
  }
  // Lua lists start at 1 and the array at 0, so entry 1 lands in corners[0] and entry 4 in
  // corners[3].
  for (int64_t i = 1; i <= 4; ++i) {
    const lua::LuaTable point = table.Get(i).AsTable();
    const lua::Value x = point.IsEmpty() ? lua::Value() : point.Get("x");
    const lua::Value y = point.IsEmpty() ? lua::Value() : point.Get("y");
    if (!x.IsNumber() || !y.IsNumber()) {
      throw std::invalid_argument(std::string(field) + ": corner " + std::to_string(i) +
                                  " is not a Vector2");
    }
    corners[static_cast<size_t>(i - 1)] = {static_cast<float>(x.AsNumber()),
                                           static_cast<float>(y.AsNumber())};
  }
  return corners;
}

}  // namespace

std::shared_ptr<RotateRect> SharedRotateRect(const RotateRect& rect) {
  return std::make_shared<RotateRect>(rect);
}

void RegisterRotateRect(lua::LuaState& state) {
  // The property getters keep a reference to the state, which therefore has to outlive these
  // bindings. New without arguments gives a rectangle whose corners are all zero, with a centre
  // and a size a built one.
  lua::SharedClassBinder<RotateRect>(state, "RotateRect")
      .Static(
          "New", [] { return std::make_shared<RotateRect>(); },
          [](engine::Vector2 pos, engine::Vector2 size) {
            return std::make_shared<RotateRect>(pos, size);
          })
      .StaticField("sin45", [] { return RotateRect::sin45; })
      .Method("UpdateRect", &RotateRect::UpdateRect)
      .Method("Overlaps", &RotateRect::Overlaps)
      .Method("Contains", &RotateRect::Contains)
      .Property(
          "m_world_corners",
          [&state](const RotateRect& r) { return CornersTable(state, r.m_world_corners); },
          [](RotateRect& r, const lua::LuaTable& corners) {
            // CornersOf throws before the assignment happens, so a refused list leaves the old
            // corners in place.
            r.m_world_corners = CornersOf(corners, "RotateRect.m_world_corners");
          })
      .Property(
          "m_local_corners",
          [&state](const RotateRect& r) { return CornersTable(state, r.m_local_corners); },
          [](RotateRect& r, const lua::LuaTable& corners) {
            r.m_local_corners = CornersOf(corners, "RotateRect.m_local_corners");
          });
}

}  // namespace orvessa
