/*
 * Builds an object's path text by climbing its parents and reading the collected chain backwards.
 */
#include "core/settings/SceneObjectExtensions.h"

#include <vector>

#include "platform/engine/core/Transform.h"

namespace orvessa {

std::string SceneObjectExtensions::GetUri(const engine::SceneObject* object) {
  if (!object) return std::string();
  std::vector<const engine::Transform*> chain;
  for (const engine::Transform* node = object->GetTransform(); node; node = node->GetParent()) {
    chain.push_back(node);
  }
  // An object Sword under Hand under Hero gives "Hero\Hand\Sword "; the root gets no leading
  // separator.
  std::string uri;
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    if (node != chain.rbegin()) uri += '\\';
    uri += (*node)->GetSceneObject()->GetName();
  }
  return uri + " ";
}

}  // namespace orvessa
