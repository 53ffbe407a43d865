/*
 * Stores the values of march operation records and writes one of them out as a log line; the
 * constructors only keep what they are given, and a field that a constructor leaves out has the
 * default from its declaration.
 */
#include "marches/TroopsOPEventArgs.h"

#include <utility>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

TroopsOPEventArgs::TroopsOPEventArgs(int64_t troopsID) : troopsID(troopsID) {}

TroopsOPEventArgs::TroopsOPEventArgs(int64_t elemID, int elemType, const engine::Vector3& sp,
                                     const engine::Vector3& ep)
    : sp(sp), ep(ep), elemID(elemID), elemType(elemType) {}

TroopsOPEventArgs::TroopsOPEventArgs(int64_t troopsID, const engine::Vector3& sp,
                                     const engine::Vector3& ep, TroopsOPEndCallback endCallback)
    : sp(sp), ep(ep), troopsID(troopsID), endCallback(std::move(endCallback)) {}

TroopsMSOPEventArgs::TroopsMSOPEventArgs(std::vector<std::shared_ptr<TroopsOPEventArgs>> list)
    : msopList(std::move(list)) {}

std::string ToString(const TroopsOPEventArgs& args) {
  // The values go to the log alone; the caller gets the same bare name whatever the record holds.
  engine::Debug::LogWarning(
      Format("~~ TroopsOPEventArgs sp:{0}, ep:{1}, troopsID:{2}, elemID:{3}, elemType:{4}",
             args.sp.ToString(), args.ep.ToString(), args.troopsID, args.elemID, args.elemType));
  return "TroopsOPEventArgs";
}

}  // namespace orvessa
