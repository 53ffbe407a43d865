#include "ui/toolkit/KEGUIToolsWindows.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/entry/KSGame.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "ui/window/UIWindowAsset.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

std::string KEGUIToolsWindows::GetHierarchyUI(const engine::SceneObject* object) {
  if (!object || !object->IsAlive()) return {};
  std::vector<const engine::SceneObject*> chain{object};
  for (const engine::Transform* node = object->GetTransform()->GetParent(); node;
       node = node->GetParent()) {
    const engine::SceneObject* ancestor = node->GetSceneObject();
    if (ancestor->GetComponent<UIWindowAsset>()) break;
    chain.push_back(ancestor);
  }
  std::string path;
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
    if (at != chain.rbegin()) path += '/';
    path += (*at)->GetName();
  }
  return path;
}

WindowInteractHelper* KEGUIToolsWindows::GetWindowInteractHelper() {
  const KSGame* game = KSGame::Instance();
  return game ? game->GetComponent<WindowInteractHelper>() : nullptr;
}

engine::Transform* KEGUIToolsWindows::GetTransWithUrl(const std::string& path) {
  const WindowInteractHelper* stack = GetWindowInteractHelper();
  engine::Transform* root = stack ? stack->GetPreloadRoot() : nullptr;
  if (!root) return nullptr;
  constexpr std::string_view kRootPrefix = "Root/";
  const std::string_view below = std::string_view(path).starts_with(kRootPrefix)
                                     ? std::string_view(path).substr(kRootPrefix.size())
                                     : std::string_view(path);
  engine::Transform* found = root->Find(std::string(below));
  return found && found->GetSceneObject()->ActiveSelf() ? found : nullptr;
}

int KEGUIToolsWindows::GetOpenUICount() {
  const WindowInteractHelper* stack = GetWindowInteractHelper();
  return stack ? stack->GetOpenUICount() : -1;
}

}  // namespace orvessa
