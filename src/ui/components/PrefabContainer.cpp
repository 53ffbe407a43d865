#include "ui/components/PrefabContainer.h"

#include <memory>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/ResourceMgr.h"
#include "ui/components/TemplateInstance.h"

namespace orvessa {

const engine::TypeInfo& PrefabContainer::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("PrefabContainer", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<PrefabContainer>(); });
    info.AddField(engine::MakeField("subPrefabPath", &PrefabContainer::subPrefabPath));
    return info;
  }();
  return type;
}

const engine::TypeInfo& HudContainer::StaticType() {
  static const engine::TypeInfo type("HudContainer", &PrefabContainer::StaticType(),
                                     [] { return std::make_unique<HudContainer>(); });
  return type;
}

const engine::TypeInfo& HeroShowContainer::StaticType() {
  static const engine::TypeInfo type("HeroShowContainer", &PrefabContainer::StaticType(),
                                     [] { return std::make_unique<HeroShowContainer>(); });
  return type;
}

void PrefabContainer::ClearChildren() {
  ++loadSerial_;
  engine::SceneObject* instance = instance_.Get();
  instance_ = nullptr;
  if (!instance) return;
  // Nested containers give their own instances back first, so pooled copies return whole.
  for (PrefabContainer* nested : instance->GetComponentsInChildren<PrefabContainer>(true)) {
    nested->ClearChildren();
  }
  DropInstance(instance);
}

void PrefabContainer::LoadSubPrefab() {
  ClearChildren();
  if (subPrefabPath.empty()) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogWarning("PrefabContainer: no asset cache to load " + subPrefabPath);
    return;
  }
  const unsigned serial = loadSerial_;
  engine::Ref<PrefabContainer> self(this);
  cache->InstantiateAsync(subPrefabPath, [self, serial](engine::Object* loaded) {
    auto* instance = dynamic_cast<engine::SceneObject*>(loaded);
    if (!self || self->loadSerial_ != serial) {
      DropInstance(instance);  // the container moved on or went
      return;
    }
    self->Show(instance);
  });
}

void PrefabContainer::Show(engine::SceneObject* instance) {
  if (!instance) {
    InitInstance(nullptr);  // the cache has logged the failed load
    return;
  }
  PlaceInstance(*instance, *GetTransform());
  instance_ = instance;
  InitInstance(instance);
  if (instance_.Get() != instance) return;  // the kind cleared it again
  if (initFinished_) {
    const InitFinished callback = initFinished_;
    callback(instance);
  }
}

}  // namespace orvessa
