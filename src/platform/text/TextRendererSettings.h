#pragma once

#include <string>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace engine::text {

// A settings object of the distance-field text renderer. Headless, the renderer draws nothing,
// so the settings only record which object the renderer was initialised with; the start-up
// hands them over before any text is made. Main thread only.
class TextRendererSettings : public Object {
 public:
  TextRendererSettings() = default;
  explicit TextRendererSettings(std::string name) : Object(std::move(name)) {}

  // A settings object in the current store; nullptr without a store.
  static TextRendererSettings* Create(const std::string& name);

  const char* TypeName() const override { return "TextRendererSettings"; }

  // Makes `settings` the renderer's settings; none (or a destroyed one) changes nothing.
  static void Initialize(TextRendererSettings* settings);
  // The settings the renderer was last initialised with; none before, or once destroyed.
  static TextRendererSettings* Current() { return current_.Get(); }
  // Forgets them (tests).
  static void Reset() { current_ = {}; }

 private:
  static inline Ref<TextRendererSettings> current_;
};

}  // namespace engine::text
