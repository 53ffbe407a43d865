/*
 * Checks a layer number against the last enumerator, PostProcessing (24), so a layer added after
 * that one needs the bound here moved.
 */
#include "ui/layers/EngineLayerDef.h"

#include "platform/ui/EnumCheck.h"

namespace orvessa {

bool IsEngineLayer(EngineLayerDef layer, const char* className, const std::string& objectName) {
  return engine::ui::IsKnownValue(layer, EngineLayerDef::PostProcessing, className, "layer",
                                  objectName);
}

}  // namespace orvessa
