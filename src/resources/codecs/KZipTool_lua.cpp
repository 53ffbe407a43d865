#include <string>

#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/KZipTool.h"

namespace orvessa {

void RegisterKZipTool(lua::LuaState& state) {
  // An archive opened for a script stays open while the script holds it and closes, without
  // writing, when the script lets go of it.
  lua::ClassBinder<lua::ScriptOwned<KZipTool::Archive>>(state, "KZipTool.Archive",
                                                        "KZipTool.Archive");
  lua::ClassBinder<>(state, "KZipTool")
      .StaticField("MarkerEntryName", [] { return KZipTool::MarkerEntryName; })
      .StaticField("MarkerEntryText", [] { return KZipTool::MarkerEntryText; })
      .Static("CreateReadZipFile",
              [](const std::string& path) {
                return lua::MakeScriptOwned<KZipTool::Archive>(KZipTool::CreateReadZipFile(path));
              })
      .Static("SetZipFile", &KZipTool::SetZipFile)
      .Static("GetFileBytesFromZip", &KZipTool::GetFileBytesFromZip)
      .Static("GetFileContentFromZip", &KZipTool::GetFileContentFromZip);
}

}  // namespace orvessa
