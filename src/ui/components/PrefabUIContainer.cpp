#include "ui/components/PrefabUIContainer.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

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

const engine::TypeInfo& UIImageRepalcePrefab::StaticType() {
  static const engine::TypeInfo type("UIImageRepalcePrefab", &PrefabUIContainer::StaticType(),
                                     [] { return std::make_unique<UIImageRepalcePrefab>(); });
  return type;
}

}  // namespace orvessa
