#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine {

// A file's bytes as an asset; the text is the same bytes read as UTF-8.
class TextAsset : public Object {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes)
      : Object(std::move(name)), bytes_(std::move(bytes)) {}

  const std::vector<uint8_t>& GetBytes() const { return bytes_; }
  std::string GetText() const { return std::string(bytes_.begin(), bytes_.end()); }

  const char* TypeName() const override { return "TextAsset"; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace engine
