#include "resources/update/TaskEnd.h"

#include "resources/update/DownloadTask.h"
#include "resources/update/LargeMD5Task.h"
#include "resources/update/LargeTask.h"
#include "resources/update/PostTask.h"

namespace orvessa {

bool TaskHasEnded(const TaskBase& task) {
  if (const auto* download = dynamic_cast<const DownloadTask*>(&task)) return download->IsFinshed();
  if (const auto* large = dynamic_cast<const LargeTask*>(&task)) return HasEnded(*large);
  if (const auto* checksum = dynamic_cast<const LargeMD5Task*>(&task)) return HasEnded(*checksum);
  if (const auto* request = dynamic_cast<const PostTask*>(&task)) return HasEnded(*request);
  return false;
}

}  // namespace orvessa
