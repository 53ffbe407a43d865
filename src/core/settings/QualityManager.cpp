#include "core/settings/QualityManager.h"

#include "platform/engine/app/Screen.h"

namespace orvessa {

void QualityManager::InitScreen() {
  initResolution_ = {engine::Screen::Width(), engine::Screen::Height()};
  lastResolution_ = initResolution_;
}

QualityManager::Resolution QualityManager::GetInitScreen() {
  if (initResolution_.first == 0 && initResolution_.second == 0) {
    return {engine::Screen::Width(), engine::Screen::Height()};
  }
  return initResolution_;
}

}  // namespace orvessa
