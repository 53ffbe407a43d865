#pragma once

#include <cstdint>

namespace engine {

// A loaded system cursor; 0 is none.
using CursorHandle = std::intptr_t;

// The desktop stand-in's system cursors, known by their identifiers (32512 the standard arrow,
// 32513 the text beam, 32514 the hourglass, 32515 the cross, 32516 the vertical arrow, 32642 to
// 32646 the sizing arrows, 32648 the slashed circle, 32649 the hand, 32650 the arrow with a small
// hourglass, 32651 the arrow with a question mark). The current cursor starts as the standard
// arrow. Main thread; Reset puts the arrow back.
class SystemCursors {
 public:
  static constexpr int32_t StandardArrow = 32512;

  SystemCursors() = delete;

  // The system cursor with that identifier; 0 for an identifier no system cursor has.
  static CursorHandle LoadCursor(int32_t cursorId);
  // Makes the cursor current (0: no cursor shown) and answers the one current before.
  static CursorHandle SetCursor(CursorHandle cursor);
  // The identifier of the current cursor; 0 while none is shown.
  static int32_t CurrentCursorId();
  static void Reset();
};

}  // namespace engine
