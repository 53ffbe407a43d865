/*
 * Exposes GuideMask and its queued talks to Lua. Talks are shared objects, so a script can build
 * one, place it in the queue and go on changing it, while lists of scene objects and vectors are
 * converted to tables on each read and replaced as a whole when assigned. RegisterGuideMask is the
 * entry point and registers the talk class before the mask.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaTable.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/GuideMask.h"
#include "ui/components/UiComponentsSubsystem.h"

// Marks the talk as held by shared_ptr, which lets a script and the mask's queue own the same
// object. A talk a script still holds stays valid after ClearTalk empties the queue.
template <>
struct lua::SharedClass<orvessa::GuideMask::OneTalk> : std::true_type {};

namespace orvessa {

namespace {

using Talk = GuideMask::OneTalk;

// Unset poses become an empty table handle, which scripts read as nil, so they can tell "not saved
// yet" from a saved list.
lua::LuaTable GuideVectorsTable(lua::LuaState& state,
                                const std::optional<std::vector<engine::Vector3>>& vectors) {
  return vectors ? Vector3sTable(state, *vectors) : lua::LuaTable();
}

// The reverse of GuideVectorsTable: an empty handle unsets the list. ShowCharacter saves the poses
// again when either list is unset, so clearing just srcPos makes the next talk with model 2 or 3
// refill both from where the characters stand then.
std::optional<std::vector<engine::Vector3>> GuideVectorsOf(const lua::LuaTable& table,
                                                           const char* field) {
  if (table.IsEmpty()) return std::nullopt;
  return Vector3sOf(table, 1, field);
}

// A talk made with New starts with the struct's defaults, such as model 0 and pos 3, and is not
// queued until a script puts it into the mask's talks.
void RegisterGuideMaskOneTalk(lua::LuaState& state) {
  lua::SharedClassBinder<Talk> binder(state, "GuideMask.OneTalk");
  binder.Static("New", [] { return std::make_shared<Talk>(); });
  binder
      .Property(
          "content", [](const Talk& t) { return t.content; },
          [](Talk& t, const std::string& v) { t.content = v; })
      .Property(
          "model", [](const Talk& t) { return t.model; }, [](Talk& t, int32_t v) { t.model = v; })
      .Property(
          "action", [](const Talk& t) { return t.action; },
          [](Talk& t, int32_t v) { t.action = v; })
      .Property(
          "pos", [](const Talk& t) { return t.pos; }, [](Talk& t, int32_t v) { t.pos = v; })
      .Property(
          "doButton", [](const Talk& t) { return t.doButton; },
          [](Talk& t, const std::string& v) { t.doButton = v; })
      .Property(
          "onDo", [](const Talk& t) { return t.onDo; },
          [](Talk& t, const lua::LuaFunction& v) { t.onDo = v; })
      .Property(
          "onClickBG", [](const Talk& t) { return t.onClickBG; },
          [](Talk& t, const lua::LuaFunction& v) { t.onClickBG = v; })
      .Property(
          "showShowAction", [](const Talk& t) { return t.showShowAction; },
          [](Talk& t, bool v) { t.showShowAction = v; })
      .Property(
          "isBattleGuide", [](const Talk& t) { return t.isBattleGuide; },
          [](Talk& t, bool v) { t.isBattleGuide = v; })
      .Property(
          "soundCallback", [](const Talk& t) { return t.soundCallback; },
          [](Talk& t, const lua::LuaFunction& v) { t.soundCallback = v; })
      .Property(
          "heightLights", [&state](const Talk& t) { return TableOf(state, t.heightLights); },
          [](Talk& t, const lua::LuaTable& list) {
            // Replaces the whole list. Next lifts the first entry, and it copies the list when the
            // talk is shown, so a change made after that does not affect the highlight on screen.
            t.heightLights =
                RefsOf<engine::ui::RectTransform>(list, "GuideMask.OneTalk.heightLights");
          });
}

}  // namespace

// The property getters here and in RegisterGuideMaskOneTalk keep a reference to the state, so it
// must outlive the registered classes.
void RegisterGuideMask(lua::LuaState& state) {
  using Mask = GuideMask;
  RegisterGuideMaskOneTalk(state);
  lua::ClassBinder<Mask> binder(state, "GuideMask");
  binder.Static("New", lua::ComponentConstructor<Mask>());
  BindField(binder, "orgAlpha", &Mask::orgAlpha);
  // Writable, so a script can jump in the queue: with the value 2, the following Next shows the
  // third talk.
  BindField(binder, "currentIndexContent", &Mask::currentIndexContent);
  BindField(binder, "onNext", &Mask::onNext);
  BindField(binder, "gotofunction", &Mask::gotofunction);
  BindField(binder, "textArrow", &Mask::textArrow);
  BindField(binder, "arrowText", &Mask::arrowText);
  BindField(binder, "center", &Mask::center);
  BindField(binder, "left", &Mask::left);
  BindField(binder, "right", &Mask::right);
  BindField(binder, "txt", &Mask::txt);
  BindField(binder, "talker", &Mask::talker);
  BindField(binder, "continueText", &Mask::continueText);
  BindField(binder, "arrow", &Mask::arrow);
  BindField(binder, "GOTO", &Mask::GOTO);
  BindField(binder, "dialog", &Mask::dialog);
  BindField(binder, "buttonText", &Mask::buttonText);
  BindField(binder, "talkBG", &Mask::talkBG);
  binder
      // Arrays of the present objects (a copy each read); assigning an array replaces the list.
      .Property(
          "heightLights", [&state](const Mask& m) { return TableOf(state, m.heightLights); },
          [](Mask& m, const lua::LuaTable& list) {
            // ClearHightLight pairs entry i of this list with entry i of savedParents, so a script
            // that replaces one while an element is lifted must keep the other in step. The canvas
            // records of the lift are not reachable from scripts.
            m.heightLights = RefsOf<engine::ui::RectTransform>(list, "GuideMask.heightLights");
          })
      .Property(
          "savedParents", [&state](const Mask& m) { return TableOf(state, m.savedParents); },
          [](Mask& m, const lua::LuaTable& list) {
            m.savedParents = RefsOf<engine::Transform>(list, "GuideMask.savedParents");
          })
      .Property(
          "girl", [&state](const Mask& m) { return TableOf(state, m.girl); },
          [](Mask& m, const lua::LuaTable& list) {
            // The order matters: a talk's model number n picks entry n. Poses already saved are
            // not refreshed by this assignment.
            m.girl = RefsOf<GuideGirl>(list, "GuideMask.girl");
          })
      // The queued talks themselves (changes to an entry reach the queue).
      .Property(
          "talks", [](const Mask& m) { return m.talks; },
          [](Mask& m, const lua::LuaTable& list) {
            // Collected apart from the mask, so that a bad entry leaves the present queue
            // untouched. If the second of three entries is no talk, the error names entry 2 and
            // m.talks keeps its old content.
            std::vector<std::shared_ptr<Talk>> talks;
            // Lua arrays start at 1. An empty handle counts as length 0, so assigning nil empties
            // the queue.
            for (int64_t i = 1, count = list.IsEmpty() ? 0 : list.Length(); i <= count; ++i) {
              std::shared_ptr<Talk> talk = lua::ToShared<Talk>(list.Get(i));
              if (!talk) {
                throw std::invalid_argument("GuideMask.talks: entry " + std::to_string(i) +
                                            " is not a GuideMask.OneTalk");
              }
              talks.push_back(std::move(talk));
            }
            // The index is not reset here; StartTalk does that when the new queue is to be shown
            // from its beginning.
            m.talks = std::move(talks);
          })
      // nil until a talk with model 2 or 3 saved the poses; then arrays of Vector3.
      .Property(
          "srcPos", [&state](const Mask& m) { return GuideVectorsTable(state, m.srcPos); },
          [](Mask& m, const lua::LuaTable& list) {
            m.srcPos = GuideVectorsOf(list, "GuideMask.srcPos");
          })
      .Property(
          "srcRot", [&state](const Mask& m) { return GuideVectorsTable(state, m.srcRot); },
          [](Mask& m, const lua::LuaTable& list) {
            m.srcRot = GuideVectorsOf(list, "GuideMask.srcRot");
          })
      .Method("AddTalk", &Mask::AddTalk)
      .Method("StartTalk", &Mask::StartTalk)
      .Method("Next", &Mask::Next)
      .Method("HaveNext", &Mask::HaveNext)
      .Method("ClearTalk", &Mask::ClearTalk)
      .Method("ClearHightLight", &Mask::ClearHightLight)
      .Method("OnClickGOTO", &Mask::OnClickGOTO)
      .Method("AttachArrow", &Mask::AttachArrow)
      .Method("AttachArrowWithTxt", &Mask::AttachArrowWithTxt)
      .Method("AttachEffect", &Mask::AttachEffect)
      .Method("ShowArrow", &Mask::ShowArrow)
      .Method("ShowArrowOnlyEffect", &Mask::ShowArrowOnlyEffect)
      .Method("ShowArrowWorld", &Mask::ShowArrowWorld)
      .Method("goNext", &Mask::goNext);
}

}  // namespace orvessa
