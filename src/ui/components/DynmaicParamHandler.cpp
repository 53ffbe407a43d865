#include "ui/components/DynmaicParamHandler.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& DynmaicParamHandler::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DynmaicParamHandler", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<DynmaicParamHandler>(); });
    info.AddField(engine::MakeField("initOnEnabled", &DynmaicParamHandler::initOnEnabled));
    return info;
  }();
  return type;
}

void DynmaicParamHandler::Init(const ParamDict& paramdict) {
  if (!paramdict.empty() && initOnEnabled) cacheParamsDict = paramdict;
}

}  // namespace orvessa
