#pragma once

// One-instance classes and readers marked as values, for the lister's test; in a second folder,
// so the listing names each member's own header.

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// One object with its own readers of it; readers marked as values, unmarked ones called.
class SampleKeeper {
 public:
  static SampleKeeper& Instance();
  static SampleKeeper* _instance();
  ORVESSA_PROPERTY static bool IsHosted();
  ORVESSA_PROPERTY bool Empty() const;
  ORVESSA_PROPERTY const std::string& RootPath() const;
  int Size() const;
  static int Total();
};

// A component with one instance.
class SampleDirector : public engine::Behaviour {
  ENGINE_COMPONENT(SampleDirector)

 public:
  static SampleDirector* Instance();
  ORVESSA_PROPERTY float Zoom() const;
  void Focus(int id);
};

// A family of a class table that a lower folder's class fills too: its members are listed on
// that table, in its own header.
class ORVESSA_SCRIPT_CLASS("SampleCache") SampleCacheTexts {
 public:
  SampleCacheTexts() = delete;
  static void SetLabel(const std::string& text);
  static inline bool Gray = false;
};

}  // namespace orvessa
