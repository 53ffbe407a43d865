#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "overlays/RotateRect.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace orvessa {

class TileCollideItem;

// The label-declutter manager on a city's container: at each new sprite scale it scales its
// items, hides the low-priority ones that leave the container's rectangle, then walks the items
// from the highest priority down and hides every one that overlaps an item still shown. The
// object dragger also aims its drag effects at its transform. Main thread only.
class TileCollideManager : public engine::Behaviour {
  ENGINE_COMPONENT(TileCollideManager)

 public:
  // The last scale before any evaluation.
  static constexpr float DEFAULT_SCALE = -1.0f;

  // Width and depth of the container's rectangle.
  engine::Vector2 m_size{0.5f, 0.5f};
  // Items of this priority or above are never hidden for lying outside the rectangle.
  int32_t m_always_show_priority = 100;

  // Registers the item once: it learns its manager, the items are ordered by descending
  // priority (any order among equal ones) and the next evaluation re-tests every item whatever
  // the scale. Nothing for none.
  void Add(TileCollideItem* item);
  // Drops the item; no re-evaluation is asked for.
  void Remove(TileCollideItem* item);
  void RemoveAll();
  void SetSize(engine::Vector2 size);
  // The next evaluation re-tests every item whatever the scale.
  void ResetScale();
  // The evaluation at `scale`; an unchanged scale does nothing unless `isforce` or a full
  // evaluation is due.
  void SetScale(float scale, bool isforce);
  // The slide of the first item, when it slides.
  void ShiftPos(float scale);
  // Every item's sprite takes the alpha, recorded as targetAlpha (when there is an item).
  void SetTargetAlpha(float alpha);

  // A full evaluation is due (after an add or a reset).
  ORVESSA_PROPERTY bool IsNeedUpdateOnece() const { return m_is_need_update_onece; }
  // The item count after the last add or remove.
  ORVESSA_PROPERTY int32_t ItemCount() const { return _test_itemCount; }
  float targetAlpha() const { return m_target_alpha; }
  void SettargetAlpha(float alpha) { m_target_alpha = alpha; }

 protected:
  void CountItems();

  float m_lastScale = DEFAULT_SCALE;
  bool m_is_need_update_onece = false;
  RotateRect m_rect;
  // By descending priority.
  std::vector<engine::Ref<TileCollideItem>> tileCollision;
  float m_target_alpha = 1.0f;
  int32_t _test_itemCount = 0;

 private:
  // The candidates of the evaluation under way, kept between evaluations so that one allocates
  // nothing once it has grown to the item count.
  std::vector<TileCollideItem*> candidates_;
};

}  // namespace orvessa
