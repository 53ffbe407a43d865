#pragma once

#include <string>

namespace orvessa {

// The script-facing static toolbox. Its families are added beside each other (one source file
// per family); this declaration grows with them.
class Helper {
 public:
  Helper() = delete;

  // "[<frame>|<real-time seconds, general form, up to 7 significant digits>]": the prefix of
  // lines written straight to the engine log. Main thread only (shares one text buffer).
  static std::string Tick();
  // "[<frame>]".
  static std::string Tick1();
};

}  // namespace orvessa
