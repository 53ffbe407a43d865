#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <string>

namespace orvessa {

// Deployment settings of the chat-translation service that KEGUIToolsWeb::GetTranslationText asks.
// The configuration code applies them at start-up; until then the host and key are empty and
// no translation request is sent. The sign key is a secret of the service: nothing logs it.
// Main thread only.
struct ORVESSA_INTERNAL TranslationSettings : AppliedSettings<TranslationSettings> {
  // The service's host name, with a port when it is not the scheme's own ("host:8443").
  std::string host;
  // The 19-character ASCII key the service gave for signing requests.
  std::string signKey;
  // How the service is reached: "https", or "http" for a service on the local machine.
  std::string scheme = "https";

  // Both the host and the key are set.
  bool IsConfigured() const { return !host.empty() && !signKey.empty(); }
};

}  // namespace orvessa
