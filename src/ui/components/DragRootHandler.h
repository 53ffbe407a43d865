#pragma once

#include "platform/lua/LuaFunction.h"

namespace engine {
class SceneObject;
}

namespace orvessa {

// Moves the visible content of drag-and-drop objects. This default form works on the first
// text label on each object or below it: a locked item's text is shown in square brackets.
// An object without a text label is left alone.
class DragRootHandler {
 public:
  DragRootHandler() = default;
  DragRootHandler(const DragRootHandler&) = default;
  DragRootHandler& operator=(const DragRootHandler&) = default;
  virtual ~DragRootHandler() = default;

  // Removes every "[" and "]" from the text.
  virtual void UnlockProperty(engine::SceneObject* obj);
  // The text without brackets, wrapped in one pair.
  virtual void LockProperty(engine::SceneObject* obj);
  // The text becomes empty.
  virtual void EmptyProperty(engine::SceneObject* obj);
  // Both with a text label: the texts are exchanged; only one with: that one is emptied.
  virtual void SwapProperty(engine::SceneObject* leftObj, engine::SceneObject* rightObj);
  // Both with a text label: the target takes the source's text.
  virtual void CopyProperty(engine::SceneObject* source, engine::SceneObject* target);
};

// A handler that leaves the drawing to the scripts: each operation calls its function when set
// (with the object, or with the two objects in the operation's order) and ignores the result;
// an unset function makes the operation do nothing. A script error is reported by the call and
// the drag goes on.
class DragRootHandlerLua : public DragRootHandler {
 public:
  lua::LuaFunction FuncUnlockProperty;
  lua::LuaFunction FuncLockProperty;
  lua::LuaFunction FuncEmptyProperty;
  lua::LuaFunction FuncSwapProperty;
  lua::LuaFunction FuncCopyProperty;

  void UnlockProperty(engine::SceneObject* obj) override;
  void LockProperty(engine::SceneObject* obj) override;
  void EmptyProperty(engine::SceneObject* obj) override;
  void SwapProperty(engine::SceneObject* leftObj, engine::SceneObject* rightObj) override;
  void CopyProperty(engine::SceneObject* source, engine::SceneObject* target) override;
};

}  // namespace orvessa
