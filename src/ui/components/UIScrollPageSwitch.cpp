#include "ui/components/UIScrollPageSwitch.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& UIScrollPageSwitch::StaticType() {
  static const engine::TypeInfo type("UIScrollPageSwitch", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UIScrollPageSwitch>(); });
  return type;
}

}  // namespace orvessa
