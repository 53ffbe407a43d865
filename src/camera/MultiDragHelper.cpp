/*
 * Gives the drag hook its default behaviour, which is to ignore both kinds of event, so a derived
 * hook overrides just the ones it needs.
 */
#include "camera/MultiDragHelper.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& MultiDragHelper::StaticType() {
  // Created on the first call and reused afterwards.
  static const engine::TypeInfo type("MultiDragHelper", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<MultiDragHelper>(); });
  return type;
}

void MultiDragHelper::OnDragInScene(int /*state*/, const engine::Vector3& /*hitPoint*/,
                                    int /*dragFinger*/, const std::string& /*tip*/) {}

void MultiDragHelper::OnDragInUI(MultiDragState /*state*/, int /*id*/, int64_t /*data*/,
                                 int /*pointerId*/) {}

}  // namespace orvessa
