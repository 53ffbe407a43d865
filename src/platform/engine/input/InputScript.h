#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/InputEvent.h"

namespace engine {

// Input scripts: timed input events in a small text format, one event a line,
//
//   # a comment; blank lines are skipped too
//   <frame> <event> <arguments>
//   12 touch-began 0 640 360
//
// The frame is a whole number, the value Time.FrameCount reads in the frame the event happens
// in. The events and their arguments (fingers are whole numbers, positions screen pixels with
// the origin bottom-left, buttons left, right, middle or 0, 1, 2, keys KeyCode names with
// letter case ignored):
//   touch-began <finger> <x> <y>     touch-moved <finger> <x> <y>
//   touch-ended <finger> <x> <y>     touch-canceled <finger>
//   mouse-down <button>              mouse-up <button>
//   mouse-move <x> <y>               scroll <dx> <dy>
//   key-down <key>                   key-up <key>
//   message <object> <method> <text>
//   window-drag <edge> <width> <height>   window-close
// A message delivers <text> (the rest of the line, blanks around it taken off; it may be empty)
// as a string message to the method <method> of the scene object <object> (a name or a path
// from a root, without blanks), after the frame's input is applied:
//   40 message SDK PublishSdkCallBack {"messageType": 4097, "code": 200}
// A window-drag drags an edge or corner of the desktop player window (left, right, top, bottom,
// top-left, top-right, bottom-left, bottom-right, letter case ignored) until its client area
// would be <width> x <height> pixels (whole numbers from 1); a window-close asks the window to
// close (ScriptedWindowEvent). Both come after the frame's input, in line order with messages.
// A malformed line gets one warning naming `source` and the line number and is skipped; the
// rest of the script still counts. The events come back in frame order, events of one frame in
// the order of their lines.
std::vector<ScriptedInput> ParseInputScript(std::string_view text, const std::string& source);

// The script in the file at `path`; nothing when the file cannot be read.
std::optional<std::vector<ScriptedInput>> ReadInputScript(const std::string& path);

}  // namespace engine
