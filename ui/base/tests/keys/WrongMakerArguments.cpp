// Must not build: a maker of the chat takes its key's user, role and group.
#include "ui/base/ScreenKeys.h"

void registerChatOfOneNumber() {
    kChatViewController.registerMaker([](long) -> Ref<UIViewController> { return nullptr; });
}
