#include "ui/components/LoopScrollGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace orvessa {

namespace {

using engine::ui::RectTransform;

// Lines or items are counted in ints; a float count is held to this many first, so that a
// tiny item size or a huge offset can never overflow the conversion.
constexpr float kMostLines = 1.0e6f;

int WholeCount(float value) {
  if (!std::isfinite(value)) return value > 0.0f ? static_cast<int>(kMostLines) : 0;
  return static_cast<int>(std::clamp(value, 0.0f, kMostLines));
}

void PinTopLeft(RectTransform& rect) {
  rect.SetAnchorMin(engine::Vector2(0.0f, 1.0f));
  rect.SetAnchorMax(engine::Vector2(0.0f, 1.0f));
  rect.SetPivot(engine::Vector2(0.0f, 1.0f));
}

}  // namespace

const engine::TypeInfo& LoopScrollGrid::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LoopScrollGrid", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LoopScrollGrid>(); });
    info.AddField(engine::MakeField("itemSize", &LoopScrollGrid::itemSize))
        .AddField(engine::MakeField("rowSpace", &LoopScrollGrid::rowSpace))
        .AddField(engine::MakeField("columuSpace", &LoopScrollGrid::columuSpace))
        .AddField(engine::MakeField("content", &LoopScrollGrid::content))
        .AddField(engine::MakeField("ViewPort", &LoopScrollGrid::ViewPort));
    return info;
  }();
  return type;
}

void LoopScrollGrid::Init() {
  if (inited_) return;
  inited_ = true;
  scroll_ = GetSceneObject()->GetComponent<engine::ui::ScrollRect>();
  if (!content && scroll_) content = scroll_->GetContent();
  if (ViewPort.Equals(engine::Vector2::Zero())) {
    const RectTransform* view = scroll_ ? scroll_->GetViewport() : nullptr;
    if (!view) view = GetSceneObject()->GetComponent<RectTransform>();
    if (view) ViewPort = view->GetRectSize();
  }
  if (!content) {
    engine::Debug::LogWarning(
        Format("LoopScrollGrid on {0} has no content to lay out.", GetSceneObject()->GetName()));
    return;
  }
  PinTopLeft(*content);
  engine::Transform* holder = content->GetTransform();
  if (holder->ChildCount() == 0) {
    engine::Debug::LogWarning(Format("LoopScrollGrid on {0} has no item template in its content.",
                                     GetSceneObject()->GetName()));
    return;
  }
  template_ = holder->GetChild(0)->GetSceneObject();
  template_->SetActive(false);
  const float step = LineStep();
  const float along = Vertical() ? ViewPort.y : ViewPort.x;
  const int lines = step > 0.0f ? WholeCount(std::ceil(along / step)) + 1 : 1;
  const int size = std::max(lines, 1) * ItemsPerLine();
  pool_.reserve(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) {
    engine::SceneObject* item = engine::Instantiate(template_.Get(), holder);
    if (!item) break;
    item->SetActive(false);
    if (auto* rect = item->GetComponent<RectTransform>()) PinTopLeft(*rect);
    pool_.emplace_back(item);
  }
}

bool LoopScrollGrid::Vertical() const {
  return !scroll_ || scroll_->GetVertical();
}

int LoopScrollGrid::ItemsPerLine() const {
  const bool vertical = Vertical();
  const float across = vertical ? ViewPort.x : ViewPort.y;
  const float gap = vertical ? columuSpace : rowSpace;
  const float item = (vertical ? itemSize.x : itemSize.y) + gap;
  if (!(item > 0.0f)) return 1;
  return std::max(1, WholeCount(std::floor((across + gap) / item)));
}

int LoopScrollGrid::LineCount() const {
  const int64_t perLine = ItemsPerLine();
  return static_cast<int>((count_ + perLine - 1) / perLine);
}

float LoopScrollGrid::LineStep() const {
  return Vertical() ? itemSize.y + rowSpace : itemSize.x + columuSpace;
}

void LoopScrollGrid::SizeContent() {
  const bool vertical = Vertical();
  const int lines = LineCount();
  const float item = vertical ? itemSize.y : itemSize.x;
  const float gap = vertical ? rowSpace : columuSpace;
  const float extent = std::max(
      0.0f, static_cast<float>(lines) * item + static_cast<float>(std::max(lines - 1, 0)) * gap);
  using Axis = RectTransform::Axis;
  content->SetSizeWithCurrentAnchors(vertical ? Axis::Vertical : Axis::Horizontal, extent);
  // The content hangs from the viewport's top-left corner: its anchored position is how far it
  // has scrolled (up for a vertical list, left for a horizontal one).
  engine::Vector2 position = content->GetAnchoredPosition();
  if (vertical) {
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, extent - ViewPort.y));
  } else {
    position.x = std::clamp(position.x, -std::max(0.0f, extent - ViewPort.x), 0.0f);
  }
  content->SetAnchoredPosition(position);
}

void LoopScrollGrid::SetChildCount(int count, bool forceRender) {
  count_ = std::max(count, 0);
  if (!content) return;
  SizeContent();
  const int line = GetCurLineIndex();
  if (forceRender || line != renderedLine_) Render(line);
}

void LoopScrollGrid::BackTop() {
  if (!content) return;
  content->SetAnchoredPosition(engine::Vector2::Zero());
  Render(0);
}

int LoopScrollGrid::GetCurLineIndex() const {
  const float step = LineStep();
  if (!content || !(step > 0.0f)) return 0;
  const engine::Vector2 position = content->GetAnchoredPosition();
  const float scrolled = Vertical() ? position.y : -position.x;
  return std::min(WholeCount(std::floor(scrolled / step)), std::max(LineCount() - 1, 0));
}

void LoopScrollGrid::RefreshViewItem() {
  if (!content) return;
  const int line = GetCurLineIndex();
  if (line != renderedLine_) Render(line);
}

void LoopScrollGrid::Render(int firstLine) {
  renderedLine_ = firstLine;
  const bool vertical = Vertical();
  const int perLine = ItemsPerLine();
  const float stepX = itemSize.x + columuSpace;
  const float stepY = itemSize.y + rowSpace;
  // Copied first: a render hook may change the pool's owner.
  const std::vector<engine::Ref<engine::SceneObject>> pool = pool_;
  for (size_t draw = 0; draw < pool.size(); ++draw) {
    engine::SceneObject* item = pool[draw].Get();
    if (!item) continue;
    const int64_t at = int64_t{firstLine} * perLine + static_cast<int64_t>(draw);
    if (at >= count_) {
      item->SetActive(false);
      continue;
    }
    const int index = static_cast<int>(at);
    const int line = index / perLine;
    const int place = index % perLine;
    const float x = static_cast<float>(vertical ? place : line) * stepX;
    const float y = static_cast<float>(vertical ? line : place) * stepY;
    if (auto* rect = item->GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(engine::Vector2(x, -y));
    } else {
      item->GetTransform()->SetLocalPosition(engine::Vector3(x, -y, 0.0f));
    }
    item->SetActive(true);
    if (onItemRender) onItemRender(index, item->GetTransform(), static_cast<int>(draw));
  }
}

void LoopScrollGrid::OnTick() {
  Init();
  RefreshViewItem();
}

}  // namespace orvessa
