#include "forum/BBSViewController.h"

namespace {
bool& logStatEnabled() {
    static bool enabled = false;
    return enabled;
}
}  // namespace

namespace UIViewController_BBS {
void bbs_setLogStatEnabled(bool enabled) { logStatEnabled() = enabled; }
bool bbs_logStatEnabled() { return logStatEnabled(); }
}  // namespace UIViewController_BBS
