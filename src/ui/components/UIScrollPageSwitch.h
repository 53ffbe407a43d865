#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class HorizontalLayoutGroup;
class Image;
class ScrollRect;
class Scrollbar;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// A page switch on a scroll view whose content is a horizontal row of pages (the layout
// group's children at wake): a drag of any length moves exactly one page (back when the
// pointer ended right of where it started, else forward), the page buttons show where there is
// a page to go to, a sound plays on each change, and the view glides to the page (the rest of
// the way shrinks by `_bounceSpeed` × frame time each frame, for at most 1 s of real time).
// Page indices are zero-based, also for the scripts. The active pages are read again at start
// and whenever the content's width changes.
class UIScrollPageSwitch : public engine::Behaviour, public engine::ui::PointerHandler {
  ENGINE_COMPONENT(UIScrollPageSwitch)

 public:
  // Called with the new page index (from 0) when the page changes; none calls nothing.
  std::function<void(int)> onPageChange;
  engine::Ref<engine::ui::HorizontalLayoutGroup> _layoutGroup;
  // The content width seen at the last check.
  float _contentWidth = 0.0F;
  // The glide's rate per second.
  float _bounceSpeed = 40.1F;
  // The current page among the active pages.
  int _current = 0;
  engine::Ref<engine::ui::Button> _pageUp;
  engine::Ref<engine::ui::Button> _pageDown;
  // The sound configuration played on a page change; 0 or less plays nothing.
  int soundID = 0;
  // With both, the bar background is as wide as the active pages.
  engine::Ref<engine::ui::Scrollbar> _scrollBar;
  engine::Ref<engine::ui::Image> _scrollBarBkg;
  int _itemWidth = 100;
  int _itemSpace = 0;
  // Both parts, cut to whole numbers, are added to the bar background's width.
  engine::Vector2 _padding;
  // Back to the first page whenever enabled again.
  bool _toFirstOnEnable = false;

  // One page back, one page on, or to the page `pageIndex`; a page outside the active pages
  // does nothing.
  void DoPageUp();
  void DoPageDown();
  void DoPageGo(int pageIndex);

  unsigned HandledPointerEvents() const override {
    return engine::ui::kBeginDrag | engine::ui::kEndDrag;
  }
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnTick() override;

 private:
  void Refresh();
  void SizeBarBackground();
  void UpdatePageButtons();
  bool SwitchTo(int index);
  void SetUpGlide();
  // Switches to the page, then plays the sound and sets up the glide when it did.
  void Go(int index);
  int ActiveCount() const { return static_cast<int>(_actived.size()); }
  float ContentWidth() const;

  std::vector<engine::Ref<engine::SceneObject>> _pages;
  engine::Vector2 _lastFingerPos;
  engine::Ref<engine::ui::ScrollRect> _scrollView;
  std::vector<engine::Ref<engine::SceneObject>> _actived;
  bool _dragging = false;
  bool _smooth = false;
  engine::Vector2 _lastScrPos;
  float _smoothBegin = 0.0F;
  bool _isInited = false;
};

}  // namespace orvessa
