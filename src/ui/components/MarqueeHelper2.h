#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaFunction.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_MarqueeText.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

// The announcement ticker of a window. Several text slots run at once: each message crosses
// the clipping area from its right edge to just past its left edge, the next one starts once
// the last started text has left a share of the width free behind it, and each message is
// shown as many times as asked, interleaved with the others. The ticker activates itself when a
// message arrives at an inactive ticker and closes 20 s (real time) after its last showing
// began.
class MarqueeHelper2 : public engine::Behaviour {
  ENGINE_COMPONENT(MarqueeHelper2)

 public:
  // The state of one slot.
  enum class MarqueeCompFlag : int32_t {
    // Free.
    Idle = 0,
    // Its text is moving.
    Playing = 1,
    // Its text is done; the slot is released on the next frame.
    Finshed = 2,
  };

  // One message with the showings it still has to make.
  struct ORVESSA_SCRIPT_TABLE MarqueeMsgItem {
    std::string content;
    engine::Color color;
    // Showings still to finish.
    int loopCount = 1;
    // Showings queued or started, finished ones included; numbers the next showing.
    int assigned = 0;
    // Run at the message's first showing; none for none.
    lua::LuaFunction onShownAction;

   private:
    friend class MarqueeHelper2;
    // Showings neither queued nor started yet. Kept apart from `assigned` so that a rebuild of
    // the run queue after a finished showing still queues every showing asked for.
    int owed = 0;
  };

  // One showing waiting for a slot: which showing of the message, from 0.
  struct ORVESSA_SCRIPT_TABLE MarqueeAssignItem {
    std::shared_ptr<MarqueeMsgItem> msg;
    int index = 0;
  };

  // One slot: its cloned text and the text's tween, the message it shows (none when free).
  struct ORVESSA_SCRIPT_TABLE MarqueeTextComp {
    engine::Ref<engine::ui::Text> text;
    engine::Ref<Anim_MarqueeText> anim;
    std::shared_ptr<MarqueeMsgItem> msg;
    MarqueeCompFlag flag = MarqueeCompFlag::Idle;
    // Nothing sets or reads it.
    int startFrame = 0;
  };
  // Template of one slot: a text label that also carries an Anim_MarqueeText.
  engine::Ref<engine::ui::Text> itemTemplate;
  // The clipping area: its width is the scroll width; the slots are made under it.
  engine::Ref<engine::ui::RectTransform> clonedParent;
  // Shown while any slot is busy; none for no background.
  engine::Ref<Anim_Widget> background;
  // Number of slots; 0 or less leaves the ticker without slots.
  int itemCount = 4;
  // Share of the width that must lie free behind the last text before the next starts.
  float spaceRate = 0.25f;
  // Fade in and out of the whole ticker; none for none.
  engine::Ref<Anim_Widget> animInOut;
  // Whether the background is shown.
  bool showing = false;
  // Real time (seconds since the application started) at which an idle ticker closes: the last
  // showing's start + 20; 0 before any showing.
  double freezeTime = 0.0;
  // Set when a message opened the ticker, cleared when the ticker closes.
  bool isplaying = false;

  // The slots in order, made at start; empty until then and after a failed start. The ticker
  // owns them: scripts read copies.
  ORVESSA_PROPERTY const std::vector<MarqueeTextComp>& items() const { return items_; }
  // The messages that still have showings to make, in the order they came.
  ORVESSA_PROPERTY const std::vector<std::shared_ptr<MarqueeMsgItem>>& messageList() const {
    return messageList_;
  }
  // The run queue: showings waiting for a slot, the next one first.
  ORVESSA_PROPERTY const std::deque<MarqueeAssignItem>& assignedQueue() const {
    return assignedQueue_;
  }

  // Queues a message shown `loop` times, `shown` called at its first showing. An inactive
  // ticker object is activated first; before the slots exist the message is dropped.
  virtual void Add(const std::string& text, const engine::Color& color,
                   const lua::LuaFunction& shown, int loop);
  // Drops every message and queued showing; every slot's text stops and hides at once, and the
  // slots are free from the next frame on.
  virtual void ClearAll();

 protected:
  void OnStart() override;
  void OnTick() override;
  void OnDisable() override;

 private:
  using Message = std::shared_ptr<MarqueeMsgItem>;

  float ScrollWidth() const;
  // The busy slot whose text stands furthest right: the last started one. With `playingOnly`,
  // among the moving slots only. -1 when none.
  int LastStarted(bool playingOnly) const;
  void RebuildQueue();
  void StartShowing(size_t slot, const MarqueeAssignItem& next);
  void RefreshBackground();
  void FinishTicker();

  std::vector<MarqueeTextComp> items_;
  std::vector<Message> messageList_;
  std::deque<MarqueeAssignItem> assignedQueue_;
};

}  // namespace orvessa
