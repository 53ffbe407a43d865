/*
 * Keeps the parent and child links of scene objects and derives world placement from the stored
 * local values. Nothing world-space is cached: each read climbs the parent chain, and each world
 * setter converts its value into the parent's space before storing it. SetParent ties this to the
 * rest of the engine: it relinks the node, updates the scene's root list, then reports the change
 * through Lifecycle, whose callbacks may destroy the objects involved.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace engine {

namespace {

// A parent scale of 0 on an axis yields a local scale of 0 there instead of infinity or NaN.
float SafeDivide(float value, float by) {
  return by == 0.0f ? 0.0f : value / by;
}

}  // namespace

// Built on the first call and shared from then on; TypeInfo::IsA compares addresses, so a type
// must have one description.
const TypeInfo& Transform::StaticType() {
  static const TypeInfo type("Transform", &Component::StaticType(),
                             [] { return std::make_unique<Transform>(); });
  return type;
}

// Logs each time it is asked, since the question itself means a destroy was attempted.
bool Transform::RefusesDestroy() const {
  Debug::LogError("Destroying the Transform of '" + GetName() +
                  "' is not permitted; destroy the scene object instead");
  return true;
}

// The order matters: old state is read first, then links and scene change, then local values, and
// callbacks run last so they see a consistent hierarchy.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the node itself, and a link to a descendant would make every upward walk
  // endless.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("SetParent: '" + (parent ? parent->GetName() : std::string()) +
                    "' is inside the hierarchy of '" + GetName() + "' and cannot be its parent");
    return;
  }
  SceneObject* object = GetSceneObject();
  // Captured before relinking, because activity in the hierarchy depends on the old parents; it is
  // compared with the new state further down.
  const bool wasActive = object->IsInScene() && object->ActiveInHierarchy();
  // World values must be read while the old parent is still linked.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();

  // Held as a Ref because the callbacks below may destroy the old parent before it is told.
  const Ref<Transform> before(parent_);
  if (parent_) {
    auto& siblings = parent_->children_;
    // Erasing this way keeps the remaining siblings in order. An object with neither parent nor
    // scene is in no list, so neither branch runs for it.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else if (object->IsInScene()) {
    SceneManager::RemoveRoot(object->GetScene(), object);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // The child takes its new parent's scene, even when that is no scene. The root entry was
    // removed above, while the object still named its old scene.
    Scene parentScene = parent_->GetSceneObject()->GetScene();
    if (parentScene != object->GetScene()) object->SetSceneRecursive(parentScene);
  } else if (object->IsInScene()) {
    // A node that loses its parent stays in its scene and becomes a root there.
    SceneManager::AddRoot(object->GetScene(), object);
  }

  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(worldPosition);
      localRotation_ = (Quaternion::Inverse(parent_->Rotation()) * worldRotation).Normalized();
      const Vector3 parentScale = parent_->LossyScale();
      // Scale is divided per axis: world scale 6 under a parent scale of 2 gives local 3.
      localScale_ =
          Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                  SafeDivide(worldScale.z, parentScale.z));
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }

  const Ref<Transform> after(parent_);
  Ref<SceneObject> self(object);
  Lifecycle::ParentChanged(*this);
  if (self) {
    // Read again after ParentChanged, whose callbacks may have altered the state. An unchanged
    // state triggers neither call below.
    const bool isActive = object->IsInScene() && object->ActiveInHierarchy();
    if (isActive && !wasActive) Lifecycle::ObjectActivated(*object);
    if (!isActive && wasActive) Lifecycle::ObjectDeactivated(*object);
  }
  // The parents hear of it once the child has settled: the old one lost it, the new one has it
  // (an object destroyed by a callback on the way told its new parent as it left).
  Lifecycle::ChildrenChanged(before.Get());
  if (self) Lifecycle::ChildrenChanged(after.Get());
}

Transform* Transform::Root() const {
  const Transform* node = this;
  while (node->parent_) node = node->parent_;
  return const_cast<Transform*>(node);
}

// A node counts as its own child here, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* node = this; node; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Debug::LogError("GetChild: index " + std::to_string(index) + " is out of range on '" +
                    GetName() + "' (" + std::to_string(ChildCount()) + " children)");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

// For "arm/hand" the first pass matches "arm" and moves start to 4, the second matches "hand" and
// ends. The first child with a matching name is taken without backtracking, so a second "arm" is
// not tried if the first lacks "hand".
Transform* Transform::Find(const std::string& path) const {
  const Transform* node = this;
  size_t start = 0;
  // The comparison includes the path's size so that "arm/" still looks for a child with an empty
  // name instead of returning "arm".
  while (node && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string name =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (const Transform* child : node->children_) {
      if (child->GetName() == name) {
        next = child;
        break;
      }
    }
    node = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(node == this ? nullptr : node);
}

void Transform::DetachChildren() {
  // Walks a copy because each SetParent call erases from children_.
  std::vector<Transform*> children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  return SceneManager::RootIndex(GetSceneObject()->GetScene(), GetSceneObject());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    SceneManager::SetRootIndex(GetSceneObject()->GetScene(), GetSceneObject(), index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, so the index refers to the final order: moving A in [A, B, C] to 5
  // leaves [B, C], clamps to 2 and gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
  // A deliberately huge index, which SetSiblingIndex clamps to the end for a parented node.
  SetSiblingIndex(1 << 30);
}

std::string Transform::HierarchyPath() const {
  std::string path = GetName();
  for (const Transform* node = parent_; node; node = node->parent_) {
    path = node->GetName() + "/" + path;
  }
  return path;
}

// The local position is already in the parent's space, so this node's own rotation and scale play
// no part.
Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // Solves parentRotation * local = rotation for local; SetLocalRotation then normalizes the
  // result.
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  return LocalToWorldMatrix().LossyScale();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::SetForward(const Vector3& forward) {
  SetRotation(Quaternion::LookRotation(forward, Vector3::Up()));
}

void Transform::SetUp(const Vector3& up) {
  // Builds the rotation from the world up axis, not from the current one, so any earlier turn
  // about that axis is discarded.
  SetRotation(Quaternion::FromToRotation(Vector3::Up(), up));
}

void Transform::SetRight(const Vector3& right) {
  SetRotation(Quaternion::FromToRotation(Vector3::Right(), right));
}

Matrix4x4 Transform::LocalMatrix() const {
  return Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  // The parent's matrix stands on the left, so a point passes through the local placement first
  // and the root's last.
  return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return WorldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(Position() +
              (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  const Quaternion delta = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the node's own axes; the world branch multiplies on the
    // left to turn about world axes.
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * Rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  const Quaternion delta = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the pivot: with the pivot at x = 1 and the node at x = 3, 180 degrees
  // about Y takes offset 2 to -2, so the node lands at x = -1.
  SetPosition(point + delta * (Position() - point));
  SetRotation(delta * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 forward = worldPosition - Position();
  // A target at the node's own position gives no direction, so the rotation is left alone.
  if (forward.SqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.Position(), worldUp);
}

}  // namespace engine
