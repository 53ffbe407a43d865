#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"

namespace orvessa {

// One read of a script file's bytes: a sync read is complete when it is handed back, an
// async one completes on a later frame. The reader gives the bytes back on Release; whether
// the read failed may still be asked afterwards.
class ORVESSA_INTERNAL ScriptRead {
 public:
  virtual ~ScriptRead() = default;

  virtual bool IsCompleted() const = 0;
  virtual bool IsError() const = 0;
  // The bytes read; null while the read runs or when the script was not found.
  virtual SharedBytes Bytes() const = 0;
  virtual void Release() = 0;
};

// What the Lua host asks of the resource module when it reads script files: a read of a
// script path (hot-update copy first), whether the application's own copy holds a script,
// and the unpacking of LZMA-packed scripts. The resource module lives above core, so the host
// reaches it through this one hook, which the resource subsystem installs from its
// registration function. Main thread only.
class ORVESSA_INTERNAL ScriptSource {
 public:
  virtual ~ScriptSource() = default;

  // Starts a read of the script at the path; over frames when `async`, else at once.
  virtual std::shared_ptr<ScriptRead> Read(const std::string& scriptPath, bool async) = 0;
  // Whether the application's own copy holds the script at the path.
  virtual bool Exists(const std::string& scriptPath) = 0;
  // The LZMA-packed bytes unpacked (the first `length` of them, all for -1); a failure to
  // unpack is raised.
  virtual SharedBytes LzmaDecompress(const SharedBytes& bytes, int64_t length) = 0;

  // Installs the hook; a second install replaces the first.
  static void Install(std::unique_ptr<ScriptSource> source);
  // The installed hook; before one is installed an error line names `who` and what is
  // missing, and the answer is nullptr.
  static ScriptSource* For(const char* who);

 private:
  static inline std::unique_ptr<ScriptSource> installed_;
};

}  // namespace orvessa
