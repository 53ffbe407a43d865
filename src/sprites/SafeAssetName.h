#pragma once

#include <string>

namespace orvessa {

// Whether a name from a script or a file may become one part of an asset path ("atlas/{0}",
// "materials/{0}.mat"): a canonical relative name without a separator, "..", or a control
// character. False after one warning naming `caller` ("SpriteResourceMgr.RefTag") and the
// name (control characters shown as '?').
bool IsSafeAssetName(const std::string& name, const std::string& caller);
// Whether a whole asset path from a script ("atlas/Stars.png") stays inside the assets: a
// safe relative path without control characters. False after one warning, as above.
bool IsSafeAssetPath(const std::string& path, const std::string& caller);

}  // namespace orvessa
