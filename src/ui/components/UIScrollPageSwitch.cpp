/*
 * Moves a scroll view page by page. `OnWake` collects the row's children in `_pages`, and
 * `Refresh` filters the active ones into `_actived`, which page counts and indices refer to. Drags
 * and the `DoPage` methods meet in `Go`: `SwitchTo` checks the index and reports the change,
 * `SetUpGlide` stores the target in `_lastScrPos`, and `OnTick` moves the view there while
 * `_smooth` is set.
 */
#include "ui/components/UIScrollPageSwitch.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "device/sound/SoundManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace orvessa {

namespace {

// The glide is cut short this long (real time) after it was set up.
constexpr float kPageGlideSeconds = 1.0F;

}  // namespace

const engine::TypeInfo& UIScrollPageSwitch::StaticType() {
  static const engine::TypeInfo type = [] {
    using S = UIScrollPageSwitch;
    engine::TypeInfo info("UIScrollPageSwitch", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<S>(); });
    info.AddField(engine::MakeField("_layoutGroup", &S::_layoutGroup))
        .AddField(engine::MakeField("_bounceSpeed", &S::_bounceSpeed))
        .AddField(engine::MakeField("_pageUp", &S::_pageUp))
        .AddField(engine::MakeField("_pageDown", &S::_pageDown))
        .AddField(engine::MakeField("soundID", &S::soundID))
        .AddField(engine::MakeField("_scrollBar", &S::_scrollBar))
        .AddField(engine::MakeField("_scrollBarBkg", &S::_scrollBarBkg))
        .AddField(engine::MakeField("_itemWidth", &S::_itemWidth))
        .AddField(engine::MakeField("_itemSpace", &S::_itemSpace))
        .AddField(engine::MakeField("_padding", &S::_padding))
        .AddField(engine::MakeField("_toFirstOnEnable", &S::_toFirstOnEnable));
    return info;
  }();
  return type;
}

void UIScrollPageSwitch::OnWake() {
  _scrollView = GetSceneObject()->GetComponent<engine::ui::ScrollRect>();
  _pages.clear();
  if (const engine::ui::HorizontalLayoutGroup* group = _layoutGroup.Get()) {
    const engine::Transform* row = group->GetTransform();
    // Child order is page order. The list is filled only here, so children added to the row later
    // do not become pages.
    for (int i = 0; i < row->ChildCount(); ++i)
      _pages.emplace_back(row->GetChild(i)->GetSceneObject());
  }
}

void UIScrollPageSwitch::OnStart() {
  // Inertia would keep the content moving after a drag, against the glide.
  if (engine::ui::ScrollRect* view = _scrollView.Get()) view->SetInertia(false);
  Refresh();
  UpdatePageButtons();
  _isInited = true;
}

void UIScrollPageSwitch::OnEnable() {
  if (engine::ui::ScrollRect* view = _scrollView.Get()) {
    // Recorded now so that the next tick sees a change only if the width really changes after
    // enabling.
    _contentWidth = ContentWidth();
    _lastScrPos = view->GetNormalizedPosition();
  }
  _smooth = false;
  // `_isInited` stays false until `OnStart` has read the active pages, so an enable before that
  // does not switch pages.
  if (_isInited && _toFirstOnEnable) {
    SwitchTo(0);
    SetUpGlide();
    // Puts the view on the target straight away, so the first page appears without a visible
    // glide.
    if (engine::ui::ScrollRect* view = _scrollView.Get()) view->SetNormalizedPosition(_lastScrPos);
    _smoothBegin = engine::Time::RealtimeSinceStartup() + kPageGlideSeconds;
    SizeBarBackground();
  }
}

float UIScrollPageSwitch::ContentWidth() const {
  const engine::ui::ScrollRect* view = _scrollView.Get();
  const engine::ui::RectTransform* content = view ? view->GetContent() : nullptr;
  return content ? content->GetRect().width : 0.0F;
}

void UIScrollPageSwitch::Refresh() {
  _actived.clear();
  for (const engine::Ref<engine::SceneObject>& page : _pages) {
    if (page && page->ActiveSelf()) _actived.push_back(page);
  }
  SizeBarBackground();
}

void UIScrollPageSwitch::SizeBarBackground() {
  engine::ui::Image* background = _scrollBarBkg.Get();
  if (!_scrollBar || !background) return;
  auto* rect = background->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  const int n = ActiveCount();
  // Three pages of width 100 with space 10 and padding (5.9, 5) give 300 + 20 + 5 + 5 = 330. Zero
  // pages are handled apart, since the gap count n - 1 would be negative.
  const int width = n == 0 ? 0
                           : n * _itemWidth + (n - 1) * _itemSpace +
                                 static_cast<int>(std::trunc(_padding.x)) +
                                 static_cast<int>(std::trunc(_padding.y));
  const engine::Vector2 size = rect->GetSizeDelta();
  rect->SetSizeDelta(engine::Vector2(static_cast<float>(width), size.y));
}

void UIScrollPageSwitch::UpdatePageButtons() {
  // With three pages, the first shows only the down button, the second both and the last only the
  // up button; with fewer than two pages both are hidden.
  const int n = ActiveCount();
  if (engine::ui::Button* up = _pageUp.Get())
    up->GetSceneObject()->SetActive(n > 1 && _current > 0);
  if (engine::ui::Button* down = _pageDown.Get()) {
    down->GetSceneObject()->SetActive(n > 1 && _current < n - 1);
  }
}

bool UIScrollPageSwitch::SwitchTo(int index) {
  const int n = ActiveCount();
  // Without active pages n - 1 is -1, so every index is refused.
  if (index < 0 || index > n - 1) return false;
  // Pages hidden since the last `Refresh` still count in `_actived` and are shown again here.
  for (const engine::Ref<engine::SceneObject>& page : _actived) {
    if (page) page->SetActive(true);
  }
  // The callback runs before `_current` changes, so code it calls still sees the old page there.
  // Choosing the current page again skips the callback but still returns true, so `Go` plays the
  // sound and glides.
  if (onPageChange && index != _current) onPageChange(index);
  _current = index;
  UpdatePageButtons();
  return true;
}

void UIScrollPageSwitch::SetUpGlide() {
  const int n = ActiveCount();
  _current = std::min(std::max(0, _current), n - 1);
  float x = 0.0F;
  // The normalized position runs from 0 at the first page to 1 at the last: with five pages, index
  // 2 gives 2 / 4 = 0.5. A single page counts as the last and gives 1.
  if (_current == n - 1) {
    x = 1.0F;
  } else if (n >= 2) {
    x = static_cast<float>(_current) / static_cast<float>(n - 1);
  }
  x = std::clamp(x, 0.0F, 1.0F);
  engine::ui::ScrollRect* view = _scrollView.Get();
  // The vertical position is carried over, so the glide is purely horizontal.
  const float y = view ? view->GetNormalizedPosition().y : 0.0F;
  if (view) view->StopMovement();
  _lastScrPos = engine::Vector2(x, y);
  _smooth = true;
  // Holds the time at which the glide ends at the latest, not the time it began.
  _smoothBegin = engine::Time::RealtimeSinceStartup() + kPageGlideSeconds;
}

void UIScrollPageSwitch::Go(int index) {
  if (!SwitchTo(index)) return;
  if (soundID > 0) SoundManager::PlayeSoundByID(soundID);
  SetUpGlide();
}

void UIScrollPageSwitch::DoPageUp() {
  Go(_current - 1);
}

void UIScrollPageSwitch::DoPageDown() {
  Go(_current + 1);
}

void UIScrollPageSwitch::DoPageGo(int pageIndex) {
  Go(pageIndex);
}

void UIScrollPageSwitch::OnBeginDrag(engine::ui::PointerEventData& data) {
  _lastFingerPos = data.position;
  _dragging = true;
  // Stops a running glide, which would otherwise pull the view against the finger.
  _smooth = false;
}

void UIScrollPageSwitch::OnEndDrag(engine::ui::PointerEventData& data) {
  // An end without a begin before it is ignored, as there is no start position to compare with.
  if (!_dragging) return;
  _dragging = false;
  Go(data.position.x > _lastFingerPos.x ? _current - 1 : _current + 1);
}

void UIScrollPageSwitch::OnTick() {
  engine::ui::ScrollRect* view = _scrollView.Get();
  if (!view) return;
  const float width = ContentWidth();
  // A new width changes what the normalized positions stand for, so the pages are read again and
  // the target is worked out anew. The glide starts on the next tick.
  if (width != _contentWidth) {
    _contentWidth = width;
    Refresh();
    UpdatePageButtons();
    SetUpGlide();
    return;
  }
  if (!_smooth) return;
  const engine::Vector2 now = view->GetNormalizedPosition();
  const engine::Vector2 target = _lastScrPos;
  // The factor is the share of the way still left after this frame. At speed 40.1 and a 0.01 s
  // frame it is 0.401, so going from 0 to 0.5 gives 0.5 - 0.5 × 0.401 = 0.2995. The cap at 1 keeps
  // a long frame from moving the view away from the target.
  const float x =
      target.x + (now.x - target.x) * std::min(1.0F, _bounceSpeed * engine::Time::DeltaTime());
  const bool arrived = engine::Mathf::Approximately(x, target.x);
  if (!arrived) view->SetNormalizedPosition(engine::Vector2(x, now.y));
  // Both endings set the exact target, so no small remainder stays.
  if (arrived || engine::Time::RealtimeSinceStartup() > _smoothBegin) {
    view->StopMovement();
    view->SetNormalizedPosition(target);
    _smooth = false;
  }
}

}  // namespace orvessa
