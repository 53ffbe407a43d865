/*
 * Turns system cursor identifiers into handles by adding a fixed base, and keeps one current
 * handle in a function-local static without a lock.
 */
#include "platform/desktop/SystemCursors.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

constexpr int32_t kSystemCursorIds[] = {32512, 32513, 32514, 32515, 32516, 32642, 32643,
                                        32644, 32645, 32646, 32648, 32649, 32650, 32651};

// A loaded cursor's handle is its identifier moved off the small numbers.
constexpr CursorHandle kHandleBase = 0x10000;

CursorHandle& Current() {
  static CursorHandle current = kHandleBase + SystemCursors::StandardArrow;
  return current;
}

}  // namespace

CursorHandle SystemCursors::LoadCursor(int32_t cursorId) {
  const bool known = std::find(std::begin(kSystemCursorIds), std::end(kSystemCursorIds),
                               cursorId) != std::end(kSystemCursorIds);
  // 32513 gives 65536 + 32513 = 98049, and the unlisted 32647 gives 0.
  return known ? kHandleBase + cursorId : 0;
}

CursorHandle SystemCursors::SetCursor(CursorHandle cursor) {
  const CursorHandle previous = Current();
  Current() = cursor;
  return previous;
}

int32_t SystemCursors::CurrentCursorId() {
  const CursorHandle current = Current();
  // The zero test comes first because subtracting the base from "no cursor" would give -65536.
  return current == 0 ? 0 : static_cast<int32_t>(current - kHandleBase);
}

void SystemCursors::Reset() {
  Current() = kHandleBase + StandardArrow;
}

}  // namespace engine
