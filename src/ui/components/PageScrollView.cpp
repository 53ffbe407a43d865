#include "ui/components/PageScrollView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace orvessa {

const engine::TypeInfo& PageScrollView::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PageScrollView", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PageScrollView>(); });
    info.AddField(engine::MakeField("m_Content", &PageScrollView::m_Content));
    info.AddField(engine::MakeField("m_Viewport", &PageScrollView::m_Viewport));
    info.AddField(engine::MakeField("_pageItem", &PageScrollView::_pageItem));
    return info;
  }();
  return type;
}

void PageScrollView::OnWake() {
  if (engine::SceneObject* item = _pageItem.Get()) {
    if (auto* rect = item->GetComponent<engine::ui::RectTransform>()) {
      const engine::Rect box = rect->GetRect();
      pageSize_ = engine::Vector2(box.width, box.height);
    }
  }
}

void PageScrollView::SetPageCount(int cellCount, int showPageIndex) {
  engine::ui::RectTransform* content = m_Content.Get();
  if (!m_Viewport || !_pageItem || !content || showPageIndex < 0 || cellCount <= 0) return;
  totalPageCount_ = cellCount;
  showPageCount_ = std::min(showPageCount_, cellCount);
  engine::tween::Tweens::Kill(content, false);
  engine::tween::Tweens::Kill(content->GetTransform(), false);
  engine::Transform* row = content->GetTransform();
  for (int i = row->ChildCount() - 1; i >= showPageCount_; --i) {
    row->GetChild(i)->GetSceneObject()->SetActive(false);
  }
  content->SetSizeDelta(
      engine::Vector2(pageSize_.x * static_cast<float>(totalPageCount_), pageSize_.y));
  const int shown = std::min(showPageIndex, cellCount - 1);
  int first = shown + showPageCount_ > totalPageCount_ ? totalPageCount_ - showPageCount_ : shown;
  first = std::max(first, 0);
  for (int k = 0; k < showPageCount_; ++k) {
    if (row->ChildCount() <= k) {
      engine::SceneObject* made = engine::Instantiate(_pageItem.Get(), row);
      if (!made) return;
      made->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
      made->GetTransform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    engine::Transform* page = row->GetChild(k);
    const int index = first + k;
    page->SetLocalPosition(engine::Vector3(pageSize_.x * static_cast<float>(index), 0.0f, 0.0f));
    page->GetSceneObject()->SetName("page" + std::to_string(index));
    page->GetSceneObject()->SetActive(true);
    curPageIndex_ = index;
    if (onNewPageRendering) onNewPageRendering(index, page);
    if (index == shown && onPageChanged) {
      curShowPageIndex_ = shown;
      onPageChanged(shown, page);
    }
  }
  const engine::Vector3 at = row->LocalPosition();
  row->SetLocalPosition(engine::Vector3(-pageSize_.x * static_cast<float>(shown), at.y, 0.0f));
}

}  // namespace orvessa
