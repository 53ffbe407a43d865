#include "battle/EffectAttrParams.h"

namespace orvessa {

void EffectAttrParams::SetParams(int64_t uuidValue, int64_t skillIDValue,
                                 const std::string& resNameValue,
                                 const engine::Vector3& offsetValue, float scaleValue,
                                 float direValue, float rotationValue, float beforehandDireValue) {
  uuid = uuidValue;
  skillID = skillIDValue;
  resName = resNameValue;
  offset = offsetValue;
  scale = scaleValue;
  dire = direValue;
  rotation = rotationValue;
  beforehandDire = beforehandDireValue;
}

}  // namespace orvessa
