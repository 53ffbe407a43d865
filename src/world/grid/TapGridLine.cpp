// The grid lines every placement grid shares: taken from one pool, copied from a grid's line
// template when the pool has no live line, and deactivated when they go back.

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "world/grid/TapGridHelper.h"

namespace orvessa {

ClassObjectPool<TapGridHelper::GridLine>& TapGridHelper::GridLine::Pool() {
  // No cap: a grid gives back all its lines before it takes the new ones.
  static ClassObjectPool<GridLine> pool(0);
  return pool;
}

std::shared_ptr<TapGridHelper::GridLine> TapGridHelper::GridLine::NewByPool(
    engine::LineRenderer* tempObject, engine::Transform* parent) {
  std::shared_ptr<GridLine> line = Pool().Spawn(true);
  if (!line->_gameObj) {
    // A new line, or one whose object went with the grid it was under.
    engine::SceneObject* copy =
        tempObject ? engine::Instantiate(tempObject->GetSceneObject(), parent) : nullptr;
    line->_gameObj = copy;
    line->_line = copy ? copy->GetComponent<engine::LineRenderer>() : nullptr;
  } else if (line->_gameObj->GetTransform()->GetParent() != parent) {
    // A line another grid gave back moves under this grid, so that it is placed with this grid
    // and goes when this grid goes, not the other.
    line->_gameObj->GetTransform()->SetParent(parent, false);
  }
  if (line->_gameObj) line->_gameObj->SetActive(true);
  return line;
}

void TapGridHelper::GridLine::ReturnPool(const std::shared_ptr<GridLine>& ent) {
  if (!ent) return;
  if (ent->_gameObj) ent->_gameObj->SetActive(false);
  Pool().Recycle(ent);
}

void TapGridHelper::GridLine::ClearPool() {
  Pool().Clear();
}

void TapGridHelper::GridLine::SetData(const engine::Vector3& p1, const engine::Vector3& p2,
                                      const engine::Color& color) const {
  engine::LineRenderer* line = _line.Get();
  if (!line) return;
  line->SetPositionCount(2);
  line->SetPosition(0, p1);
  line->SetPosition(1, p2);
  line->SetStartColor(color);
  line->SetEndColor(color);
}

}  // namespace orvessa
