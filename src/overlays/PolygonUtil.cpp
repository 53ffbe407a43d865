#include "overlays/PolygonUtil.h"

#include <cmath>
#include <cstddef>

#include "overlays/BorderLinesMgr.h"
#include "platform/engine/math/Vector2.h"

namespace orvessa {

namespace {

using engine::Vector2;
using engine::Vector3;

// Below this |sine| of the turn between two segments a joint counts as straight (or as a
// reversal). Nearer to parallel, the mitre comes from dividing rounding noise by almost nothing
// and spikes far off the line; the midpoints differ from the true mitre by far less than a
// strip's width there.
constexpr double kParallelLimit = 1e-2;

// The u of every vertex of a strip without a texture step.
constexpr float kUntiledU = 0.1f;

// Where the line through (x1, z1) with direction θ1 meets the line through (x2, z2) with
// direction θ2, `d12` = cos θ1 sin θ2 - sin θ1 cos θ2 being well away from 0. The points are
// taken relative to `origin`, so that far from the map origin the products of coordinates keep
// their precision.
Vector3 Intersection(const Vector3& origin, const Vector3& first, const Vector3& second,
                     double sin1, double cos1, double sin2, double cos2, double d12) {
  const double x1 = static_cast<double>(first.x) - origin.x;
  const double z1 = static_cast<double>(first.z) - origin.z;
  const double x2 = static_cast<double>(second.x) - origin.x;
  const double z2 = static_cast<double>(second.z) - origin.z;
  const double k1 = x1 * sin1 - z1 * cos1;
  const double k2 = x2 * sin2 - z2 * cos2;
  const double x = (k1 * cos2 - k2 * cos1) / -d12;
  const double z = (k2 * sin1 - k1 * sin2) / d12;
  return {static_cast<float>(origin.x + x), 0.0f, static_cast<float>(origin.z + z)};
}

Vector3 Midpoint(const Vector3& a, const Vector3& b) {
  return (a + b) * 0.5f;
}

// One u for each point: the distance along the line (in steps of |dx| + |dz|), in units of
// `uvStep`, starting from where the first point lies in the texture's repeat.
std::vector<float> AlongLineU(const std::vector<Vector2>& points, float uvStep) {
  std::vector<float> u(points.size(), kUntiledU);
  if (uvStep <= 0.0f) return u;
  // A line that starts going along z has its repeat set by its z.
  const float start = points[0].x == points[1].x ? points[0].y : points[0].x;
  float along = start - std::floor(start / uvStep) * uvStep;
  u[0] = along / uvStep;
  for (size_t i = 1; i < points.size(); ++i) {
    along += std::fabs(points[i].x - points[i - 1].x) + std::fabs(points[i].y - points[i - 1].y);
    u[i] = along / uvStep;
  }
  return u;
}

void FillMesh(engine::Mesh& mesh, std::vector<Vector3> vertices, std::vector<int> triangles,
              std::vector<Vector2> uvs) {
  mesh.Clear();
  mesh.SetVertices(std::move(vertices));
  mesh.SetTriangles(std::move(triangles));
  mesh.SetUV(std::move(uvs));
}

void Finish(engine::Mesh& mesh) {
  mesh.RecalculateBounds();
  mesh.RecalculateNormals();
}

}  // namespace

engine::Mesh* PolygonUtil::CreateMesh(const std::vector<Vector2>& points, float width,
                                      float uvStep) {
  engine::Mesh* mesh = engine::Mesh::Create();
  if (!mesh) return nullptr;
  std::vector<Vector2> uvs;
  std::vector<Vector3> vertices = CreateLineVerticies(points, width, uvStep, uvs);
  FillMesh(*mesh, std::move(vertices), CreateTriangles(static_cast<int32_t>(points.size())),
           std::move(uvs));
  Finish(*mesh);
  return mesh;
}

void PolygonUtil::CreateMesh(engine::Mesh& mesh, const std::vector<Vector2>& points, float width,
                             const engine::Color& colour, float uvStep) {
  std::vector<Vector2> uvs;
  std::vector<Vector3> vertices = CreateLineVerticies(points, width, uvStep, uvs);
  const size_t count = vertices.size();
  FillMesh(mesh, std::move(vertices), CreateTriangles(static_cast<int32_t>(points.size())),
           std::move(uvs));
  mesh.SetColors(std::vector<engine::Color>(count, colour));
  Finish(mesh);
}

void PolygonUtil::CreateQuadMesh(engine::Mesh& mesh, const std::vector<Vector2>& points,
                                 const engine::Color& colour) {
  std::vector<Vector2> uvs;
  std::vector<Vector3> vertices = CreateQuadVerticies(points, uvs);
  const size_t count = vertices.size();
  FillMesh(mesh, std::move(vertices), CreateQuadTriangles(static_cast<int32_t>(count)),
           std::move(uvs));
  mesh.SetColors(std::vector<engine::Color>(count, colour));
  Finish(mesh);
}

std::vector<Vector3> PolygonUtil::CreateLineVerticies(const std::vector<Vector2>& points,
                                                      float width, float uvStep,
                                                      std::vector<Vector2>& uvs) {
  uvs.clear();
  const size_t n = points.size();
  if (n < 2) return {};

  std::vector<float> sines(n - 1);
  std::vector<float> cosines(n - 1);
  for (size_t j = 0; j + 1 < n; ++j) {
    const float theta = std::atan2(points[j + 1].y - points[j].y, points[j + 1].x - points[j].x);
    sines[j] = std::sin(theta);
    cosines[j] = std::cos(theta);
  }

  std::vector<Vector3> vertices;
  vertices.reserve(2 * n);
  const auto add = [&vertices](const std::pair<Vector3, Vector3>& pair) {
    vertices.push_back(pair.first);
    vertices.push_back(pair.second);
  };
  add(CalculateUpDownPoints(points[0], sines[0], cosines[0], width));
  for (size_t i = 1; i + 1 < n; ++i) {
    const auto [lineBefore, offsetBefore] =
        CalculateUpDownPoints(points[i], sines[i - 1], cosines[i - 1], width);
    const auto [lineAfter, offsetAfter] =
        CalculateUpDownPoints(points[i], sines[i], cosines[i], width);
    add(CalculateMidiumPoint(lineBefore, offsetBefore, lineAfter, offsetAfter, sines[i - 1],
                             cosines[i - 1], sines[i], cosines[i]));
  }
  add(CalculateUpDownPoints(points[n - 1], sines[n - 2], cosines[n - 2], width));

  const std::vector<float> u = AlongLineU(points, uvStep);
  uvs.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    uvs.emplace_back(u[i], 0.0f);
    uvs.emplace_back(u[i], 1.0f);
  }
  return vertices;
}

std::vector<int> PolygonUtil::CreateTriangles(int32_t count) {
  std::vector<int> triangles;
  if (count < 2) return triangles;
  triangles.reserve(6 * static_cast<size_t>(count - 1));
  for (int j = 0; j + 1 < count; ++j) {
    const int line = 2 * j;
    triangles.insert(triangles.end(), {line, line + 1, line + 2, line + 2, line + 1, line + 3});
  }
  return triangles;
}

std::vector<Vector3> PolygonUtil::CreateQuadVerticies(const std::vector<Vector2>& points,
                                                      std::vector<Vector2>& uvs) {
  uvs.clear();
  std::vector<Vector3> vertices;
  const size_t blocks = points.size() / 2;
  vertices.reserve(4 * blocks);
  uvs.reserve(4 * blocks);
  constexpr auto kCellX = static_cast<float>(BorderLinesMgr::GridSizeX);
  constexpr auto kCellZ = static_cast<float>(BorderLinesMgr::GridSizeY);
  for (size_t k = 0; k < blocks; ++k) {
    const Vector2& low = points[2 * k];
    const Vector2& high = points[2 * k + 1];
    vertices.insert(vertices.end(), {Vector3(low.x, 0.0f, low.y), Vector3(low.x, 0.0f, high.y),
                                     Vector3(high.x, 0.0f, high.y), Vector3(high.x, 0.0f, low.y)});
    const float u = (high.x - low.x) / kCellX;
    const float v = (high.y - low.y) / kCellZ;
    uvs.insert(uvs.end(), {Vector2(0.0f, 0.0f), Vector2(0.0f, v), Vector2(u, v), Vector2(u, 0.0f)});
  }
  return vertices;
}

std::vector<int> PolygonUtil::CreateQuadTriangles(int32_t vertexCount) {
  std::vector<int> triangles;
  if (vertexCount < 4) return triangles;
  const int blocks = vertexCount / 4;
  triangles.reserve(6 * static_cast<size_t>(blocks));
  for (int k = 0; k < blocks; ++k) {
    const int first = 4 * k;
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return triangles;
}

std::vector<Vector3> PolygonUtil::ConvertVector2ToVector3(const std::vector<Vector2>& points) {
  std::vector<Vector3> result;
  result.reserve(points.size());
  for (const Vector2& point : points) result.emplace_back(point.x, 0.0f, point.y);
  return result;
}

std::pair<Vector3, Vector3> PolygonUtil::CalculateUpDownPoints(const Vector2& point, float sinTheta,
                                                               float cosTheta, float width) {
  return {Vector3(point.x, 0.0f, point.y),
          Vector3(point.x - 2.0f * width * sinTheta, 0.0f, point.y + 2.0f * width * cosTheta)};
}

std::pair<Vector3, Vector3> PolygonUtil::CalculateMidiumPoint(
    const Vector3& up1, const Vector3& down1, const Vector3& up2, const Vector3& down2,
    float sinTheta1, float cosTheta1, float sinTheta2, float cosTheta2) {
  const double s1 = sinTheta1;
  const double c1 = cosTheta1;
  const double s2 = sinTheta2;
  const double c2 = cosTheta2;
  const double d12 = c1 * s2 - s1 * c2;
  if (std::fabs(d12) < kParallelLimit) return {Midpoint(up1, up2), Midpoint(down1, down2)};
  return {Intersection(up1, up1, up2, s1, c1, s2, c2, d12),
          Intersection(up1, down1, down2, s1, c1, s2, c2, d12)};
}

}  // namespace orvessa
