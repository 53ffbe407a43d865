/*
 * Binds the MarqueeHelper component for Lua: its fields directly, its waiting texts as a table
 * built on reading, and its methods by name.
 */
#include <cstdint>
#include <optional>
#include <queue>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/MarqueeHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

// The state is captured by pointer for the queue reader, which needs it to create a table long
// after this function has returned.
void RegisterMarqueeHelper(lua::LuaState& state) {
  using Ticker = MarqueeHelper;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Ticker> binder(state, "MarqueeHelper");
  BindField(binder, "pmdText", &Ticker::pmdText);
  // An array of the waiting texts, the next one first, copied at each reading; nil while there
  // is no queue.
  binder.Property("pmdQueue", [owner](const Ticker& ticker) -> lua::Value {
    // A std::queue cannot be walked without popping, so the loop below empties this local copy and
    // leaves the ticker's queue as it was.
    std::optional<std::queue<std::string>> queue = ticker.pmdQueue();
    if (!queue) return {};
    lua::LuaTable texts = lua::LuaTable::New(*owner);
    // Texts "a" and "b" become keys 1 and 2. A queue that exists but is empty gives an empty
    // table, which a script can tell from nil.
    for (int64_t position = 1; !queue->empty(); ++position, queue->pop()) {
      texts.Set(position, lua::Value(queue->front()));
    }
    return lua::Value(texts);
  });
  BindField(binder, "isEnd", &Ticker::isEnd);
  BindField(binder, "loopTimes", &Ticker::loopTimes);
  BindField(binder, "speed", &Ticker::speed);
  BindField(binder, "bgLength", &Ticker::bgLength);
  BindField(binder, "deFaultPosX", &Ticker::deFaultPosX);
  BindField(binder, "bgObj", &Ticker::bgObj);
  BindField(binder, "setDefaultPos", &Ticker::setDefaultPos);
  BindField(binder, "restarCoroutine", &Ticker::restarCoroutine);
  BindField(binder, "isBeStop", &Ticker::isBeStop);
  binder.Static("New", lua::ComponentConstructor<Ticker>())
      .Method("AddMessage", &Ticker::AddMessage)
      .Method("ClearAllMessage", &Ticker::ClearAllMessage)
      .Method("ResetPos", &Ticker::ResetPos)
      .Method("CheakMarqueeCompelete", &Ticker::CheakMarqueeCompelete);
}

}  // namespace orvessa
