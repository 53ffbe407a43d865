#include "platform/engine/physics/TriggerContacts.h"

#include <algorithm>

#include "platform/engine/core/CallbackGuard.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

bool TriggerContacts::Touch(const Collider& a, const Collider& b) {
  if (!a.IsTrigger() && !b.IsTrigger()) return false;
  if (a.GetSceneObject() == b.GetSceneObject()) return false;
  Bounds boundsA;
  Bounds boundsB;
  return a.WorldBounds(boundsA) && b.WorldBounds(boundsB) && boundsA.Intersects(boundsB);
}

TriggerContacts::Contact* TriggerContacts::Find(const Collider* a, const Collider* b) {
  for (Contact& contact : contacts_) {
    const Collider* first = contact.first.Get();
    const Collider* second = contact.second.Get();
    if ((first == a && second == b) || (first == b && second == a)) return &contact;
  }
  return nullptr;
}

void TriggerContacts::Tell(Collider* receiver, Collider* other, Message message) {
  // Messages are never told from inside another's, so one list serves every call.
  receivers_.clear();
  for (Component* component : receiver->GetSceneObject()->Components()) {
    receivers_.emplace_back(component);
  }
  for (const Ref<Component>& ref : receivers_) {
    Component* component = ref.Get();
    if (!component) continue;
    RunGuarded([component, other, message] {
      switch (message) {
        case Message::Enter:
          component->OnTriggerEnter(other);
          break;
        case Message::Stay:
          component->OnTriggerStay(other);
          break;
        case Message::Exit:
          component->OnTriggerExit(other);
          break;
      }
    });
  }
}

void TriggerContacts::TellBoth(const Contact& contact, Message message) {
  Collider* first = contact.first.Get();
  Collider* second = contact.second.Get();
  if (!first || !second) return;
  Tell(first, second, message);
  // The first side's receivers may have destroyed the second.
  if (contact.first && contact.second) Tell(contact.second.Get(), contact.first.Get(), message);
}

void TriggerContacts::FindTouchingPairs() {
  // Only pairs with a trigger can touch: each collider is tested against the triggers after it
  // (or every collider after it when it is a trigger itself), in the order of the active list.
  triggers_.clear();
  for (size_t i = 0; i < active_.size(); ++i) {
    if (active_[i]->IsTrigger()) triggers_.push_back(i);
  }
  auto test = [this](size_t i, size_t j) {
    if (!Touch(*active_[i], *active_[j])) return;
    if (Contact* known = Find(active_[i], active_[j])) {
      known->touching = true;
    } else {
      begun_.push_back({Ref<Collider>(active_[i]), Ref<Collider>(active_[j]), true});
    }
  };
  for (size_t i = 0; i < active_.size(); ++i) {
    if (active_[i]->IsTrigger()) {
      for (size_t j = i + 1; j < active_.size(); ++j) test(i, j);
    } else {
      for (auto t = std::upper_bound(triggers_.begin(), triggers_.end(), i); t != triggers_.end();
           ++t) {
        test(i, *t);
      }
    }
  }
}

void TriggerContacts::Step() {
  // The lists below keep their room between steps: a step allocates nothing once they have
  // grown to the most contacts seen.
  begun_.clear();
  ended_.clear();
  lasting_.clear();
  for (Contact& contact : contacts_) contact.touching = false;
  // The pairs in contact now, found over a copy: none of this changes the active list, but the
  // messages below may.
  active_.assign(Collider::Active().begin(), Collider::Active().end());
  FindTouchingPairs();
  // Ended contacts leave the list before anyone hears of this step.
  for (Contact& contact : contacts_) {
    if (!contact.touching) ended_.push_back(contact);
  }
  std::erase_if(contacts_, [](const Contact& contact) { return !contact.touching; });
  lasting_.assign(contacts_.begin(), contacts_.end());
  contacts_.insert(contacts_.end(), begun_.begin(), begun_.end());

  for (const Contact& contact : ended_) TellBoth(contact, Message::Exit);
  for (const Contact& contact : begun_) {
    TellBoth(contact, Message::Enter);
    TellBoth(contact, Message::Stay);
  }
  for (const Contact& contact : lasting_) TellBoth(contact, Message::Stay);
}

}  // namespace engine
