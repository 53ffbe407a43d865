// Opening a bundle from arbitrary bytes (zip container, bundle.json, entries), then loading
// every asset it lists with the engine's own asset kinds, and closing it again.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/ObjectStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ObjectStore store;
  engine::AsyncQueue queue;

  engine::AssetBundle* bundle =
      engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size));
  if (!bundle) {
    fuzz_support::Require(store.Count() == 0, "a refused bundle leaves no object behind");
    return 0;
  }
  for (const std::string& name : bundle->GetAllAssetNames()) {
    fuzz_support::Require(bundle->Contains(name), "a bundle contains the assets it lists");
  }
  bundle->LoadAllAssets();
  bundle->Unload(true);
  fuzz_support::Require(engine::AssetBundle::GetAllLoadedAssetBundles().empty(),
                        "an unloaded bundle is closed");
  return 0;
}
