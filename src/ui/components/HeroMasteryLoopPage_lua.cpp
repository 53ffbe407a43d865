/*
 * Exposes the mastery carousel to Lua as a class a script can construct, configure and turn to a
 * page. Public fields are bound directly by member pointer, while the private references and the
 * deceleration rate pass through their C++ accessors.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterHeroMasteryLoopPage(lua::LuaState& state) {
  using Page = HeroMasteryLoopPage;
  lua::ClassBinder<Page> binder(state, "HeroMasteryLoopPage");
  binder.Static("New", lua::ComponentConstructor<Page>());
  BindField(binder, "footRadiusOfRotation", &Page::footRadiusOfRotation);
  BindField(binder, "PageSize", &Page::PageSize);
  BindField(binder, "ButtonSize", &Page::ButtonSize);
  // The members behind these four properties are private, so each lambda pair calls the accessor
  // and leaves the stored Ref out of the script's sight. JumpToPage is virtual, and a call through
  // its member pointer still reaches an override.
  binder
      .Property(
          "TargetLookAtObj", [](const Page& c) { return c.TargetLookAtObj(); },
          [](Page& c, engine::SceneObject* obj) { c.SetTargetLookAtObj(obj); })
      .Property(
          "PageContent", [](const Page& c) { return c.PageContent(); },
          [](Page& c, engine::Transform* content) { c.SetPageContent(content); })
      .Property(
          "FootContent", [](const Page& c) { return c.FootContent(); },
          [](Page& c, engine::Transform* content) { c.SetFootContent(content); })
      .Property(
          "decelerationRate", [](const Page& c) { return c.decelerationRate(); },
          [](Page& c, float rate) { c.SetdecelerationRate(rate); })
      .Method("JumpToPage", &Page::JumpToPage);
}

}  // namespace orvessa
