/*
 * Stores the current animation kind and reports only real changes.
 */
#include "marches/TroopsAnim.h"

namespace orvessa {

bool TroopsAnim::ChangedAnim(EnumTexSheetAnimType newAnim) {
  if (newAnim == currAnimType) return false;
  currAnimType = newAnim;
  return true;
}

}  // namespace orvessa
