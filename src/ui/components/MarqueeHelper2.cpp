/*
 * Runs announcement messages across a fixed set of cloned text slots. Add records a message,
 * RebuildQueue deals its showings into a round-robin run queue, and OnTick drains that queue
 * through StartShowing whenever a slot is idle and the last text has moved far enough in. A slot
 * goes from Idle to Playing to Finshed; OnTick turns Finshed back into Idle and counts the showing
 * there. A script function can run in the middle of a start, so the slot's state is set before
 * that call and checked again after it.
 */
#include "ui/components/MarqueeHelper2.h"

#include <cmath>
#include <memory>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/LayoutRebuilder.h"

namespace orvessa {

namespace {

// Seconds of real time an idle ticker stays open after its last showing began.
constexpr double kTickerCloseSeconds = 20.0;

}  // namespace

const engine::TypeInfo& MarqueeHelper2::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MarqueeHelper2", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MarqueeHelper2>(); });
    info.AddField(engine::MakeField("itemTemplate", &MarqueeHelper2::itemTemplate))
        .AddField(engine::MakeField("clonedParent", &MarqueeHelper2::clonedParent))
        .AddField(engine::MakeField("background", &MarqueeHelper2::background))
        .AddField(engine::MakeField("itemCount", &MarqueeHelper2::itemCount))
        .AddField(engine::MakeField("spaceRate", &MarqueeHelper2::spaceRate))
        .AddField(engine::MakeField("animInOut", &MarqueeHelper2::animInOut));
    return info;
  }();
  return type;
}

// Read afresh for each use, so a resized area takes effect at the next showing. A destroyed area
// gives 0, and then the gap test in OnTick cannot pass while a text is still playing.
float MarqueeHelper2::ScrollWidth() const {
  engine::ui::RectTransform* area = clonedParent.Get();
  return area ? area->GetRect().width : 0.0f;
}

// Builds the slots in a local vector and stores them at the end, so each early return leaves
// items_ empty, the state that Add and OnTick test for.
void MarqueeHelper2::OnStart() {
  engine::ui::Text* templateText = itemTemplate.Get();
  engine::ui::RectTransform* area = clonedParent.Get();
  if (!templateText || !area || itemCount <= 0) {
    engine::Debug::LogError("The MarqueeHelper2 prop is missing!\n ");
    return;
  }
  if (!templateText->GetSceneObject()->GetComponent<Anim_MarqueeText>()) {
    engine::Debug::LogError("The MarqueeHelper2 Text componet is missing!\n ");
    return;
  }
  std::vector<MarqueeTextComp> slots;
  slots.reserve(static_cast<size_t>(itemCount));
  for (int i = 0; i < itemCount; ++i) {
    engine::SceneObject* copy =
        engine::Instantiate(templateText->GetSceneObject(), area->GetTransform());
    // A failed clone ends the loop but keeps the slots already made, so the ticker may run with
    // fewer than itemCount.
    if (!copy) break;
    MarqueeTextComp slot;
    slot.text = copy->GetComponent<engine::ui::Text>();
    slot.anim = copy->GetComponent<Anim_MarqueeText>();
    copy->SetActive(false);
    slots.push_back(std::move(slot));
  }
  items_ = std::move(slots);
  templateText->GetSceneObject()->SetActive(false);
  if (Anim_Widget* back = background.Get()) back->Active(false);
}

void MarqueeHelper2::Add(const std::string& text, const engine::Color& color,
                         const lua::LuaFunction& shown, int loop) {
  engine::SceneObject* object = GetSceneObject();
  if (object && !object->ActiveSelf()) {
    object->SetActive(true);
    if (Anim_Widget* fade = animInOut.Get()) {
      // This handler takes the place of one FinishTicker may have left behind, which would hide
      // the ticker at the end of the fade in.
      const engine::Ref<Anim_Widget> self(fade);
      fade->SetOnAnimComplete([self] {
        if (Anim_Widget* alive = self.Get()) alive->SetOnAnimComplete(nullptr);
      });
      fade->FadeIn();
    }
    isplaying = true;
  }
  if (items_.empty()) return;
  // From here on assigned + owed equals the requested loop count: queueing a showing moves one
  // from owed to assigned, and taking it back reverses that.
  auto message = std::make_shared<MarqueeMsgItem>();
  message->content = text;
  message->color = color;
  message->loopCount = loop;
  message->owed = loop;
  message->onShownAction = shown;
  messageList_.push_back(std::move(message));
  RebuildQueue();
}

// Works by position: each text starts at the right edge and moves left, so the largest x belongs
// to the latest start. With texts at 120, -300 and 410 the third slot's index is returned. Slots
// whose text was destroyed are skipped.
int MarqueeHelper2::LastStarted(bool playingOnly) const {
  int last = -1;
  float lastX = 0.0f;
  for (size_t i = 0; i < items_.size(); ++i) {
    const MarqueeTextComp& slot = items_[i];
    if (slot.flag == MarqueeCompFlag::Idle) continue;
    if (playingOnly && slot.flag != MarqueeCompFlag::Playing) continue;
    engine::ui::Text* text = slot.text.Get();
    if (!text) continue;
    auto* rect = text->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
    const float x = rect ? rect->GetAnchoredPosition().x : 0.0f;
    if (last < 0 || x > lastX) {
      last = static_cast<int>(i);
      lastX = x;
    }
  }
  return last;
}

// Takes back the showings still waiting, then deals them out again one per message and round. Say
// A (2 showings) has started its first, B (3) waits, and C (1) is added: dealing begins after A
// and gives B0, C0, A1, B1, B2. Waiting showings carry a message's highest numbers, so taking them
// back leaves no gap in the numbering.
void MarqueeHelper2::RebuildQueue() {
  for (const MarqueeAssignItem& queued : assignedQueue_) {
    --queued.msg->assigned;
    ++queued.msg->owed;
  }
  assignedQueue_.clear();
  const size_t count = messageList_.size();
  if (count == 0) return;
  size_t start = 0;
  // Finished slots not yet released count too, so the turn passes on from the newest text even if
  // it has just ended. If its message is no longer listed, dealing begins at the first message.
  if (const int last = LastStarted(false); last >= 0) {
    const Message& current = items_[static_cast<size_t>(last)].msg;
    for (size_t i = 0; i < count; ++i) {
      if (messageList_[i] == current) {
        start = (i + 1) % count;
        break;
      }
    }
  }
  bool appended = true;
  while (appended) {
    appended = false;
    for (size_t step = 0; step < count; ++step) {
      const Message& message = messageList_[(start + step) % count];
      if (message->owed <= 0) continue;
      assignedQueue_.push_back(MarqueeAssignItem{message, message->assigned});
      ++message->assigned;
      --message->owed;
      appended = true;
    }
  }
}

void MarqueeHelper2::OnTick() {
  if (items_.empty()) return;
  bool changed = false;
  for (MarqueeTextComp& slot : items_) {
    if (slot.flag != MarqueeCompFlag::Finshed) continue;
    slot.flag = MarqueeCompFlag::Idle;
    changed = true;
    // loopCount falls when a showing ends, not when it starts, so a message stays listed while its
    // last text is crossing and RebuildQueue can still find its place. With two showings it goes
    // 2, 1, 0 and is then erased.
    if (const Message message = std::move(slot.msg); message && --message->loopCount <= 0) {
      std::erase(messageList_, message);
    }
  }
  const float width = ScrollWidth();
  while (!assignedQueue_.empty()) {
    size_t freeSlot = items_.size();
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].flag == MarqueeCompFlag::Idle) {
        freeSlot = i;
        break;
      }
    }
    if (freeSlot == items_.size()) break;
    // The distance left to endPos equals how far the text's right end is from the left edge. With
    // width 400 and spaceRate 0.25 it must drop below 300, which leaves more than 100 free on the
    // right.
    if (const int last = LastStarted(true); last >= 0) {
      const MarqueeTextComp& lastSlot = items_[static_cast<size_t>(last)];
      const Anim_MarqueeText* anim = lastSlot.anim.Get();
      auto* rect = lastSlot.text
                       ? lastSlot.text->GetSceneObject()->GetComponent<engine::ui::RectTransform>()
                       : nullptr;
      if (anim && rect &&
          !(std::fabs(anim->endPos.x - rect->GetAnchoredPosition().x) <
            width * (1.0f - spaceRate))) {
        break;
      }
    }
    // Copied and popped before the start, because a script function run by StartShowing may call
    // Add or ClearAll and so rebuild or empty the queue.
    const MarqueeAssignItem next = assignedQueue_.front();
    assignedQueue_.pop_front();
    const engine::Ref<MarqueeHelper2> self(this);
    StartShowing(freeSlot, next);
    // The first showing's script function may have destroyed the ticker.
    if (!self) return;
    // Each start pushes the closing time on: starts at 100 s and 108 s make it 120 and then 128.
    freezeTime = engine::Time::RealtimeSinceStartupAsDouble() + kTickerCloseSeconds;
    changed = true;
  }
  // Done after the starts, so a slot that is released and filled again in the same frame does not
  // make the background fade out and in.
  if (changed) RefreshBackground();
  engine::SceneObject* object = GetSceneObject();
  // A freezeTime of 0 means nothing was ever shown, so an opened ticker with an empty queue closes
  // without waiting.
  if (assignedQueue_.empty() && object && object->ActiveSelf() && isplaying &&
      (freezeTime == 0.0 || freezeTime <= engine::Time::RealtimeSinceStartupAsDouble())) {
    FinishTicker();
  }
}

void MarqueeHelper2::StartShowing(size_t index, const MarqueeAssignItem& next) {
  // This reference stays valid across the script call as long as the ticker lives, since Add and
  // ClearAll never resize items_.
  MarqueeTextComp& slot = items_[index];
  slot.msg = next.msg;
  slot.flag = MarqueeCompFlag::Playing;
  engine::ui::Text* text = slot.text.Get();
  Anim_MarqueeText* anim = slot.anim.Get();
  if (!text || !anim) {
    // A slot whose parts were destroyed finishes at once and is released next frame.
    slot.flag = MarqueeCompFlag::Finshed;
    return;
  }
  auto* rect = text->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  const float width = ScrollWidth();
  const float y = rect ? rect->GetAnchoredPosition().y : 0.0f;
  text->SetText(next.msg->content);
  text->SetColor(next.msg->color);
  text->GetSceneObject()->SetActive(true);
  // Placed at the right edge before the script runs: if the script calls Add, LastStarted then
  // finds this slot and the new queue continues after its message.
  if (rect) rect->SetAnchoredPosition({width, y});
  const engine::Ref<MarqueeHelper2> self(this);
  if (next.index == 0 && !next.msg->onShownAction.IsEmpty()) {
    // The script may clear the ticker or destroy it.
    next.msg->onShownAction.Call();
    if (!self || slot.flag != MarqueeCompFlag::Playing) return;
  }
  float textWidth = 0.0f;
  if (rect) {
    // The width must come from the new content, so the layout is rebuilt after SetText and before
    // the end position is worked out.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    textWidth = rect->GetRect().width;
  }
  anim->startPos = {width, y};
  anim->endPos = {-textWidth, y};
  // The path runs from the right edge to one text width past the left edge. Width 400, text 200
  // and moveSpeed 100 give 600 / 100 = 6 s; a moveSpeed of 0 or less gives 0 instead of a
  // division.
  anim->Duration = anim->moveSpeed > 0.0f ? (width + textWidth) / anim->moveSpeed : 0.0f;
  const engine::Ref<engine::ui::Text> textRef(text);
  // Marks the slot and hides the text but leaves the counting to OnTick. The handler clears itself
  // last, because that may destroy the closure and the values it captured.
  anim->onFinshed = [self, index, textRef] {
    MarqueeHelper2* ticker = self.Get();
    if (!ticker || index >= ticker->items_.size()) return;
    MarqueeTextComp& finished = ticker->items_[index];
    finished.flag = MarqueeCompFlag::Finshed;
    if (engine::ui::Text* label = textRef.Get()) label->GetSceneObject()->SetActive(false);
    if (Anim_MarqueeText* own = finished.anim.Get()) own->onFinshed = nullptr;
  };
  anim->PlayAnim();
}

// Acts on changes alone: `showing` holds the last state, so the fades are not restarted while the
// ticker stays busy.
void MarqueeHelper2::RefreshBackground() {
  bool busy = false;
  for (const MarqueeTextComp& slot : items_) busy = busy || slot.flag != MarqueeCompFlag::Idle;
  if (busy == showing) return;
  showing = busy;
  Anim_Widget* back = background.Get();
  if (!back) return;
  if (busy) {
    back->Active(true);
    back->FadeIn();
  } else {
    back->FadeOut();
  }
}

// Needs a live scene object, which OnTick has checked. isplaying is cleared first so that OnTick
// does not call this again while the fade out runs; the object stays active until that fade
// completes.
void MarqueeHelper2::FinishTicker() {
  engine::SceneObject* object = GetSceneObject();
  isplaying = false;
  if (Anim_Widget* fade = animInOut.Get()) {
    const engine::Ref<Anim_Widget> self(fade);
    const engine::Ref<engine::SceneObject> owner(object);
    fade->SetOnAnimComplete([self, owner] {
      if (engine::SceneObject* ticker = owner.Get()) ticker->SetActive(false);
      if (Anim_Widget* alive = self.Get()) alive->SetOnAnimComplete(nullptr);
    });
    fade->FadeOut();
    return;
  }
  object->SetActive(false);
}

// Stops the tweens but does not itself touch flags, messages or the run queue; dropping those is
// ClearAll's work.
void MarqueeHelper2::OnDisable() {
  for (const MarqueeTextComp& slot : items_) {
    if (Anim_MarqueeText* anim = slot.anim.Get()) anim->StopAnim();
  }
}

void MarqueeHelper2::ClearAll() {
  messageList_.clear();
  // The queue entries keep their messages alive after messageList_ is cleared, so the counts can
  // still be put back here.
  for (const MarqueeAssignItem& queued : assignedQueue_) {
    --queued.msg->assigned;
    ++queued.msg->owed;
  }
  assignedQueue_.clear();
  for (MarqueeTextComp& slot : items_) {
    slot.flag = MarqueeCompFlag::Idle;
    if (Anim_MarqueeText* anim = slot.anim.Get()) anim->StopAnim();
    if (engine::ui::Text* text = slot.text.Get()) text->GetSceneObject()->SetActive(false);
  }
}

}  // namespace orvessa
