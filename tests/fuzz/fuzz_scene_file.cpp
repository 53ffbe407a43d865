// Building a scene file from arbitrary text into a fresh additive scene, which is unloaded
// again afterwards. A failed build leaves nothing behind; the unload removes what was built.
#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/serial/SceneFile.h"

using fuzz_support::FuzzPlayer;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  FuzzPlayer::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzPlayer& world = FuzzPlayer::Get();
  const size_t objectsBefore = world.Player().Objects().Count();
  const int scenesBefore = engine::SceneManager::SceneCount();
  testing_support::FieldProbe::Journal().clear();

  engine::Scene scene = engine::SceneManager::CreateScene("Fuzz");
  fuzz_support::Require(scene.IsValid(), "a fresh scene can be made");
  const bool built = engine::SceneFile::Build(scene, "fuzz input", fuzz_support::Text(data, size),
                                              world.Resolver());
  if (!built) {
    fuzz_support::Require(scene.RootCount() == 0, "a failed build leaves the scene empty");
    fuzz_support::Require(world.Player().Objects().Count() == objectsBefore,
                          "a failed build leaves no object");
  }

  // One frame with the objects in the scene, then the unload on the next one.
  world.Step();
  fuzz_support::Require(engine::SceneManager::UnloadSceneAsync(scene) != nullptr,
                        "the fuzz scene can be unloaded");
  world.Step();
  fuzz_support::Require(!scene.IsLoaded(), "the fuzz scene is unloaded");
  fuzz_support::Require(engine::SceneManager::SceneCount() == scenesBefore,
                        "only the fuzz scene came and went");
  fuzz_support::Require(world.Player().Objects().Count() == objectsBefore,
                        "unloading the scene destroys what was built");
  return 0;
}
