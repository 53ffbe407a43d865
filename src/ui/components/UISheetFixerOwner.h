#pragma once

#include <cstdint>

#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// The state of a group of sheet images: it only records the state, which the UISheetFixer
// components up to three levels below read (state 1 puts them in their custom boxes).
class UISheetFixerOwner : public StateChangeBaseComp {
  ENGINE_COMPONENT(UISheetFixerOwner)

 public:
  void ChangeState(int32_t state) override;
  // Whether the recorded state is 1.
  bool IsUseCustomPos() const;

  int32_t currrentState = 0;
};

}  // namespace orvessa
