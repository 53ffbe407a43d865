#include "overlays/LodElement.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& LodElement::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodElement", &LodBase::StaticType(),
                          [] { return std::make_unique<LodElement>(); });
    info.AddField(engine::MakeField("_currentScale", &LodElement::_currentScale));
    return info;
  }();
  return type;
}

}  // namespace orvessa
