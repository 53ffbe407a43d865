#pragma once

#include <functional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace orvessa {

// A paged view: a row of equally wide pages in its content, of which only a few exist as page
// objects (made from the page template); page i stands at x = i × page width, and showing page
// i moves the content to x = −(i × page width). The content, viewport and page template are set
// on the window's template ("m_Content", "m_Viewport", "_pageItem").
class PageScrollView : public engine::Behaviour {
  ENGINE_COMPONENT(PageScrollView)

 public:
  // Called with the page index (from 0) and the page object's transform.
  using OnPageChanged = std::function<void(int index, engine::Transform* child)>;

  // Whenever a page object is given a page to show.
  OnPageChanged onNewPageRendering;
  // When the shown page changes.
  OnPageChanged onPageChanged;

  // Shows `cellCount` pages with the page `showPageIndex` (from 0) in view. Nothing without a
  // viewport or page template, for a negative page or for a count of 0 or less.
  void SetPageCount(int cellCount, int showPageIndex);

 protected:
  void OnWake() override;

 private:
  engine::Ref<engine::ui::RectTransform> m_Content;
  engine::Ref<engine::ui::RectTransform> m_Viewport;
  engine::Ref<engine::SceneObject> _pageItem;
  engine::Vector2 pageSize_;
  // Page objects; lowered to the page count when that is smaller, never raised again.
  int showPageCount_ = 2;
  int totalPageCount_ = 5;
  int curPageIndex_ = 0;
  int curShowPageIndex_ = 0;
};

}  // namespace orvessa
