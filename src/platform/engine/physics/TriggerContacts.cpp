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
  std::vector<Ref<Component>> receivers;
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
  // messages below may.
  const std::vector<Collider*> active = Collider::Active();
  std::vector<Contact> begun;
  for (size_t i = 0; i < active.size(); ++i) {
    for (size_t j = i + 1; j < active.size(); ++j) {
      if (!Touch(*active[i], *active[j])) continue;
      if (Contact* known = Find(active[i], active[j])) {
        known->touching = true;
      } else {
        begun.push_back({Ref<Collider>(active[i]), Ref<Collider>(active[j]), true});
      }
    }
  }
  // Ended contacts leave the list before anyone hears of this step.
  std::vector<Contact> ended;
  for (Contact& contact : contacts_) {
    if (!contact.touching) ended.push_back(contact);
  }
  contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                 [](const Contact& contact) { return !contact.touching; }),
                  contacts_.end());
  const std::vector<Contact> lasting = contacts_;
  contacts_.insert(contacts_.end(), begun.begin(), begun.end());

  for (const Contact& contact : ended) TellBoth(contact, Message::Exit);
  for (const Contact& contact : begun) {
    TellBoth(contact, Message::Enter);
    TellBoth(contact, Message::Stay);
  }
  for (const Contact& contact : lasting) TellBoth(contact, Message::Stay);
}

}  // namespace engine
