// The language-file reader on arbitrary bytes: it never faults, and the keys it keeps are what
// the grammar allows: non-empty, trimmed, with no line feed or tab.
#include <string>

#include "FuzzSupport.h"
#include "platform/engine/core/AsciiText.h"
#include "ui/i18n/LanguageFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz_support::Text(data, size);
  for (const auto& [key, value] : orvessa::ReadLanguageFile(text)) {
    fuzz_support::Require(!key.empty(), "a kept key is not empty");
    fuzz_support::Require(engine::ascii::Trim(key) == key, "a kept key is trimmed");
    fuzz_support::Require(key.find('\n') == std::string::npos, "a kept key is on one line");
    fuzz_support::Require(key.find('\t') == std::string::npos, "a kept key holds no tab");
    fuzz_support::Require(value.size() <= size, "a text is never longer than the file");
  }
  return 0;
}
