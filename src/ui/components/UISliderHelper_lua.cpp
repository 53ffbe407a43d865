#include <string>
#include <utility>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/RecordTableFields.h"
#include "ui/components/UISliderHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISliderHelper(lua::LuaState& state) {
  using Helper = UISliderHelper;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Helper> binder(state, "UISliderHelper");
  BindField(binder, "slider", &Helper::slider);
  BindField(binder, "fillImage", &Helper::fillImage);
  BindField(binder, "fillFieldName", &Helper::fillFieldName);
  BindField(binder, "updateMat", &Helper::updateMat);
  BindField(binder, "enableSwap", &Helper::enableSwap);
  BindField(binder, "swapTarget", &Helper::swapTarget);
  BindField(binder, "swapCurrent", &Helper::swapCurrent);
  binder.Static("New", lua::ComponentConstructor<Helper>())
      .StaticField(
          "AnimFieldName", [] { return Helper::AnimFieldName; },
          [](std::string name) { Helper::AnimFieldName = std::move(name); })
      // An array of {rate =, swapSprite =, activedObj =, fillAmintion =} tables; reading gives
      // copies, assigning an array replaces the list.
      .Property(
          "swapList",
          [owner](const Helper& helper) {
            std::vector<lua::Value> entries;
            for (const SliderSwapData& item : helper.swapList) {
              lua::LuaTable table = lua::LuaTable::New(*owner);
              table.Set("rate", lua::Value(static_cast<double>(item.rate)));
              table.Set("swapSprite", lua::Value(item.swapSprite));
              table.Set("activedObj", lua::Value(item.activedObj));
              table.Set("fillAmintion", lua::Value(item.fillAmintion));
              entries.emplace_back(table);
            }
            return entries;
          },
          [](Helper& helper, const lua::LuaTable& entries) {
            helper.swapList = record_tables::RecordsOf<SliderSwapData>(
                entries, "UISliderHelper.swapList",
                [](const lua::LuaTable& entry, const std::string& where) {
                  SliderSwapData item;
                  item.rate = static_cast<float>(entry.TryGet<double>("rate", 0.0));
                  item.swapSprite =
                      record_tables::ObjectField<engine::Sprite>(entry, "swapSprite", where);
                  item.activedObj =
                      record_tables::ObjectField<engine::SceneObject>(entry, "activedObj", where);
                  item.fillAmintion = entry.TryGet<bool>("fillAmintion", false);
                  return item;
                });
          })
      .Method("OnSliderChanged", &Helper::OnSliderChanged);
}

}  // namespace orvessa
