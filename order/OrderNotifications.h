#pragma once
// The orders' notification names: the order lists' refresh, which the evaluation screens post
// too, is one of the app's own events.

#include "app/Base/AppNotifications.h"
