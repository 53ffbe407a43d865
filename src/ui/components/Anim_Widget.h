#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/event/Event.h"
#include "ui/components/Anim_NBase.h"

namespace engine {
class Transform;
}

namespace orvessa {

// A group of tween components of one interface element or map object, kept in three lists:
// the fade-in list, the fade-out list and the init list (only ever reset, never played). One
// call shows, hides, stops or resets the element. The group does not own its members: they may
// sit on other objects and stand in several lists, and a list may hold empty slots.
class Anim_Widget : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_Widget)

 public:
  using Action = std::function<void()>;
  using AnimList = std::vector<engine::Ref<Anim_NBase>>;

  // The reset applied at start and on every later enable.
  enum class ResetOpType : int32_t {
    None = 0,
    ResetAllToStart = 1,
    ResetAllToEnd = 2,
    ResetFadeInToStart = 3,
    ResetFadeInToEnd = 4,
    ResetFadeOutToStart = 5,
    ResetFadeOutToEnd = 6,
  };

  AnimList fadeInArray;
  AnimList fadeOutArray;
  AnimList initListArray;
  // Cancel every fade member when the group is disabled.
  bool stopOnDisable = true;
  // Cancel every fade member before a fade plays.
  bool stopOnPreplay = true;
  // Fade-in members play only when this is -1 or at least 1.
  int testNoPlay = -1;
  // Set at start; from then on every enable applies resetOnEnable.
  bool inited = false;
  ResetOpType resetOnEnable = ResetOpType::None;

  // Raised by every FadeIn and FadeOut.
  engine::Event<>& OnFadeIn() { return onFadeIn_; }
  engine::Event<>& OnFadeOut() { return onFadeOut_; }

  // Raises OnFadeIn; cancels every member first (with stopOnPreplay) and plays the fade-in
  // members (unless testNoPlay says not to).
  void FadeIn();
  // Raises OnFadeOut; cancels every member first (with stopOnPreplay) and plays the fade-out
  // members.
  void FadeOut();
  // The one-shot completion action, replacing an earlier one; an empty action clears it.
  void SetOnAnimComplete(Action action) { onAnimComplete_ = std::move(action); }
  // Runs the stored completion action once and drops it. Templates bind it, as a message by
  // name, to the completion of the member that ends a fade.
  void PlayOnAnimComplete();

  // Cancels (never completing) the members of both fade lists, or with false only those of
  // the list the last play used.
  void CancelAllAnim(bool eachAll);
  // The same choice of members, each stopped: completed first when its FinishLastAnim says so.
  void StopAllAnim(bool eachAll);
  // Activates or deactivates the target object of every fade-in member.
  void Active(bool actived);
  // Every fade member gets `target` as its target and re-reads its start properties.
  void ChanageTarget(engine::Transform* target);
  // Puts each distinct fade member at its end (true) or start (false) value, once.
  void ResetAll(bool isEnd);
  void ResetIn(bool isEnd);
  void ResetOut(bool isEnd);
  void ResetInitList(bool isEnd);
  // 0 fade-in to start, 1 fade-out to start, 2 fade-in to end, 3 fade-out to end, 4 init list
  // to start, 5 init list to end; any other index does nothing.
  void ResetFadeState(int stateIndex);
  // The distinct members of both fade lists, fade-in first, in list order.
  std::vector<Anim_NBase*> GetAllAnim() const;

  // The last play: 0 none (or completed), 1 fade-in, 2 fade-out.
  ORVESSA_PROPERTY int LastPlayOpt() const { return lastPlayOpt_; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One of the resets a state index or resetOnEnable names.
  struct ListReset {
    void (Anim_Widget::*reset)(bool);
    bool isEnd;
  };

  // Plays one fade list, as FadeIn and FadeOut share it.
  void Fade(engine::Event<>& event, const AnimList& list, bool playMembers, int playOpt);
  // The lists CancelAllAnim and StopAllAnim work on.
  std::vector<const AnimList*> ListsFor(bool eachAll) const;
  void ApplyResetOnEnable();

  int lastPlayOpt_ = 0;
  Action onAnimComplete_;
  engine::Event<> onFadeIn_;
  engine::Event<> onFadeOut_;
};

}  // namespace orvessa
