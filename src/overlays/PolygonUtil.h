#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Mesh.h"

namespace orvessa {

// The meshes of territory borders, flat on the ground (y = 0). Points are 2D: x is world x, y is
// world z.
//
// A strip follows a polyline on the left of its direction of travel: for n points (n >= 2) it
// has 2n vertices, vertex 2i on the line and vertex 2i + 1 on the offset side, 2 * width away,
// with mitred joints; v is 0 on the line and 1 on the offset side, u runs along the line in
// units of the texture step.
//
// A block fill covers rectangles given as corner pairs, point 2k the lower corner and point
// 2k + 1 the upper corner of block k: four vertices and two triangles a block, its texture
// coordinates in border cells.
class PolygonUtil {
 public:
  PolygonUtil() = delete;

  // A new mesh (in the current object store; none without one) holding the strip of `points`.
  static engine::Mesh* CreateMesh(const std::vector<engine::Vector2>& points, float width,
                                  float uvStep);
  // Empties `mesh` and fills it with the strip of `points`, `colour` on every vertex.
  static void CreateMesh(engine::Mesh& mesh, const std::vector<engine::Vector2>& points,
                         float width, const engine::Color& colour, float uvStep);
  // Empties `mesh` and fills it with the blocks of the corner pairs `points`.
  static void CreateQuadMesh(engine::Mesh& mesh, const std::vector<engine::Vector2>& points,
                             const engine::Color& colour);

  // The strip's vertices; `uvs` is filled with one texture coordinate a vertex. Nothing for
  // fewer than two points.
  static std::vector<engine::Vector3> CreateLineVerticies(
      const std::vector<engine::Vector2>& points, float width, float uvStep,
      std::vector<engine::Vector2>& uvs);
  // Two triangles for each segment of a strip of `count` points.
  static std::vector<int> CreateTriangles(int32_t count);
  // The blocks' vertices; `uvs` is filled with one texture coordinate a vertex. An odd last
  // point is ignored; nothing for fewer than two points.
  static std::vector<engine::Vector3> CreateQuadVerticies(
      const std::vector<engine::Vector2>& points, std::vector<engine::Vector2>& uvs);
  // Two triangles for each full group of four of `vertexCount` vertices.
  static std::vector<int> CreateQuadTriangles(int32_t vertexCount);

  // (x, 0, y) for each point.
  static std::vector<engine::Vector3> ConvertVector2ToVector3(
      const std::vector<engine::Vector2>& points);
  // The line point of `point` and its offset point for a segment of direction θ.
  static std::pair<engine::Vector3, engine::Vector3> CalculateUpDownPoints(
      const engine::Vector2& point, float sinTheta, float cosTheta, float width);
  // The joint of two segments from their line and offset points there (`up1`/`down1` of the
  // segment before, direction θ1; `up2`/`down2` of the segment after, direction θ2): where the
  // line sides meet and where the offset sides meet; the midpoints for a straight joint or a
  // reversal.
  static std::pair<engine::Vector3, engine::Vector3> CalculateMidiumPoint(
      const engine::Vector3& up1, const engine::Vector3& down1, const engine::Vector3& up2,
      const engine::Vector3& down2, float sinTheta1, float cosTheta1, float sinTheta2,
      float cosTheta2);
};

}  // namespace orvessa
