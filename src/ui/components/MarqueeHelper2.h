#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaFunction.h"

namespace orvessa {

// The announcement ticker of a window: announcements wait in a queue and run across in turn.
class MarqueeHelper2 : public engine::Behaviour {
  ENGINE_COMPONENT(MarqueeHelper2)

 public:
  // Queues an announcement shown `loop` times, with `shown` called once it has been shown;
  // starts the ticker when its object is inactive.
  virtual void Add(const std::string& text, const engine::Color& color,
                   const lua::LuaFunction& shown, int loop);
  // Empties the queue and hides every running line.
  virtual void ClearAll();

 private:
  struct Announcement {
    std::string text;
    engine::Color color;
    lua::LuaFunction shown;
    int loop = 1;
  };
  std::vector<Announcement> queue_;
};

}  // namespace orvessa
