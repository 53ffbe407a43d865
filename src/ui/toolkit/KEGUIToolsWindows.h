#pragma once

#include <string>

#include "core/Internal.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

class WindowInteractHelper;

// The static toolkit's window queries: the path of a window's part, the window stack on the entry
// component and its open windows, and the parts below the stack's preload root. Its members are
// statics of the scripts' "KEGUITools" table, bound in KEGUIToolsWindows_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsWindows {
 public:
  KEGUIToolsWindows() = delete;

  // The path of a window's part: the names joined by "/" from just below its window root
  // (the nearest ancestor carrying a UIWindowAsset, left out) down to the object, from the
  // scene root when no ancestor carries one. No trailing blank; empty for none.
  static std::string GetHierarchyUI(const engine::SceneObject* object);

  // The transform at the path below the window stack's preload root, a leading "Root/"
  // dropped; null without a root, when nothing is there, or when that object is inactive by
  // its own flag.
  static engine::Transform* GetTransWithUrl(const std::string& path);

  // The window stack on the scene object of the entry component (KSGame::Instance); none
  // without an entry or a stack there.
  static WindowInteractHelper* GetWindowInteractHelper();
  // The number of open windows on that stack; -1 when there is no stack.
  static int GetOpenUICount();
};

}  // namespace orvessa
