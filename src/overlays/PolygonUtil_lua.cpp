/*
 * Exposes the border mesh builders to Lua under the name PolygonUtil. Each function turns script
 * tables into vectors, calls the C++ function of the same name and turns the result back into
 * tables or multiple results. The geometry itself stays in PolygonUtil, so this code only handles
 * conversion, argument positions and the refilling of tables that scripts pass in for output.
 */
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "overlays/OverlaysSubsystem.h"
#include "overlays/PolygonUtil.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using engine::Vector2;
using engine::Vector3;

// A triangle list as an array of vertex indices counted from 0, as the mesh keeps them.
lua::LuaTable IndicesTable(lua::LuaState& state, const std::vector<int>& indices) {
  // Table positions start at 1, but the stored values stay counted from 0: CreateTriangles(2)
  // gives 0, 1, 2, 2, 1, 3 at positions 1 to 6.
  lua::LuaTable table = state.NewTable();
  int64_t position = 1;
  for (const int index : indices) table.Set(position++, lua::Value(index));
  return table;
}

// The caller's texture-coordinate array, emptied and refilled with {x = u, y = v}, one a vertex.
void Refill(lua::LuaState& state, const lua::LuaTable& table, const std::vector<Vector2>& uvs) {
  // Without this, a table of 8 entries refilled with 4 would keep its old entries 5 to 8. Going
  // from the end down leaves no holes in the array on the way.
  for (int64_t i = table.Length(); i >= 1; --i) table.Set(i, lua::Value());
  int64_t position = 1;
  for (const Vector2& uv : uvs) table.Set(position++, script_tables::Vector2Value(state, uv));
}

}  // namespace

// Several lambdas capture `state` by reference and run long after this function has returned, so
// the state object must outlive every call to them.
void RegisterPolygonUtil(lua::LuaState& state) {
  using P = PolygonUtil;
  // Points cross as arrays of {x = , y = } (x is world x, y is world z), 3D points as arrays of
  // {x = , y = , z = }.
  lua::ClassBinder<>(state, "PolygonUtil")
      .Static("CreateMesh",
              [](const lua::LuaTable& points, float width, float uvStep) {
                // The number given to Vector2sOf is the position of the points table among the
                // arguments: 1 here, 2 in the overload that takes a mesh first.
                return P::CreateMesh(Vector2sOf(points, 1, "CreateMesh"), width, uvStep);
              })
      .Static("CreateMesh",
              [](engine::Mesh& mesh, const lua::LuaTable& points, float width,
                 const engine::Color& colour, float uvStep) {
                P::CreateMesh(mesh, Vector2sOf(points, 2, "CreateMesh"), width, colour, uvStep);
              })
      .Static("CreateQuadMesh",
              [](engine::Mesh& mesh, const lua::LuaTable& points, const engine::Color& colour) {
                P::CreateQuadMesh(mesh, Vector2sOf(points, 2, "CreateQuadMesh"), colour);
              })
      .Static("CreateLineVerticies",
              [&state](const lua::LuaTable& points, float width, float uvStep,
                       const lua::LuaTable& uvs) {
                std::vector<Vector2> filled;
                const std::vector<Vector3> vertices = P::CreateLineVerticies(
                    Vector2sOf(points, 1, "CreateLineVerticies"), width, uvStep, filled);
                // The vertices are finished before `uvs` is touched, so a script may pass one
                // table as both points and uvs.
                Refill(state, uvs, filled);
                return Vector3sTable(state, vertices);
              })
      .Static("CreateTriangles",
              [&state](int32_t count) { return IndicesTable(state, P::CreateTriangles(count)); })
      .Static("CreateQuadVerticies",
              [&state](const lua::LuaTable& points, const lua::LuaTable& uvs) {
                std::vector<Vector2> filled;
                const std::vector<Vector3> vertices =
                    P::CreateQuadVerticies(Vector2sOf(points, 1, "CreateQuadVerticies"), filled);
                Refill(state, uvs, filled);
                return Vector3sTable(state, vertices);
              })
      .Static("CreateQuadTriangles",
              [&state](int32_t vertexCount) {
                // Counts vertices, whereas CreateTriangles counts points: 8 vertices give two
                // blocks and 12 indices.
                return IndicesTable(state, P::CreateQuadTriangles(vertexCount));
              })
      .Static("ConvertVector2ToVector3",
              [&state](const lua::LuaTable& points) {
                return Vector3sTable(state, P::ConvertVector2ToVector3(
                                                Vector2sOf(points, 1, "ConvertVector2ToVector3")));
              })
      // Two results: the line point and the offset point.
      .Static("CalculateUpDownPoints",
              [](const Vector2& point, float sinTheta, float cosTheta, float width) {
                const auto [line, offset] =
                    P::CalculateUpDownPoints(point, sinTheta, cosTheta, width);
                return std::make_tuple(line, offset);
              })
      // Two results: the joint's line vertex and its offset vertex.
      .Static("CalculateMidiumPoint",
              [](const Vector3& up1, const Vector3& down1, const Vector3& up2, const Vector3& down2,
                 float sinTheta1, float cosTheta1, float sinTheta2, float cosTheta2) {
                // For a left turn from +x to +z at (10, 0, 0) with width 1, the offsets (10, 0, 2)
                // and (8, 0, 0) meet at (8, 0, 2).
                const auto [line, offset] = P::CalculateMidiumPoint(
                    up1, down1, up2, down2, sinTheta1, cosTheta1, sinTheta2, cosTheta2);
                return std::make_tuple(line, offset);
              });
}

}  // namespace orvessa
