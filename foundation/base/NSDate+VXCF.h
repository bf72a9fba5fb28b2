#pragma once
// The foundation library's date and date-formatter extensions, every name prefixed vxcf_, with
// their own shared formatter: NSDate_VXCF::vxcf_isToday(date), …

#include <utility>

#include "foundation/common/detail/DateToolNames.h"
#include "foundation/common/detail/DateTools.h"

#define QV_FORWARD(name)                                                                      \
    template <class... A> auto vxcf_##name(A&&... a) {                                        \
        return ::detail::DateTools<::detail::FoundationDateTag>::name(std::forward<A>(a)...); \
    }
namespace NSDate_VXCF {
QV_DATE_OPERATIONS(QV_FORWARD)
}
namespace NSDateFormatter_VXCF {
QV_DATE_FORMATTER_OPERATIONS(QV_FORWARD)
QV_FORWARD(defaultTimeDateFormatter)
}  // namespace NSDateFormatter_VXCF
#undef QV_FORWARD
