/*
 * Feeds test messages to a ticker, one for each call. The list and the index are static, so probes
 * share one rotation: a TryPlay on one instance decides what the next instance queues.
 * ResetStatics restores both.
 */
#include "device/devtest/TestMarqueeHelper2.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/Text.h"
#include "ui/components/MarqueeHelper2.h"

namespace orvessa {

namespace marquee_probe {

std::vector<std::string> DefaultMessages() {
  return {
      "Some player join us.",
      "This is One Marquee message, it's to too long, but you can see a part of it.",
      "Our base is under the attacke. move troop to help.",
  };
}

}  // namespace marquee_probe

// Filled by the function that ResetStatics also uses, so start-up and reset give the same list.
std::vector<std::string> TestMarqueeHelper2::UnitTestStr = marquee_probe::DefaultMessages();

const engine::TypeInfo& TestMarqueeHelper2::StaticType() {
  static const engine::TypeInfo type = [] {
    using T = TestMarqueeHelper2;
    engine::TypeInfo info("TestMarqueeHelper2", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<T>(); });
    info.AddField(engine::MakeField("target", &T::target));
    info.AddMessage("TryPlay", &T::TryPlay);
    return info;
  }();
  return type;
}

void TestMarqueeHelper2::ResetStatics() {
  UnitTestStr = marquee_probe::DefaultMessages();
  UnitTestIndex = 0;
}

void TestMarqueeHelper2::TryPlay() {
  MarqueeHelper2* ticker = target.Get();
  // The empty list has to stop here: count would be 0, and the remainder taken below would be
  // undefined.
  if (!ticker || !ticker->itemTemplate || UnitTestStr.empty()) return;
  const engine::Color color = ticker->itemTemplate->GetColor();
  const int count = static_cast<int>(UnitTestStr.size());
  // An index set out of range by a script starts again from the first message.
  if (UnitTestIndex < 0 || UnitTestIndex >= count) UnitTestIndex = 0;
  const std::string message = UnitTestStr[static_cast<size_t>(UnitTestIndex)];
  // With three messages the index runs 0, 1, 2 and then (2 + 1) % 3 = 0.
  UnitTestIndex = (UnitTestIndex + 1) % count;
  ticker->Add(message, color, {}, 1);
}

}  // namespace orvessa
