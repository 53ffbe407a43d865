/*
 * Copies scene objects, with their trees, and places the copies in the active scene or under a
 * parent. Every public Instantiate overload packs its arguments into a Placement and goes through
 * the same path: CloneDetached makes a copy outside any scene, from a cached template or by
 * writing the original to JSON and reading it back, and Attach then positions, names and joins it.
 * Component copies take the whole owning object along and pick out the matching component.
 * Failures are logged where they occur and come back as null.
 */
#include "platform/engine/serial/Instantiate.h"

#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/SerializationContext.h"
#include "platform/engine/serial/TemplateCache.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace engine {

namespace {

// A cached template builds from its parsed JSON; the root's own state comes from the live
// object, which callers may have changed (a template switched off before copying it).
SceneObject* BuildFromCache(const SceneObject& original, const TemplateCache::Entry& entry) {
  SerializationContext context(entry.sourceName, entry.resolver);
  SceneObject* copy = TemplateFormat::ReadTree(*entry.tree, context);
  if (!copy) {
    Debug::LogError("Instantiate: cannot copy '" + original.GetName() + "': " + context.Summary());
    return nullptr;
  }
  // Only these root values follow the live object; children and components come out as the cached
  // tree describes them.
  const Transform& source = *original.GetTransform();
  Transform& target = *copy->GetTransform();
  copy->SetName(original.GetName());
  copy->SetActive(original.ActiveSelf());
  copy->SetTag(original.GetTag());
  copy->SetLayer(original.GetLayer());
  target.SetLocalPosition(source.LocalPosition());
  target.SetLocalRotation(source.LocalRotation());
  target.SetLocalScale(source.LocalScale());
  return copy;
}

// Where a copy goes. `position` and `rotation` are set together or not at all, since Attach reads
// the rotation whenever there is a position. Both point at the caller's arguments and must not
// outlive the call.
struct Placement {
  Transform* parent = nullptr;
  bool worldPositionStays = false;
  const Vector3* position = nullptr;
  const Quaternion* rotation = nullptr;
};

SceneObject* Attach(SceneObject* copy, const SceneObject& original, const Placement& placement) {
  Transform& target = *copy->GetTransform();
  const Transform& source = *original.GetTransform();
  // An explicit position is in world space, so it has to survive the parenting even if
  // worldPositionStays is false.
  const bool keepWorld = placement.position != nullptr || placement.worldPositionStays;
  // If neither branch runs, the copy keeps its local values and moves with the new parent. Take an
  // original at local x = 1 under an unrotated, unscaled parent at x = 10: without a new parent
  // the copy gets x = 11, but under a new parent with worldPositionStays false it stays at local x
  // = 1.
  if (placement.position) {
    target.SetLocalPosition(*placement.position);
    target.SetLocalRotation(*placement.rotation);
  } else if (!placement.parent || placement.worldPositionStays) {
    // The detached copy is a root, so its local values are its world values.
    target.SetLocalPosition(source.Position());
    target.SetLocalRotation(source.Rotation());
    target.SetLocalScale(source.LossyScale());
  }
  // Name and transform are set before the copy joins a scene or parent, so wake callbacks already
  // see the final values.
  copy->SetName(original.GetName() + "(Clone)");

  // Taken before joining, because the plain pointer could dangle afterwards.
  Ref<SceneObject> alive(copy);
  if (placement.parent) {
    target.SetParent(placement.parent, keepWorld);
  } else {
    const Scene scene = SceneManager::GetActiveScene();
    if (!scene.IsValid()) {
      Debug::LogError("Instantiate: there is no active scene for the copy of '" +
                      original.GetName() + "'");
      DestroyImmediate(copy);
      return nullptr;
    }
    SceneManager::MoveObjectToScene(copy, scene);
  }
  // A wake callback may have destroyed the copy already.
  return alive.Get();
}

SceneObject* Copy(SceneObject* original, const Placement& placement) {
  if (!original || !original->IsAlive()) {
    Debug::LogError("Instantiate: the object to copy is none");
    return nullptr;
  }
  // CloneDetached has already logged its failure, so a null copy is passed on silently.
  SceneObject* copy = CloneDetached(*original);
  return copy ? Attach(copy, *original, placement) : nullptr;
}

Component* CopyComponent(Component* component, const Placement& placement) {
  SceneObject* owner = component && component->IsAlive() ? component->GetSceneObject() : nullptr;
  if (!owner) {
    Debug::LogError("Instantiate: the component to copy is none");
    return nullptr;
  }
  const std::vector<Component*> components = owner->Components();
  // The position in the list identifies the component, which also tells two of the same type
  // apart: the third one has index 2 in both lists. This relies on the copy keeping the owner's
  // component order.
  size_t index = 0;
  while (index < components.size() && components[index] != component) ++index;
  SceneObject* copy = Copy(owner, placement);
  if (!copy) return nullptr;
  const std::vector<Component*> copied = copy->Components();
  // The copy may hold fewer components than the owner did, in which case the result is null.
  return index < copied.size() ? copied[index] : nullptr;
}

}  // namespace

SceneObject* CloneDetached(const SceneObject& original) {
  if (auto cached = TemplateCache::Find(original)) return BuildFromCache(original, *cached);
  // Written and read back through one context, so references out of the tree come back as
  // the same outside objects and types need not be registered by name.
  SerializationContext context("the copy of '" + original.GetName() + "'");
  const nlohmann::json tree = TemplateFormat::WriteTree(original, context);
  SceneObject* copy = TemplateFormat::ReadTree(tree, context);
  if (!copy) Debug::LogError("Instantiate: cannot make " + context.Summary());
  return copy;
}

SceneObject* Instantiate(SceneObject* original, Transform* parent, bool worldPositionStays) {
  return Copy(original, Placement{parent, worldPositionStays, nullptr, nullptr});
}

SceneObject* Instantiate(SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
  return Copy(original, Placement{parent, true, &position, &rotation});
}

Component* InstantiateComponent(Component* component, Transform* parent, bool worldPositionStays) {
  return CopyComponent(component, Placement{parent, worldPositionStays, nullptr, nullptr});
}

Component* InstantiateComponent(Component* component, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
  return CopyComponent(component, Placement{parent, true, &position, &rotation});
}

}  // namespace engine
