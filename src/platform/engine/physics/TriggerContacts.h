#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider.h"

namespace engine {

// The trigger contacts of one player, run at each fixed step after the fixed ticks. Two
// colliders taking part (Collider::Active) are in contact while their world boxes overlap and at
// least one of them is a trigger. For every pair in contact, the components of each side's
// object hear about the other collider: "trigger enter" on the step the contact begins, then
// "trigger stay" on that step and on every later step of the contact, and "trigger exit" on the
// first step it has ended (also when a side stopped taking part), unless a side's object is gone.
class TriggerContacts {
 public:
  void Step();
  // The pairs in contact after the last step.
  size_t ContactCount() const { return contacts_.size(); }
  // The pairs of colliders the last step tested for contact.
  size_t PairsTestedLastStep() const { return pairsTested_; }

 private:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    bool touching = false;  // found again in the step under way
  };

  enum class Message { Enter, Stay, Exit };

  static bool Touch(const Collider& a, const Collider& b);
  // Every component of `receiver`'s object hears `message` with `other`. The list is taken
  // first, since a receiver may add or remove components.
  void Tell(Collider* receiver, Collider* other, Message message);
  // Both sides of `contact` hear `message`, while both are there.
  void TellBoth(const Contact& contact, Message message);
  Contact* Find(const Collider* a, const Collider* b);

  std::vector<Contact> contacts_;
  size_t pairsTested_ = 0;
  // Lists of one step, kept for the next so that steps reuse their room.
  std::vector<Collider*> active_;
  std::vector<size_t> triggerIndices_;
  std::vector<Contact> begun_;
  std::vector<Contact> ended_;
  std::vector<Contact> lasting_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
