#include "ui/components/PrefabUIContainer.h"

#include <memory>

#include "core/lua/CWaitCo.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/ResourceMgr.h"
#include "ui/components/TemplateInstance.h"

namespace orvessa {

const engine::TypeInfo& PrefabUIContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PrefabUIContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PrefabUIContainer>(); });
    info.AddField(engine::MakeField("prefab", &PrefabUIContainer::prefab))
        .AddField(engine::MakeField("useAsync", &PrefabUIContainer::useAsync))
        .AddField(engine::MakeField("isCleanOnDisable", &PrefabUIContainer::isCleanOnDisable));
    return info;
  }();
  return type;
}

bool PrefabUIContainer::IsNeedChange(const std::string& path) const {
  if (!loadingPath_.empty()) return path != loadingPath_;
  if (instance_ && path == shownPath_) return false;
  return !(path.empty() && !instance_);
}

engine::SceneObject* PrefabUIContainer::GetPrefabObject() const {
  return instance_.Get();
}

void PrefabUIContainer::RefreshChildren() {
  ClearChildren();
  if (prefab.empty()) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogWarning("PrefabUIContainer: no asset cache to load " + prefab);
    return;
  }
  const std::string path = prefab;
  if (!useAsync) {
    Show(cache->InstantiateObj(path), path);
    return;
  }
  loadingPath_ = path;
  const unsigned serial = ++loadSerial_;
  engine::Ref<PrefabUIContainer> self(this);
  cache->InstantiateAsync(path, [self, serial, path](engine::Object* loaded) {
    auto* instance = dynamic_cast<engine::SceneObject*>(loaded);
    if (!self || self->loadSerial_ != serial) {
      DropInstance(instance);  // the container moved on to another path or went
      return;
    }
    self->loadingPath_.clear();
    self->Show(instance, path);
  });
}

void PrefabUIContainer::Show(engine::SceneObject* instance, const std::string& path) {
  if (!instance) return;  // the cache has logged the failed load
  PlaceInstance(*instance, *GetTransform());
  instance_ = instance;
  shownPath_ = path;
  if (initFinished_) {
    const InitFinished callback = initFinished_;  // the callback may replace itself
    callback(instance);
  }
}

void PrefabUIContainer::ClearChildren() {
  ++loadSerial_;
  loadingPath_.clear();
  shownPath_.clear();
  engine::SceneObject* instance = instance_.Get();
  instance_ = nullptr;
  DropInstance(instance);
}

void PrefabUIContainer::OnDisable() {
  if (!isCleanOnDisable || cleanPending_) return;
  // A container on its way out is never enabled again.
  if (IsDestroyPending() || GetSceneObject()->IsDestroyPending()) {
    Clean();
    return;
  }
  cleanPending_ = true;
  engine::Ref<PrefabUIContainer> self(this);
  const engine::RoutineHandle check = CWaitCo::NextFrameCallback(
      [self] {
        if (self) self->CleanIfStillDisabled();
      },
      1);
  if (check.IsNone()) Clean();  // nothing runs frames that could bring it back
}

void PrefabUIContainer::OnDestroy() {
  if (cleanPending_) Clean();
}

void PrefabUIContainer::CleanIfStillDisabled() {
  if (!cleanPending_) return;
  cleanPending_ = false;
  if (IsActiveAndEnabled() || !isCleanOnDisable) return;
  Clean();
}

void PrefabUIContainer::Clean() {
  cleanPending_ = false;
  ClearChildren();
  if (onClean_) {
    const std::function<void()> callback = std::move(onClean_);
    onClean_ = nullptr;
    callback();
  }
}

const engine::TypeInfo& UIImageRepalcePrefab::StaticType() {
  static const engine::TypeInfo type("UIImageRepalcePrefab", &PrefabUIContainer::StaticType(),
                                     [] { return std::make_unique<UIImageRepalcePrefab>(); });
  return type;
}

}  // namespace orvessa
