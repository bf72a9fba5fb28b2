#pragma once
// A repeating timer that does not keep its target alive.

#include "foundation/common/detail/WeakTargetTimer.h"

class VXTimer : public ::detail::WeakTargetTimer<VXTimer> {};
