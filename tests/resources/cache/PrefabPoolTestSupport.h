#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/TypeRegistry.h"
#include "resources/cache/SpawnBehaviour.h"

namespace prefab_pool_testing {

// Writes "<object> spawn" and "<object> unspawn" to one shared record, so that the order of the
// pool's notices across objects can be checked.
class NoticeRecorder : public orvessa::SpawnBehaviour {
 public:
  static const engine::TypeInfo& StaticType() {
    static const engine::TypeInfo type("PrefabPoolTestNoticeRecorder",
                                       &orvessa::SpawnBehaviour::StaticType(),
                                       [] { return std::make_unique<NoticeRecorder>(); });
    return type;
  }
  const engine::TypeInfo& GetType() const override { return StaticType(); }
  const char* TypeName() const override { return "PrefabPoolTestNoticeRecorder"; }

  void OnSpawn() override { Record().push_back(GetName() + " spawn"); }
  void OnUnSpawn() override { Record().push_back(GetName() + " unspawn"); }

  static std::vector<std::string>& Record() {
    static std::vector<std::string> record;
    return record;
  }
};

}  // namespace prefab_pool_testing
