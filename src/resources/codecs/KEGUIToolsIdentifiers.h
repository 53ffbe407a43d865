#pragma once

#include <string>

#include "core/Internal.h"

namespace orvessa {

// The Base64 encoders of the scripts' static toolkit (its other identifiers and encoders are
// the core's, in KEGUITools). Statics of the scripts' "KEGUITools" table, bound by the
// resource subsystem beside its codecs (KEGUIToolsIdentifiers_lua.cpp).
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsIdentifiers {
 public:
  KEGUIToolsIdentifiers() = delete;

  // Base64 of the text's bytes; Base64ToStr throws std::invalid_argument for text that is not
  // Base64.
  static std::string StrToBase64(const std::string& text);
  static std::string Base64ToStr(const std::string& base64);
};

}  // namespace orvessa
