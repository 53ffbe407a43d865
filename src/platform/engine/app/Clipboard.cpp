/*
 * Keeps the text in one function-local string without a lock; empty until first set.
 */
#include "platform/engine/app/Clipboard.h"

namespace engine {

namespace {

std::string& Stored() {
  static std::string text;
  return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  Stored() = text;
}

std::string Clipboard::GetText() {
  return Stored();
}

}  // namespace engine
