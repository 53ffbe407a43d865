/*
 * Glides scroll views, drives loop grids and paged views, and fills grid hierarchies for scripts.
 * A glide resolves its view, takes a target as given or works one out through the arithmetic in
 * toolkit_detail, and ends in Glide, which owns the sequence of disabling, tweening, enabling and
 * calling back. Loop-grid members go through ResolveGrid, while hierarchy members find a root
 * transform, check a child index against its range and then act. A missing target leads to an
 * early return, often with a log line. Nothing is stored here between calls: what outlives a call
 * is captured in the tween's lambdas or the grid's item hook.
 */
#include "ui/toolkit/KEGUIToolsScroll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/helper/ObjectText.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/components/LoopScrollGrid.h"
#include "ui/components/PageScrollView.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/toolkit/KEGUIToolsScrollTargets.h"
#include "ui/toolkit/KEGUIToolsSprites.h"
#include "ui/toolkit/KEGUIToolsTexts.h"

namespace orvessa {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;

constexpr const char* kNoScrollRect = "Error in ScrollRectPos, param 1 not have ScrollRect.";
// {0} takes the object's text, or "null" when no object was given. The line break at the end
// belongs to the logged text.
constexpr const char* kNoScrollRectAt =
    "Error in ScrollRectPos, param 1 not have ScrollRect. {0}\n";
// Shared by GetScrollRectPos and SetScrollTargetPos, and so by ScrollRectResetPos, which forwards
// to the latter.
constexpr const char* kResetNoScrollRect = "Error in ScrollRectResetPos, param 1 not ScrollRect.";
constexpr const char* kItemSizeNotSet = "loopScrollGrid itemSize not set";
constexpr const char* kNullTrans = "!Input param1# [trans] is null.";
constexpr const char* kNoLoopGrid = "!Input param2# [trans] no LoopScrollGrid Component.";
// This pair serves GetGridChild, GetGridItem and SetListPosXZ alike. The channel differs: the
// first two warn, the last one logs.
constexpr const char* kGridNoRoot = "Not found Transform, in SetGridText.";
constexpr const char* kGridNoChild = "No child in root Transform, in SetGridText.";
constexpr const char* kItemNoRoot = "Not found Transform, in SetGridItemContent.";
constexpr const char* kItemNoChild = "No child in root Transform, in SetGridItemContent. index={0}";
// {0} is the child index counted from 0 and {1} the hierarchy text of the root.
constexpr const char* kItemNotFound = "Not found child by index {0} in {1}";

// The cell flags of SetGridItemContent.
constexpr int64_t kSpriteFlag = 1;
constexpr int64_t kTextFlag = 2;

// Accepts null, so callers test only the result: no object and an object without a scroll view
// both give null.
ScrollRect* ScrollOf(const engine::SceneObject* obj) {
  return obj ? obj->GetComponent<ScrollRect>() : nullptr;
}

// The size of the scroll view's content and of its viewport (its own rectangle when it has
// none set); a missing rectangle measures (0, 0).
Vector2 ContentSize(const ScrollRect& scroll) {
  const RectTransform* content = scroll.GetContent();
  return content ? content->GetRectSize() : Vector2::Zero();
}

Vector2 ViewportSize(const ScrollRect& scroll) {
  const RectTransform* view = scroll.GetViewport();
  if (!view && scroll.GetSceneObject())
    view = scroll.GetSceneObject()->GetComponent<RectTransform>();
  return view ? view->GetRectSize() : Vector2::Zero();
}

// The share `amount` is of `span`: 0 when the content is no larger than its viewport (a span
// of 0 or less), which would otherwise give an infinity or NaN.
float Share(float amount, float span) {
  // An amount of 150 over a span of 300 gives 0.5. A NaN span fails the comparison and gives 0 as
  // well.
  return span > 0.0f ? amount / span : 0.0f;
}

float Clamp01(float value) {
  // NaN needs its own test because std::clamp compares with < and would hand a NaN back unchanged.
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

Vector2 Clamp01(const Vector2& value) {
  return Vector2(Clamp01(value.x), Clamp01(value.y));
}

// The common glide: the view disabled, its normalised position tweened linearly to `target`
// (each step followed by `onStep` when given), then the view enabled and the callback given
// `args`. Untracked, so glides on one view run side by side.
void Glide(ScrollRect& scroll, const Vector2& target, float duration,
           const lua::LuaFunction& callback, const lua::Value& args,
           std::function<void()> onStep = {}) {
  // ScrollRectPos has already disabled the view by now, but SetScrollTargetPos has not, so it is
  // done here for both.
  scroll.SetEnabled(false);
  // The tween's lambdas run after this function has returned, when the view may be gone. They hold
  // a Ref and test it before each use instead of keeping the bare reference.
  const engine::Ref<ScrollRect> view(&scroll);
  auto tween = engine::tween::Tweens::ToVector2(
      [view] { return view ? view->GetNormalizedPosition() : Vector2::Zero(); },
      [view](Vector2 position) {
        if (view) view->SetNormalizedPosition(position);
      },
      target, duration);
  tween->SetEase(engine::tween::Ease::Linear);
  if (onStep) tween->OnUpdate(std::move(onStep));
  tween->OnComplete([view, callback, args] {
    if (view) view->SetEnabled(true);
    // Stands outside the test of the view, so the script is still told of the end when the view no
    // longer exists. It comes after enabling, so the callback finds the view usable and may start
    // another glide.
    if (!callback.IsEmpty()) callback.Call({args});
  });
}

bool ItemSizeUnset(const LoopScrollGrid& grid) {
  // Both sides must be exactly 0 to count as unset. A size such as (0, 40) passes.
  return grid.itemSize.x == 0.0f && grid.itemSize.y == 0.0f;
}

// The grid behind `trans`, with the loop-grid complaints.
LoopScrollGrid* ResolveGrid(engine::Object* trans) {
  engine::Transform* transform = KEGUIToolsObjects::GetObjTransform(trans);
  if (!transform) {
    KEGUITools::LuaLog(kNullTrans);
    return nullptr;
  }
  // The component is looked up on the transform's own object, not on its children or parents.
  auto* grid = transform->GetSceneObject()->GetComponent<LoopScrollGrid>();
  if (!grid) KEGUITools::LuaLog(kNoLoopGrid);
  return grid;
}

// The root of a grid hierarchy with its two complaints on `channel`; null after one of them.
engine::Transform* GridRoot(engine::Object* obj, void (*channel)(const std::string&),
                            const char* noRoot, const char* noChild) {
  // Callers choose the channel and the words. A root without children is refused here, so a caller
  // that gets a root knows that child 0 exists.
  engine::Transform* root = KEGUIToolsObjects::GetObjTransform(obj);
  if (!root) {
    channel(noRoot);
    return nullptr;
  }
  if (root->ChildCount() == 0) {
    channel(noChild);
    return nullptr;
  }
  return root;
}

// A cell flag: an integer, or a text holding one; none for anything else.
std::optional<int64_t> FlagOf(const lua::Value& value) {
  if (value.GetKind() == lua::Value::Kind::Integer) return value.AsInteger();
  if (value.GetKind() == lua::Value::Kind::Number) {
    const double number = value.AsNumber();
    // Whole numbers such as 2.0 count as integers. The bound lies just under 2^53, where a double
    // still holds each integer exactly, and keeps the cast in range. Infinity fails the bound and
    // NaN fails the equality.
    if (std::trunc(number) == number && std::abs(number) < 9.0e15) {
      return static_cast<int64_t>(number);
    }
    return std::nullopt;
  }
  if (value.GetKind() != lua::Value::Kind::String) return std::nullopt;
  const std::string& text = value.AsString();
  size_t used = 0;
  try {
    const long long flag = std::stoll(text, &used);
    // The whole text must be consumed: "2" gives 2, while "2x" stops after one character and gives
    // none. Empty, non-numeric and overflowing texts throw and end at the same empty result.
    if (used == text.size()) return flag;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

namespace toolkit_detail {

engine::Vector2 PointGlideTarget(bool vertical, const engine::Vector2& targetPos,
                                 const engine::Vector2& content, const engine::Vector2& view,
                                 const engine::Vector2& current) {
  // The current position is taken off the aimed one, so a view already part of the way along
  // glides by the difference only.
  Vector2 target;
  if (vertical) {
    target.y = Share(targetPos.y - view.y / 2.0f, content.y - view.y) - current.y;
  } else {
    target.x = Share(targetPos.x - view.x / 2.0f, content.x - view.x) - current.x;
  }
  return Clamp01(target);
}

engine::Vector2 IndexGlideTarget(bool vertical, int index, const engine::Vector2& itemSize,
                                 float rowSpace, float columuSpace, const engine::Vector2& content,
                                 const engine::Vector2& view) {
  const float at = static_cast<float>(index);
  if (vertical) {
    const float offset = (itemSize.y + rowSpace) * at;
    // Position 1 is the top, so the distance from the start is taken off 1. With items 90 high, a
    // gap of 10, index 3, content 1000 and view 400, the offset is 300, the share 300 / 600 = 0.5
    // and y = 0.5. Index 8 gives 1 - 800 / 600, below 0, and is held at the bottom. Content that
    // fits its view gives share 0 and stays at the top.
    return Clamp01(Vector2(0.0f, 1.0f - Share(offset, content.y - view.y)));
  }
  const float offset = (itemSize.x + columuSpace) * at;
  // Horizontal views start at x = 0, so the share is used directly and index 0 gives 0.
  return Clamp01(Vector2(Share(offset, content.x - view.x), 0.0f));
}

bool FirstItemsShow(bool vertical, int index, const engine::Vector2& itemSize, float rowSpace,
                    float columuSpace, const engine::Vector2& content, const engine::Vector2& view,
                    const engine::Vector2& position) {
  const float at = static_cast<float>(index);
  if (vertical) {
    // At 0 the view stands at its bottom end, so the answer is true whatever the index, without
    // the arithmetic below.
    if (position.y <= 0.0f) return true;
    const float extent = itemSize.y * at - columuSpace;
    const float scrolled = (content.y - view.y) * (1.0f - position.y) / content.y;
    // Both sides are fractions of the content height. With items 100 high, columuSpace 10, index
    // 5, content 1000 and view 400, the extent is 490. At position 1 nothing is scrolled and 0.4
    // >= 0.49 fails; at 0.8 about 0.12 is scrolled and 0.4 >= 0.37 holds.
    return view.y / content.y >= extent / content.y - scrolled;
  }
  // The end of a horizontal view is x = 1, so the early test is the reverse of the vertical one,
  // and the scrolled part below grows with x instead of 1 - y.
  if (position.x >= 1.0f) return true;
  const float extent = itemSize.x * at - rowSpace;
  const float scrolled = (content.x - view.x) * position.x / content.x;
  return view.x / content.x >= extent / content.x - scrolled;
}

}  // namespace toolkit_detail

engine::Vector2 KEGUIToolsScroll::GetScrollRectPos(engine::SceneObject* obj) {
  ScrollRect* scroll = ScrollOf(obj);
  if (!scroll) {
    engine::Debug::Log(kResetNoScrollRect);
    return Vector2::Zero();
  }
  return scroll->GetNormalizedPosition();
}

void KEGUIToolsScroll::ScrollRectPos(engine::SceneObject* obj, const engine::Vector2& targetPos,
                                     float duration, const lua::LuaFunction& callback,
                                     const lua::Value& args) {
  ScrollRect* scroll = ScrollOf(obj);
  if (!scroll) {
    engine::Debug::Log(kNoScrollRect);
    return;
  }
  // Disabled before the position and sizes are read, and left so until the tween completes.
  // Glide's completion is what enables it again, so no return may be added between here and that
  // call.
  scroll->SetEnabled(false);
  const Vector2 target =
      toolkit_detail::PointGlideTarget(scroll->GetVertical(), targetPos, ContentSize(*scroll),
                                       ViewportSize(*scroll), scroll->GetNormalizedPosition());
  Glide(*scroll, target, duration, callback, args);
}

void KEGUIToolsScroll::ScrollRectPos(engine::SceneObject* obj, int index, float duration,
                                     const lua::LuaFunction& callback, const lua::Value& args) {
  ScrollRect* scroll = ScrollOf(obj);
  LoopScrollGrid* grid = obj ? obj->GetComponent<LoopScrollGrid>() : nullptr;
  if (!scroll || !grid) {
    // A null object also ends up here, so it is tested before its text is taken.
    engine::Debug::Log(Format(kNoScrollRectAt, obj ? ObjectText(*obj) : std::string("null")));
    return;
  }
  // Checked before the view is disabled: a return after that step would leave it disabled, as no
  // glide would follow to enable it.
  if (ItemSizeUnset(*grid)) {
    engine::Debug::Log(kItemSizeNotSet);
    return;
  }
  scroll->SetEnabled(false);
  // The sizes come from the grid's own content and viewport here, whereas the content-point form
  // measures those of the scroll view.
  const Vector2 content = grid->content ? grid->content->GetRectSize() : Vector2::Zero();
  const Vector2 target =
      toolkit_detail::IndexGlideTarget(scroll->GetVertical(), index, grid->itemSize, grid->rowSpace,
                                       grid->columuSpace, content, grid->ViewPort());
  // Held as a Ref for the same reason as the view in Glide: the steps run later, and a grid that
  // has gone is skipped while the glide carries on.
  const engine::Ref<LoopScrollGrid> refreshed(grid);
  Glide(*scroll, target, duration, callback, args, [refreshed] {
    if (refreshed) refreshed->RefreshViewItem();
  });
}

void KEGUIToolsScroll::ScrollRectResetPos(engine::SceneObject* obj, const engine::Vector2& pos,
                                          float duration, const lua::LuaFunction& callback,
                                          const lua::Value& args) {
  // A missing scroll view is passed on as null, and the complaint is made there.
  SetScrollTargetPos(ScrollOf(obj), pos, duration, callback, args);
}

void KEGUIToolsScroll::SetScrollTargetPos(engine::ui::ScrollRect* scroll,
                                          const engine::Vector2& pos, float time,
                                          const lua::LuaFunction& callback,
                                          const lua::Value& args) {
  if (!toolkit_detail::IsAlive(scroll)) {
    engine::Debug::Log(kResetNoScrollRect);
    return;
  }
  // The position goes to the tween as given, without the Clamp01 that both ScrollRectPos forms
  // apply to their targets.
  Glide(*scroll, pos, time, callback, args);
}

bool KEGUIToolsScroll::CheckAllShowInScroll(engine::SceneObject* obj, int index) {
  ScrollRect* scroll = ScrollOf(obj);
  const LoopScrollGrid* grid = obj ? obj->GetComponent<LoopScrollGrid>() : nullptr;
  if (!scroll || !grid) {
    engine::Debug::Log(kNoScrollRect);
    return false;
  }
  if (ItemSizeUnset(*grid)) {
    engine::Debug::Log(kItemSizeNotSet);
    return false;
  }
  return toolkit_detail::FirstItemsShow(scroll->GetVertical(), index, grid->itemSize,
                                        grid->rowSpace, grid->columuSpace, ContentSize(*scroll),
                                        ViewportSize(*scroll), scroll->GetNormalizedPosition());
}

LoopScrollGrid* KEGUIToolsScroll::GetLoopScrollGrid(engine::Object* trans) {
  return ResolveGrid(trans);
}

void KEGUIToolsScroll::InitLoopGrid(engine::Object* trans) {
  if (LoopScrollGrid* grid = ResolveGrid(trans)) grid->Start();
}

void KEGUIToolsScroll::SetLoopGridItemCount(engine::Object* trans, int count) {
  LoopScrollGrid* grid = ResolveGrid(trans);
  if (!grid) return;
  // A fling in progress would move the content away from the new list.
  if (auto* scroll = grid->GetSceneObject()->GetComponent<ScrollRect>()) {
    scroll->SetVelocity(Vector2::Zero());
  }
  // Start comes before the count, so a script can set a count without calling InitLoopGrid first.
  grid->Start();
  grid->SetChildCount(count, true);
}

void KEGUIToolsScroll::SetLoopGridItemUpdate(engine::Object* trans, const lua::LuaFunction& func,
                                             const lua::Value& luaSelf, const lua::Value& args) {
  LoopScrollGrid* grid = ResolveGrid(trans);
  if (!grid) return;
  // An empty function removes the hook, and with it the captured script values.
  if (func.IsEmpty()) {
    grid->onItemRender = nullptr;
    return;
  }
  // The function, self and extra arguments are captured by value because the hook stays on the
  // grid after this call, until it is replaced or cleared.
  grid->onItemRender = [func, luaSelf, args](int itemIndex, engine::Transform* item,
                                             int drawIndex) {
    // Indices are widened to 64 bits before 1 is added, so the sum cannot overflow an int. Item 0
    // reaches the script as 1.
    func.Call({luaSelf, lua::Value(int64_t{itemIndex} + 1), lua::Value(item),
               lua::Value(int64_t{drawIndex} + 1), args});
  };
}

void KEGUIToolsScroll::BackTopLoopGrid(engine::Object* trans) {
  if (LoopScrollGrid* grid = ResolveGrid(trans)) grid->BackTop();
}

int KEGUIToolsScroll::GetCurLineIndexLoopGrid(engine::Object* trans) {
  LoopScrollGrid* grid = ResolveGrid(trans);
  return grid ? grid->GetCurLineIndex() : 0;
}

void KEGUIToolsScroll::SetPageViewCount(engine::Object* trans, int pageCount, int page) {
  engine::Transform* transform = KEGUIToolsObjects::GetObjTransform(trans);
  // Both a missing transform and a missing page view are passed over silently here, unlike in the
  // loop-grid members.
  if (!transform) return;
  if (auto* view = transform->GetSceneObject()->GetComponent<PageScrollView>()) {
    view->SetPageCount(pageCount, page - 1);
  }
}

int KEGUIToolsScroll::GetGridLayoutFixedColCount(engine::Object* trans) {
  engine::Transform* transform = KEGUIToolsObjects::GetObjTransform(trans);
  if (!transform) return -1;
  const auto* group = transform->GetSceneObject()->GetComponent<engine::ui::GridLayoutGroup>();
  // The constraint kind is tested first because the count means columns only under
  // FixedColumnCount. Under a fixed row count the same number would mean rows.
  if (!group ||
      group->GetConstraint() != engine::ui::GridLayoutGroup::Constraint::FixedColumnCount) {
    return -1;
  }
  return group->GetConstraintCount();
}

engine::Object* KEGUIToolsScroll::GetGridChild(engine::Object* obj, int row, int column) {
  engine::Transform* root = GridRoot(obj, &KEGUITools::LuaWarning, kGridNoRoot, kGridNoChild);
  if (!root) return nullptr;
  const int r = std::max(row - 1, 0);
  const int c = std::max(column - 1, 0);
  if (r >= root->ChildCount()) {
    KEGUITools::LuaWarning(kGridNoChild);
    return nullptr;
  }
  engine::Transform* line = root->GetChild(r);
  // A column past the end gives null without a warning, while a row past the end is reported
  // above.
  if (!line || c >= line->ChildCount()) return nullptr;
  engine::Transform* cell = line->GetChild(c);
  if (auto* label = cell->GetSceneObject()->GetComponent<engine::ui::Text>()) return label;
  return cell;
}

engine::SceneObject* KEGUIToolsScroll::GetGridItem(engine::Object* obj, int index) {
  engine::Transform* root = GridRoot(obj, &KEGUITools::LuaWarning, kGridNoRoot, kGridNoChild);
  if (!root) return nullptr;
  const int i = index - 1;
  // An index of 0 gives -1 and is refused with a warning. GetGridChild instead raises a row below
  // 1 to the first.
  if (i < 0 || i >= root->ChildCount()) {
    KEGUITools::LuaWarning(kGridNoChild);
    return nullptr;
  }
  return root->GetChild(i)->GetSceneObject();
}

void KEGUIToolsScroll::SetListPosXZ(engine::Object* obj, const lua::LuaTable& table) {
  engine::Transform* root = GridRoot(obj, &KEGUITools::LuaLog, kGridNoRoot, kGridNoChild);
  // The root is resolved first, so its complaints appear even when the table is empty.
  if (!root || table.IsEmpty()) return;
  const engine::Ref<engine::Transform> held(root);
  table.ForEach([&held](const lua::Value& key, const lua::Value& value) {
    if (!held || key.GetKind() != lua::Value::Kind::Integer) return;
    const int64_t k = key.AsInteger();
    // k is compared as 64 bits before it is narrowed for GetChild, so a huge key is skipped rather
    // than wrapped. Such keys, and values that are not tables, are passed over without a message.
    if (k < 1 || k > held->ChildCount() || value.GetKind() != lua::Value::Kind::Table) return;
    const lua::LuaTable pair = value.AsTable();
    const lua::Value x = pair.Get(int64_t{1});
    const lua::Value z = pair.Get(int64_t{2});
    if (!x.IsNumber() || !z.IsNumber()) {
      engine::Debug::LogWarning(
          Format("SetListPosXZ: entry {0} is not a pair of numbers {{x, z}}; skipped.", k));
      return;
    }
    engine::Transform* child = held->GetChild(static_cast<int>(k - 1));
    const engine::Vector3 at = child->LocalPosition();
    // With {3, 7} at key 2, the second child moves from a local position of (0, 5, 0) to (3, 5,
    // 7).
    child->SetLocalPosition(
        engine::Vector3(static_cast<float>(x.AsNumber()), at.y, static_cast<float>(z.AsNumber())));
  });
}

void KEGUIToolsScroll::SetGridItemContent(engine::Object* obj, int index,
                                          const lua::LuaTable& tabText) {
  engine::Transform* root = KEGUIToolsObjects::GetObjTransform(obj);
  if (!root) {
    KEGUITools::LuaLog(kItemNoRoot);
    return;
  }
  const int i = index - 1;
  // Also covers a root without children, since GridRoot is not used here: index 1 gives 0, which
  // is not below a count of 0.
  if (i < 0 || i >= root->ChildCount()) {
    KEGUITools::LuaLog(Format(kItemNoChild, i));
    return;
  }
  engine::Transform* item = root->GetChild(i);
  if (!item) {
    KEGUITools::LuaLog(Format(kItemNotFound, i, KEGUITools::GetHierarchy(root->GetSceneObject())));
    return;
  }
  if (tabText.IsEmpty()) return;
  const engine::Ref<engine::Transform> held(item);
  // Lives outside the lambda so that it carries from an odd key to the even key after it. A pair's
  // flag must therefore be visited before its value.
  int64_t flag = 0;
  tabText.ForEach([&held, &flag](const lua::Value& key, const lua::Value& value) {
    if (!held || key.GetKind() != lua::Value::Kind::Integer || key.AsInteger() < 1) return;
    const int64_t k = key.AsInteger();
    if (k % 2 == 1) {
      const std::optional<int64_t> read = FlagOf(value);
      if (!read) {
        engine::Debug::LogWarning(
            Format("SetGridItemContent: the flag at key {0} is not an integer.", k));
      }
      // An unreadable flag becomes 0, which matches neither kind, so the next cell is left alone
      // rather than filled under the previous pair's flag.
      flag = read.value_or(0);
      return;
    }
    // For {2, "Gold", 1, "icon"}, key 2 gives cell 0, which gets the text, and key 4 gives (4 - 1)
    // / 2 = 1, which gets the sprite.
    const int64_t cellIndex = (k - 1) / 2;
    if (cellIndex >= held->ChildCount() || value.GetKind() != lua::Value::Kind::String) return;
    engine::SceneObject* cell = held->GetChild(static_cast<int>(cellIndex))->GetSceneObject();
    if (flag == kSpriteFlag) {
      if (auto* image = cell->GetComponent<engine::ui::Image>()) {
        KEGUIToolsSprites::SetSprite(image, value.AsString());
      }
    } else if (flag == kTextFlag) {
      KEGUIToolsTexts::SetText(cell, value.AsString());
    }
  });
}

void KEGUIToolsScroll::SetGridItemActive(engine::Object* obj, int index, bool flag) {
  engine::Transform* root = KEGUIToolsObjects::GetObjTransform(obj);
  if (!root) {
    KEGUITools::LuaLog(kItemNoRoot);
    return;
  }
  // Only the upper bound is left to test after this. Index 0 acts on the first child here, whereas
  // SetGridItemContent refuses it.
  const int i = std::max(index - 1, 0);
  if (i >= root->ChildCount()) {
    KEGUITools::LuaLog(Format(kItemNoChild, i));
    return;
  }
  root->GetChild(i)->GetSceneObject()->SetActive(flag);
}

}  // namespace orvessa
