/*
 * Binds UIImageContainer and its list entries to Lua. Scripts hold entries as shared objects while
 * the container stores them by value, so reading `spriteList` copies every entry out and assigning
 * it copies every entry in. A script that alters an entry it has read must therefore assign the
 * list back before the container sees the change. The entry type is registered before the
 * container that uses it.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIImageContainer.h"
#include "ui/components/UiComponentsSubsystem.h"

// Has to stand before the first use of this trait for the entry type, since C++ does not allow a
// specialisation after the template has been instantiated for that type.
template <>
struct lua::SharedClass<orvessa::UIImageContainer::SpriteUnit> : std::true_type {};

namespace orvessa {

namespace {

using Unit = UIImageContainer::SpriteUnit;

void RegisterSpriteUnit(lua::LuaState& state) {
  lua::SharedClassBinder<Unit>(state, "UIImageContainer.SpriteUnit")
      .Static(
          "New",
          [](const std::string& spriteName, engine::Sprite* sprite) {
            return std::make_shared<Unit>(Unit{spriteName, engine::Ref<engine::Sprite>(sprite)});
          })
      .Property(
          "spriteName", [](const Unit& unit) { return unit.spriteName; },
          [](Unit& unit, const std::string& name) { unit.spriteName = name; })
      .Property(
          "sprite", [](const Unit& unit) { return unit.sprite; },
          [](Unit& unit, engine::Sprite* sprite) {
            unit.sprite = engine::Ref<engine::Sprite>(sprite);
          });
}

}  // namespace

void RegisterUIImageContainer(lua::LuaState& state) {
  RegisterSpriteUnit(state);
  lua::ClassBinder<UIImageContainer>(state, "UIImageContainer")
      .Static("New", lua::ComponentConstructor<UIImageContainer>())
      .Property(
          "autoSetNativeSize", [](const UIImageContainer& c) { return c.autoSetNativeSize; },
          [](UIImageContainer& c, bool autoSize) { c.autoSetNativeSize = autoSize; })
      // An array of SpriteUnit copies; assigning an array of SpriteUnits replaces the list.
      .Property(
          "spriteList",
          [](const UIImageContainer& c) {
            std::vector<std::shared_ptr<Unit>> units;
            units.reserve(c.spriteList.size());
            for (const Unit& unit : c.spriteList) units.push_back(std::make_shared<Unit>(unit));
            return units;
          },
          [](UIImageContainer& c, const lua::LuaTable& list) {
            // The new list is built apart and moved in at the end, so a bad entry that throws
            // halfway leaves the container's old list as it was.
            std::vector<Unit> units;
            // Lua arrays count from 1. An empty list gives a count of 0, which skips the loop and
            // clears the container's list.
            for (int64_t i = 1, count = list.IsEmpty() ? 0 : list.Length(); i <= count; ++i) {
              const std::shared_ptr<Unit> unit = lua::ToShared<Unit>(list.Get(i));
              // One bad entry refuses the whole assignment. The position in the message counts
              // from 1 as in Lua, whereas SetImage counts from 0.
              if (!unit) {
                throw std::invalid_argument("spriteList: entry " + std::to_string(i) +
                                            " is not a UIImageContainer.SpriteUnit");
              }
              units.push_back(*unit);
            }
            c.spriteList = std::move(units);
          })
      .Property("targetImage", &UIImageContainer::targetImage)
      // By index (from 0) for a number, by name for a text.
      .Method(
          "SetImage", [](UIImageContainer& c, int32_t index) { c.SetImage(index); },
          [](UIImageContainer& c, const std::string& name) { c.SetImage(name); });
}

}  // namespace orvessa
