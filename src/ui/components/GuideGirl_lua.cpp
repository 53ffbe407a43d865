#include <cstdint>
#include <memory>
#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/GuideGirl.h"
#include "ui/components/UiComponentsSubsystem.h"

template <>
struct lua::SharedClass<orvessa::GuideTalkShow> : std::true_type {};

namespace orvessa {

void RegisterGuideGirl(lua::LuaState& state) {
  lua::ClassBinder<GuideGirl> binder(state, "GuideGirl");
  binder.Static("New", lua::ComponentConstructor<GuideGirl>());
  BindField(binder, "animator", &GuideGirl::animator);
  BindField(binder, "talkActionNum", &GuideGirl::talkActionNum);
  BindField(binder, "talkIndex", &GuideGirl::talkIndex);
  binder
      // A script function (nil: none) run after the entrance; reads nil, the action being the
      // program's own.
      .Property(
          "afterShowAction", [](const GuideGirl&) { return lua::Value(); },
          [](GuideGirl& g, const lua::LuaFunction& f) {
            g.afterShowAction = f.IsEmpty() ? nullptr : lua::ToAction(f);
          })
      .Method("TriggerTalk", &GuideGirl::TriggerTalk)
      .Method("ShowAction",
              [](GuideGirl& g, int32_t index, const lua::LuaFunction& act) {
                g.ShowAction(index, act.IsEmpty() ? nullptr : lua::ToAction(act));
              })
      .Method("AfterShowAction", &GuideGirl::AfterShowAction)
      .Method("DebugOut", &GuideGirl::DebugOut);

  lua::SharedClassBinder<GuideTalkShow>(state, "GuideTalkShow")
      .Static("New", [] { return std::make_shared<GuideTalkShow>(); })
      // The hook as the animator calls it when a layer leaves the state; nil does nothing.
      .Method("OnStateExit", [](GuideTalkShow& hook, engine::Animator* animator,
                                const std::string& left, int layer) {
        if (animator) hook.OnStateExit(*animator, left, layer);
      });
}

}  // namespace orvessa
