#include "device/SoundManager.h"

namespace orvessa {

void SoundManager::OnLateUpdate() {}

}  // namespace orvessa
