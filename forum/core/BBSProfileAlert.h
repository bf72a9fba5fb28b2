#pragma once
// The alert a refused post raises when the server wants another nickname (800053, 800054) or
// an avatar (800055): 取消 runs `cancel`, 确定 the host's completion over the page, whose call
// back runs `again` (the page sends once more).

#include <functional>

#include "platform/uikit/controllers/UIViewController.h"

namespace BBSProfileAlert {
void ask(const Ref<UIViewController>& page, long code, std::function<void()> cancel, std::function<void()> again,
         const char* nicknameTitle = "昵称重复，请修改昵称?");
}  // namespace BBSProfileAlert
