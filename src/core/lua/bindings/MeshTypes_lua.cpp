// Script bindings of the engine's run-time meshes, the filters that name them and the line
// renderer. Per-vertex lists and line points cross as arrays, a new array at each read; a
// triangle list is an array of vertex indices counted from 0, as the mesh keeps them.

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/lua/ArgumentError.h"
#include "platform/lua/Lua.h"

namespace orvessa {
namespace {

// An 8-bit colour crosses as a colour table of bytes, {r = , g = , b = [, a = ]} or
// {r, g, b[, a]}, each a whole number from 0 to 255; the alpha is 255 when left out.
struct ByteColor {
  engine::Color32 value;
};

// A list of T crossing as an array of T; an entry of another kind is Lua's argument error
// naming the entry.
template <class T>
struct ScriptList {
  std::vector<T> items;
};

// Reads one channel by name first and by array position only when the name gives nil. A named
// value that is present but bad is refused without trying the position: {300, r = 301} fails on
// 301. A false return leaves out untouched. The table index must be absolute, because the pushes
// here would shift a relative one.
bool ReadByte(lua_State* L, int table, const char* field, int position, uint8_t& out) {
  lua_getfield(L, table, field);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    // The nil is popped before this push, so one value lies on the stack on either path and the
    // single pop below balances both.
    lua_rawgeti(L, table, position);
  }
  int whole = 0;
  // Lua's own conversion decides what is whole: 255.0 reads as 255, while 12.5 or a table leaves
  // the flag at 0.
  const lua_Integer value = lua_tointegerx(L, -1, &whole);
  lua_pop(L, 1);
  // The range is checked before the cast, since a cast alone would wrap 256 to 0.
  if (!whole || value < 0 || value > 255) return false;
  out = static_cast<uint8_t>(value);
  return true;
}

// Tells a channel left out from one that is malformed, which ReadByte reports with the same false.
// It looks in the same order as ReadByte, name and then position, and leaves the stack as it found
// it.
bool HasField(lua_State* L, int table, const char* field, int position) {
  lua_getfield(L, table, field);
  const bool named = !lua_isnil(L, -1);
  lua_pop(L, 1);
  if (named) return true;
  const bool listed = lua_rawgeti(L, table, position) != LUA_TNIL;
  lua_pop(L, 1);
  return listed;
}

}  // namespace
}  // namespace orvessa

namespace lua {

template <>
struct Stack<orvessa::ByteColor> : detail::ReadThroughTry<orvessa::ByteColor> {
  static constexpr const char* kExpected = "Color32";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static bool TryRead(lua_State* L, int i, orvessa::ByteColor& out) {
    if (!Accepts(L, i)) return false;
    // A caller may pass -1, as the list reader below does; the pushes in the helpers would make
    // that index point at a channel instead of the table.
    const int table = lua_absindex(L, i);
    luaL_checkstack(L, 2, "Color32");
    // The starting alpha of 255 is what survives when no alpha is given.
    engine::Color32 color(0, 0, 0, 255);
    if (!orvessa::ReadByte(L, table, "r", 1, color.r) ||
        !orvessa::ReadByte(L, table, "g", 2, color.g) ||
        !orvessa::ReadByte(L, table, "b", 3, color.b)) {
      return false;
    }
    // Only an alpha that is present is read, so {1, 2, 3} keeps 255 while {1, 2, 3, 256} is
    // refused as a whole.
    if (orvessa::HasField(L, table, "a", 4) && !orvessa::ReadByte(L, table, "a", 4, color.a)) {
      return false;
    }
    // Assigned after the last check, so a refused table never leaves a half-filled colour with the
    // caller.
    out.value = color;
    return true;
  }
  // Writes the named form with alpha included, whichever form was read: {1, 2, 3} assigned and
  // read back is {r = 1, g = 2, b = 3, a = 255}.
  static void Push(lua_State* L, const orvessa::ByteColor& color) {
    lua_createtable(L, 0, 4);
    const std::pair<const char*, uint8_t> fields[] = {
        {"r", color.value.r}, {"g", color.value.g}, {"b", color.value.b}, {"a", color.value.a}};
    for (const auto& [name, value] : fields) {
      lua_pushinteger(L, value);
      lua_setfield(L, -2, name);
    }
  }
};

template <class T>
struct Stack<orvessa::ScriptList<T>> {
  static constexpr const char* kExpected = "table";
  static bool Accepts(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
  static orvessa::ScriptList<T> Read(lua_State* L, int i, const char* function) {
    if (!Accepts(L, i)) RaiseTypeError(L, i, kExpected, function);
    // Fixed before the loop, as the entry pushed in each round would shift a relative index.
    const int table = lua_absindex(L, i);
    luaL_checkstack(L, 2, "list");
    orvessa::ScriptList<T> list;
    // The raw length ignores a __len metamethod. For an array with nil holes Lua may report any
    // border, so lists should come without holes.
    const auto length = static_cast<lua_Integer>(lua_rawlen(L, table));
    list.items.reserve(static_cast<size_t>(length));
    for (lua_Integer n = 1; n <= length; ++n) {
      lua_rawgeti(L, table, n);
      // A fresh item for each round, so nothing of the entry before it can carry over.
      T item{};
      const bool read = Stack<T>::TryRead(L, -1, item);
      // Popped before the result is looked at: the stack stays level however long the list is, and
      // a relative i still names the argument when the error is raised.
      lua_pop(L, 1);
      if (!read) {
        // A string at position 3 of a colour list gives "entry 3 is not a Color32", counted from 1
        // as the script counts.
        const std::string message =
            "entry " + std::to_string(n) + " is not a " + std::string(Stack<T>::kExpected);
        RaiseArgumentError(L, i, message.c_str(), function);
      }
      list.items.push_back(item);
    }
    return list;
  }
  static void Push(lua_State* L, const orvessa::ScriptList<T>& list) {
    luaL_checkstack(L, 2, "list");
    lua_createtable(L, static_cast<int>(list.items.size()), 0);
    lua_Integer position = 0;
    for (const T& item : list.items) {
      Stack<T>::Push(L, item);
      // Stores the item and pops it. The position is raised first, so the first item lands at 1.
      lua_rawseti(L, -2, ++position);
    }
  }
};

}  // namespace lua

namespace orvessa {

using engine::Color;
using engine::Color32;
using engine::LineRenderer;
using engine::Mesh;
using engine::MeshFilter;
using engine::Vector2;
using engine::Vector3;

namespace {

// Copies the engine's vector into the wrapper; the element type deduced here picks the Stack that
// converts each entry.
template <class T>
ScriptList<T> ListOf(const std::vector<T>& items) {
  return ScriptList<T>{items};
}

}  // namespace

// Since reading a list gives a copy, changing an entry of mesh.Vertices in a script leaves the
// mesh as it was until the whole array is assigned back. List setters take their argument by value
// and move its vector on, sparing a second copy. Normals and Bounds have a getter alone.
void RegisterMesh(lua::LuaState& state) {
  lua::ClassBinder<Mesh>(state, "Mesh")
      // An empty mesh (nil: no name); nil without an object store.
      .Static(
          "New",
          [](const std::optional<std::string>& name) { return Mesh::Create(name.value_or("")); })
      .Property(
          "Vertices", [](const Mesh& m) { return ListOf(m.GetVertices()); },
          [](Mesh& m, ScriptList<Vector3> list) { m.SetVertices(std::move(list.items)); })
      .Property(
          "Triangles", [](const Mesh& m) { return ListOf(m.GetTriangles()); },
          [](Mesh& m, ScriptList<int> list) { m.SetTriangles(std::move(list.items)); })
      .Property(
          "UV", [](const Mesh& m) { return ListOf(m.GetUV()); },
          [](Mesh& m, ScriptList<Vector2> list) { m.SetUV(std::move(list.items)); })
      .Property(
          "UV2", [](const Mesh& m) { return ListOf(m.GetUV2()); },
          [](Mesh& m, ScriptList<Vector2> list) { m.SetUV2(std::move(list.items)); })
      .Property(
          "Colors", [](const Mesh& m) { return ListOf(m.GetColors()); },
          [](Mesh& m, ScriptList<Color> list) { m.SetColors(std::move(list.items)); })
      .Property(
          "Colors32",
          [](const Mesh& m) {
            ScriptList<ByteColor> list;
            // Each colour is wrapped because the byte conversion is attached to ByteColor, not to
            // Color32 itself.
            for (const Color32& color : m.GetColors32()) list.items.push_back({color});
            return list;
          },
          [](Mesh& m, const ScriptList<ByteColor>& list) {
            std::vector<Color32> colors;
            colors.reserve(list.items.size());
            // Unwraps again, in the same order, so entry n of the array stays colour n of the
            // mesh.
            for (const ByteColor& color : list.items) colors.push_back(color.value);
            m.SetColors32(colors);
          })
      .Property("Normals", [](const Mesh& m) { return ListOf(m.GetNormals()); })
      .Property("Bounds", &Mesh::GetBounds)
      .Method("RecalculateBounds", &Mesh::RecalculateBounds)
      .Method("RecalculateNormals", &Mesh::RecalculateNormals)
      .Method("Clear", &Mesh::Clear);
}

void RegisterMeshFilter(lua::LuaState& state) {
  lua::ClassBinder<MeshFilter>(state, "MeshFilter")
      .Property(
          "Mesh", [](const MeshFilter& f) { return f.GetMesh(); },
          [](MeshFilter& f, Mesh* mesh) { f.SetMesh(mesh); })
      .Property(
          "MeshName", [](const MeshFilter& f) { return f.MeshName(); },
          [](MeshFilter& f, const std::string& name) { f.SetMeshName(name); });
}

// The index of SetPosition and GetPosition goes to the engine unchanged, with no shift for Lua's
// counting, whereas the arrays of GetPositions and SetPositions start at 1.
void RegisterLineRenderer(lua::LuaState& state) {
  lua::ClassBinder<LineRenderer>(state, "LineRenderer")
      .Property("PositionCount", &LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount)
      .Method("SetPosition", [](LineRenderer& l, int index,
                                const Vector3& position) { l.SetPosition(index, position); })
      .Method("GetPosition", [](const LineRenderer& l, int index) { return l.GetPosition(index); })
      // Every point as an array; the count follows the array given.
      .Method("GetPositions", [](const LineRenderer& l) { return ListOf(l.GetPositions()); })
      .Method(
          "SetPositions",
          [](LineRenderer& l, ScriptList<Vector3> list) { l.SetPositions(std::move(list.items)); })
      .Property(
          "StartColor", [](const LineRenderer& l) { return l.GetStartColor(); },
          [](LineRenderer& l, const Color& color) { l.SetStartColor(color); })
      .Property(
          "EndColor", [](const LineRenderer& l) { return l.GetEndColor(); },
          [](LineRenderer& l, const Color& color) { l.SetEndColor(color); });
}

}  // namespace orvessa
