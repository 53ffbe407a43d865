/*
 * Keeps an event's template listeners in a list that is not changed once persistent_ points to it.
 * Edits build a new list or drop the pointer, so copies of an event can share one list and
 * InvokePersistent can walk its own snapshot while a listener edits the event. A null persistent_
 * stands for no listeners.
 */
#include "platform/engine/event/Event.h"

#include <limits>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

EventBase& EventBase::operator=(const EventBase& other) {
  // Self-assignment must not count as a replacement: the bump below would stop an Invoke in
  // progress.
  if (this != &other) {
    persistent_ = other.persistent_;
    ++generation_;
  }
  return *this;
}

int EventBase::NewListenerId() {
  // Wraps past the largest id to 1 again: 0 stays "no listener".
  static int next = 1;
  const int id = next;
  next = next == std::numeric_limits<int>::max() ? 1 : next + 1;
  return id;
}

int EventBase::PersistentListenerCount() const {
  return persistent_ ? static_cast<int>(persistent_->size()) : 0;
}

const PersistentListener& EventBase::GetPersistentListener(int index) const {
  return persistent_->at(static_cast<size_t>(index));
}

void EventBase::AddPersistentListener(PersistentListener listener) {
  auto list = persistent_ ? std::make_shared<PersistentList>(*persistent_)
                          : std::make_shared<PersistentList>();
  list->push_back(std::move(listener));
  persistent_ = std::move(list);
}

void EventBase::SetPersistentListeners(std::vector<PersistentListener> listeners) {
  if (listeners.empty()) {
    persistent_.reset();
  } else {
    persistent_ = std::make_shared<const PersistentList>(std::move(listeners));
  }
}

void EventBase::SetPersistentTarget(int index, Ref<Component> target) {
  // With persistent_ null the count is 0, so the dereference below is reached only when there is a
  // list.
  if (index < 0 || index >= PersistentListenerCount()) return;
  auto list = std::make_shared<PersistentList>(*persistent_);
  (*list)[static_cast<size_t>(index)].target = std::move(target);
  persistent_ = std::move(list);
}

void EventBase::SetPersistentArgument(int index, MessageArg argument) {
  if (index < 0 || index >= PersistentListenerCount()) return;
  auto list = std::make_shared<PersistentList>(*persistent_);
  (*list)[static_cast<size_t>(index)].argument = std::move(argument);
  persistent_ = std::move(list);
}

bool EventBase::InvokePersistent(const MessageArg& invokedValue) const {
  if (!persistent_) return true;
  const std::shared_ptr<bool> alive = alive_;
  const std::shared_ptr<const PersistentList> list = persistent_;
  const unsigned generation = generation_;
  for (const PersistentListener& listener : *list) {
    Component* target = listener.target.Get();
    if (!target) continue;
    const MessageHandler* handler = target->GetType().FindMessage(listener.method);
    // A missing method costs only its own call: the listeners after it still run.
    if (!handler) {
      Debug::LogError("Event: '" + target->GetType().Name() + "' on '" + target->GetName() +
                      "' has no method '" + listener.method + "'");
      continue;
    }
    (*handler)(*target, listener.mode == ListenerMode::Dynamic ? invokedValue : listener.argument);
    // The local alive is read first, because generation_ is a member and may be gone with the
    // event. Adding a template listener does not bump generation_, so the walk then finishes the
    // old list.
    if (!*alive || generation_ != generation) return false;
  }
  return true;
}

}  // namespace engine
