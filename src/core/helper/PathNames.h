#pragma once

#include <string_view>

#include "core/Internal.h"

namespace orvessa {

// Names that scripts, templates or settings hand in and that the system pastes into an asset
// or script path ("ui/{0}.prefab", "UI/{0}/{1}", "I18N/{0}.txt"). Only a conservative set
// passes: 1 to 64 characters of ASCII letters, digits, '_' and '-', so a name can never
// reach another folder, carry a separator or a control character, or change the extension.
ORVESSA_INTERNAL bool IsPathSafeName(std::string_view name);

// IsPathSafeName; a refused name writes one warning naming `who` (the operation) and the
// name, with control characters shown as '?'.
ORVESSA_INTERNAL bool CheckPathSafeName(std::string_view name, std::string_view who);

}  // namespace orvessa
