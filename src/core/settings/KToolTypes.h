#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Internal.h"

namespace orvessa {

// An instance of one of the program's own classes, made by name. The caller casts it to the
// interface it expects (dynamic_cast), so a class of the wrong kind reads as none.
class ORVESSA_INTERNAL ProgramObject {
 public:
  virtual ~ProgramObject() = default;
};

// One of the program's own classes, known by its qualified name ("Corvane.UI.WindowBridge").
struct ORVESSA_INTERNAL ProgramType {
  std::string qualifiedName;
  std::function<std::unique_ptr<ProgramObject>()> create;
};

// The program's own classes that configuration may name, so that a class named in a text can
// be found and made. Closed: only registered names are found, nothing is guessed.
// Thread-safe; a found entry stays valid for the life of the process.
class ORVESSA_INTERNAL KToolTypes {
 public:
  KToolTypes() = delete;

  // Registers the class; a name registered before keeps its first class (an error line).
  static void Add(ProgramType type);
  static const ProgramType* Find(const std::string& qualifiedName);
};

}  // namespace orvessa
