#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"

namespace engine::ui {

// One item of a recycling list view: its index in the list the view shows and, after the
// view's snap-data update, its signed distance along x to the view's snap centre.
class LoopListViewItem : public Behaviour {
  ENGINE_COMPONENT(LoopListViewItem)

 public:
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index) { itemIndex_ = index; }
  float DistanceWithViewPortSnapCenter() const { return distanceWithViewPortSnapCenter_; }

 private:
  friend class LoopListView;

  int itemIndex_ = 0;
  float distanceWithViewPortSnapCenter_ = 0.0f;
};

// The least stand-in of a horizontal recycling list view: its shown items are the active
// children of its own object that carry a LoopListViewItem, in child order; the snap centre is
// the view's world x plus `snapCenterOffset`. A stand-in has no layout to redo, so the
// item-size-changed notices are only recorded, in order.
class LoopListView : public Behaviour {
  ENGINE_COMPONENT(LoopListView)

 public:
  // Scene field.
  float snapCenterOffset = 0.0f;

  int ShownItemCount() const;
  // The shown item at `index` (0 to ShownItemCount() - 1), else null.
  LoopListViewItem* GetShownItemByIndex(int index) const;
  // Each shown item's distance: its world x minus the snap centre's.
  void UpdateAllShownItemSnapData();
  void OnItemSizeChanged(int itemIndex);
  const std::vector<int>& ItemSizeChangedNotices() const { return itemSizeChangedNotices_; }

 private:
  std::vector<LoopListViewItem*> ShownItems() const;

  std::vector<int> itemSizeChangedNotices_;
};

}  // namespace engine::ui
