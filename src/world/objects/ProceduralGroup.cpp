/*
 * Keeps a group's members and their sight records in two parallel lists, so a change to one is
 * made at the same index in the other. The records are borrowed pointers; the members are held by
 * shared ownership.
 */
#include "world/objects/ProceduralGroup.h"

#include <algorithm>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "world/objects/SightRecord.h"

namespace orvessa {

void ProceduralGroup::Add(const std::shared_ptr<ProceduralLua>& p) {
  if (!p) {
    engine::Debug::LogError("ProceduralGroup.Add: no object to add.\n");
    return;
  }
  if (std::find(_children.begin(), _children.end(), p) != _children.end()) {
    engine::Debug::LogError(
        Format(" InvalidOperationException You are trying to add to tileGroup a object twice {0}\n",
               p->_id));
  } else {
    // The object is whole now: its class is final, so the walk may learn which hooks it runs.
    p->_sight->SetHooks(SightRecord::HooksOf(*p));
    _children.push_back(p);
    _sights.push_back(p->_sight);
  }
  _needUpdate = true;
}

void ProceduralGroup::Remove(const std::shared_ptr<ProceduralLua>& p) {
  const auto found = std::find(_children.begin(), _children.end(), p);
  if (found == _children.end()) return;
  // Goes first because the index comes from `found`, which erasing from _children invalidates.
  // Removing index 0 moves member 1 and its record to 0 together.
  _sights.erase(_sights.begin() + (found - _children.begin()));
  _children.erase(found);
}

void ProceduralGroup::ClearAll() {
  _children.clear();
  _sights.clear();
  _needUpdate = true;
}

}  // namespace orvessa
