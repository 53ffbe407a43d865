/*
 * Keeps one creature's route and the line object that shows it in step. Setting points stores a
 * copy and redraws the line with its end markers, while the update and removal calls change both
 * the list and the line renderer in place. Calls that carry an id do nothing unless it is the
 * record's own, so a late call for another route cannot alter this one. Clear returns the object
 * and makes the record free again.
 */
#include "formations/PathItem.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "ui/components/StateGroupComp.h"

namespace orvessa {

PathItem::PathItem(int64_t id, const std::vector<engine::Vector3>& points,
                   engine::SceneObject* obj) {
  // Checked first, so a route too short to draw is dropped without an error line. Each early
  // return comes before any member is set, which leaves a free record with id 0.
  if (points.size() < 2) return;
  if (id < 1) {
    engine::Debug::LogError("~Error: path id illegal! id = " + std::to_string(id));
    return;
  }
  if (!obj) {
    engine::Debug::LogError("Error: path obj == null, but you want create it! PathItem id = " +
                            std::to_string(id));
    return;
  }
  // The id is set before binding because BindObject names it in its error line, and the object
  // before drawing because FindMarkers searches its children.
  m_id = id;
  m_obj = engine::Ref<engine::SceneObject>(obj);
  BindObject(obj);
  m_points = points;
  Draw();
  // Draw looks for the markers only when there is a line renderer; this call finds them without
  // one too.
  FindMarkers();
}

void PathItem::Setobj(engine::SceneObject* obj) {
  // Only binds the object: nothing is drawn on it until points are next written.
  if (!obj) return;
  BindObject(obj);
  m_obj = engine::Ref<engine::SceneObject>(obj);
}

void PathItem::Setpoints(const std::vector<engine::Vector3>& points) {
  m_points = points;
  Draw();
}

void PathItem::BindObject(engine::SceneObject* obj) {
  m_lineRenderer = engine::Ref<engine::LineRenderer>(obj->GetComponent<engine::LineRenderer>());
  m_renderer = engine::Ref<engine::Renderer>(obj->GetComponent<engine::Renderer>());
  if (!m_lineRenderer) {
    engine::Debug::LogError("~Error:The LineRenderer is null! path id = " + std::to_string(m_id));
    return;
  }
  m_stateGroupComp = engine::Ref<StateGroupComp>(obj->GetComponent<StateGroupComp>());
}

void PathItem::FindMarkers() {
  if (!m_obj) return;
  engine::Transform* own = m_obj->GetTransform();
  // A marker already found is kept, so repeated calls only search for what is still unknown.
  if (!m_startPoint) m_startPoint = engine::Ref<engine::Transform>(own->Find("start"));
  if (!m_endPoint) m_endPoint = engine::Ref<engine::Transform>(own->Find("end"));
  if (m_startPoint && m_endPoint) {
    m_startPointSR = engine::Ref<engine::SpriteRenderer>(
        m_startPoint->GetSceneObject()->GetComponent<engine::SpriteRenderer>());
    m_endPointSR = engine::Ref<engine::SpriteRenderer>(
        m_endPoint->GetSceneObject()->GetComponent<engine::SpriteRenderer>());
  }
}

void PathItem::Draw() {
  // With no points the renderer is left as it is; Clear is what empties it.
  if (!m_lineRenderer || m_points.empty()) return;
  m_lineRenderer->SetPositions(m_points);
  if (!m_startPoint || !m_endPoint) FindMarkers();
  if (!m_startPoint || !m_endPoint) return;
  // A one-point line has no direction yet: its markers stay where they were.
  if (m_points.size() > 1) {
    m_startPoint->SetPosition(m_points.front());
    m_endPoint->SetPosition(m_points.back());
  }
}

void PathItem::ResetPoints(int64_t id, const std::vector<engine::Vector3>& newPoints) {
  if (id != m_id) return;
  Setpoints(newPoints);
}

void PathItem::UpdatePoints(int64_t id, const std::map<int32_t, engine::Vector3>& newPoints) {
  if (id != m_id) return;
  for (const auto& [index, point] : newPoints) {
    // A negative index names no point: nothing to overwrite or append.
    if (index < 0) continue;
    // The map runs in ascending index order, so neighbouring new points arrive in sequence. With
    // three points, the indices 1, 3 and 4 overwrite the second point and append two more, and the
    // renderer grows from 3 to 4 to 5 positions.
    const auto at = static_cast<size_t>(index);
    if (at < m_points.size()) {
      m_points[at] = point;
    } else {
      m_points.push_back(point);
    }
    if (!m_lineRenderer) continue;
    const int count = m_lineRenderer->GetPositionCount();
    if (index == count) m_lineRenderer->SetPositionCount(count + 1);
    if (index <= count) m_lineRenderer->SetPosition(index, point);
  }
}

void PathItem::RemovePoints(int64_t id, const std::vector<int32_t>& removePoints) {
  if (id != m_id) return;
  std::vector<int32_t> indices = removePoints;
  // Highest first, each once, so an earlier removal never shifts a later one.
  std::sort(indices.begin(), indices.end(), std::greater<>());
  // For points A to E and indices {1, 3, 3} this leaves 3, 1, so D and then B go and A, C, E
  // remain. Without it the second 3 would also remove E, which had moved into D's place.
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (const int32_t index : indices) {
    if (index < 0 || static_cast<size_t>(index) >= m_points.size()) continue;
    m_points.erase(m_points.begin() + index);
  }
  if (m_lineRenderer) m_lineRenderer->SetPositions(m_points);
}

void PathItem::SetPathType(PathType pathType) {
  m_colorType = pathType;
  // The enum's number is the state number, so reordering PathType changes which state a route
  // shows. The style is stored even without a state group.
  if (m_stateGroupComp) m_stateGroupComp->ChangeState(static_cast<int32_t>(pathType));
}

void PathItem::SetPathTexture(PathType /*pathType*/) {}

void PathItem::SetPathActive(bool bActive) {
  if (m_obj) m_obj->SetActive(bActive);
}

void PathItem::Clear() {
  // The line is emptied before the object goes back, so its next user does not start with this
  // route's points.
  if (m_lineRenderer) m_lineRenderer->SetPositionCount(0);
  if (m_obj) {
    if (PathfindingMgr* manager = PathfindingMgr::Instance()) {
      manager->RecycleObj(m_obj.Get());
    } else {
      // Without the manager no pool can take the object back: it must not stay drawn.
      engine::Destroy(m_obj.Get());
    }
  }
  // Saved first because the assignment below resets every member, including the id and the object
  // that was just handed back.
  const PathType lastStyle = m_colorType;
  *this = PathItem();
  m_colorType = lastStyle;
}

}  // namespace orvessa
