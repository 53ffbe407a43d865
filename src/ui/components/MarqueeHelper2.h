#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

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
  // The state of one slot.
  enum class MarqueeCompFlag : int32_t { Idle = 0, Playing = 1, Finshed = 2 };

  // One message with the showings it still has to make.
  struct MarqueeMsgItem {
    std::string content;
    engine::Color color;
    // Showings still to finish.
    int loopCount = 1;
    // Showings queued or started, finished ones included; numbers the next showing.
    int assigned = 0;
    // Showings neither queued nor started yet. Kept apart from `assigned` so that a rebuild of
    // the run queue after a finished showing still queues every showing asked for.
    int owed = 0;
    lua::LuaFunction onShownAction;
  };
  using Message = std::shared_ptr<MarqueeMsgItem>;

  // One showing waiting for a slot: which showing of the message, from 0.
  struct MarqueeAssignItem {
    Message msg;
    int index = 0;
  };

  // One slot.
  struct MarqueeTextComp {
    engine::Ref<engine::ui::Text> text;
    engine::Ref<Anim_MarqueeText> anim;
    Message msg;
    MarqueeCompFlag flag = MarqueeCompFlag::Idle;
    int startFrame = 0;
  };

  float ScrollWidth() const;
  // The busy slot whose text stands furthest right: the last started one. With `playingOnly`,
  // among the moving slots only. -1 when none.
  int LastStarted(bool playingOnly) const;
  void RebuildQueue();
  void StartShowing(size_t slot, const MarqueeAssignItem& showing);
  void RefreshBackground();
  void FinishTicker();

  std::vector<MarqueeTextComp> items_;
  std::vector<Message> messageList_;
  std::deque<MarqueeAssignItem> assignedQueue_;
  bool showing_ = false;
  double freezeTime_ = 0.0;
  bool isplaying_ = false;
};

}  // namespace orvessa
