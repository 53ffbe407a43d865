/*
 * Finds the shown items by walking the view's direct children afresh on each call, so the count,
 * the lookup by index and the snap update follow the hierarchy with no list to keep in step.
 * Pointers and indices obtained earlier can be out of date once children are switched, added or
 * reordered.
 */
#include "platform/ui/LoopListView.h"

#include <cstddef>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& LoopListViewItem::StaticType() {
  static const TypeInfo type("LoopListViewItem", &Behaviour::StaticType(),
                             [] { return std::make_unique<LoopListViewItem>(); });
  return type;
}

const TypeInfo& LoopListView::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("LoopListView", &Behaviour::StaticType(),
                  [] { return std::make_unique<LoopListView>(); });
    info.AddField(MakeField("snapCenterOffset", &LoopListView::snapCenterOffset));
    return info;
  }();
  return type;
}

std::vector<LoopListViewItem*> LoopListView::ShownItems() const {
  std::vector<LoopListViewItem*> items;
  const Transform* own = GetTransform();
  for (int i = 0; i < own->ChildCount(); ++i) {
    SceneObject* child = own->GetChild(i)->GetSceneObject();
    if (!child->ActiveInHierarchy()) continue;
    if (auto* item = child->GetComponent<LoopListViewItem>()) items.push_back(item);
  }
  return items;
}

int LoopListView::ShownItemCount() const {
  return static_cast<int>(ShownItems().size());
}

LoopListViewItem* LoopListView::GetShownItemByIndex(int index) const {
  const std::vector<LoopListViewItem*> items = ShownItems();
  // The negative test must come before the cast, because -1 as a size_t becomes a huge number.
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
  return items[static_cast<size_t>(index)];
}

// The stored distances are a snapshot and go stale when the view or an item moves, until the next
// call. With the view at x 100, an offset of 20 and an item at 150, the distance is 30; items left
// of the centre get negative values.
void LoopListView::UpdateAllShownItemSnapData() {
  const float centre = GetTransform()->Position().x + snapCenterOffset;
  for (LoopListViewItem* item : ShownItems()) {
    item->distanceWithViewPortSnapCenter_ = item->GetTransform()->Position().x - centre;
  }
}

void LoopListView::OnItemSizeChanged(int itemIndex) {
  itemSizeChangedNotices_.push_back(itemIndex);
}

}  // namespace engine::ui
