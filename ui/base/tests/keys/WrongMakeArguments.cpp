// Must not build: the chat is made with its key's user, role and group, not a text.
#include <string>

#include "ui/base/ScreenKeys.h"

Ref<UIViewController> openChatByText() { return kChatViewController.make(std::string("100234")); }
