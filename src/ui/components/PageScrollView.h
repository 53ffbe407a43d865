#pragma once

#include <functional>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// A paged view: a row of equally wide pages in its content, of which only a few exist as page
// objects (made from the page template); page i stands at x = i × page width, and showing page
// i moves the content to x = −(i × page width). A horizontal drag moves the row (× the
// deceleration factor, up to `moveRate` of a page past either end); a page object that leaves
// one side is moved to the other and rendered for its new page; the release snaps to a page
// in 0.4 s. While dragging, the overlay's opacity and the side panel follow where the hero
// button of the nearest page stands. The content, viewport, page template, side panel, fragment
// panel, overlay and fade rectangle are set on the window's template.
class PageScrollView : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(PageScrollView)

 public:
  // Called with the page index (from 0) and the page object's transform.
  using OnPageChanged = std::function<void(int index, engine::Transform* child)>;

  // Whenever a page object is given a page to show.
  OnPageChanged onNewPageRendering;
  // When the shown page changes.
  OnPageChanged onPageChanged;
  // The size of one page; set on wake from the page template's rectangle.
  engine::Vector2 pageSize;
  // The overlay whose opacity follows the hero button while dragging.
  engine::Ref<engine::ui::CanvasGroup> pageShowHide;
  // Dragging is enabled.
  bool isDrag = true;

  ORVESSA_PROPERTY engine::ui::RectTransform* content() const { return m_Content.Get(); }
  ORVESSA_PROPERTY engine::ui::RectTransform* viewport() const { return m_Viewport.Get(); }
  ORVESSA_PROPERTY engine::SceneObject* pageItem() const { return _pageItem.Get(); }
  ORVESSA_PROPERTY engine::ui::RectTransform* rightContent() const { return m_rightContent.Get(); }
  ORVESSA_PROPERTY engine::ui::RectTransform* fragmentContent() const {
    return m_fragmentContent.Get();
  }
  ORVESSA_PROPERTY float decelerationRate() const { return m_DecelerationRate; }
  ORVESSA_PROPERTY engine::Rect heroSlideBoxRect() const { return m_HeroSlideBoxRect; }

  // Shows `cellCount` pages with the page `showPageIndex` (from 0) in view. Nothing without a
  // viewport or page template, for a negative page or for a count of 0 or less.
  void SetPageCount(int cellCount, int showPageIndex);

  unsigned HandledPointerEvents() const override {
    return engine::ui::kBeginDrag | engine::ui::kDrag | engine::ui::kEndDrag;
  }
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnWake() override;

  // The pointer position at the previous drag step.
  engine::Vector2 m_ContentStartPosition;

 private:
  // The fade value of the hero button of the page nearest the view; none when that page object
  // or its button is missing.
  bool FadeValue(float& value) const;
  // Moves one page object that left the view to the other end of the row, at most one a step.
  void Recycle();
  // Names the page object after `index`, reports it as rendered.
  void Render(engine::Transform* page, int index);
  void SnapToPage(const engine::Vector2& pointer);

  engine::Ref<engine::ui::RectTransform> m_Content;
  engine::Ref<engine::ui::RectTransform> m_Viewport;
  engine::Ref<engine::SceneObject> _pageItem;
  engine::Ref<engine::ui::RectTransform> m_rightContent;
  engine::Ref<engine::ui::RectTransform> m_fragmentContent;
  float m_DecelerationRate = 0.9F;
  engine::Rect m_HeroSlideBoxRect{100.0F, 300.0F, -140.0F, 1060.0F};
  std::vector<engine::Ref<engine::Transform>> pageList;
  engine::Vector2 m_PointerStartLocalCursor;
  float HeroCoordinateOrigin = 520.0F;
  bool m_Dragging = false;
  // Page objects; lowered to the page count when that is smaller, never raised again.
  int showPageCount = 2;
  int _totalPageCount = 5;
  // The page index of the rightmost page object.
  int _curPageIndex = 0;
  int _curShowPageIndex = 0;
  // The share of a page the content may pass either end by, and the snap threshold.
  float moveRate = 0.05F;
};

}  // namespace orvessa
