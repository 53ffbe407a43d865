/*
 * Answers most questions about a component through owner_, the scene object it belongs to. While
 * owner_ is null, lookups give null, the name comes from Object, the tag is "Untagged" and
 * messages are dropped. Teardown is passed to Lifecycle.
 */
#include "platform/engine/core/Component.h"

#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

const TypeInfo& Component::StaticType() {
  static const TypeInfo type("Component", nullptr, nullptr);
  return type;
}

Transform* Component::GetTransform() const {
  return owner_ ? owner_->GetTransform() : nullptr;
}

const std::string& Component::GetName() const {
  return owner_ ? owner_->GetName() : Object::GetName();
}

void Component::SetName(std::string name) {
  if (owner_) {
    owner_->SetName(std::move(name));
  } else {
    Object::SetName(std::move(name));
  }
}

const std::string& Component::GetTag() const {
  static const std::string untagged = "Untagged";
  return owner_ ? owner_->GetTag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const {
  return GetTag() == tag;
}

bool Component::IsActiveAndEnabled() const {
  // enabledState_ follows the enable callbacks, not the IsEnabledSelf switch, so a behaviour
  // switched on but not yet enabled by Lifecycle reports false.
  return enabledState_ && owner_ && owner_->IsInScene() && owner_->ActiveInHierarchy();
}

Component* Component::GetComponent(const std::string& typeName) const {
  return owner_ ? owner_->GetComponent(typeName) : nullptr;
}

void Component::SendMessage(const std::string& method, const MessageArg& arg,
                            bool requireReceiver) const {
  if (owner_) owner_->SendMessage(method, arg, requireReceiver);
}

void Component::OnTeardown() {
  Lifecycle::ComponentTearingDown(*this);
}

void Component::DeleteSelf() {
  if (owner_) {
    // An owned component is removed through its owner's storage; touch no member after this call.
    owner_->RemoveComponentStorage(this);
  } else {
    Object::DeleteSelf();
  }
}

}  // namespace engine
