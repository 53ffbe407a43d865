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
  // The list is taken into the reused scratch list; a receiver's handler never tells contacts
  // itself, so the list is not in use twice at once.
  std::vector<Ref<Component>>& receivers = receivers_;
  receivers.clear();
  for (Component* component : receiver->GetSceneObject()->Components()) {
    receivers.emplace_back(component);
  }
  for (const Ref<Component>& ref : receivers) {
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
  receivers.clear();
}

void TriggerContacts::TellBoth(const Contact& contact, Message message) {
  Collider* first = contact.first.Get();
  Collider* second = contact.second.Get();
  if (!first || !second) return;
  Tell(first, second, message);
  // The first side's receivers may have destroyed the second.
  if (contact.first && contact.second) Tell(contact.second.Get(), contact.first.Get(), message);
}

void TriggerContacts::Step() {
  for (Contact& contact : contacts_) contact.touching = false;
  // The pairs in contact now, found over a copy: none of this changes the active list, but the
  // messages below may. Only pairs with a trigger can touch, so each collider is tested against
  // the triggers after it, in the order of the list (a trigger against every collider after
  // it): the pairs come in the same order as over all pairs, at a cost that grows with the
  // triggers rather than with the square of the colliders. The lists are reused from step to
  // step, so a step with no change allocates nothing.
  const std::vector<Collider*>& all = Collider::Active();
  active_.assign(all.begin(), all.end());
  triggerIndices_.clear();
  for (size_t i = 0; i < active_.size(); ++i) {
    if (active_[i]->IsTrigger()) triggerIndices_.push_back(i);
  }
  begun_.clear();
  pairsTested_ = 0;
  const auto testPair = [this](size_t i, size_t j) {
    ++pairsTested_;
    if (!Touch(*active_[i], *active_[j])) return;
    if (Contact* known = Find(active_[i], active_[j])) {
      known->touching = true;
    } else {
      begun_.push_back({Ref<Collider>(active_[i]), Ref<Collider>(active_[j]), true});
    }
  };
  size_t nextTrigger = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    while (nextTrigger < triggerIndices_.size() && triggerIndices_[nextTrigger] <= i) {
      ++nextTrigger;
    }
    if (active_[i]->IsTrigger()) {
      for (size_t j = i + 1; j < active_.size(); ++j) testPair(i, j);
    } else {
      for (size_t t = nextTrigger; t < triggerIndices_.size(); ++t) testPair(i, triggerIndices_[t]);
    }
  }
  // Ended contacts leave the list before anyone hears of this step.
  ended_.clear();
  for (Contact& contact : contacts_) {
    if (!contact.touching) ended_.push_back(contact);
  }
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [](const Contact& contact) { return !contact.touching; }),
                  contacts_.end());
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
