#pragma once

#include "formations/EnumTexSheetAnimType.h"

namespace orvessa {

// Remembers an animation kind and tells whether a new one changes it.
class TroopsAnim {
 public:
  // False when `newAnim` is the current kind; otherwise stores it and answers true.
  bool ChangedAnim(EnumTexSheetAnimType newAnim);

  EnumTexSheetAnimType currAnimType = EnumTexSheetAnimType::Idle;
};

}  // namespace orvessa
