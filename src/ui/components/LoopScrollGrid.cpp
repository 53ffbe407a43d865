#include "ui/components/LoopScrollGrid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/ScrollListParts.h"

namespace orvessa {

namespace loop_grid_detail {

using engine::ui::RectTransform;

// The largest line index a position converts to: a float count is held to this before the
// conversion, so that a tiny pitch or a huge offset never overflows an int.
constexpr float kMostLines = 1.0e9f;

int FloorToLine(float value) {
  if (!(value > 0.0f)) return 0;
  return static_cast<int>(std::min(std::floor(value), kMostLines));
}

// The entry index an item's name records, or -1 when the name is no decimal int.
int IndexFromName(const std::string& name) {
  int value = 0;
  const char* first = name.data();
  const char* last = first + name.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return -1;
  return value;
}

// Lines for `count` entries, `perLine` to a line (at least 1).
int LinesFor(int count, int perLine) {
  return static_cast<int>((int64_t{count} + perLine - 1) / perLine);
}

void PinTopLeft(RectTransform& rect) {
  rect.SetAnchorMin(engine::Vector2(0.0f, 1.0f));
  rect.SetAnchorMax(engine::Vector2(0.0f, 1.0f));
  rect.SetPivot(engine::Vector2(0.0f, 1.0f));
}

void ShowIndexInTexts(engine::Transform& node, const std::string& text) {
  engine::SceneObject* object = node.GetSceneObject();
  if (!object->ActiveSelf()) return;
  for (engine::ui::Text* label : object->GetComponents<engine::ui::Text>()) {
    if (label->IsEnabled()) label->SetText(text);
  }
  for (int i = 0; i < node.ChildCount(); ++i) ShowIndexInTexts(*node.GetChild(i), text);
}

}  // namespace loop_grid_detail

using loop_grid_detail::RectTransform;

const engine::TypeInfo& LoopScrollGrid::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LoopScrollGrid", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<LoopScrollGrid>(); });
    using Grid = LoopScrollGrid;
    info.AddField(
            MakeEnumField("arrangement", &Grid::arrangement, Arrangement::Vertical, "arrangement"))
        .AddField(engine::MakeField("rowSpace", &Grid::rowSpace))
        .AddField(engine::MakeField("columuSpace", &Grid::columuSpace))
        .AddField(MakeEnumField("horizontalAlign", &Grid::horizontalAlign, HorizontalAlign::Right,
                                "horizontal alignment"))
        .AddField(MakeEnumField("verticalAlign", &Grid::verticalAlign, VerticalAlign::Bottom,
                                "vertical alignment"))
        .AddField(engine::MakeField("marginTop", &Grid::marginTop))
        .AddField(engine::MakeField("marginBottom", &Grid::marginBottom))
        .AddField(engine::MakeField("marginLeft", &Grid::marginLeft))
        .AddField(engine::MakeField("marginRight", &Grid::marginRight))
        .AddField(engine::MakeField("item", &Grid::item_))
        .AddField(engine::MakeField("itemSize", &Grid::itemSize))
        .AddField(engine::MakeField("content", &Grid::content))
        .AddField(engine::MakeField("viewPort", &Grid::viewPort_))
        .AddField(engine::MakeField("maxPerLine", &Grid::maxPerLine_))
        .AddField(engine::MakeField("childCount", &Grid::childCount_))
        .AddField(engine::MakeField("childStartIndex", &Grid::childStartIndex_))
        .AddField(engine::MakeField("childStartPos", &Grid::childStartPos));
    return info;
  }();
  return type;
}

void LoopScrollGrid::Start() {
  if (inited_) return;
  if (maxPerLine_ == 0) maxPerLine_ = 1;
  if (maxPerLine_ < 1) {
    // A count below 1 would divide by zero or lay lines out backwards.
    engine::Debug::LogWarning(Format("LoopScrollGrid: {0} items per line on '{1}' taken as 1",
                                     maxPerLine_, GetSceneObject()->GetName()));
    maxPerLine_ = 1;
  }
  items_.clear();
  contains_.clear();
  outOfContains_.clear();
  const ScrollListParts parts = FindScrollListParts(*GetSceneObject(), viewPort_);
  scrollView_ = parts.scroll;
  content = parts.content;
  if (!content) return;
  loop_grid_detail::PinTopLeft(*content);
  ReBuild();
  inited_ = true;
}

void LoopScrollGrid::ReBuild() {
  if (!scrollView_ || !content || !item_) return;
  ResetChildren();
  const bool vertical = arrangement == Arrangement::Vertical;
  int lines = 1;
  if (vertical && itemSize.y != 0.0f) {
    lines = loop_grid_detail::FloorToLine(std::ceil(viewPort_.y / (itemSize.y + rowSpace))) + 1;
  } else if (!vertical && itemSize.x != 0.0f) {
    lines = loop_grid_detail::FloorToLine(std::ceil(viewPort_.x / itemSize.x)) + 1;
  }
  const float perLine = static_cast<float>(maxPerLine_);
  const float gaps = static_cast<float>(maxPerLine_ - 1);
  if (vertical) {
    float x = marginLeft;
    if (horizontalAlign == HorizontalAlign::Middle) {
      x = viewPort_.x * 0.5f - (itemSize.x * perLine + columuSpace * gaps) * 0.5f;
    } else if (horizontalAlign == HorizontalAlign::Right) {
      x = viewPort_.x - marginRight - itemSize.x * perLine - columuSpace * gaps;
    }
    startPos_ = engine::Vector2(x - childStartPos.x, -marginTop - childStartPos.y);
  } else {
    float y = -marginTop;
    if (verticalAlign == VerticalAlign::Middle) {
      y = -(viewPort_.y * 0.5f - (itemSize.y * perLine + rowSpace * gaps) * 0.5f);
    } else if (verticalAlign == VerticalAlign::Bottom) {
      y = -(viewPort_.y - marginBottom - itemSize.y * perLine - rowSpace * gaps);
    }
    startPos_ = engine::Vector2(marginLeft + childStartPos.x, y + childStartPos.y);
  }
  const size_t poolSize = static_cast<size_t>(lines) * static_cast<size_t>(maxPerLine_);
  items_.reserve(poolSize);
  contains_.reserve(poolSize);
  outOfContains_.reserve(poolSize);
  for (int i = 0; i < lines; ++i) {
    for (int j = 0; j < maxPerLine_; ++j) {
      const int index = i * maxPerLine_ + j;
      RectTransform* created = CreateItem(index);
      if (!created) continue;
      const engine::Vector2 at = PositionOf(index);
      if (vertical) {
        created->SetAnchoredPosition(at);
      } else {
        created->GetTransform()->SetLocalPosition(engine::Vector3(at.x, at.y, 0.0f));
      }
    }
  }
  totalCount_ = lines;
  SetChildCount(childCount_, false);
  BackTop();
  engine::ui::ScrollRect* scroll = scrollView_.Get();
  if (!scroll) return;
  scroll->OnValueChanged().RemoveAllListeners();
  const engine::Ref<LoopScrollGrid> self(this);
  scroll->OnValueChanged().AddListener([self](engine::Vector2 value) {
    if (LoopScrollGrid* grid = self.Get()) grid->OnValueChanged(value);
  });
}

void LoopScrollGrid::SetItem(engine::SceneObject* itemTemplate) {
  if (!itemTemplate) return;
  item_ = itemTemplate;
  if (auto* rect = itemTemplate->GetComponent<RectTransform>()) {
    rect->SetPivot(engine::Vector2(0.0f, 1.0f));
    itemSize = rect->GetRectSize();
  }
  ReBuild();
}

engine::SceneObject* LoopScrollGrid::Item() const {
  return item_.Get();
}

void LoopScrollGrid::SetChildCount(int value, bool /*forceRender*/) {
  childCount_ = std::max(value, 0);
  if (!content) return;
  const int lines = loop_grid_detail::LinesFor(childCount_, std::max(maxPerLine_, 1));
  const float count = static_cast<float>(lines);
  const float gaps = static_cast<float>(lines - 1);
  const bool vertical = arrangement == Arrangement::Vertical;
  engine::Vector2 size =
      vertical ? engine::Vector2(viewPort_.x,
                                 marginTop + marginBottom + itemSize.y * count + rowSpace * gaps)
               : engine::Vector2(marginLeft + marginRight + itemSize.x * count + columuSpace * gaps,
                                 viewPort_.y);
  size = size + childStartPos;
  content->SetSizeDelta(size);
  engine::Vector2 position = content->GetAnchoredPosition();
  if (vertical) {
    if (size.y > viewPort_.y && position.y > size.y - viewPort_.y) {
      position.y = size.y - viewPort_.y;
      content->SetAnchoredPosition(position);
    }
  } else if (size.x > viewPort_.x && position.x < viewPort_.x - size.x) {
    position.x = viewPort_.x - size.x;
    content->SetAnchoredPosition(position);
  }
  // Every visible item shows its entry again, whatever the caller asked: the entries behind
  // the indices may have changed with the count.
  UpdateRectItem(GetCurLineIndex(), true);
}

void LoopScrollGrid::SetViewPort(engine::Vector2 size) {
  if (viewPort_.Equals(size)) return;
  viewPort_ = size;
  ReBuild();
}

void LoopScrollGrid::SetMaxPerLine(int value) {
  if (value < 1) {
    engine::Debug::LogWarning(Format("LoopScrollGrid: {0} items per line on '{1}' refused", value,
                                     GetSceneObject()->GetName()));
    return;
  }
  maxPerLine_ = value;
  ReBuild();
}

void LoopScrollGrid::AddChild(int index) {
  if (index < 0) return;
  SetChildCount(childCount_ + 1, false);
}

void LoopScrollGrid::RemoveChild(int index) {
  if (index < 0 || index >= childCount_) return;
  SetChildCount(childCount_ - 1, false);
}

void LoopScrollGrid::BackTop() {
  if (!content) return;
  content->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  UpdateRectItem(0, true);
}

void LoopScrollGrid::BackBottom() {
  if (!content) return;
  const engine::Vector2 size = content->GetRectSize();
  if (arrangement == Arrangement::Vertical) {
    content->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, size.y - viewPort_.y, 0.0f));
  } else {
    content->GetTransform()->SetLocalPosition(engine::Vector3(viewPort_.x - size.x, 0.0f, 0.0f));
  }
  const int lines = loop_grid_detail::LinesFor(childCount_, std::max(maxPerLine_, 1));
  UpdateRectItem(lines - totalCount_ + 1, true);
}

void LoopScrollGrid::RefreshViewItem() {
  const int line = GetCurLineIndex();
  if (line != scrollLineIndex_) UpdateRectItem(line, false);
}

int LoopScrollGrid::GetCurLineIndex() const {
  if (!content) return 0;
  const engine::Vector2 p = content->GetAnchoredPosition();
  float offset = 0.0f;
  float margin = 0.0f;
  float header = 0.0f;
  float pitch = 0.0f;
  if (arrangement == Arrangement::Vertical) {
    offset = p.y;
    margin = marginTop;
    header = childStartPos.y;
    pitch = rowSpace + itemSize.y;
  } else if (arrangement == Arrangement::Horizontal) {
    offset = p.x;
    margin = marginLeft;
    header = childStartPos.x;
    pitch = columuSpace + itemSize.x;
  } else {
    return 0;
  }
  if (std::abs(std::abs(offset) - margin) - header < 0.0f) return 0;
  // Lines have no extent without a positive pitch: everything is on the first.
  if (!(pitch > 0.0f)) return 0;
  return loop_grid_detail::FloorToLine(std::abs(std::abs(offset) - margin - header) / pitch);
}

void LoopScrollGrid::OnValueChanged(engine::Vector2 /*value*/) {
  if (!content) return;
  const engine::Vector3& local = content->GetTransform()->LocalPosition();
  // An elastic pull past the start by more than a line would ask for lines before the first.
  if (arrangement == Arrangement::Vertical) {
    if (local.y - childStartPos.y < -(rowSpace + itemSize.y)) return;
  } else if (local.x + childStartPos.x > columuSpace + itemSize.x) {
    return;
  }
  RefreshViewItem();
}

void LoopScrollGrid::UpdateRectItem(int curLineIndex, bool forceRender) {
  if (curLineIndex < 0) return;
  const int64_t first = int64_t{curLineIndex} * maxPerLine_;
  const int64_t last =
      std::min<int64_t>((int64_t{curLineIndex} + totalCount_) * maxPerLine_, childCount_);
  startIndex_ = static_cast<int>(std::min<int64_t>(first, childCount_));
  endIndex_ = static_cast<int>(std::max<int64_t>(last, startIndex_));
  const int range = endIndex_ - startIndex_;
  contains_.assign(static_cast<size_t>(range), -1);
  outOfContains_.clear();
  const int slots = static_cast<int>(items_.size());
  for (int s = 0; s < slots; ++s) {
    RectTransform* rect = items_[static_cast<size_t>(s)].Get();
    if (!rect) continue;
    engine::SceneObject* object = rect->GetSceneObject();
    // A name that is no index counts as out of range: the slot is free.
    const int d = loop_grid_detail::IndexFromName(object->GetName());
    if (d >= startIndex_ && d < endIndex_) {
      object->SetActive(true);
      contains_[static_cast<size_t>(d - startIndex_)] = s;
    } else {
      object->SetActive(false);
      outOfContains_.push_back(s);
    }
  }
  scrollLineIndex_ = curLineIndex;
  // A render callback may rebuild or update the grid again, or destroy it: the loop stops then.
  const engine::Ref<LoopScrollGrid> self(this);
  const unsigned pass = ++updatePass_;
  size_t nextFree = 0;
  const int start = startIndex_;
  const int end = endIndex_;
  for (int d = start; d < end; ++d) {
    const int held = contains_[static_cast<size_t>(d - start)];
    int slot = held;
    if (held < 0) {
      // Two items carrying the same index leave fewer free slots than entries to show.
      if (nextFree >= outOfContains_.size()) break;
      slot = outOfContains_[nextFree++];
      RectTransform* rect = items_[static_cast<size_t>(slot)].Get();
      rect->GetSceneObject()->SetActive(true);
      rect->SetAnchoredPosition(PositionOf(d));
      rect->GetSceneObject()->SetName(std::to_string(d));
      Render(d, *rect, slot);
    } else if (forceRender || maxPerLine_ == 1) {
      Render(d, *items_[static_cast<size_t>(slot)].Get(), slot);
    }
    if (!self || pass != updatePass_) return;
  }
}

RectTransform* LoopScrollGrid::CreateItem(int index) {
  engine::Transform* holder = content->GetTransform();
  const int at = index + childStartIndex_;
  engine::SceneObject* object = nullptr;
  if (at < holder->ChildCount()) {
    object = holder->GetChild(at)->GetSceneObject();
  } else {
    object = engine::Instantiate(item_.Get(), holder);
    if (!object) return nullptr;
    object->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    object->GetTransform()->SetLocalScale(engine::Vector3::One());
  }
  object->SetName(std::to_string(index));
  auto* rect = object->GetComponent<RectTransform>();
  items_.emplace_back(rect);
  return rect;
}

void LoopScrollGrid::ResetChildren() {
  items_.clear();
  if (!content) return;
  engine::Transform* holder = content->GetTransform();
  for (int i = std::max(childStartIndex_, 0); i < holder->ChildCount(); ++i) {
    holder->GetChild(i)->GetSceneObject()->SetActive(false);
  }
}

void LoopScrollGrid::OnDefaultItemRender(int idx, engine::Transform* childItem, int /*drawIdx*/) {
  if (childItem) loop_grid_detail::ShowIndexInTexts(*childItem, std::to_string(idx));
}

engine::Vector2 LoopScrollGrid::PositionOf(int index) const {
  const int perLine = std::max(maxPerLine_, 1);
  // Whole lines: the line is the quotient of the index by the items per line.
  const int wholeLine = index / perLine;
  const float line = static_cast<float>(wholeLine);
  const float place = static_cast<float>(index % perLine);
  const float stepX = itemSize.x + columuSpace;
  const float stepY = itemSize.y + rowSpace;
  if (arrangement == Arrangement::Vertical) {
    return engine::Vector2(startPos_.x + place * stepX, startPos_.y - line * stepY);
  }
  return engine::Vector2(startPos_.x + line * stepX, startPos_.y - place * stepY);
}

void LoopScrollGrid::Render(int index, RectTransform& item, int slot) {
  if (onItemRender) {
    onItemRender(index, item.GetTransform(), slot);
  } else {
    OnDefaultItemRender(index, item.GetTransform(), slot);
  }
}

}  // namespace orvessa
