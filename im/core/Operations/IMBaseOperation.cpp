/*
 * Runs the background part, then posts the finish to the main queue even after an early return;
 * the captured reference keeps the operation alive until then.
 */
#include "im/core/Operations/IMBaseOperation.h"

#include "platform/foundation/threads/Dispatch.h"

void IMBaseOperation::main() {
    doOperationOnBackground();
    auto me = std::static_pointer_cast<IMBaseOperation>(shared_from_this());
    dispatch_async(dispatch_get_main_queue(), [me] { me->doAfterOperationOnMain(); });
}
