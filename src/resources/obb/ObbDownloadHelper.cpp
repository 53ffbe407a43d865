#include "resources/obb/ObbDownloadHelper.h"

#include <memory>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& ObbDownloadHelper::StaticType() {
  static const engine::TypeInfo type("ObbDownloadHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ObbDownloadHelper>(); });
  return type;
}

ObbDownloadHelper* ObbDownloadHelper::FindMain() {
  engine::SceneObject* object = engine::SceneObject::Find("Root/ObbDownloadHelper");
  return object ? object->GetComponent<ObbDownloadHelper>() : nullptr;
}

void ObbDownloadHelper::OnWake() {
  needResume_ = false;
}

}  // namespace orvessa
