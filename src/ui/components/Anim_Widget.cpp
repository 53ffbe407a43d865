/*
 * Drives lists of tween components as one group. FadeIn and FadeOut both go through Fade, which
 * fires the event, cancels what is running if asked, plays the members and records the direction
 * in lastPlayOpt_. CancelAllAnim and StopAllAnim use that record to choose their list unless told
 * to take both, and PlayOnAnimComplete sets it back to 0. The reset methods move members to their
 * start or end, called directly, picked by index, or applied on start and later enables.
 */
#include "ui/components/Anim_Widget.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

namespace {

// Calls `visit` on every member still present, over a copy of the list: a member's play,
// stop or activation may run scripts that change the list or destroy members.
template <class Visit>
void ForEachMember(const Anim_Widget::AnimList& list, Visit visit) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the list may change meanwhile.
  const Anim_Widget::AnimList members = list;
  for (const engine::Ref<Anim_NBase>& member : members) {
    // Tested at the member's own turn, so one destroyed by an earlier visit is skipped.
    if (Anim_NBase* alive = member.Get()) visit(*alive);
  }
}

// The members present in the lists, each once, in the order first met.
Anim_Widget::AnimList DistinctMembers(const Anim_Widget::AnimList& first,
                                      const Anim_Widget::AnimList& second) {
  Anim_Widget::AnimList members;
  for (const Anim_Widget::AnimList* list : {&first, &second}) {
    for (const engine::Ref<Anim_NBase>& member : *list) {
      // Drops empty references and repeats, so a member in both fade lists is handled once.
      if (member && std::find(members.begin(), members.end(), member) == members.end()) {
        members.push_back(member);
      }
    }
  }
  return members;
}

}  // namespace

const engine::TypeInfo& Anim_Widget::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("Anim_Widget", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Anim_Widget>(); });
    info.AddField(engine::MakeField("OnFadeIn", &Anim_Widget::onFadeIn_))
        .AddField(engine::MakeField("OnFadeOut", &Anim_Widget::onFadeOut_))
        .AddField(engine::MakeField("fadeInArray", &Anim_Widget::fadeInArray))
        .AddField(engine::MakeField("fadeOutArray", &Anim_Widget::fadeOutArray))
        .AddField(engine::MakeField("initListArray", &Anim_Widget::initListArray))
        .AddField(engine::MakeField("stopOnDisable", &Anim_Widget::stopOnDisable))
        .AddField(engine::MakeField("stopOnPreplay", &Anim_Widget::stopOnPreplay))
        .AddField(engine::MakeField("testNoPlay", &Anim_Widget::testNoPlay))
        .AddField(MakeEnumField("resetOnEnable", &Anim_Widget::resetOnEnable,
                                ResetOpType::ResetFadeOutToEnd, "reset op"));
    info.AddMessage("FadeIn", &Anim_Widget::FadeIn);
    info.AddMessage("FadeOut", &Anim_Widget::FadeOut);
    info.AddMessage("PlayOnAnimComplete", &Anim_Widget::PlayOnAnimComplete);
    return info;
  }();
  return type;
}

void Anim_Widget::FadeIn() {
  // With testNoPlay at 0 or below -1 only the members' plays are left out: the event still fires
  // and the fade-in still counts as the last play.
  Fade(onFadeIn_, fadeInArray, testNoPlay == -1 || testNoPlay >= 1, 1);
}

void Anim_Widget::FadeOut() {
  Fade(onFadeOut_, fadeOutArray, true, 2);
}

void Anim_Widget::Fade(engine::Event<>& event, const AnimList& list, bool playMembers,
                       int playOpt) {
  // The event's listeners and the members' plays may destroy the group.
  const engine::Ref<Anim_Widget> self(this);
  // `event` and `list` refer to the group's own fields, so neither may be touched once `self` is
  // empty.
  event.Invoke();
  if (!self) return;
  // Takes both lists, so an opposite fade still running is ended too. Coming after the event, it
  // also cancels members that a listener has just started.
  if (stopOnPreplay) CancelAllAnim(true);
  if (playMembers) {
    // One member's play may destroy the group, in which case the remaining members are not
    // started.
    ForEachMember(list, [&self](Anim_NBase& member) {
      if (self) member.PlayAnim();
    });
    if (!self) return;
  }
  // Written last, so it replaces a 0 set by PlayOnAnimComplete during the plays above.
  lastPlayOpt_ = playOpt;
}

void Anim_Widget::PlayOnAnimComplete() {
  // Taken out first: the action may set a new one.
  if (Action action = std::move(onAnimComplete_)) {
    // A move need not leave the source empty. Clearing after the call instead would wipe out an
    // action set by this one.
    onAnimComplete_ = nullptr;
    const engine::Ref<Anim_Widget> self(this);
    action();
    if (!self) return;
  }
  lastPlayOpt_ = 0;
}

// Without eachAll, a lastPlayOpt_ of 0 gives no list, so a cancel or stop then does nothing.
std::vector<const Anim_Widget::AnimList*> Anim_Widget::ListsFor(bool eachAll) const {
  if (eachAll) return {&fadeInArray, &fadeOutArray};
  if (lastPlayOpt_ == 2) return {&fadeOutArray};
  if (lastPlayOpt_ == 1) return {&fadeInArray};
  return {};
}

void Anim_Widget::CancelAllAnim(bool eachAll) {
  for (const AnimList* list : ListsFor(eachAll)) {
    ForEachMember(*list, [](Anim_NBase& member) { member.CancelAnim(); });
  }
}

void Anim_Widget::StopAllAnim(bool eachAll) {
  // A member's completion may run the group's completion action and clear lastPlayOpt; the
  // lists to stop are chosen before that.
  for (const AnimList* list : ListsFor(eachAll)) {
    ForEachMember(*list, [](Anim_NBase& member) { member.StopAnim(); });
  }
}

// Works on the fade-in list only, and switches the object of each member's target, not the
// member's own. Members without a target are passed over.
void Anim_Widget::Active(bool actived) {
  ForEachMember(fadeInArray, [actived](Anim_NBase& member) {
    if (engine::Transform* target = member.Target()) target->GetSceneObject()->SetActive(actived);
  });
}

void Anim_Widget::ChanageTarget(engine::Transform* target) {
  // Held as a reference because a member's reset may run scripts that destroy the target; later
  // members then get null.
  const engine::Ref<engine::Transform> newTarget(target);
  for (const AnimList* list : {&fadeInArray, &fadeOutArray}) {
    ForEachMember(*list, [&newTarget](Anim_NBase& member) {
      // The target is set first so that the reset that follows works with the new one.
      member.SetTarget(newTarget.Get());
      member.ResetStartProp();
    });
  }
}

void Anim_Widget::ResetAll(bool isEnd) {
  ForEachMember(DistinctMembers(fadeInArray, fadeOutArray),
                [isEnd](Anim_NBase& member) { member.ResetValue(isEnd); });
}

void Anim_Widget::ResetIn(bool isEnd) {
  ForEachMember(fadeInArray, [isEnd](Anim_NBase& member) { member.ResetValue(isEnd); });
}

void Anim_Widget::ResetOut(bool isEnd) {
  ForEachMember(fadeOutArray, [isEnd](Anim_NBase& member) { member.ResetValue(isEnd); });
}

void Anim_Widget::ResetInitList(bool isEnd) {
  ForEachMember(initListArray, [isEnd](Anim_NBase& member) { member.ResetValue(isEnd); });
}

void Anim_Widget::ResetFadeState(int stateIndex) {
  // By index: fade-in, fade-out to start; fade-in, fade-out to end; init list to start, end.
  static constexpr ListReset kStates[] = {
      {&Anim_Widget::ResetIn, false},       {&Anim_Widget::ResetOut, false},
      {&Anim_Widget::ResetIn, true},        {&Anim_Widget::ResetOut, true},
      {&Anim_Widget::ResetInitList, false}, {&Anim_Widget::ResetInitList, true},
  };
  // An index outside the table is ignored; 3, for example, sends the fade-out list to its end.
  if (stateIndex < 0 || stateIndex >= static_cast<int>(std::size(kStates))) return;
  const ListReset& state = kStates[stateIndex];
  (this->*state.reset)(state.isEnd);
}

// The raw pointers hold only while the members exist, so use them at once. Members found only in
// initListArray are not included.
std::vector<Anim_NBase*> Anim_Widget::GetAllAnim() const {
  std::vector<Anim_NBase*> members;
  for (const engine::Ref<Anim_NBase>& member : DistinctMembers(fadeInArray, fadeOutArray)) {
    members.push_back(member.Get());
  }
  return members;
}

void Anim_Widget::ApplyResetOnEnable() {
  // ResetOpType 1 to 6, in order; None (and any value outside) does nothing.
  static constexpr ListReset kResets[] = {
      {&Anim_Widget::ResetAll, false}, {&Anim_Widget::ResetAll, true},
      {&Anim_Widget::ResetIn, false},  {&Anim_Widget::ResetIn, true},
      {&Anim_Widget::ResetOut, false}, {&Anim_Widget::ResetOut, true},
  };
  // A value of 4 becomes index 3, the fade-in list to its end, while 0 becomes -1 and is refused.
  // The order differs from the table in ResetFadeState, so the indexes cannot be exchanged.
  const int index = static_cast<int>(resetOnEnable) - 1;
  if (index < 0 || index >= static_cast<int>(std::size(kResets))) return;
  const ListReset& reset = kResets[index];
  (this->*reset.reset)(reset.isEnd);
}

void Anim_Widget::OnEnable() {
  // The first enable comes before start, which applies the reset itself.
  if (inited) ApplyResetOnEnable();
}

void Anim_Widget::OnStart() {
  // Not cleared again in this file, so later enables apply the reset too.
  inited = true;
  ApplyResetOnEnable();
}

void Anim_Widget::OnDisable() {
  // Cancels both lists whichever played last, and leaves lastPlayOpt_ as it was.
  if (stopOnDisable) CancelAllAnim(true);
}

void Anim_Widget::OnDestroy() {
  // Members are separate components and may outlive the group, so their plays are ended here.
  CancelAllAnim(true);
  onAnimComplete_ = nullptr;
}

}  // namespace orvessa
