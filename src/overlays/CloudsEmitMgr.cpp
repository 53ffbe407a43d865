#include "overlays/CloudsEmitMgr.h"

#include <memory>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"

namespace orvessa {

const engine::TypeInfo& CloudsEmitMgr::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("CloudsEmitMgr", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<CloudsEmitMgr>(); });
    info.AddField(engine::MakeField("group1", &CloudsEmitMgr::group1))
        .AddField(engine::MakeField("group2", &CloudsEmitMgr::group2))
        .AddField(engine::MakeField("emiteMaxCount", &CloudsEmitMgr::emiteMaxCount));
    return info;
  }();
  return type;
}

void CloudsEmitMgr::CloudEntity::Stop() const {
  if (engine::SceneObject* cloud = mainOb.Get()) cloud->SetActive(false);
}

void CloudsEmitMgr::FillPool(const std::vector<engine::Ref<engine::SceneObject>>& templates,
                             int32_t count, std::vector<CloudEntity>& pool) {
  if (templates.empty()) return;
  for (int32_t i = 0; i < count; ++i) {
    // The last template of a longer list is never drawn; a list of one always gives it.
    const int32_t last = static_cast<int32_t>(templates.size()) - 1;
    const int32_t index = last > 0 ? engine::Random::Range(0, last) : 0;
    engine::SceneObject* original = templates[static_cast<size_t>(index)].Get();
    if (!original) continue;
    engine::SceneObject* cloud = engine::Instantiate(original);
    cloud->SetActive(false);
    pool.push_back({engine::Ref<engine::SceneObject>(cloud)});
  }
}

void CloudsEmitMgr::OnStart() {
  FillPool(group1, emiteMaxCount, cache1);
  FillPool(group2, emiteMaxCount, cache2);
}

void CloudsEmitMgr::ShowAll(bool visible) {
  GetSceneObject()->SetActive(visible);
  if (visible) return;
  for (const CloudEntity& cloud : cache2) cloud.Stop();
  for (const CloudEntity& cloud : cache1) cloud.Stop();
  lastIdx = 0;
}

void CloudsEmitMgr::OnDestroy() {
  for (const std::vector<CloudEntity>* pool : {&cache1, &cache2}) {
    for (const CloudEntity& cloud : *pool) {
      if (engine::SceneObject* object = cloud.mainOb.Get()) engine::Destroy(object);
    }
  }
}

}  // namespace orvessa
