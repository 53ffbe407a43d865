/*
 * Runs lists of activation entries against scene objects. OnStart and OnEnable hand the
 * component's own list to ActiveEntries, which performs immediate entries on the spot and gives
 * delayed ones to the owner as PlayAfterDelay routines. Both ways end in PlayEnrtyAction, which
 * resolves the target and picks the call. The running functions are static and take the list and
 * owner as arguments, so they use no state of a particular component.
 */
#include "ui/components/SelfActivatorComp.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/SelfActivatorEntriesCodec.h"

namespace orvessa {

namespace {

// The name of an action, for the error line.
const char* ActivationActionName(SelfActivatorComp::Action action) {
  using A = SelfActivatorComp::Action;
  switch (action) {
    case A::Activate:
      return "Activate";
    case A::Deactivate:
      return "Deactivate";
    case A::PlayAnimIn:
      return "PlayAnimIn";
    case A::PlayAnimOut:
      return "PlayAnimOut";
    case A::ResetAnimInToStart:
      return "ResetAnimInToStart";
    case A::ResetAnimInToEnd:
      return "ResetAnimInToEnd";
    case A::ResetAnimOutToStart:
      return "ResetAnimOutToStart";
    case A::ResetAnimOutToEnd:
      return "ResetAnimOutToEnd";
  }
  return "an unknown action";
}

}  // namespace

const engine::TypeInfo& SelfActivatorComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfActivatorComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfActivatorComp>(); });
    info.AddField(engine::MakeField("inited", &SelfActivatorComp::inited));
    info.AddField(engine::MakeField("entries", &SelfActivatorComp::entries));
    return info;
  }();
  return type;
}

void SelfActivatorComp::OnStart() {
  // The flag is set only after the list has run, so an enable that comes before or during this
  // first run does not run the list a second time.
  ActiveEntries(entries, this);
  inited = true;
}

void SelfActivatorComp::OnEnable() {
  if (inited) ActiveEntries(entries, this);
}

void SelfActivatorComp::ActiveEntries(const Entries& entries, engine::Behaviour* owner) {
  // A copy: performing an entry may run code that changes the list.
  const std::vector<Entry> list = entries.entries;
  // The owner is held through a Ref and fetched again for each delayed entry, because an entry
  // performed earlier in the loop may have run code that removed it.
  const engine::Ref<engine::Behaviour> host(owner);
  for (const Entry& entry : list) {
    // Delays count from this call and do not add up: with delays 0, 2 and 0 the first and third
    // entries are performed before this returns, the second about two seconds later.
    if (entry.delay <= 0.0f) {
      PlayEnrtyAction(entry);
    } else if (engine::Behaviour* runner = host.Get()) {
      runner->StartRoutine(PlayAfterDelay(entry));
    } else {
      engine::Debug::LogWarning("SelfActivatorComp.ActiveEntries: no owner to wait " +
                                std::to_string(entry.delay) + " s on, entry skipped");
    }
  }
}

// The entry is taken by value because the routine outlives the local list in ActiveEntries; a
// reference would dangle after the first wait.
engine::Routine SelfActivatorComp::PlayAfterDelay(Entry entry) {
  engine::Yield wait = engine::Yield::Seconds(entry.delay);
  co_yield std::move(wait);
  PlayEnrtyAction(entry);
}

void SelfActivatorComp::PlayEnrtyAction(const Entry& entry) {
  engine::SceneObject* target = entry.target.Get();
  // The target is resolved when the entry is performed, so one that is gone after the delay is
  // skipped silently.
  if (!target) return;
  switch (entry.action) {
    case Action::Activate:
      target->SetActive(true);
      return;
    case Action::Deactivate:
      target->SetActive(false);
      return;
    default:
      break;
  }
  // The rest are the tween actions; a number outside the list does nothing.
  if (entry.action < Action::PlayAnimIn || entry.action > Action::ResetAnimOutToEnd) return;
  auto* widget = target->GetComponent<Anim_Widget>();
  if (!widget) {
    engine::Debug::LogError(std::string("SelfActivatorComp: ") +
                            ActivationActionName(entry.action) + " needs an Anim_Widget on " +
                            target->GetName());
    return;
  }
  // For the resets, false selects the start values and true the end values.
  switch (entry.action) {
    case Action::PlayAnimIn:
      widget->FadeIn();
      break;
    case Action::PlayAnimOut:
      widget->FadeOut();
      break;
    case Action::ResetAnimInToStart:
      widget->ResetIn(false);
      break;
    case Action::ResetAnimInToEnd:
      widget->ResetIn(true);
      break;
    case Action::ResetAnimOutToStart:
      widget->ResetOut(false);
      break;
    case Action::ResetAnimOutToEnd:
      widget->ResetOut(true);
      break;
    default:
      break;
  }
}

}  // namespace orvessa
