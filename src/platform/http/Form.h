#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::http {

// The string fields of an HTML-style form, in the order they were added. Data() is the form
// as a request body of type application/x-www-form-urlencoded: "name=value" pairs joined by
// "&", every byte of a name or value outside A-Z, a-z, 0-9 and "-._~" written as %XX (a blank
// too: it is %20, never "+"). Duplicate names are kept, as forms allow.
class Form {
 public:
  struct Field {
    std::string name;
    std::string value;
  };

  void AddField(std::string name, std::string value);

  const std::vector<Field>& Fields() const { return fields_; }
  bool IsEmpty() const { return fields_.empty(); }

  // The encoded body; empty for a form without fields.
  std::vector<uint8_t> Data() const;

 private:
  std::vector<Field> fields_;
};

}  // namespace engine::http
