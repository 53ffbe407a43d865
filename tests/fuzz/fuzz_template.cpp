// Reading a template document from arbitrary text. A failed read leaves nothing behind; a
// tree that was read is written back out and read again, then everything is destroyed.
#include <string>

#include "FuzzPlayer.h"
#include "FuzzSupport.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/TemplateFormat.h"

using fuzz_support::FuzzPlayer;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  FuzzPlayer::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzPlayer& world = FuzzPlayer::Get();
  engine::ObjectStore& objects = world.Player().Objects();
  const size_t before = objects.Count();
  testing_support::FieldProbe::Journal().clear();

  engine::SerializationContext context("fuzz input", world.Resolver());
  engine::SceneObject* root = engine::TemplateFormat::Read(fuzz_support::Text(data, size), context);
  if (!root) {
    fuzz_support::Require(objects.Count() == before, "a failed template read leaves no object");
    return 0;
  }
  fuzz_support::Require(!context.HasErrors(), "a tree comes back only from a clean read");

  // Written and read through one context, so references to the asset survive as outside ones.
  engine::SerializationContext copying("fuzz copy", world.Resolver());
  const std::string written = engine::TemplateFormat::Write(*root, copying).dump();
  engine::SceneObject* copy = engine::TemplateFormat::Read(written, copying);
  fuzz_support::Require(copy != nullptr, "a written template reads back");

  engine::DestroyImmediate(copy);
  engine::DestroyImmediate(root);
  fuzz_support::Require(objects.Count() == before, "destroying the trees leaves no object");
  return 0;
}
