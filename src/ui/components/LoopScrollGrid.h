#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// A recycling grid on the object of its scroll view. It shows `childCount` entries in lines of
// `maxPerLine` items while only a pool of whole lines covering the viewport plus one line exists
// as item objects, copies of the `item` template. As the content moves, pooled items whose entry
// left the visible range take the entries that came into it, move there and are rendered again.
// Each pooled item's object name is the decimal index of the entry it shows: the names are the
// only record of which item holds which entry between two updates. The content always has the
// full size of the list, so the scroll view drags, glides and clamps as for a real list.
class LoopScrollGrid : public engine::Behaviour {
  ENGINE_COMPONENT(LoopScrollGrid)

 public:
  enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };
  enum class HorizontalAlign : int32_t { Left = 0, Middle = 1, Right = 2 };
  enum class VerticalAlign : int32_t { Top = 0, Middle = 1, Bottom = 2 };

  // Called with the zero-based entry index, the item's transform and the zero-based pool slot.
  using OnItemRender = std::function<void(int index, engine::Transform* child, int drawIdx)>;

  // Render callback; without one every active text under the item shows its index.
  OnItemRender onItemRender;
  // Vertical: rows stacked downwards; Horizontal: columns placed rightwards.
  Arrangement arrangement = Arrangement::Vertical;
  float rowSpace = 0.0f;
  float columuSpace = 0.0f;
  // Where a row sits across the viewport (vertical grids only).
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  // Where a column sits across the viewport (horizontal grids only).
  VerticalAlign verticalAlign = VerticalAlign::Top;
  float marginTop = 0.0f;
  float marginBottom = 0.0f;
  float marginLeft = 0.0f;
  float marginRight = 0.0f;
  engine::Vector2 itemSize;
  // The scroll view's content, taken by Start.
  engine::Ref<engine::ui::RectTransform> content;
  // Extent of the leading children the grid leaves alone: added to the content's size and
  // shifting the pooled items past them.
  engine::Vector2 childStartPos;

  // One-time set-up; later calls return at once. Without a content it logs and stays
  // uninitialised, so that a later call tries again.
  void Start();
  // Rebuilds the pool and the layout and returns to the top.
  void ReBuild();
  // Takes a new item template (none is ignored): pivot top-left, its size as `itemSize`, rebuild.
  void SetItem(engine::SceneObject* itemTemplate);
  engine::SceneObject* Item() const;
  // The number of entries (below 0 counts as 0); sizes the content, keeps it in range and renders
  // the visible items again from the current line.
  void SetChildCount(int value, bool forceRender);
  int ChildCount() const { return childCount_; }
  void SetChildCount(int value) { SetChildCount(value, false); }
  // The visible size; a changed value rebuilds.
  void SetViewPort(engine::Vector2 size);
  engine::Vector2 ViewPort() const { return viewPort_; }
  // Items per line; a value below 1 is refused with a warning, any other rebuilds.
  void SetMaxPerLine(int value);
  int MaxPerLine() const { return maxPerLine_; }
  // One entry more (a negative index does nothing); the index says nothing about where.
  void AddChild(int index);
  // One entry fewer when 0 <= index < ChildCount; the index says nothing about where.
  void RemoveChild(int index);
  // The content to local position zero and a forced update from line 0.
  void BackTop();
  // The content to the end of the list and a forced update of the last window.
  void BackBottom();
  // An update, not forced, when the first visible line has changed.
  void RefreshViewItem();
  // The first visible line, from 0.
  int GetCurLineIndex() const;

 protected:
  void OnStart() override { Start(); }

 private:
  void OnValueChanged(engine::Vector2 value);
  void UpdateRectItem(int curLineIndex, bool forceRender);
  engine::ui::RectTransform* CreateItem(int index);
  void ResetChildren();
  void OnDefaultItemRender(int idx, engine::Transform* childItem, int drawIdx);
  // The position of entry `index`'s top-left corner in the content.
  engine::Vector2 PositionOf(int index) const;
  void Render(int index, engine::ui::RectTransform& item, int slot);

  engine::Ref<engine::SceneObject> item_;
  engine::Ref<engine::ui::ScrollRect> scrollView_;
  engine::Vector2 viewPort_;
  std::vector<engine::Ref<engine::ui::RectTransform>> items_;
  // Pool slot per entry of the range being updated (index - startIndex), -1 for none: the
  // index-to-slot record of the items already in range, kept flat so updates do not allocate.
  std::vector<int> contains_;
  // Free pool slots, in pool order.
  std::vector<int> outOfContains_;
  int scrollLineIndex_ = 0;
  int totalCount_ = 0;
  engine::Vector2 startPos_;
  int startIndex_ = 0;
  int endIndex_ = 0;
  int maxPerLine_ = 1;
  int childCount_ = 1;
  int childStartIndex_ = 0;
  bool inited_ = false;
  // Counts updates, so that an update a render callback started ends the one that called it.
  unsigned updatePass_ = 0;
};

}  // namespace orvessa
