/*
 * Decides which labels of a container stay visible at a given scale. Items are kept in one list
 * sorted by priority, and an evaluation runs over it in fixed stages: slide and scale, build
 * rectangles, drop what lies outside the container, drop what overlaps a stronger item, show the
 * rest. The last scale is remembered, so a repeated call costs nothing and a growing scale
 * re-tests only the shown items, until an add or a reset asks for a full pass.
 */
#include "overlays/TileCollideManager.h"

#include <algorithm>
#include <memory>

#include "overlays/TileCollideItem.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& TileCollideManager::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TileCollideManager", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TileCollideManager>(); });
    info.AddField(engine::MakeField("m_size", &TileCollideManager::m_size))
        .AddField(engine::MakeField("m_always_show_priority",
                                    &TileCollideManager::m_always_show_priority));
    return info;
  }();
  return type;
}

void TileCollideManager::CountItems() {
  // Items destroyed since they came leave empty references behind.
  std::erase_if(tileCollision, [](const engine::Ref<TileCollideItem>& each) { return !each; });
  _test_itemCount = static_cast<int32_t>(tileCollision.size());
}

void TileCollideManager::Add(TileCollideItem* item) {
  if (item) {
    const bool known = std::any_of(tileCollision.begin(), tileCollision.end(),
                                   [item](const auto& each) { return each.Get() == item; });
    if (!known) {
      item->SetTileCollideManager(this);
      tileCollision.emplace_back(item);
      // Must run before the sort, whose comparison dereferences both references and would fail on
      // an emptied one.
      CountItems();
      std::sort(tileCollision.begin(), tileCollision.end(),
                [](const auto& a, const auto& b) { return a->m_priority > b->m_priority; });
      m_is_need_update_onece = true;
      m_lastScale = DEFAULT_SCALE;
    }
  }
  CountItems();
}

void TileCollideManager::Remove(TileCollideItem* item) {
  std::erase_if(tileCollision,
                [item](const engine::Ref<TileCollideItem>& each) { return each.Get() == item; });
  CountItems();
}

void TileCollideManager::RemoveAll() {
  // The items are not told: they keep their manager reference and their present shown state.
  tileCollision.clear();
  _test_itemCount = 0;
}

void TileCollideManager::SetSize(engine::Vector2 size) {
  m_size = size;
}

void TileCollideManager::ResetScale() {
  m_is_need_update_onece = true;
  m_lastScale = DEFAULT_SCALE;
}

void TileCollideManager::ShiftPos(float scale) {
  if (tileCollision.empty()) return;
  TileCollideItem* first = tileCollision.front().Get();
  if (first && first->m_shift_pos) first->ShiftPos(scale);
}

void TileCollideManager::SetTargetAlpha(float alpha) {
  if (tileCollision.empty()) return;
  m_target_alpha = alpha;
  for (const engine::Ref<TileCollideItem>& item : tileCollision) {
    if (item) item->SetAlpha(alpha);
  }
}

void TileCollideManager::SetScale(float scale, bool isforce) {
  if (m_is_need_update_onece) {
    m_is_need_update_onece = false;
  } else if (scale == m_lastScale && !isforce) {
    return;
  }
  // The slide comes before the rectangles are built, since it changes the position they are
  // computed from.
  ShiftPos(scale);

  // Growing sprites cannot make room for a hidden item: only the shown ones are re-tested.
  const bool grew = m_lastScale != DEFAULT_SCALE && scale > m_lastScale;
  candidates_.clear();
  for (const engine::Ref<TileCollideItem>& ref : tileCollision) {
    TileCollideItem* item = ref.Get();
    if (!item) continue;
    // Hidden items are scaled too, so they have the right size when a later pass shows them.
    item->SetScale(scale);
    // Going from 1.0 to 1.5 skips the hidden items; going back to 1.0 tests them all. After an add
    // or a reset the last scale is -1, which counts as no growth, so all are tested.
    if (!grew || item->isActive) candidates_.push_back(item);
  }

  // Nothing moves during the evaluation: each candidate's footprint is built once, into its own
  // rectangle, and read from there by both tests.
  for (TileCollideItem* item : candidates_) item->GetGlobalRect();
  const engine::Vector3 at = GetTransform()->Position();
  m_rect.UpdateRect(engine::Vector2(at.x, at.z), m_size);
  // This goes before the overlap test so that an item outside the container cannot hide one
  // inside. At the default threshold an item of priority 100 skips this test but can still lose to
  // an overlap.
  std::erase_if(candidates_, [this](TileCollideItem* item) {
    if (item->m_priority >= m_always_show_priority) return false;
    if (m_rect.Contains(item->_rect)) return false;
    item->Deactivate();
    return true;
  });

  // Each shown item hides the later ones it overlaps, highest priority first.
  for (size_t i = 0; i < candidates_.size(); ++i) {
    // This refers to the item's own rectangle, not to a vector slot, so the erasing below leaves
    // it valid.
    const RotateRect& shown = candidates_[i]->_rect;
    size_t j = i + 1;
    while (j < candidates_.size()) {
      if (candidates_[j]->_rect.Overlaps(shown)) {
        // A hidden item is erased at once and hides nothing itself. With priorities 30, 20 and 10,
        // where the first overlaps the second and the second only the third, the second goes and
        // the third stays. The next candidate moves into slot j, so j must not advance.
        candidates_[j]->Deactivate();
        candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(j));
      } else {
        ++j;
      }
    }
  }
  for (TileCollideItem* item : candidates_) item->Activate();
  m_lastScale = scale;
}

}  // namespace orvessa
