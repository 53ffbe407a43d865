#pragma once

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

// A recycling grid on the object of its scroll view: only the lines in sight have item objects,
// and as the content moves the same objects are handed to `onItemRender` again for the items
// that come into view. The items are copies of the content's first child (the template, hidden
// at initialisation), laid out from the content's top-left corner in lines of as many items as
// the viewport holds across the scroll direction: rows for a vertical scroll view, columns for a
// horizontal one.
class LoopScrollGrid : public engine::Behaviour {
  ENGINE_COMPONENT(LoopScrollGrid)

 public:
  // Called with the zero-based item index, the item's transform and the zero-based draw index
  // (the item object's place in the pool).
  using ItemRender = std::function<void(int itemIndex, engine::Transform* item, int drawIndex)>;

  // Width and height of one item; gaps between rows and between columns.
  engine::Vector2 itemSize;
  float rowSpace = 0.0f;
  float columuSpace = 0.0f;
  // The rectangle the items are laid out in; the scroll view's content at initialisation.
  engine::Ref<engine::ui::RectTransform> content;
  // The visible size; the scroll view's viewport size at initialisation when left at zero.
  engine::Vector2 ViewPort;
  ItemRender onItemRender;

  // Runs once (later calls return at once; the first tick runs it otherwise): takes the content
  // and viewport from the scroll view, makes the content's anchors and pivot top-left and
  // builds the pool of item objects.
  void Init();
  // Sets the number of items, sizes the content to hold them, keeps the content inside its
  // range and renders from the current line: always with `forceRender`, else only when that
  // line is not the one rendered last. A count below 0 counts as 0.
  void SetChildCount(int count, bool forceRender);
  // The content back to its start (anchored position zero) and the items rendered from line 0.
  void BackTop();
  // The first visible line, from 0.
  int GetCurLineIndex() const;
  // Renders again when the first visible line differs from the one rendered last.
  void RefreshViewItem();

 protected:
  void OnTick() override;

 private:
  bool Vertical() const;
  // Items side by side in one line, at least 1.
  int ItemsPerLine() const;
  int LineCount() const;
  // One line's extent along the scroll direction, gap included.
  float LineStep() const;
  void SizeContent();
  void Render(int firstLine);

  bool inited_ = false;
  int count_ = 0;
  int renderedLine_ = -1;
  engine::Ref<engine::ui::ScrollRect> scroll_;
  engine::Ref<engine::SceneObject> template_;
  std::vector<engine::Ref<engine::SceneObject>> pool_;
};

}  // namespace orvessa
