#pragma once
// Frame debugging: an outlined view carries a DebugFrameView over its bounds. The client keeps
// it off: load() installs nothing, so no view is outlined unless code asks for it.
#include "platform/uikit/views/UIView.h"
#include "ui/base/DebugFrameView.h"

namespace UIView_Debug {
// The installation run at start-up; it installs nothing.
void load();
// Whether views made from now on are outlined (never, in the client).
bool isInstalled();
// The view's overlay; nil for a view that was never outlined.
Ref<DebugFrameView> debugFrameView(const Ref<UIView>& view);
// Red 1-pt outline and a new overlay over the view's bounds.
void commonInitialization(const Ref<UIView>& view);
// The frame change of an outlined view: the overlay follows the bounds and is redrawn.
void setFrame_debug(const Ref<UIView>& view, CGRect frame);
}  // namespace UIView_Debug
