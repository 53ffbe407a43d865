#include "battle/SkillRangeSource.h"

#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SafeAssetName.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

struct SkillRangeSource::State {
  engine::Ref<engine::SceneObject> source;
  bool loading = false;
  // The requests waiting for the load in flight, in the order they came.
  std::vector<CopyCallback> waiting;
};

namespace {

void LoadFailed() {
  Log::Error("Error: LoadSkillRangeObj Fail!");
}

void CallWithCopy(engine::SceneObject* source, const SkillRangeSource::CopyCallback& callback) {
  if (!callback) return;
  callback(engine::Instantiate(source));
}

}  // namespace

SkillRangeSource::SkillRangeSource() : state_(std::make_shared<State>()) {}

engine::SceneObject* SkillRangeSource::Source() const {
  return state_->source.Get();
}

void SkillRangeSource::GetCopy(const std::string& path, RootLookup root, CopyCallback callback) {
  if (engine::SceneObject* source = state_->source.Get()) {
    CallWithCopy(source, callback);
    return;
  }
  state_->waiting.push_back(std::move(callback));
  if (state_->loading) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  // The template path is a field the scripts may set.
  if (!cache || !IsSafeAssetPath(path, "SkillMgr.GetSkillRangeObj")) {
    state_->waiting.clear();
    LoadFailed();
    return;
  }
  state_->loading = true;
  const std::weak_ptr<State> weak = state_;
  cache->InstantiateAsync(path, [weak, root = std::move(root)](engine::Object* made) {
    auto* instance = dynamic_cast<engine::SceneObject*>(made);
    const std::shared_ptr<State> state = weak.lock();
    if (!state) {
      // The owner is gone: nobody keeps the instance.
      ReturnToAssetCache(instance);
      return;
    }
    Arrived(state, root, instance);
  });
}

void SkillRangeSource::Arrived(const std::shared_ptr<State>& state, const RootLookup& root,
                               engine::SceneObject* instance) {
  state->loading = false;
  std::vector<CopyCallback> waiting = std::move(state->waiting);
  state->waiting.clear();
  engine::SceneObject* skillRoot = root ? root() : nullptr;
  if (!instance || !skillRoot) {
    // An instance without a root to keep it under would stay in the scene unowned.
    ReturnToAssetCache(instance);
    LoadFailed();
    return;
  }
  engine::Transform* transform = instance->GetTransform();
  transform->SetParent(skillRoot->GetTransform());
  transform->SetLocalScale(engine::Vector3::One());
  transform->SetLocalPosition(engine::Vector3::Zero());
  instance->SetName("skillrangesrcobj");
  instance->SetActive(false);
  state->source = engine::Ref<engine::SceneObject>(instance);
  // A callback may ask for another copy: it is served from the source now stored.
  for (const CopyCallback& callback : waiting) {
    if (engine::SceneObject* source = state->source.Get()) CallWithCopy(source, callback);
  }
}

}  // namespace orvessa
