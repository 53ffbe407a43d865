/*
 * Exposes the file, checksum, path and device functions to scripts under their C++ names. Those
 * with a single C++ form are bound by address; GetMD5 is overloaded and goes through lambdas that
 * pick the form.
 */
#include <cstdint>
#include <span>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"

namespace orvessa {

// Byte arrays are Lua strings: GetMD5(bytes, offset) hashes a string's bytes, GetMD5(path) a
// file.
void BindDownLoadHelperFiles(lua::ClassBinder<>& binder) {
  using H = DownLoadHelper;
  // The default offset of the C++ function does not reach scripts: a string alone is taken as a
  // path, so hashing all bytes of a string needs an explicit offset of 0.
  binder
      .Static(
          "GetMD5",
          [](std::span<const uint8_t> bytes, int64_t offset) { return H::GetMD5(bytes, offset); },
          [](const std::string& path) { return H::GetMD5(path); })
      .Static("GetMD5Large", &H::GetMD5Large)
      .Static("GetTextMD5", &H::GetTextMD5)
      .Static("Bytes2String", &H::Bytes2String)
      .Static("LoadTextFile", &H::LoadTextFile)
      .Static("SaveTextFile", &H::SaveTextFile)
      .Static("GetDocumentPath", &H::GetDocumentPath)
      .Static("GetDirectoryName", &H::GetDirectoryName)
      .Static("GetFileBase", &H::GetFileBase)
      .Static("GetFileName", &H::GetFileName)
      .Static("GetFileExt", &H::GetFileExt)
      .Static("IsFileExist", &H::IsFileExist)
      .Static("IsDirExist", &H::IsDirExist)
      .Static("CreateDir", &H::CreateDir)
      .Static("DeleteFile", &H::DeleteFile)
      .Static("DeleteDir", &H::DeleteDir)
      .Static("MoveFile", &H::MoveFile)
      .Static("GetHostIP", &H::GetHostIP)
      .Static("OpenURL", &H::OpenURL);
}

}  // namespace orvessa
