/*
 * Implements the base window controller: the default opening steps, lookups of parts below the
 * controller's own transform, and opening and closing passed on to UIModule. GetControl follows a
 * path, while FindControl and FindSceneObject search by name through DFSFindObject. A lookup that
 * fails gives null, so callers have to check the result.
 */
#include "ui/window/UIController.h"

#include <memory>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/KTool.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "ui/window/UIModule.h"

namespace orvessa {

namespace {

// The kind name that asks GetControl for the object itself.
constexpr const char* kSceneObjectKind = "SceneObject";

}  // namespace

const engine::TypeInfo& UIController::StaticType() {
  // The record is built on the first call and lives until the program ends, so callers may keep
  // the reference.
  static const engine::TypeInfo type("UIController", &KBehaviour::StaticType(),
                                     [] { return std::make_unique<UIController>(); });
  return type;
}

// Here the open completes inside this call. An override that delays it must keep a copy of doOpen,
// because the reference may not outlive the call.
void UIController::BeforeOpen(const Args& /*args*/, const std::function<void()>& doOpen) {
  if (doOpen) doOpen();
}

void UIController::OnOpen(const Args& /*args*/) {}

engine::Object* UIController::GetControl(const std::string& kind, const std::string& path,
                                         engine::Transform* searchRoot, bool log) const {
  // Stays null only for the SceneObject kind, since an unknown kind returns early. The null test
  // at the end relies on this to choose between the object and its component.
  const engine::TypeInfo* type = nullptr;
  if (kind != kSceneObjectKind) {
    type = engine::TypeRegistry::Find(kind);
    if (type == nullptr) {
      // This error is logged even when `log` is false; that flag silences just the path that finds
      // nothing.
      Log::Error("GetControl: no control kind named '{0}' (path {1})", kind, path);
      return nullptr;
    }
  }
  const engine::Transform* root = searchRoot ? searchRoot : GetTransform();
  const engine::Transform* found = root ? root->Find(path) : nullptr;
  if (found == nullptr) {
    if (log) Log::Error("Get UI<{0}> Control Error: {1}", UIName, path);
    return nullptr;
  }
  engine::SceneObject* object = found->GetSceneObject();
  if (type == nullptr) return object;
  return object->GetComponent(*type);
}

engine::Component* UIController::FindControl(const std::string& name,
                                             const engine::TypeInfo& type) const {
  engine::SceneObject* object = DFSFindObject(GetTransform(), name);
  if (object == nullptr) {
    Log::Error("Find UI Control Error: {0}", name);
    return nullptr;
  }
  return object->GetComponent(type);
}

engine::SceneObject* UIController::FindSceneObject(const std::string& name) const {
  engine::SceneObject* object = DFSFindObject(GetTransform(), name);
  if (object == nullptr) Log::Error("Find GemeObject Error: {0}", name);
  return object;
}

engine::SceneObject* UIController::DFSFindObject(const engine::Transform* parent,
                                                 const std::string& name) {
  if (parent == nullptr) return nullptr;
  // A child's subtree is searched before its next sibling. With children A, which holds an X, and
  // then X, a search for "X" gives the one inside A. `parent` itself is not tested.
  for (int i = 0; i < parent->ChildCount(); ++i) {
    const engine::Transform* child = parent->GetChild(i);
    if (child->GetSceneObject()->GetName() == name) return child->GetSceneObject();
    if (engine::SceneObject* below = DFSFindObject(child, name)) return below;
  }
  return nullptr;
}

void UIController::DestroySceneObjectChildren(engine::SceneObject* object) {
  KTool::DestroySceneObjectChildren(object);
}

lua::Value UIController::GetFromArgs(const std::optional<Args>& args, int offset, bool log) {
  const size_t count = args ? args->size() : 0;
  // With two arguments, offsets 0 and 1 return values, while 2 and -1 fall through to the empty
  // value. A missing array counts as zero arguments.
  if (offset >= 0 && static_cast<size_t>(offset) < count) return (*args)[offset];
  if (log) {
    engine::Debug::LogWarning(
        Format("UIController.GetFromArgs: no argument at offset {0} (the array holds {1})", offset,
               count));
  }
  return lua::Value();
}

void UIController::OpenWindow(const std::string& name, const Args& args) {
  UIModule::Instance()->OpenWindow(name, args);
}

void UIController::CloseWindow(const std::optional<std::string>& name) const {
  // Only an absent name falls back to UIName; a present but empty string is passed on as it is.
  UIModule::Instance()->CloseWindow(name ? *name : UIName);
}

}  // namespace orvessa
