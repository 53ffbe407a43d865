/*
 * Records post-processing requests in static flags: with noPP clear, turning bloom or
 * anti-aliasing off sets needApply, which Apply consumes.
 */
#include "core/settings/PPV2Manager.h"

#include "core/helper/Log.h"
#include "core/settings/AppDefine.h"

namespace orvessa {

void PPV2Manager::EnablePP(bool /*enabled*/) {}

void PPV2Manager::EnableBloom(bool enabled) {
  if (noPP) {
    enableBloom = false;
    return;
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck))
    Log::Warning("Bloom try Change to {0}!\n", enabled);
  enableBloom = enabled;
  // Turning the effect on leaves needApply as it was, so an earlier waiting change is not
  // cancelled.
  if (!enabled) needApply = true;
}

bool PPV2Manager::IsEnabledBloom() {
  if (noPP) enableBloom = false;
  return false;
}

void PPV2Manager::SetAnti(bool enabled) {
  if (noPP) {
    enableAnti = false;
    return;
  }
  enableAnti = enabled;
  if (!enabled) needApply = true;
}

void PPV2Manager::Apply() {
  if (!needApply) return;
  needApply = false;
  EnablePP(false);
}

}  // namespace orvessa
