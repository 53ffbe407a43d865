/*
 * Shows a long row of pages with a small set of page objects that are reused while dragging. Page
 * i sits at i page widths inside the row, so the row's local x of minus i page widths brings it
 * into view. SetPageCount lays out the objects, OnDrag moves the row and lets Recycle carry
 * objects from one end to the other, and OnEndDrag snaps to a page. pageList holds the objects
 * from left to right and _curPageIndex is the page number of the rightmost, an agreement that
 * SetPageCount and Recycle must both keep.
 */
#include "ui/components/PageScrollView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

namespace {

constexpr float kPageSnapSeconds = 0.4F;
// The side panel's anchored x: v × slide + rest while dragging, docked after the snap.
constexpr float kSidePanelSlide = -60.0F;
constexpr float kSidePanelRest = -545.0F;
// Equals the dragging formula at a fade of 1: -60 × 1 - 545 = -605. Change the three together, or
// the panel ends its snap away from where a centred page puts it.
constexpr float kSidePanelDocked = -605.0F;

// Also the lookup key: FadeValue and SnapToPage find a page object by this name.
std::string PageObjectName(int index) {
  return "page" + std::to_string(index);
}

// Tweens the local x of `target` to `x` over the snap time; the tween is the transform's.
std::shared_ptr<engine::tween::Tween> PageRowMoveLocalX(engine::Transform* target, float x) {
  // Held as a Ref because the row may be destroyed while the tween runs; the getter and setter
  // test it at each step.
  engine::Ref<engine::Transform> held(target);
  auto tween =
      engine::tween::Tweens::To([held] { return held ? held->LocalPosition().x : 0.0F; },
                                [held](float value) {
                                  if (!held) return;
                                  const engine::Vector3 at = held->LocalPosition();
                                  held->SetLocalPosition(engine::Vector3(value, at.y, at.z));
                                },
                                x, kPageSnapSeconds);
  // Lets SetPageCount find this tween by its transform and kill it.
  tween->SetTarget(target);
  return tween;
}

}  // namespace

const engine::TypeInfo& PageScrollView::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PageScrollView", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PageScrollView>(); });
    info.AddField(engine::MakeField("m_Content", &PageScrollView::m_Content))
        .AddField(engine::MakeField("m_Viewport", &PageScrollView::m_Viewport))
        .AddField(engine::MakeField("_pageItem", &PageScrollView::_pageItem))
        .AddField(engine::MakeField("m_rightContent", &PageScrollView::m_rightContent))
        .AddField(engine::MakeField("m_fragmentContent", &PageScrollView::m_fragmentContent))
        .AddField(engine::MakeField("m_DecelerationRate", &PageScrollView::m_DecelerationRate))
        .AddField(engine::MakeField("m_HeroSlideBoxRect", &PageScrollView::m_HeroSlideBoxRect))
        .AddField(engine::MakeField("pageSize", &PageScrollView::pageSize))
        .AddField(engine::MakeField("pageShowHide", &PageScrollView::pageShowHide))
        .AddField(engine::MakeField("isDrag", &PageScrollView::isDrag));
    return info;
  }();
  return type;
}

void PageScrollView::OnWake() {
  // The template's own size replaces the pageSize set on the component; without a template or its
  // rect the set value stays.
  if (engine::SceneObject* item = _pageItem.Get()) {
    if (auto* rect = item->GetComponent<engine::ui::RectTransform>()) {
      const engine::Rect box = rect->GetRect();
      pageSize = engine::Vector2(box.width, box.height);
    }
  }
}

void PageScrollView::SetPageCount(int cellCount, int showPageIndex) {
  engine::ui::RectTransform* content = m_Content.Get();
  if (!m_Viewport || !_pageItem || !content || showPageIndex < 0 || cellCount <= 0) return;
  _totalPageCount = cellCount;
  showPageCount = std::min(showPageCount, cellCount);
  // A snap still running would drag the row away from the position set at the end of this method.
  // Tweens are looked up by target, so the rect and the transform are each asked for.
  engine::tween::Tweens::Kill(content, false);
  engine::tween::Tweens::Kill(content->GetTransform(), false);
  pageList.clear();
  engine::Transform* row = content->GetTransform();
  // Surplus objects are hidden, not destroyed, so a later call can use them again.
  for (int i = row->ChildCount() - 1; i >= showPageCount; --i) {
    row->GetChild(i)->GetSceneObject()->SetActive(false);
  }
  content->SetSizeDelta(
      engine::Vector2(pageSize.x * static_cast<float>(_totalPageCount), pageSize.y));
  // The window is pushed left if it would run past the end. With 10 pages and 4 objects, a request
  // for page 8 gives first = 6 and objects for pages 6 to 9; a request for 25 is first cut to 9
  // and gives the same window.
  const int shown = std::min(showPageIndex, cellCount - 1);
  int first = shown + showPageCount > _totalPageCount ? _totalPageCount - showPageCount : shown;
  first = std::max(first, 0);
  for (int k = 0; k < showPageCount; ++k) {
    if (row->ChildCount() <= k) {
      engine::SceneObject* made = engine::Instantiate(_pageItem.Get(), row);
      if (!made) return;
      made->GetTransform()->SetLocalPosition(engine::Vector3(0.0F, 0.0F, 0.0F));
      made->GetTransform()->SetLocalScale(engine::Vector3(1.0F, 1.0F, 1.0F));
    }
    // Child order matches page order only here. Recycle leaves the child order alone, so
    // afterwards pageList is what tells left from right.
    engine::Transform* page = row->GetChild(k);
    const int index = first + k;
    page->SetLocalPosition(engine::Vector3(pageSize.x * static_cast<float>(index), 0.0F, 0.0F));
    page->GetSceneObject()->SetName(PageObjectName(index));
    page->GetSceneObject()->SetActive(true);
    // After the last round this is the rightmost page number, which Recycle counts from.
    _curPageIndex = index;
    if (onNewPageRendering) onNewPageRendering(index, page);
    if (index == shown && onPageChanged) {
      _curShowPageIndex = shown;
      onPageChanged(shown, page);
    }
    pageList.emplace_back(page);
  }
  // With pages 300 wide and page 2 shown, the row goes to -600 and the page, at 600 inside it,
  // lands at 0.
  const engine::Vector3 at = row->LocalPosition();
  row->SetLocalPosition(engine::Vector3(-pageSize.x * static_cast<float>(shown), at.y, 0.0F));
}

void PageScrollView::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (!isDrag) return;
  // Kept for the whole drag, so SnapToPage can tell its direction. The position stored on the next
  // line is moved on by each OnDrag and stands for the last pointer position.
  m_PointerStartLocalCursor = data.position;
  m_ContentStartPosition = data.position;
  m_Dragging = true;
}

void PageScrollView::OnDrag(engine::ui::PointerEventData& data) {
  if (!isDrag || !m_Dragging || pageList.empty() || !m_Content) return;
  engine::Transform* row = m_Content->GetTransform();
  const float e = (data.position.x - m_ContentStartPosition.x) * m_DecelerationRate;
  const float x = row->LocalPosition().x;
  const float pages = static_cast<float>(_totalPageCount);
  // 0 leaves the row where it is, 1 moves it and recycles pages, 2 moves it past the end without
  // recycling. Taking 300 wide pages, 5 of them and a moveRate of 0.2, a drag to the left is mode
  // 1 down to -1200, mode 2 down to -1260 and refused beyond.
  int mode = 0;
  if (e < 0.0F) {
    if (x + e > -pageSize.x * (pages - (1.0F - moveRate))) {
      mode = x + e > -pageSize.x * (pages - 1.0F) ? 1 : 2;
    }
  } else if (e > 0.0F) {
    if (x + e < pageSize.x * moveRate) mode = x + e < pageSize.x * (pages - 1.0F) ? 1 : 2;
  }
  if (mode != 0) {
    const engine::Vector3 at = row->LocalPosition();
    row->SetLocalPosition(engine::Vector3(x + e, at.y, at.z));
  }
  // Worked out even when the row did not move. If no button is found, the panel and the overlay
  // keep their last state.
  float fade = 1.0F;
  const bool faded = FadeValue(fade);
  if (faded) {
    if (engine::ui::RectTransform* panel = m_rightContent.Get()) {
      const engine::Vector2 at = panel->GetAnchoredPosition();
      panel->SetAnchoredPosition(engine::Vector2(fade * kSidePanelSlide + kSidePanelRest, at.y));
    }
  }
  if (mode == 1) {
    Recycle();
    if (engine::ui::CanvasGroup* overlay = pageShowHide.Get(); overlay && faded) {
      overlay->SetAlpha(fade);
    }
  }
  // Updated even when the move was refused, so the row answers at once when the pointer turns back
  // from the limit.
  m_ContentStartPosition = data.position;
}

void PageScrollView::OnEndDrag(engine::ui::PointerEventData& data) {
  if (!isDrag) return;
  m_Dragging = false;
  SnapToPage(data.position);
}

// Tells how centred the nearest page's button is, from 1 in the middle zone to 0 far out, and
// writes `value` only when it returns true. The caller must have checked m_Content.
bool PageScrollView::FadeValue(float& value) const {
  if (pageSize.x == 0.0F) return false;
  const engine::Transform* row = m_Content->GetTransform();
  // Rounds to the nearest page: with width 300 and x = -640, floor(-2.13 + 0.5) is -2, so page 2.
  const int nearest =
      static_cast<int>(std::abs(std::floor(row->LocalPosition().x / pageSize.x + 0.5F)));
  const engine::Transform* button = row->Find(PageObjectName(nearest) + "/HeroOnClickBtn");
  if (!button) return false;
  const float p = GetTransform()->InverseTransformPoint(button->Position()).x;
  const float origin = HeroCoordinateOrigin;
  // Not used as a rectangle: x and y are the reach of the full zone left and right of the origin,
  // width and height set the outer ends. With origin 0, x = y = 50, width -400 and height 400, a
  // button at -250 gives 200 / 400 = 0.5, and so does one at 250.
  const engine::Rect& box = m_HeroSlideBoxRect;
  float v = 1.0F;
  if (p < origin - box.x) {
    v = (p - box.width + box.x) / (origin - box.width);
  } else if (p > origin + box.y) {
    v = (box.height - p + box.y) / (box.height - origin);
  }
  value = std::clamp(v, 0.0F, 1.0F);
  return true;
}

// Moves at most one object per call and returns, as the list has changed under the loop. With
// three objects on pages 2, 3 and 4, _curPageIndex is 4: the first one leaving on the left becomes
// 4 + 1 = 5, or the third one leaving on the right becomes 4 - 3 = 1.
void PageScrollView::Recycle() {
  const engine::ui::RectTransform* viewport = m_Viewport.Get();
  if (!viewport) return;
  for (size_t slot = 0; slot < pageList.size(); ++slot) {
    engine::Transform* page = pageList[slot].Get();
    if (!page) continue;
    const int i = static_cast<int>(slot) + 1;
    const float px = viewport->GetTransform()->InverseTransformPoint(page->Position()).x;
    // The second test keeps the new number inside the page count, so nothing is recycled past the
    // last page.
    if (px < -pageSize.x && i + _curPageIndex < _totalPageCount) {
      pageList.erase(pageList.begin() + static_cast<std::ptrdiff_t>(slot));
      const engine::Transform* last = pageList.empty() ? nullptr : pageList.back().Get();
      const float lastX = last ? last->LocalPosition().x : page->LocalPosition().x - pageSize.x;
      page->SetLocalPosition(engine::Vector3(lastX + pageSize.x, page->LocalPosition().y, 0.0F));
      pageList.emplace_back(page);
      Render(page, _curPageIndex + i);
      ++_curPageIndex;
      return;
    }
    if (px > pageSize.x * static_cast<float>(showPageCount - 1) && _curPageIndex - i >= 0) {
      pageList.erase(pageList.begin() + static_cast<std::ptrdiff_t>(slot));
      const engine::Transform* head = pageList.empty() ? nullptr : pageList.front().Get();
      const float headX = head ? head->LocalPosition().x : page->LocalPosition().x + pageSize.x;
      page->SetLocalPosition(engine::Vector3(headX - pageSize.x, page->LocalPosition().y, 0.0F));
      pageList.insert(pageList.begin(), engine::Ref<engine::Transform>(page));
      Render(page, _curPageIndex - i);
      --_curPageIndex;
      return;
    }
  }
}

void PageScrollView::Render(engine::Transform* page, int index) {
  // Named before the callback, so a listener that searches by page name already finds it.
  page->GetSceneObject()->SetName(PageObjectName(index));
  if (onNewPageRendering) onNewPageRendering(index, page);
}

// Picks the page by drag direction and by how far the row has gone between two pages. With width
// 300 and a moveRate of 0.2, x = -690 is 2.3 pages: dragged left, 0.3 exceeds 0.2 and page 3 is
// taken; dragged right, 0.3 is below 0.8 and page 2 is taken. At 2.9 pages a drag to the right
// returns to page 3.
void PageScrollView::SnapToPage(const engine::Vector2& pointer) {
  if (!m_Content || pageSize.x == 0.0F) return;
  engine::Transform* row = m_Content->GetTransform();
  const float x = row->LocalPosition().x;
  const float dx = pointer.x - m_PointerStartLocalCursor.x;
  int n = static_cast<int>(std::floor(std::abs(x / pageSize.x)));
  const float fr = std::abs(std::fmod(x, pageSize.x)) / pageSize.x;
  if ((dx < 0.0F && fr > moveRate) || (dx > 0.0F && fr >= 1.0F - moveRate)) ++n;
  // A row pulled beyond either end comes back to the first or last page.
  const int target = std::clamp(n, 0, std::max(_totalPageCount - 1, 0));
  if (onPageChanged && target != _curShowPageIndex) {
    _curShowPageIndex = target;
    onPageChanged(target, row->Find(PageObjectName(target)));
  }
  const float to = -pageSize.x * static_cast<float>(target);
  // When a listener is set, the block above has already stored the target, so a page change then
  // normally goes through the second branch, which also restores the overlay and docks the panel.
  if (target != _curShowPageIndex) {
    PageRowMoveLocalX(row, to);
  } else if (isDrag) {
    // Captured as a Ref and tested on completion, since the overlay may be gone by the time the
    // snap ends.
    engine::Ref<engine::ui::CanvasGroup> overlay = pageShowHide;
    PageRowMoveLocalX(row, to)->OnComplete([overlay] {
      if (overlay) overlay->SetAlpha(1.0F);
    });
    if (engine::ui::RectTransform* panel = m_rightContent.Get()) {
      engine::Ref<engine::ui::RectTransform> held(panel);
      engine::tween::Tweens::To(
          [held] { return held ? held->GetAnchoredPosition().x : 0.0F; },
          [held](float value) {
            if (!held) return;
            held->SetAnchoredPosition(engine::Vector2(value, held->GetAnchoredPosition().y));
          },
          kSidePanelDocked, kPageSnapSeconds)
          ->SetTarget(panel);
    }
  }
  m_PointerStartLocalCursor = pointer;
  m_ContentStartPosition = pointer;
}

}  // namespace orvessa
