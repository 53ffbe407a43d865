#pragma once

#include "core/Internal.h"
#include "core/helper/AppliedSettings.h"

#include <cstdint>
#include <string>

namespace orvessa {

// Deployment settings of the update toolkit's short requests and of the other answers from
// outside that scripts keep in memory. The configuration code applies them at start-up; until
// then the salt is empty and the cap has its built-in value. Nothing logs them. Main thread
// only.
struct ORVESSA_INTERNAL UpdateRequestSettings : AppliedSettings<UpdateRequestSettings> {
  static constexpr int64_t DefaultMaxAnswerBytes = int64_t{16} << 20;

  // The salt put before the parameter text of every request signature
  // (DownLoadHelper::GetSignMD5): 16 ASCII letters and digits, the update server's value.
  std::string requestSignSalt;
  // The most bytes one answer kept in memory may have: the text GET
  // (DownLoadHelper::GetStringFromUrl), a short request (PostTask), an in-memory DownloadTask
  // and a KWWWLoader download over HTTP. A longer answer is refused as it arrives and fails
  // the way a network failure does, so a server cannot fill the memory.
  int64_t maxAnswerBytes = DefaultMaxAnswerBytes;
};

}  // namespace orvessa
