/*
 * Turns a row of five buttons so that the chosen one ends in the middle. SetChooseBtnPage drives a
 * move: it runs the script callback, records the buttons and their places, then calls Sort,
 * WrapCopies and Rebling in that order, each working on the lists and the signed shift in
 * indexUpdate. Rebling starts the tweens, and the completion of a leaving button's tween calls
 * EndMove, which lets the next choice through. OnWake has to run first, since it counts the
 * buttons that Usable checks.
 */
#include "ui/components/GuidePageLoop.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "ui/components/TransformTweens.h"

namespace orvessa {

namespace guide_ring {

constexpr int kButtons = 5;
constexpr int kMiddle = 2;

}  // namespace guide_ring

// The local static is built by the lambda on the first call and shared afterwards. Only the set-up
// fields are registered; the lists, the shift and the flags of a running move are not.
const engine::TypeInfo& GuidePageLoop::StaticType() {
  static const engine::TypeInfo type = [] {
    using G = GuidePageLoop;
    engine::TypeInfo info("GuidePageLoop", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<GuidePageLoop>(); });
    info.AddField(engine::MakeField("_footContent", &G::_footContent))
        .AddField(engine::MakeField("_oldContent", &G::_oldContent))
        .AddField(engine::MakeField("middleIndex", &G::middleIndex))
        .AddField(engine::MakeField("Pos_1", &G::Pos_1))
        .AddField(engine::MakeField("Pos_2", &G::Pos_2))
        .AddField(engine::MakeField("middleScale", &G::middleScale))
        .AddField(engine::MakeField("otherScale", &G::otherScale))
        .AddField(engine::MakeField("moveTime", &G::moveTime))
        .AddField(engine::MakeField("animInRoot", &G::animInRoot))
        .AddField(engine::MakeField("animOutRoot", &G::animOutRoot));
    return info;
  }();
  return type;
}

engine::Transform* GuidePageLoop::FootContent() const {
  return _footContent.Get();
}
void GuidePageLoop::SetFootContent(engine::Transform* content) {
  _footContent = content;
}
engine::Transform* GuidePageLoop::OldContent() const {
  return _oldContent.Get();
}
void GuidePageLoop::SetOldContent(engine::Transform* content) {
  _oldContent = content;
}
engine::SceneObject* GuidePageLoop::CurrentChoose() const {
  return currentChoose.Get();
}

// Tests childCount as stored by OnWake, not the live number of children. warned_ keeps a wrong
// set-up from logging on each later choice.
bool GuidePageLoop::Usable() {
  // The wrap rules and the fixed shift of the move assume five buttons around position 2.
  const bool fits = _footContent && _oldContent && childCount == guide_ring::kButtons &&
                    middleIndex == guide_ring::kMiddle;
  if (!fits && !warned_) {
    warned_ = true;
    engine::Debug::LogWarning(
        Format("GuidePageLoop on {0} needs 5 buttons around position 2 and a leaving parent; it "
               "has {1} buttons around position {2} and does nothing",
               GetSceneObject()->GetName(), childCount, middleIndex));
  }
  return fits;
}

void GuidePageLoop::OnWake() {
  if (!_footContent) return;
  // Has to be stored before Usable, which compares it with five. An empty parent returns before
  // that check, so it logs no warning.
  childCount = _footContent->ChildCount();
  if (childCount == 0) return;
  if (!Usable()) return;
  for (int i = 0; i < childCount; ++i) {
    engine::Transform* child = _footContent->GetChild(i);
    const float scale = i == middleIndex ? middleScale : otherScale;
    if (i == middleIndex) currentChoose = child->GetSceneObject();
    child->SetLocalScale({scale, scale, 1.0f});
  }
}

// Even positions use Pos_1 and odd ones Pos_2. With Pos_1.x = -300 and Pos_2.x = -150, positions
// 0, 1, 3 and 4 give -300, -150, 150 and 300 when f is 0.
engine::Vector2 GuidePageLoop::GetPosByIndex(int i, float f) const {
  const engine::Vector2 p = i % 2 != 0 ? Pos_2 : Pos_1;
  return i < middleIndex ? engine::Vector2{p.x + f, p.y} : engine::Vector2{f - p.x, p.y};
}

void GuidePageLoop::SetChooseBtnPage(engine::SceneObject* trans) {
  if (inAnim || !trans) return;
  if (!Usable()) return;
  int position = -1;
  for (int i = 0; i < _footContent->ChildCount(); ++i) {
    if (_footContent->GetChild(i)->GetSceneObject() == trans) position = i;
  }
  if (position < 0) {
    engine::Debug::LogWarning(Format("GuidePageLoop on {0}: {1} is not one of its buttons",
                                     GetSceneObject()->GetName(), trans->GetName()));
    return;
  }
  // Picked before currentChoose changes, so the callback still sees the previous button in
  // CurrentChoose.
  const lua::LuaFunction& call = trans == currentChoose.Get() ? FuncClickDetail : FuncSelectChange;
  if (!call.IsEmpty()) call.Call({lua::Value(trans)});
  currentChoose = trans;
  pageList.clear();
  beforeUpdatePageList.clear();
  oldLocation.clear();
  // The places are recorded before any button is added or reparented, because Rebling uses them as
  // the targets of the new order.
  for (int i = 0; i < _footContent->ChildCount(); ++i) {
    engine::Transform* child = _footContent->GetChild(i);
    pageList.emplace_back(child->GetSceneObject());
    beforeUpdatePageList.emplace_back(child->GetSceneObject());
    oldLocation.push_back(child->LocalPosition());
    // With chooseIndex at 3 this is 2 - i: position 4 gives -2 (turn left by two) and position 1
    // gives 1 (turn right by one).
    if (i == position) indexUpdate = chooseIndex - 1 - i;
  }
  const int k = indexUpdate;
  // The button already stands in the middle: the callback has run, but no move starts and inAnim
  // stays false.
  if (k == 0) return;
  inAnim = true;
  if (animInRoot) animInRoot->GetSceneObject()->SetActive(true);
  if (animOutRoot) animOutRoot->GetSceneObject()->SetActive(false);
  Sort();
  // The chosen position's x offset from the middle. In the example of GetPosByIndex, choosing
  // position 4 gives 300, the distance by which everything travels left.
  leavingShift_ = GetPosByIndex(chooseIndex - 1 - k, 0.0f).x;
  WrapCopies(leavingShift_);
  Rebling();
}

void GuidePageLoop::Sort() {
  const int k = indexUpdate;
  if (pageList.empty() || k == 0) return;
  const auto size = static_cast<int>(pageList.size());
  // Limits the shift to the list's length so that the rotate iterators stay inside it. A shift of
  // 1 turns 0 1 2 3 4 into 4 0 1 2 3.
  const int shift = std::min(std::abs(k), size);
  if (k > 0) {
    std::rotate(pageList.begin(), pageList.end() - shift, pageList.end());
  } else {
    std::rotate(pageList.begin(), pageList.begin() + shift, pageList.end());
  }
}

// Reads the buttons from beforeUpdatePageList, so reparenting one does not disturb the numbering
// of the next. The chosen button is never among those that fall off: choosing position 4 drops 0
// and 1, choosing position 1 drops only 4.
void GuidePageLoop::WrapCopies(float m) {
  const int k = indexUpdate;
  for (int j = 0; j < guide_ring::kButtons; ++j) {
    if (j == middleIndex) continue;
    const bool falls =
        (k == -1 && j == 0) || (k == -2 && j <= 1) || (k == 1 && j == 4) || (k == 2 && j >= 3);
    if (!falls) continue;
    engine::SceneObject* copied = beforeUpdatePageList[static_cast<size_t>(j)].Get();
    if (!copied) continue;
    engine::Vector2 p = std::abs(k) == 1 ? Pos_1 : (j % 2 != 0 ? Pos_1 : Pos_2);
    // The offsets are given for the left side: a button leaving on the left comes back on the
    // right.
    if (j < middleIndex) p.x = -p.x;
    engine::SceneObject* copy = engine::Instantiate(copied, _footContent.Get());
    if (!copy) continue;
    engine::Transform* own = copy->GetTransform();
    // Starts the copy one full shift beyond its target. With k = -2, m = 300 and the offsets
    // above, the copies of buttons 0 and 1 start at x 450 and 600 and slide to 150 and 300.
    own->SetLocalPosition({p.x + m, p.y + copied->GetTransform()->LocalPosition().y, 0.0f});
    own->SetLocalScale({1.0f, 1.0f, 1.0f});
    own->SetAsLastSibling();
    copy->SetName(copied->GetName());
    // Rebling reads these same slots: for k = -2 it moves slots 0 and 1 to the end, for k = 2
    // slots 4 and then 3 to the front.
    pageList[static_cast<size_t>(j)] = copy;
    copied->GetTransform()->SetParent(_oldContent.Get(), true);
  }
}

void GuidePageLoop::Rebling() {
  const int k = indexUpdate;
  const auto size = static_cast<int>(pageList.size());
  if (k > 0) {
    for (int e = size - 1; e >= size - k && e >= 0; --e) {
      if (engine::SceneObject* entry = pageList[static_cast<size_t>(e)].Get()) {
        entry->GetTransform()->SetAsFirstSibling();
      }
    }
  } else if (k < 0) {
    for (int e = 0; e < -k && e < size; ++e) {
      if (engine::SceneObject* entry = pageList[static_cast<size_t>(e)].Get()) {
        entry->GetTransform()->SetAsLastSibling();
      }
    }
  }
  // The sibling order must be final here, since child i is sent to the i-th recorded place and the
  // one at middleIndex gets the middle scale.
  if (_footContent) {
    for (int i = 0; i < _footContent->ChildCount() && i < static_cast<int>(oldLocation.size());
         ++i) {
      engine::Transform* child = _footContent->GetChild(i);
      const float scale = i == middleIndex ? middleScale : otherScale;
      transform_tweens::LocalMove(child, oldLocation[static_cast<size_t>(i)], moveTime);
      transform_tweens::LocalScale(child, {scale, scale, 1.0f}, moveTime);
    }
  }
  if (_oldContent) {
    // The callback holds Refs rather than raw pointers and tests both, as the ring or the leaving
    // button may be gone when the tween completes.
    const engine::Ref<GuidePageLoop> self(this);
    for (int i = 0; i < _oldContent->ChildCount(); ++i) {
      engine::Transform* leaving = _oldContent->GetChild(i);
      engine::Vector3 end = leaving->LocalPosition();
      end.x -= leavingShift_;
      const engine::Ref<engine::SceneObject> gone(leaving->GetSceneObject());
      transform_tweens::LocalMove(leaving, end, moveTime)->OnComplete([self, gone] {
        if (gone) engine::Destroy(gone.Get());
        if (GuidePageLoop* ring = self.Get()) ring->EndMove();
      });
    }
  }
  pageList.clear();
  beforeUpdatePageList.clear();
}

// Runs once per leaving button, so twice after a move by two; repeating it changes nothing.
void GuidePageLoop::EndMove() {
  inAnim = false;
  if (animInRoot) animInRoot->GetSceneObject()->SetActive(false);
  if (animOutRoot) animOutRoot->GetSceneObject()->SetActive(true);
}

}  // namespace orvessa
