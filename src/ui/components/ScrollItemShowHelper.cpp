/*
 * Hides the contents of scroll entries that lie outside a window of lines. Start finds the scroll
 * view's parts, works out the window's length and subscribes to scrolling; each scroll event then
 * derives the first line from the content's position and switches the entries' first children. The
 * length is stored, while the first line is computed afresh, so a change of geometry reaches the
 * two at different times.
 */
#include "ui/components/ScrollItemShowHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/ScrollListParts.h"

namespace orvessa {

namespace item_show_detail {

// A float line count held to the int range before the conversion.
int WholeLines(float value) {
  // The negated test also catches NaN, whose conversion to int would be undefined, along with zero
  // and negative values.
  if (!(value > 0.0f)) return 0;
  // The cap of 1.0e9 fits an int and leaves room for the two lines that SetCanShowCount adds.
  return static_cast<int>(std::min(std::floor(value), 1.0e9f));
}

}  // namespace item_show_detail

const engine::TypeInfo& ScrollItemShowHelper::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ScrollItemShowHelper", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<ScrollItemShowHelper>(); });
    using Helper = ScrollItemShowHelper;
    using Grid = LoopScrollGrid;
    info.AddField(MakeEnumField("arrangement", &Helper::arrangement, Arrangement::Vertical,
                                "arrangement"))
        .AddField(engine::MakeField("rowSpace", &Helper::rowSpace))
        .AddField(engine::MakeField("columuSpace", &Helper::columuSpace))
        .AddField(MakeEnumField("horizontalAlign", &Helper::horizontalAlign,
                                Grid::HorizontalAlign::Right, "horizontal alignment"))
        .AddField(MakeEnumField("verticalAlign", &Helper::verticalAlign,
                                Grid::VerticalAlign::Bottom, "vertical alignment"))
        .AddField(engine::MakeField("marginTop", &Helper::marginTop))
        .AddField(engine::MakeField("marginBottom", &Helper::marginBottom))
        .AddField(engine::MakeField("marginLeft", &Helper::marginLeft))
        .AddField(engine::MakeField("marginRight", &Helper::marginRight))
        .AddField(engine::MakeField("item", &Helper::item_))
        .AddField(engine::MakeField("itemSize", &Helper::itemSize))
        .AddField(engine::MakeField("maxPerLine", &Helper::maxPerLine_))
        .AddField(engine::MakeField("viewPort", &Helper::viewPort_))
        .AddField(engine::MakeField("content", &Helper::content));
    return info;
  }();
  return type;
}

void ScrollItemShowHelper::OnStart() {
  const ScrollListParts parts = FindScrollListParts(*GetSceneObject(), viewPort_);
  engine::ui::ScrollRect* scroll = parts.scroll;
  scrollView_ = scroll;
  content = parts.content;
  // Without content there is nothing to switch: the count stays 0 and no listener is added.
  if (!content) return;
  // Needs scrollView_ set above, since the scroll direction selects the formula.
  SetCanShowCount();
  // The listener holds a Ref and tests it at each event, rather than relying on a raw pointer to a
  // helper that may be gone.
  const engine::Ref<ScrollItemShowHelper> self(this);
  scroll->OnValueChanged().AddListener([self](engine::Vector2 value) {
    if (ScrollItemShowHelper* helper = self.Get()) helper->OnValueChanged(value);
  });
}

void ScrollItemShowHelper::SetCanShowCount() {
  const engine::ui::ScrollRect* scroll = scrollView_.Get();
  if (scroll && scroll->GetHorizontal()) {
    totalCanShowCount_ =
        itemSize.x == 0.0f ? 1
                           : item_show_detail::WholeLines(std::ceil(viewPort_.x / itemSize.x)) + 2;
  } else if (scroll && scroll->GetVertical()) {
    // With a view 500 high, items 90 high and a row space of 10, this is ceil(500 / 100) + 2 = 7.
    // A zero height gives 1 without dividing.
    totalCanShowCount_ =
        itemSize.y == 0.0f
            ? 1
            : item_show_detail::WholeLines(std::ceil(viewPort_.y / (itemSize.y + rowSpace))) + 2;
  } else {
    totalCanShowCount_ = 0;
  }
}

int ScrollItemShowHelper::GetCurLineIndex() const {
  const engine::ui::ScrollRect* scroll = scrollView_.Get();
  if (!scroll || !content) return 0;
  const engine::Vector2 p = content->GetAnchoredPosition();
  if (scroll->GetHorizontal()) {
    const float pitch = columuSpace + itemSize.x;
    // A zero, negative or NaN pitch cannot be divided into lines, so the first line is reported.
    if (!(pitch > 0.0f)) return 0;
    return item_show_detail::WholeLines(std::abs(std::abs(p.x) - marginLeft) / pitch);
  }
  if (scroll->GetVertical()) {
    const float pitch = rowSpace + itemSize.y;
    if (!(pitch > 0.0f)) return 0;
    return item_show_detail::WholeLines(std::abs(std::abs(p.y) - marginTop) / pitch);
  }
  return 0;
}

void ScrollItemShowHelper::OnValueChanged(engine::Vector2 /*value*/) {
  if (!content) return;
  engine::Transform* holder = content->GetTransform();
  const int children = holder->ChildCount();
  // A list no longer than the window is left untouched.
  if (children <= totalCanShowCount_) return;
  const int line = GetCurLineIndex();
  scrollLineIndex_ = line;
  for (int i = 0; i < children; ++i) {
    engine::Transform* entry = holder->GetChild(i);
    // An entry with no child has no contents to switch, and GetChild(0) below needs one.
    if (entry->ChildCount() == 0) continue;
    const bool shown = line <= i && int64_t{i} <= int64_t{line} + totalCanShowCount_;
    entry->GetChild(0)->GetSceneObject()->SetActive(shown);
  }
}

}  // namespace orvessa
