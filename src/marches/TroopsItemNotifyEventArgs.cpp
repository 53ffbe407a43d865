/*
 * Builds the arguments in three forms, each setting one payload field and taking over the callback
 * by move; the payload fields a form does not name keep the class's default initialization.
 */
#include "marches/TroopsItemNotifyEventArgs.h"

#include <utility>

namespace orvessa {

TroopsItemNotifyEventArgs::TroopsItemNotifyEventArgs(EnumTexSheetAnimType animType,
                                                     EndCallback endCallback)
    : animType(animType), endCallback(std::move(endCallback)) {}

TroopsItemNotifyEventArgs::TroopsItemNotifyEventArgs(const engine::Vector3& position,
                                                     EndCallback endCallback)
    : position(position), endCallback(std::move(endCallback)) {}

TroopsItemNotifyEventArgs::TroopsItemNotifyEventArgs(float dire, EndCallback endCallback)
    : dire(dire), endCallback(std::move(endCallback)) {}

}  // namespace orvessa
