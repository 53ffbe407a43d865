#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/Value.h"
#include "resources/cache/KBehaviour.h"

namespace engine {
class Component;
class Object;
class SceneObject;
class Transform;
class TypeInfo;
}  // namespace engine

namespace orvessa {

// The base window controller: the life-cycle operations the window manager calls on a loaded
// window (all empty here; BeforeOpen opens at once) and lookups of the window's controls.
class UIController : public KBehaviour {
  ENGINE_COMPONENT(UIController)

 public:
  using Args = std::vector<lua::Value>;

  // The template the window was made from, and the window's own name (the instance name of
  // a clone).
  std::string UITemplateName;
  std::string UIName;

  virtual void OnInit() {}
  // Runs `doOpen` (activation, OnOpen, the open event) at once; a subclass may delay it.
  virtual void BeforeOpen(const Args& args, const std::function<void()>& doOpen);
  virtual void OnOpen(const Args& args);
  virtual void OnClose() {}
  // The manager has just destroyed or pooled the window's object.
  virtual void AfterDestroy() {}

  // The control at `path` (child names joined by "/") below `searchRoot`, or below this
  // controller's object when none is given. Kind "SceneObject" gives the object itself, any
  // other registered component kind that object's component of the kind (none when it has
  // none, logging nothing). A path that finds no object logs "Get UI<{name}> Control Error: "
  // + path when `log` is set; a kind no registry knows logs an error; both give none.
  engine::Object* GetControl(const std::string& kind, const std::string& path,
                             engine::Transform* searchRoot = nullptr, bool log = true) const;
  // The component of the kind on the first object named `name` below the controller (depth
  // first); "Find UI Control Error: " + name when no object has that name.
  engine::Component* FindControl(const std::string& name, const engine::TypeInfo& type) const;
  // The first object named `name` below the controller, depth first; "Find GemeObject Error: "
  // + name when none has it.
  engine::SceneObject* FindSceneObject(const std::string& name) const;
  // Depth first below `parent`: each child in order, then that child's subtree.
  static engine::SceneObject* DFSFindObject(const engine::Transform* parent,
                                            const std::string& name);
  static void DestroySceneObjectChildren(engine::SceneObject* object);

  // The value at `offset` (counted from 0) of a window's argument array; none for a negative
  // offset, one past the end or no array, and then, with `log`, a warning that names it.
  static lua::Value GetFromArgs(const std::optional<Args>& args, int offset, bool log = true);

  // The window manager's open and close; no name closes this window.
  static void OpenWindow(const std::string& name, const Args& args);
  void CloseWindow(const std::optional<std::string>& name) const;
};

}  // namespace orvessa
