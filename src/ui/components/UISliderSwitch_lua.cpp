#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/UISliderSwitch.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISliderSwitch(lua::LuaState& state) {
  using Switch = UISliderSwitch;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Switch> binder(state, "UISliderSwitch");
  BindField(binder, "slider", &Switch::slider);
  BindField(binder, "currentIndex", &Switch::currentIndex);
  BindField(binder, "imageTarget", &Switch::imageTarget);
  BindField(binder, "defaultIndex", &Switch::defaultIndex);
  binder
      .Static("New", lua::ComponentConstructor<Switch>())
      // Arrays of {rangeMax =, sprite =} and {targetImage =, spriteOn =, spriteOff =} tables;
      // reading gives copies, assigning an array replaces the list.
      .Property(
          "spriteList",
          [owner](const Switch& component) {
            std::vector<lua::Value> entries;
            for (const SliderSwitchItem& item : component.spriteList) {
              lua::LuaTable table = lua::LuaTable::New(*owner);
              table.Set("rangeMax", lua::Value(static_cast<double>(item.rangeMax)));
              table.Set("sprite", lua::Value(item.sprite));
              entries.emplace_back(table);
            }
            return entries;
          },
          [](Switch& component, const lua::LuaTable& entries) {
            component.spriteList = record_tables::RecordsOf<SliderSwitchItem>(
                entries, "UISliderSwitch.spriteList",
                [](const lua::LuaTable& entry, const std::string& where) {
                  SliderSwitchItem item;
                  item.rangeMax = static_cast<float>(entry.TryGet<double>("rangeMax", 0.0));
                  item.sprite = record_tables::ObjectField<engine::Sprite>(entry, "sprite", where);
                  return item;
                });
          })
      .Property(
          "interactList",
          [owner](const Switch& component) {
            std::vector<lua::Value> entries;
            for (const SliderInteractItem& item : component.interactList) {
              lua::LuaTable table = lua::LuaTable::New(*owner);
              table.Set("targetImage", lua::Value(item.targetImage));
              table.Set("spriteOn", lua::Value(item.spriteOn));
              table.Set("spriteOff", lua::Value(item.spriteOff));
              entries.emplace_back(table);
            }
            return entries;
          },
          [](Switch& component, const lua::LuaTable& entries) {
            component.interactList = record_tables::RecordsOf<SliderInteractItem>(
                entries, "UISliderSwitch.interactList",
                [](const lua::LuaTable& entry, const std::string& where) {
                  SliderInteractItem item;
                  item.targetImage =
                      record_tables::ObjectField<engine::ui::Image>(entry, "targetImage", where);
                  item.spriteOn =
                      record_tables::ObjectField<engine::Sprite>(entry, "spriteOn", where);
                  item.spriteOff =
                      record_tables::ObjectField<engine::Sprite>(entry, "spriteOff", where);
                  return item;
                });
          })
      .Method("OnSliderChanged", &Switch::OnSliderChanged)
      .Method("OnInteractableChanged", &Switch::OnInteractableChanged);
}

}  // namespace orvessa
