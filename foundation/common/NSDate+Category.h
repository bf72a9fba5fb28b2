#pragma once
// The common library's date and date-formatter extensions: NSDate_Category::isToday(date), …

#include <utility>

#include "foundation/common/detail/DateToolNames.h"
#include "foundation/common/detail/DateTools.h"

#define QV_FORWARD(name)                                                                  \
    template <class... A> auto name(A&&... a) {                                           \
        return ::detail::DateTools<::detail::CommonDateTag>::name(std::forward<A>(a)...); \
    }
namespace NSDate_Category {
QV_DATE_OPERATIONS(QV_FORWARD)
}
namespace NSDateFormatter_Category {
QV_DATE_FORMATTER_OPERATIONS(QV_FORWARD)
}
#undef QV_FORWARD
