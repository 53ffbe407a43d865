// The loaders of the engine's own asset kinds (texture, sprite, atlas, material, ...) on
// arbitrary bytes. Inside a bundle the bytes sit behind deflate and a CRC, which mutation
// rarely gets through, so the loaders are fed directly: the first byte picks the kind, the
// rest is the asset's data. References to other assets find one texture, sprite and shader.
#include <array>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Texture2D.h"

namespace {

constexpr std::array<const char*, 9> kKinds{"text",     "texture", "sprite", "atlas",   "shader",
                                            "material", "audio",   "font",   "manifest"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string kind = kKinds[data[0] % kKinds.size()];
  const std::vector<uint8_t> bytes(data + 1, data + size);

  engine::ObjectStore store;
  engine::AsyncQueue queue;
  auto* texture = store.Create<engine::Texture2D>("tex", 4, 2);
  auto* sprite =
      store.Create<engine::Sprite>("dot", texture, engine::Rect(0, 0, 1, 1),
                                   engine::Vector2(0.5f, 0.5f), 100.0f, engine::Vector4());
  auto* shader = store.Create<engine::Shader>("Fuzz/Shader", 2000, std::vector<std::string>{});
  const size_t before = store.Count();

  engine::AssetSource source(
      "fuzz/asset", "asset", bytes, nullptr, "the fuzz input",
      [&](const std::string& path, engine::asset_lookup::Accepts accepts) -> engine::Object* {
        engine::Object* found = path == "tex.png"      ? static_cast<engine::Object*>(texture)
                                : path == "dot.sprite" ? static_cast<engine::Object*>(sprite)
                                : path == "shader"     ? static_cast<engine::Object*>(shader)
                                                       : nullptr;
        return found && (!accepts || accepts(found)) ? found : nullptr;
      });
  engine::Object* asset = engine::AssetKinds::Load(kind, source);
  if (!asset) {
    fuzz_support::Require(store.Count() == before, "a refused asset leaves no object behind");
  }
  return 0;
}
