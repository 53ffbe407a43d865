#include "AddSoundFixture.h"

#include "device/sound/SoundManager.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa_testing {

AddSoundFixture::AddSoundFixture() {
  orvessa::SoundManager::ResetStatics();
  orvessa::SoundManager::IsResourceReady = true;
  Run(R"(
    heard = {}
    local function note(kind, ...)
      local parts = {kind}
      for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
      heard[#heard + 1] = table.concat(parts, ' ')
    end
    SoundManager.OnPlaySound = function(...) note('play', ...) end
    SoundManager.OnStopSound = function(...) note('stop', ...) end
  )");
}

AddSoundFixture::~AddSoundFixture() {
  orvessa::KResourceModule::ApplicationIsQuitting = false;
  orvessa::SoundManager::ResetStatics();
  orvessa::SoundManager::IsResourceReady = false;
  orvessa::SoundManager::DebugLog = 0;
}

void AddSoundFixture::TearDown() {
  for (engine::SceneObject* object : made_) engine::DestroyImmediate(object);
  made_.clear();
  // The hooks hold references into the state, which must hold none at the end.
  orvessa::SoundManager::ResetStatics();
  ScriptFixture::TearDown();
}

engine::SceneObject* AddSoundFixture::Panel(const std::string& children) {
  engine::SceneObject* loaded = engine::TemplateAsset::Load(
      "Panel", "template 'Panel'",
      R"({"format": 1, "root": {"name": "Panel", "children": [)" + children + "]}}",
      engine::AssetResolver{});
  if (!loaded) return nullptr;
  made_.push_back(loaded);
  engine::SceneObject* copy = engine::Instantiate(loaded);
  made_.push_back(copy);
  return copy;
}

std::vector<std::string> AddSoundFixture::Heard() {
  std::vector<std::string> calls;
  for (const lua::Value& call : Run("return table.unpack(heard)")) calls.push_back(call.AsString());
  return calls;
}

}  // namespace orvessa_testing
