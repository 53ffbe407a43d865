/*
 * Loads the build record as a text asset, asking the engine only when its resources folder is set.
 */
#include "core/settings/BuildVersionRecord.h"

#include "platform/engine/assets/Resources.h"

namespace orvessa {

engine::TextAsset* LoadBuildVersionRecord() {
  if (engine::Resources::GetFolder().empty()) return nullptr;
  return engine::Resources::Load<engine::TextAsset>(kBuildVersionRecord);
}

}  // namespace orvessa
