/*
 * Binds the expansion-file step to Lua as the class ObbDownloadHelper, so scripts can create or
 * find the component, run its check and follow the result. The usual path is Check once, then
 * reading isOK until it is true, with isNeedResume and Resume covering a pause in between.
 */
#include <string>
#include <vector>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/obb/ObbDownloadHelper.h"

namespace orvessa {

// ObbDownloadHelper.New(obj), FindMain(), the step's operations and its labels' helpers;
// properties isOK, isNeedResume, ObbMainFile, ObbPatchFile, tipHead (read).
void RegisterObbDownloadHelper(lua::LuaState& state) {
  using Step = ObbDownloadHelper;
  // isOK and tipHead are bound without a setter, so scripts can read them but not assign them. The
  // ellipsis list is a copy of the frames: changing it in a script does not alter what
  // ShowWattingTip shows.
  lua::ClassBinder<Step>(state, "ObbDownloadHelper")
      .Static("New", lua::ComponentConstructor<Step>())
      .Static("FindMain", &Step::FindMain)
      .StaticField(
          "ellipsis",
          [] { return std::vector<lua::Value>(Step::ellipsis.begin(), Step::ellipsis.end()); })
      .Method("Show", &Step::Show)
      .Method("ShowBackground", &Step::ShowBackground)
      .Method("Check", &Step::Check)
      .Method("CheckTest", &Step::CheckTest)
      .Property("isOK", &Step::isOK)
      .Property("isNeedResume", &Step::isNeedResume, &Step::SetNeedResume)
      .Method("SetNeedResume", &Step::SetNeedResume)
      .Method("Resume", &Step::Resume)
      .Property("ObbMainFile", &Step::ObbMainFile)
      .Property("ObbPatchFile", &Step::ObbPatchFile)
      .Method("Close", &Step::Close)
      .Method("MsgBox", &Step::MsgBox)
      .Method("ShowTip", &Step::ShowTip)
      .Method("ShowTip2", &Step::ShowTip2)
      .Method("ShowStateTip", &Step::ShowStateTip)
      .Method("ShowWattingTip", &Step::ShowWattingTip)
      .Method("SetDownProgress", &Step::SetDownProgress)
      .Property("tipHead", [](const Step& step) { return step.tipHead(); });
}

}  // namespace orvessa
