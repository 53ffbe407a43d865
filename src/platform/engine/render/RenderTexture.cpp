/*
 * Makes render textures in the current object store. Create checks the size and the store before
 * anything is built, since the constructor itself accepts whatever it is given.
 */
#include "platform/engine/render/RenderTexture.h"

#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, int width, int height, int depth)
    : Texture(std::move(name), width, height), depth_(depth) {}

RenderTexture* RenderTexture::Create(int width, int height, int depth) {
  ObjectStore* store = ObjectStore::Current();
  if (width <= 0 || height <= 0 || !store) {
    // The store part is added only when there is no store, so a bad size alone is reported by its
    // numbers.
    Debug::LogError("RenderTexture.Create: cannot make a " + std::to_string(width) + "x" +
                    std::to_string(height) + " render texture" +
                    (store ? "" : " without an object store"));
    return nullptr;
  }
  return store->Create<RenderTexture>(std::string(), width, height, depth);
}

}  // namespace engine
