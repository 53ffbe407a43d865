/*
 * Moves a simulated mouse over a small scene and checks which hover messages the monitor sends, to
 * whom and when. HoverReceiver turns each message into a short text note; the fixture puts one
 * beside the monitor, and Seen returns the notes and empties the list. Tests therefore alternate
 * Play and Seen, each check covering the messages since the last one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/DispatcherScene.h"
#include "camera/MouseHoverEvent.h"
#include "camera/MouseHoverMonitor.h"
#include "camera/SightManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/ScreenRaycaster.h"

namespace {

using engine::Vector3;
using orvessa::MouseHoverEvent;
using orvessa::MouseHoverPhase;

// Notes every hover message it receives as "enter:<selection>" or "exit:<selection>".
class HoverReceiver : public engine::Behaviour {
  ENGINE_COMPONENT(HoverReceiver)

 public:
  std::vector<std::string> seen;
};

// The type record is built once, on first use, and ties the message name "OnMouseHover" to a
// handler. The monitor has to send that same name for a note to appear.
const engine::TypeInfo& HoverReceiver::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("HoverReceiver", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<HoverReceiver>(); });
    info.AddMessage("OnMouseHover", [](engine::Component& c, const engine::MessageArg& arg) {
      const MouseHoverEvent* event = orvessa::MouseHoverMessage::From(arg);
      auto& receiver = static_cast<HoverReceiver&>(c);
      // An argument that carries no hover event is noted as such instead of being dereferenced, so
      // a wrong message shows up in the test's text.
      if (!event) {
        receiver.seen.emplace_back("no event");
        return;
      }
      const char* phase = event->Phase() == MouseHoverPhase::Enter  ? "enter:"
                          : event->Phase() == MouseHoverPhase::Exit ? "exit:"
                                                                    : "none:";
      receiver.seen.push_back(
          phase + (event->Selection() ? event->Selection()->GetName() : std::string("none")));
    });
    return info;
  }();
  return type;
}

// The dispatcher's world scene on a desktop (mouse input) with the monitor on the scene object
// "SceneManager", beside the drag recognizer and the ray caster. The ground is on a layer the
// ray caster leaves out, so only the castle (A) and its outpost "Collider" (B) can be hovered.
class MouseHoverMonitorTest : public dispatcher_test::DispatcherFixture {
 protected:
  ~MouseHoverMonitorTest() override { orvessa::SightManager::ResetStatics(); }

  void SetUp() override {
    // Touch is switched off before the scene is built, so that it comes up with mouse input.
    Player().Inputs().SetTouchSupported(false);
    MakeScene();
    // The layer number and the bit cleared in the mask below must stay the same; otherwise the
    // ground would be hovered too.
    host_->GetTransform()->Find("MapCollider")->GetSceneObject()->SetLayer(9);
    raycaster_->SetLayerMask(~(1 << 9));
    receiver_ = host_->AddComponent<HoverReceiver>();
    monitor_ = host_->AddComponent<orvessa::MouseHoverMonitor>();
    engine::gestures::GestureLibrary::SetFingerEventHook([this](engine::gestures::FingerEvent& e) {
      // The hook is handed finger events in general, so the cast picks out the hover events to
      // count.
      if (dynamic_cast<MouseHoverEvent*>(&e)) ++hooked_;
    });
    Step();
  }

  std::string Seen(HoverReceiver* receiver = nullptr) {
    receiver = receiver ? receiver : receiver_;
    std::string text;
    for (const std::string& note : receiver->seen) text += (text.empty() ? "" : " ") + note;
    receiver->seen.clear();
    return text;
  }

  // a_ lies on the castle, b_ on its outpost and ground_ on bare ground, where nothing can be
  // hovered.
  const Vector3 a_{0, 2, 20};
  const Vector3 b_{20, 2, 20};
  const Vector3 ground_{-10, 0, 5};
  HoverReceiver* receiver_ = nullptr;
  orvessa::MouseHoverMonitor* monitor_ = nullptr;
  int hooked_ = 0;
};

TEST_F(MouseHoverMonitorTest, EachChangeOfTheObjectUnderThePointerSendsExitThenEnter) {
  EXPECT_EQ(monitor_->Raycaster.Get(), raycaster_);
  EXPECT_EQ(monitor_->MessageTarget.Get(), host_);
  struct Move {
    Vector3 to;
    const char* seen;
  };
  for (const Move& move :
       {Move{a_, "enter:Castle"}, Move{a_, ""}, Move{b_, "exit:Castle enter:Collider"},
        Move{ground_, "exit:Collider"}, Move{a_, "enter:Castle"}, Move{ground_, "exit:Castle"},
        Move{ground_, ""}}) {
    Play({{0, "mouse-move " + At(move.to)}});
    EXPECT_EQ(Seen(), move.seen);
  }
  // Three enters and three exits. Repeated moves over the same object or the ground add none, and
  // moving straight from castle to outpost counts twice.
  EXPECT_EQ(hooked_, 6);
}

TEST_F(MouseHoverMonitorTest, TheHoveredObjectGetsTheMessageToo) {
  auto* castleReceiver =
      host_->GetTransform()->Find("Castle")->GetSceneObject()->AddComponent<HoverReceiver>();
  Lua("local m = KEGUITools.GetComponentByObj(SceneManager.Instance, 'MouseHoverMonitor') "
      "m.SendMessageToSelection = true m.MessageName = 'OnMouseHover'");
  Play({{0, "mouse-move " + At(a_)}});
  Play({{0, "mouse-move " + At(ground_)}});
  // The castle is told of the exit as well, although the pointer has already left it.
  EXPECT_EQ(Seen(), "enter:Castle exit:Castle");
  EXPECT_EQ(Seen(castleReceiver), "enter:Castle exit:Castle");
}

// While the pointer drags, the hover state stands still; after the release the change shows.
TEST_F(MouseHoverMonitorTest, NothingIsSentWhileADragIsInProgress) {
  dispatcher_->SetFrezonCamera(true);
  Play({{0, "mouse-move " + At(a_)}});
  EXPECT_EQ(Seen(), "enter:Castle");
  const engine::Vector3 start = camera_->WorldToScreenPoint(a_);
  auto near = [&](float dx) {
    return "mouse-move " + std::to_string(start.x + dx) + " " + std::to_string(start.y);
  };
  // The pointer leaves the press point in small steps of 2, 8 and 12 pixels, so that the movement
  // builds up into a drag.
  Play({{0, "mouse-down 0"}, {1, near(2)}, {2, near(8)}, {3, near(12)}});
  Play({{0, "mouse-move " + At(ground_)}, {1, "mouse-move " + At(b_)}});
  EXPECT_EQ(Seen(), "");
  Play({{0, "mouse-up 0"}});
  // Just the net change is reported: the ground crossed during the drag leaves no trace, and the
  // exit names the castle hovered before it.
  EXPECT_EQ(Seen(), "exit:Castle enter:Collider");
}

}  // namespace
