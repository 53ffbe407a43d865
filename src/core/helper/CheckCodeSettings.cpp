#include "core/helper/CheckCodeSettings.h"

#include <utility>

namespace orvessa {
namespace {

CheckCodeSettings& Stored() {
  static CheckCodeSettings settings;
  return settings;
}

}  // namespace

const CheckCodeSettings& CheckCodeSettings::Current() {
  return Stored();
}

void CheckCodeSettings::Apply(CheckCodeSettings settings) {
  Stored() = std::move(settings);
}

}  // namespace orvessa
