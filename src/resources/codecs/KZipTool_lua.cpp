#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/codecs/KZipTool.h"

// An archive opened for a script is a handle the script only holds.
template <>
struct lua::SharedClass<orvessa::KZipTool::Archive> : std::true_type {};

namespace orvessa {

void RegisterKZipTool(lua::LuaState& state) {
  // The archive stays open while the script holds it and closes, without writing, when the
  // script lets go of it.
  lua::NameSharedClass<KZipTool::Archive>("Archive");
  lua::ClassBinder<>(state, "KZipTool")
      .StaticField("MarkerEntryName", [] { return KZipTool::MarkerEntryName; })
      .StaticField("MarkerEntryText", [] { return KZipTool::MarkerEntryText; })
      .Static("CreateReadZipFile",
              [](const std::string& path) {
                return std::make_shared<KZipTool::Archive>(KZipTool::CreateReadZipFile(path));
              })
      .Static("SetZipFile", &KZipTool::SetZipFile)
      .Static("GetFileBytesFromZip", &KZipTool::GetFileBytesFromZip)
      .Static("GetFileContentFromZip", &KZipTool::GetFileContentFromZip);
}

}  // namespace orvessa
