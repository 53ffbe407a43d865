#include "core/settings/QualityManager.h"

#include "platform/engine/app/Screen.h"

namespace orvessa {

void QualityManager::InitScreen() {
  _initResolution = {engine::Screen::Width(), engine::Screen::Height()};
  _lastResolution = _initResolution;
}

QualityManager::Resolution QualityManager::GetInitScreen() {
  if (_initResolution.first == 0 && _initResolution.second == 0) {
    return {engine::Screen::Width(), engine::Screen::Height()};
  }
  return _initResolution;
}

}  // namespace orvessa
