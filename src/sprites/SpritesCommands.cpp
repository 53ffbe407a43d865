/*
 * Turns the sprite and font console commands into calls on the live service instances.
 * RegisterSpritesCommands ties each command name to a handler and to the kind of parameters it
 * takes. A handler looks its service up when the command runs and reports a missing one, so
 * registering needs no service to exist.
 */
#include <string>
#include <vector>

#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "sprites/SpriteResourceMgr.h"
#include "sprites/SpritesSubsystem.h"
#include "sprites/fonts/FontExtenUtil.h"

namespace orvessa {

namespace {

using Params = CommandParameters;

void AtlasInfo(const std::string& name, const Params& params) {
  std::vector<std::string> sprites;
  // Texts that can't be read end the command before the service lookup, so no missing-service
  // report follows.
  if (!params.Texts(sprites)) return;
  SpriteResourceMgr* sprite = SpriteResourceMgr::Instance();
  if (!sprite) {
    ReportMissingService(name, "SpriteResourceMgr");
    return;
  }
  for (const std::string& spriteName : sprites) sprite->DebugInfo(spriteName);
}

void FontExtenDefine(const std::string& name, const Params& params) {
  std::vector<std::string> lines;
  if (!params.Texts(lines)) return;
  FontExtenUtil* fonts = FontExtenUtil::Instance();
  if (!fonts) {
    engine::Debug::LogError(Format(
        "Helper.DoCmd {0}: there is no FontExtenUtil; the font ranges stay as they are", name));
    return;
  }
  // The lines go over as one list in a single call, while AtlasInfo passes its names one by one.
  fonts->ChangeExtenDefine(lines);
}

void ReloadDict(const std::string& name, const Params&) {
  SpriteResourceMgr* sprite = SpriteResourceMgr::Instance();
  if (!sprite) {
    ReportMissingService(name, "SpriteResourceMgr");
    return;
  }
  sprite->ReloadDict();
}

}  // namespace

// The sprite manager's and the font extension's commands.
void RegisterSpritesCommands() {
  using Kind = CommandParamKind;
  ConfigRegistrar("sprites")
      .Command("AtlasInfo", {Kind::Texts, AtlasInfo})
      .Command("FontExtenDefine", {Kind::Texts, FontExtenDefine})
      .Command("ReloadDict", {Kind::None, ReloadDict});
}

}  // namespace orvessa
