#pragma once
// The foundation library's twin of VXTimer.

#include "foundation/common/detail/WeakTargetTimer.h"

class VXCFTimer : public ::detail::WeakTargetTimer<VXCFTimer> {};
