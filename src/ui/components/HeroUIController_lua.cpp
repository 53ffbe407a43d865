/*
 * Lets a script wire up the hero list controller, read or set the last reported index, receive
 * selection changes and spin the model. The three object references read as plain objects and are
 * wrapped in a Ref again when set.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/LoopListView.h"
#include "platform/ui/Slider.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/HeroUIController.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterHeroUIController(lua::LuaState& state) {
  using Controller = HeroUIController;
  lua::ClassBinder<Controller> binder(state, "HeroUIController");
  binder.Static("New", lua::ComponentConstructor<Controller>());
  // Writable from Lua: OnLateTick compares against this value, so setting it to the index now
  // nearest suppresses that report, and setting another value causes one.
  BindField(binder, "lastIndex", &Controller::lastIndex);
  binder
      .Property(
          "heroModelView", [](const Controller& c) { return c.heroModelView.Get(); },
          [](Controller& c, engine::SceneObject* view) {
            c.heroModelView = engine::Ref<engine::SceneObject>(view);
          })
      .Property(
          "slider", [](const Controller& c) { return c.slider.Get(); },
          [](Controller& c, engine::ui::Slider* slider) {
            c.slider = engine::Ref<engine::ui::Slider>(slider);
          })
      .Property(
          "mLoopListView", [](const Controller& c) { return c.mLoopListView.Get(); },
          [](Controller& c, engine::ui::LoopListView* view) {
            c.mLoopListView = engine::Ref<engine::ui::LoopListView>(view);
          })
      // A function set here is called with each newly selected index; nil removes it. It
      // reads as nil.
      .Property(
          "onSelectionChanged", [](const Controller&) { return lua::Value(); },
          [](Controller& c, const lua::LuaFunction& f) {
            // Replaces the single stored callback, so a second assignment drops the first function
            // instead of adding to it.
            c.onSelectionChanged = lua::ToDelegate<void(int32_t)>(f);
          })
      .Method("SpinHeroModel", &Controller::SpinHeroModel);
}

}  // namespace orvessa
