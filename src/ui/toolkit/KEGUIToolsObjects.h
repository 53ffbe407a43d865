#pragma once

#include <string>
#include <vector>

#include "core/Internal.h"
#include "ui/toolkit/KEGUIToolsKinds.h"

namespace engine {
class Component;
class Object;
class SceneObject;
class Transform;
class TypeInfo;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The static toolkit's objects family: resolving what a script passes (scene objects, transforms,
// components) and looking objects up below one another. Its members are statics of the scripts'
// "KEGUITools" table, bound in KEGUIToolsObjects_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsObjects {
 public:
  KEGUIToolsObjects() = delete;

  // --- objects: resolving what a script passes ---
  // Null (missing or destroyed) gives null everywhere. A renderer has a transform but no
  // scene object or components for these; a component that is not a script (camera, canvas,
  // canvas group, audio, particle system) resolves to nothing.

  // The scene object itself, a transform's object, a script component's object; else null.
  static engine::SceneObject* GetSceneObject(engine::Object* object);
  // A scene object's transform, the transform itself (a rectangle transform gives the
  // transform of its object), a renderer's or a script component's transform; else null.
  static engine::Transform* GetObjTransform(engine::Object* object);
  // The object itself when it already is a T; else the first T on the scene object behind a
  // scene object, transform or script component; else null.
  template <class T>
  static T* GetComponentByObj(engine::Object* object) {
    return static_cast<T*>(GetComponentByObj(object, T::StaticType()));
  }
  static engine::Component* GetComponentByObj(engine::Object* object, const engine::TypeInfo& type);
  // Appends to `ret` the first T of `trans` (when it has one), then the same for every
  // descendant, depth first in child order. A null list or transform does nothing.
  template <class T>
  static void GetAllChildren(engine::Transform* trans, std::vector<T*>* ret) {
    if (!ret) return;
    std::vector<engine::Component*> found;
    GetAllChildren(trans, T::StaticType(), &found);
    for (engine::Component* component : found) ret->push_back(static_cast<T*>(component));
  }
  static void GetAllChildren(engine::Transform* trans, const engine::TypeInfo& type,
                             std::vector<engine::Component*>* ret);

  // --- lookup ---

  // The first direct child, in child order, whose object is named `childName`, else the
  // first grandchild so named (child by child); never deeper. The object is a transform (or
  // rectangle transform) or a scene object; anything else: the Lua warning
  // "FindChildByTag failed, param 1#, not Transform or SceneObject!" and null.
  static engine::Transform* FindChild(engine::Object* object, const std::string& childName);
  // As FindChild comparing tags, with the object itself tested first.
  static engine::Transform* FindChildByTag(engine::Object* object, const std::string& tag);
  // The object at the path ("a/b") below the object; null when there is none.
  static engine::SceneObject* GetObjectInChild(engine::SceneObject& object,
                                               const std::string& path);
  // The image (button) on the object at the path; null when it has none. A path that finds
  // nothing writes "Not found transform[<path>] in <GetHierarchy of object>" to the engine log.
  static engine::ui::Image* GetImageInChild(engine::SceneObject& object, const std::string& path);
  static engine::ui::Button* GetButtonInChild(engine::SceneObject& object, const std::string& path);
  // Whether the path finds a transform below the object; false for a null object.
  static bool IsExistedInChild(engine::SceneObject* object, const std::string& path);

  // The object of the first UIDummyComp in the object or below it, inactive ones included;
  // null when none. An unresolved object writes the engine warning
  // "FindDummyObj failed, param 1 is null.\n" and gives null.
  static engine::SceneObject* FindDummyObj(engine::Object* object);
  // The transform of an interface component (graphics, controls, scroll views, layout); null
  // for anything else, the game's own components included.
  static engine::Transform* GetTransform(engine::Object* value);
  // The first root object of the active scene; null when it has none.
  static engine::SceneObject* GetCurrSceneObj();
  // True for a missing or destroyed object (the two are the same test).
  static bool IsSceneObjectNull(engine::Object* object) { return !toolkit_detail::IsAlive(object); }
  static bool IsObjectNull(engine::Object* object) { return !toolkit_detail::IsAlive(object); }
  // True unless `name` is "Image"; for "Image", true when the object has no live image.
  static bool IsDetroyComponent(engine::SceneObject* object, const std::string& name);
};

}  // namespace orvessa
