/*
 * Resolves whatever object a script passes to a scene object, transform or component, and searches
 * the hierarchy from there. KindOf sorts the value first, and the lookups switch on that kind
 * before they use static_cast, so its branches and those switches have to change together. Child
 * searches by name or tag look two levels down, while the path lookups go through the transform's
 * Find. No state is kept between calls.
 */
#include "ui/toolkit/KEGUIToolsObjects.h"

#include <typeinfo>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "ui/components/UIDummyComp.h"
#include "ui/toolkit/KEGUIToolsKinds.h"

namespace orvessa {

namespace toolkit_detail {

// A pointer can be non-null while its engine object is already destroyed, so both conditions
// count; the null test must come first because IsAlive is a member call.
bool IsAlive(const engine::Object* object) {
  return object && object->IsAlive();
}

// The first matching branch wins. Destroyed objects count as Null, so code that switches on the
// kind needs no liveness check of its own.
ObjectKind KindOf(const engine::Object* object) {
  if (!object || !object->IsAlive()) return ObjectKind::Null;
  if (dynamic_cast<const engine::SceneObject*>(object)) return ObjectKind::SceneObject;
  const auto* component = dynamic_cast<const engine::Component*>(object);
  // An object that is neither a scene object nor a component, such as a sprite, lands here too.
  // OtherComponent therefore does not prove that a cast to Component is valid.
  if (!component) return ObjectKind::OtherComponent;
  // Both placement types share one kind, so code handling it may cast to Component but not
  // straight to engine::Transform.
  if (dynamic_cast<const engine::Transform*>(component) ||
      dynamic_cast<const engine::ui::RectTransform*>(component)) {
    return ObjectKind::Transform;
  }
  // Renderers are split off because GetObjTransform accepts them while GetSceneObject does not. A
  // renderer type outside these three families would run on to the tests below and could end as
  // ScriptComponent.
  if (dynamic_cast<const engine::SpriteRenderer*>(component) ||
      dynamic_cast<const engine::MeshRenderer*>(component) ||
      dynamic_cast<const engine::ParticleSystemRenderer*>(component)) {
    return ObjectKind::Renderer;
  }
  // The engine's own components; everything else that a scene carries is a script.
  const std::type_info& kind = typeid(*component);
  // The casts also accept derived types, but the last two tests compare the exact type. A cast to
  // Component would succeed for every component here, and nothing would be left to count as a
  // script.
  if (dynamic_cast<const engine::Camera*>(component) ||
      dynamic_cast<const engine::ui::Canvas*>(component) ||
      dynamic_cast<const engine::ui::CanvasGroup*>(component) ||
      dynamic_cast<const engine::AudioSource*>(component) ||
      dynamic_cast<const engine::AudioListener*>(component) ||
      dynamic_cast<const engine::ParticleSystem*>(component) || kind == typeid(engine::Component) ||
      kind == typeid(engine::Behaviour)) {
    return ObjectKind::OtherComponent;
  }
  // Interface parts such as Image and Button arrive here as well, which is what
  // IsInterfaceComponent builds on.
  return ObjectKind::ScriptComponent;
}

// The kind test rules out null, destroyed and non-component values first, so GetTransform can cast
// to Component after a true answer. Canvas and CanvasGroup are OtherComponent and give false.
bool IsInterfaceComponent(const engine::Object* object) {
  if (KindOf(object) != ObjectKind::ScriptComponent) return false;
  return dynamic_cast<const engine::ui::Graphic*>(object) ||
         dynamic_cast<const engine::ui::Selectable*>(object) ||
         dynamic_cast<const engine::ui::ScrollRect*>(object) ||
         dynamic_cast<const engine::ui::LayoutGroup*>(object) ||
         dynamic_cast<const engine::ui::LayoutElement*>(object) ||
         dynamic_cast<const engine::ui::ContentSizeFitter*>(object);
}

}  // namespace toolkit_detail

namespace {

using toolkit_detail::KindOf;
using toolkit_detail::ObjectKind;

// The transform a lookup starts from: a transform or rectangle transform, or a scene object's.
engine::Transform* LookupStart(engine::Object* object) {
  // Narrower than GetObjTransform: a script component or renderer has a transform but gives null
  // here, so the child searches complain about it.
  switch (KindOf(object)) {
    case ObjectKind::SceneObject:
    case ObjectKind::Transform:
      return KEGUIToolsObjects::GetObjTransform(object);
    default:
      return nullptr;
  }
}

// The two-level search of FindChild and FindChildByTag: every direct child, then every
// grandchild, child by child.
template <class Match>
engine::Transform* FindInTwoLevels(const engine::Transform& parent, const Match& matches) {
  // Two passes let a direct child win over a grandchild under an earlier sibling. With children A
  // and B, where A holds a match and B is one itself, the first pass returns B and A's child is
  // not reached. Anything deeper than grandchildren is not visited.
  const int count = parent.ChildCount();
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = parent.GetChild(i);
    if (matches(*child->GetSceneObject())) return child;
  }
  for (int i = 0; i < count; ++i) {
    const engine::Transform* child = parent.GetChild(i);
    for (int j = 0; j < child->ChildCount(); ++j) {
      engine::Transform* grandchild = child->GetChild(j);
      if (matches(*grandchild->GetSceneObject())) return grandchild;
    }
  }
  return nullptr;
}

// FindChild and FindChildByTag send this same text, so the warning alone does not tell which of
// them was called.
constexpr const char* kFindChildComplaint =
    "FindChildByTag failed, param 1#, not Transform or SceneObject!";

// The transform at the path below the object; its absence is written to the engine log.
engine::Transform* FindOrComplain(const engine::SceneObject& object, const std::string& path) {
  engine::Transform* found = object.GetTransform()->Find(path);
  if (!found) {
    engine::Debug::Log(
        Format("Not found transform[{0}] in {1}", path, KEGUITools::GetHierarchy(&object)));
  }
  return found;
}

// Visits the node before its children, in child order, and takes at most one component per object,
// even if an object carries several of the type.
void CollectFirstOfType(const engine::Transform& node, const engine::TypeInfo& type,
                        std::vector<engine::Component*>& ret) {
  if (engine::Component* component = node.GetSceneObject()->GetComponent(type)) {
    ret.push_back(component);
  }
  for (int i = 0; i < node.ChildCount(); ++i) CollectFirstOfType(*node.GetChild(i), type, ret);
}

}  // namespace

// Renderers and OtherComponent values such as cameras give null although they sit on a scene
// object; lookups built on this function inherit that limit.
engine::SceneObject* KEGUIToolsObjects::GetSceneObject(engine::Object* object) {
  switch (KindOf(object)) {
    case ObjectKind::SceneObject:
      return static_cast<engine::SceneObject*>(object);
    case ObjectKind::Transform:
    case ObjectKind::ScriptComponent:
      return static_cast<engine::Component*>(object)->GetSceneObject();
    default:
      return nullptr;
  }
}

engine::Transform* KEGUIToolsObjects::GetObjTransform(engine::Object* object) {
  switch (KindOf(object)) {
    case ObjectKind::SceneObject:
      return static_cast<engine::SceneObject*>(object)->GetTransform();
    case ObjectKind::Transform:
    case ObjectKind::Renderer:
    case ObjectKind::ScriptComponent:
      return static_cast<engine::Component*>(object)->GetTransform();
    default:
      return nullptr;
  }
}

// A component that already is of the type is returned itself, even when its object carries another
// one earlier. This also lets a camera answer for its own type, although GetSceneObject rejects
// it.
engine::Component* KEGUIToolsObjects::GetComponentByObj(engine::Object* object,
                                                        const engine::TypeInfo& type) {
  if (!toolkit_detail::IsAlive(object)) return nullptr;
  auto* component = dynamic_cast<engine::Component*>(object);
  if (component && component->GetType().IsA(type)) return component;
  // Asking a camera or renderer for some other type ends here with null, because no scene object
  // is resolved for it.
  const engine::SceneObject* sceneObject = GetSceneObject(object);
  return sceneObject ? sceneObject->GetComponent(type) : nullptr;
}

// Appends to the caller's list without clearing it, and the starting transform's own object is
// included despite the name.
void KEGUIToolsObjects::GetAllChildren(engine::Transform* trans, const engine::TypeInfo& type,
                                       std::vector<engine::Component*>* ret) {
  if (!ret || !toolkit_detail::IsAlive(trans)) return;
  CollectFirstOfType(*trans, type, *ret);
}

// The starting object's own name is not compared, unlike in FindChildByTag, which tests its start
// first. No match gives null without a warning.
engine::Transform* KEGUIToolsObjects::FindChild(engine::Object* object,
                                                const std::string& childName) {
  const engine::Transform* start = LookupStart(object);
  if (!start) {
    KEGUITools::LuaWarning(kFindChildComplaint);
    return nullptr;
  }
  return FindInTwoLevels(*start, [&childName](const engine::SceneObject& candidate) {
    return candidate.GetName() == childName;
  });
}

engine::Transform* KEGUIToolsObjects::FindChildByTag(engine::Object* object,
                                                     const std::string& tag) {
  engine::Transform* start = LookupStart(object);
  if (!start) {
    KEGUITools::LuaWarning(kFindChildComplaint);
    return nullptr;
  }
  if (start->GetSceneObject()->CompareTag(tag)) return start;
  return FindInTwoLevels(
      *start, [&tag](const engine::SceneObject& candidate) { return candidate.CompareTag(tag); });
}

// A missing path is an ordinary answer here and is not logged, unlike in the image and button
// lookups.
engine::SceneObject* KEGUIToolsObjects::GetObjectInChild(engine::SceneObject& object,
                                                         const std::string& path) {
  const engine::Transform* found = object.GetTransform()->Find(path);
  return found ? found->GetSceneObject() : nullptr;
}

engine::ui::Image* KEGUIToolsObjects::GetImageInChild(engine::SceneObject& object,
                                                      const std::string& path) {
  // Only a missing path is logged. An object that is found but has no Image gives null silently.
  const engine::Transform* found = FindOrComplain(object, path);
  return found ? found->GetSceneObject()->GetComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Button* KEGUIToolsObjects::GetButtonInChild(engine::SceneObject& object,
                                                        const std::string& path) {
  const engine::Transform* found = FindOrComplain(object, path);
  return found ? found->GetSceneObject()->GetComponent<engine::ui::Button>() : nullptr;
}

bool KEGUIToolsObjects::IsExistedInChild(engine::SceneObject* object, const std::string& path) {
  // The liveness test must stay on the left: it stops the evaluation before a null or destroyed
  // object is used.
  return toolkit_detail::IsAlive(object) && object->GetTransform()->Find(path) != nullptr;
}

engine::SceneObject* KEGUIToolsObjects::FindDummyObj(engine::Object* object) {
  const engine::SceneObject* sceneObject = GetSceneObject(object);
  // The warning also appears for a living renderer or camera, since GetSceneObject gives null for
  // those.
  if (!sceneObject) {
    engine::Debug::LogWarning("FindDummyObj failed, param 1 is null.\n");
    return nullptr;
  }
  const UIDummyComp* dummy = sceneObject->GetComponentInChildren<UIDummyComp>(true);
  return dummy ? dummy->GetSceneObject() : nullptr;
}

// Accepts interface components only; a scene object or a transform itself gives null here, while
// GetObjTransform resolves both.
engine::Transform* KEGUIToolsObjects::GetTransform(engine::Object* value) {
  if (!toolkit_detail::IsInterfaceComponent(value)) return nullptr;
  return static_cast<engine::Component*>(value)->GetTransform();
}

engine::SceneObject* KEGUIToolsObjects::GetCurrSceneObj() {
  const std::vector<engine::SceneObject*> roots =
      engine::SceneManager::GetActiveScene().GetRootObjects();
  // Calling front on an empty list is undefined, so a scene without root objects is answered with
  // null first.
  return roots.empty() ? nullptr : roots.front();
}

// Any name other than exactly "Image" gives true without a look at the object, so "Button" is true
// even while a Button is present. For "Image", true means the object is null, destroyed or carries
// no Image.
bool KEGUIToolsObjects::IsDetroyComponent(engine::SceneObject* object, const std::string& name) {
  if (name != "Image") return true;
  return !toolkit_detail::IsAlive(object) || !object->GetComponent<engine::ui::Image>();
}

}  // namespace orvessa
