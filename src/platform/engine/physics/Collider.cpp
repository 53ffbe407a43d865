#include "platform/engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Collider*>& ActiveList() {
  static std::vector<Collider*> list;
  return list;
}

}  // namespace

const TypeInfo& Collider::StaticType() {
  static const TypeInfo type("Collider", &Behaviour::StaticType(), nullptr);
  return type;
}

bool Collider::IntersectRay(const Ray&, float, RaycastHit&) const {
  return false;
}

const std::vector<Collider*>& Collider::Active() {
  return ActiveList();
}

void Collider::OnEnable() {
  ActiveList().push_back(this);
}

void Collider::OnDisable() {
  std::vector<Collider*>& list = ActiveList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
