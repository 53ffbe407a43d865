#pragma once

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa_testing {

// A Lua state whose sound hooks note every call ("play 7", "play 5 false 0.5 0.25 true",
// "stop 5") with the resources ready, and panels made from templates the way windows are:
// the template is loaded detached and a live copy enters the scene, so the controls' template
// listeners reach the sound components by message.
class AddSoundFixture : public ScriptFixture {
 protected:
  AddSoundFixture();
  ~AddSoundFixture() override;
  void TearDown() override;

  // A live copy of a template "Panel" whose children are `children` (JSON objects, comma
  // separated); listener targets are paths from the panel ("Control").
  engine::SceneObject* Panel(const std::string& children);
  // The hook calls so far, in order.
  std::vector<std::string> Heard();

 private:
  std::vector<engine::SceneObject*> made_;
};

}  // namespace orvessa_testing
