#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/Internal.h"
#include "formations/PathfindingMgr.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace orvessa {

class StateGroupComp;

// One creature's route line: the creature id, the line object (a copy of the line template)
// with its line renderer, renderer and state group, the route's world points, and the "start" and
// "end" markers placed on the first and last point. A free record has id 0 and no object. The
// record keeps its own copy of the points it is given, so a later update never writes into the
// caller's list (a creature's own path). Main thread only.
class PathItem {
 public:
  using PathType = PathfindingMgr::PathType;

  // The free record.
  PathItem() = default;
  // A drawn record for the id through the points on the object. Fewer than two points leave the
  // free record; an id below 1 and a missing object are refused with an error line.
  PathItem(int64_t id, const std::vector<engine::Vector3>& points, engine::SceneObject* obj);

  int64_t id() const { return m_id; }
  void Setid(int64_t id) { m_id = id; }
  // Writing an object binds its renderers and keeps it; writing none is ignored.
  engine::SceneObject* obj() const { return m_obj.Get(); }
  void Setobj(engine::SceneObject* obj);
  ORVESSA_PROPERTY engine::LineRenderer* lineRenderer() const { return m_lineRenderer.Get(); }
  // Writing stores a copy of the points and redraws the line.
  const std::vector<engine::Vector3>& points() const { return m_points; }
  void Setpoints(const std::vector<engine::Vector3>& points);

  // For the record's own id: new points, redrawn with the markers.
  void ResetPoints(int64_t id, const std::vector<engine::Vector3>& newPoints);
  // For the record's own id: each point by index (in index order) overwrites the list's point or,
  // at or past the end, is appended; the line renderer takes it at that index, growing by one at
  // its end and ignoring indices further out. The markers stay.
  void UpdatePoints(int64_t id, const std::map<int32_t, engine::Vector3>& newPoints);
  // For the record's own id: drops the listed indices, highest first (indices below 0 or at or
  // past the end are ignored), then the line renderer draws exactly the remaining points.
  void RemovePoints(int64_t id, const std::vector<int32_t>& removePoints);
  // Keeps the style and switches the object's state group to its value.
  void SetPathType(PathType pathType);
  // Route textures are read by the scripts, not applied to the line.
  void SetPathTexture(PathType pathType);
  void SetPathActive(bool bActive);
  // Empties the line renderer, hands the object back to the manager's object pool and forgets
  // everything but the last style.
  void Clear();

 private:
  friend struct PathfindingMgrAccess;

  // Takes the object's line renderer, renderer and state group (an error line without a line
  // renderer).
  void BindObject(engine::SceneObject* obj);
  // Looks the "start" and "end" children up where they are not known yet; their sprite
  // renderers only when both exist.
  void FindMarkers();
  // Writes every point into the line renderer; with more than one point the markers go to the
  // first and last point.
  void Draw();

  int64_t m_id = 0;
  engine::Ref<engine::SceneObject> m_obj;
  engine::Ref<engine::LineRenderer> m_lineRenderer;
  std::vector<engine::Vector3> m_points;
  engine::Ref<engine::Transform> m_startPoint;
  engine::Ref<engine::Transform> m_endPoint;
  engine::Ref<engine::SpriteRenderer> m_startPointSR;
  engine::Ref<engine::SpriteRenderer> m_endPointSR;
  engine::Ref<engine::Renderer> m_renderer;
  PathType m_colorType = PathType::Neutrality;
  engine::Ref<StateGroupComp> m_stateGroupComp;
};

}  // namespace orvessa
