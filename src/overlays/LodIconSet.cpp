/*
 * Turns an icon set's point data into a single mesh and switches the renderer by the zoom level. A
 * build checks the data, gathers vertices, texture coordinates, colours and indices in pooled
 * lists, and touches the mesh only after every point has passed. Colours are read at build time,
 * so the colour setters change nothing visible until the next RebuildMesh. RebuildMesh and
 * InitQuad both mark the component as set up, which UpdateQuad requires, and OnUnSpawn takes that
 * mark away.
 */
#include "overlays/LodIconSet.h"

#include <memory>
#include <string>

#include "camera/SightManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/navigation/ListPool.h"
#include "world/World.h"

namespace orvessa {

namespace icon_set_mesh {

// Room for one quad per icon: the common kind.
constexpr size_t kVerticesPerIcon = 4;
constexpr size_t kIndicesPerIcon = 6;
// Icon sets show above this zoom level.
constexpr int32_t kLastHiddenLevel = 2;

// The working lists of one build, taken from the shared pools and given back when it ends
// however it ends, so that a build allocates only the arrays it hands to the mesh.
struct WorkingLists {
  // Ten points ask for room for 40 vertices and 60 indices; a kind with more geometry than a quad
  // lets the lists grow. The lists must arrive empty, because a build takes each point's first
  // vertex index from the current size of `positions`.
  explicit WorkingLists(size_t points)
      : positions(navigation::ListPool<engine::Vector3>::Claim(kVerticesPerIcon * points)),
        uv(navigation::ListPool<engine::Vector2>::Claim(kVerticesPerIcon * points)),
        uv2(navigation::ListPool<engine::Vector2>::Claim(kVerticesPerIcon * points)),
        colors(navigation::ListPool<engine::Color32>::Claim(kVerticesPerIcon * points)),
        indices(navigation::ListPool<int>::Claim(kIndicesPerIcon * points)) {}
  ~WorkingLists() {
    navigation::ListPool<engine::Vector3>::Release(std::move(positions));
    navigation::ListPool<engine::Vector2>::Release(std::move(uv));
    navigation::ListPool<engine::Vector2>::Release(std::move(uv2));
    navigation::ListPool<engine::Color32>::Release(std::move(colors));
    navigation::ListPool<int>::Release(std::move(indices));
  }
  // Copying is barred because each copy would give lists back to the pools in its destructor.
  WorkingLists(const WorkingLists&) = delete;
  WorkingLists& operator=(const WorkingLists&) = delete;

  std::vector<engine::Vector3> positions;
  std::vector<engine::Vector2> uv;
  std::vector<engine::Vector2> uv2;
  std::vector<engine::Color32> colors;
  std::vector<int> indices;
};

}  // namespace icon_set_mesh

const engine::TypeInfo& LodIconSet::StaticType() {
  // Built once, on the first call. The strings are the keys under which templates store the
  // fields, so renaming one cuts existing templates off from it.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodIconSet", &LodBase::StaticType(),
                          [] { return std::make_unique<LodIconSet>(); });
    info.AddField(engine::MakeField("iconScale", &LodIconSet::iconScale))
        .AddField(engine::MakeField("_shareMaterial", &LodIconSet::_shareMaterial));
    return info;
  }();
  return type;
}

void LodIconSet::RebuildMesh(const MapIconsSetData& data, int32_t pcount) {
  // Set before the data is checked, so a refused build also leaves the component set up, and
  // rebuildIndex counts refused builds too.
  _inited = true;
  ++rebuildIndex;
  // Data checked at load passes; points or a record handed in later are checked here, so that
  // no build reads past a kind's lists.
  const std::string fault = icon_set_data::FindFault(data);
  if (!fault.empty()) {
    engine::Debug::LogWarning("LodIconSet.RebuildMesh: " + fault + "; the mesh is kept");
    return;
  }
  const size_t pointCount = data.points.size();
  const auto kindCount = static_cast<int64_t>(data.iconDefine.size());
  icon_set_mesh::WorkingLists lists(pointCount);
  // The count only picks the way of colouring: three values colour by point index range, any other
  // count by the id in each point. Which values are read depends on each point's own size.
  const bool colorById = pcount != static_cast<int32_t>(icon_set_data::kLeastPointValues);
  // The vertices of the last point inside the colour-2 range (three-value form).
  std::pair<size_t, size_t> span{0, 0};
  // Needed beside `span`, because {0, 0} is also a real span: that of a first point with a single
  // vertex.
  bool hasSpan = false;
  const float scale = iconScale;

  // A kind beyond the per-kind lists has no geometry.
  static const std::vector<engine::Vector3> kNoVertices;
  static const std::vector<engine::Vector2> kNoUV;
  static const std::vector<int32_t> kNoTriangles;
  for (size_t i = 0; i < pointCount; ++i) {
    const std::vector<int32_t>& point = data.points[i];
    const int32_t kind = point[0];
    // Leaving here keeps the old picture, since nothing has been written to the mesh yet; the
    // lists return to their pools through the destructor.
    if (kind < 0 || kind >= kindCount) {
      engine::Debug::LogWarning("The idx out of the prefabs set.");
      return;
    }
    const auto k = static_cast<size_t>(kind);
    // Template triangles count from 0 within their kind, so a point's indices are shifted by the
    // vertices gathered before it. With kinds of 4 vertices the third point has base 8, and its
    // template index 2 becomes 10.
    const size_t base = lists.positions.size();
    const engine::Vector3 anchor = World::Coord2Pos(point[1], point[2], 0);
    const std::vector<engine::Vector3>& vertices =
        k < data.vertices.size() ? data.vertices[k] : kNoVertices;
    const std::vector<engine::Vector2>& uv = k < data.uv.size() ? data.uv[k] : kNoUV;
    const std::vector<int32_t>& triangles =
        k < data.triangles.size() ? data.triangles[k] : kNoTriangles;
    // A point lacking its colour id takes colour 1.
    const engine::Color32 color =
        colorById ? GetColor32(point.size() > icon_set_data::kLeastPointValues ? point[3] : 0)
                  : engine::Color32();
    const engine::Vector2 ground(anchor.x, anchor.z);
    for (size_t j = 0; j < vertices.size(); ++j) {
      lists.positions.push_back(vertices[j] * scale + anchor);
      lists.uv.push_back(uv[j]);
      lists.uv2.push_back(ground);
      if (colorById) lists.colors.push_back(color);
    }
    for (const int32_t t : triangles) lists.indices.push_back(t + static_cast<int>(base));
    // Each matching point overwrites the span. With a range of 2 to 5 and 4 vertices per point,
    // point 5 wins and the span ends as {20, 23}. A point without vertices is passed over, since
    // it has no last vertex to mark, and the initial range {-1, -1} matches no point.
    if (static_cast<int64_t>(i) >= _color2Range.first &&
        static_cast<int64_t>(i) <= _color2Range.second && !vertices.empty()) {
      span = {base, lists.positions.size() - 1};
      hasSpan = true;
    }
  }
  if (!colorById) FillRangeColors(lists.colors, lists.positions.size(), span, hasSpan);

  engine::Mesh* mesh = TargetMesh();
  if (!mesh) return;
  // The order matters: old indices go before the new vertices arrive, and vertices precede the
  // triangles that refer to them, so the mesh does not hold indices past the end of its vertex
  // list.
  mesh->Clear();
  mesh->SetVertices(lists.positions);
  mesh->SetTriangles(lists.indices);
  mesh->SetUV(lists.uv);
  mesh->SetUV2(lists.uv2);
  mesh->SetColors32(lists.colors);
  mesh->RecalculateBounds();
  if (_shareMaterial) {
    if (engine::MeshRenderer* renderer = MeshRendSelf())
      renderer->SetSharedMaterial(_shareMaterial);
  }
}

void LodIconSet::FillRangeColors(std::vector<engine::Color32>& colors, size_t vertexCount,
                                 const std::pair<size_t, size_t>& span, bool hasSpan) const {
  const engine::Color32 first(_color);
  if (!hasSpan) {
    colors.insert(colors.end(), vertexCount, first);
    return;
  }
  // The three runs must add up to vertexCount, one colour per vertex. For 12 vertices and the span
  // {4, 7} they are 4 of colour 1, 4 of colour 2 and 12 - 7 - 1 = 4 of colour 1.
  colors.insert(colors.end(), span.first, first);
  colors.insert(colors.end(), span.second - span.first + 1, engine::Color32(_color2));
  colors.insert(colors.end(), vertexCount - span.second - 1, first);
}

void LodIconSet::SetColor(const engine::Color& color) {
  _color = color;
}

void LodIconSet::SetColor2(const engine::Color& color, int32_t minIdx, int32_t maxIdx) {
  _color2 = color;
  _color2Range = {minIdx, maxIdx};
}

void LodIconSet::SetColor3(const engine::Color& color) {
  _color3 = color;
}

engine::Color32 LodIconSet::GetColor32(int32_t colorId) const {
  if (colorId == 2) return engine::Color32(_color3);
  if (colorId == 1) return engine::Color32(_color2);
  return engine::Color32(_color);
}

void LodIconSet::InitQuad(const std::vector<engine::Vector2>& posArray,
                          const engine::Color& color) {
  if (engine::MeshRenderer* renderer = MeshRendSelf()) renderer->SetEnabled(true);
  _inited = true;
  _color = color;
  _posArray = posArray;
  // Forced because the renderer has just been switched on while _quadState may still say hidden;
  // an unforced call would then see no change and leave it on. When updates are not allowed, even
  // the forced call returns at once and the renderer stays on.
  UpdateQuad(true);
}

void LodIconSet::UpdateQuad(bool force) {
  if (!_canUpdate) return;
  const SightManager* sight = SightManager::Instance();
  const bool show = sight && sight->CurrentLod() > icon_set_mesh::kLastHiddenLevel;
  if (!_inited || (!force && show == _quadState)) return;
  // Recorded even when there is no renderer, so one that appears later is switched only at the
  // next change or forced call.
  _quadState = show;
  if (engine::MeshRenderer* renderer = MeshRendSelf()) renderer->SetEnabled(show);
}

void LodIconSet::ConvertPivotUV(const engine::Vector3& /*pivot*/, int32_t /*count*/,
                                const std::vector<engine::Vector2>& /*uvs*/) {}

// The colours, the colour-2 range and the update permission are not reset here, so they carry over
// to the next use of the pooled object unless they are set again.
void LodIconSet::OnUnSpawn() {
  LodBase::OnUnSpawn();
  _quadState = false;
  _inited = false;
  _posArray.clear();
}

void LodIconSet::OnDestroy() {
  LodBase::OnDestroy();
  // The mesh this component made goes with it; a mesh the template gave stays its owner's.
  if (_ownMesh) engine::Destroy(_ownMesh.Get());
}

engine::MeshFilter* LodIconSet::MeshSelf() {
  // A failed lookup leaves the reference empty, so the next call tries again.
  if (!_meshFilter) _meshFilter = GetComponent<engine::MeshFilter>();
  return _meshFilter.Get();
}

engine::MeshRenderer* LodIconSet::MeshRendSelf() {
  if (!_meshRenderer) _meshRenderer = GetComponent<engine::MeshRenderer>();
  return _meshRenderer.Get();
}

engine::Mesh* LodIconSet::TargetMesh() {
  engine::MeshFilter* filter = MeshSelf();
  if (!filter) {
    engine::Debug::LogWarning("LodIconSet: the object has no mesh filter; no mesh is built");
    return nullptr;
  }
  if (engine::Mesh* mesh = filter->GetMesh()) return mesh;
  engine::Mesh* mesh = engine::Mesh::Create("IconSetMesh");
  if (!mesh) return nullptr;
  // Only a mesh created here is recorded, which is how OnDestroy tells it from one the filter
  // already had.
  _ownMesh = mesh;
  filter->SetMesh(mesh);
  return mesh;
}

}  // namespace orvessa
