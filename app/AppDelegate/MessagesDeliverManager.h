#pragma once
// Hands the links of push payloads and opened URLs to the URL router, but only while the user
// is on a root screen, so that a push never tears the user out of a screen in use.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class MessagesDeliverManager {
public:
    // Routes the payload's "s".
    static void messageDeliverWithMessageDic(const Json& payload);
    // Routes the text, with the root navigation controller as target.
    static void messageDeliver(const std::string& text);
    // The user is busy: the visible screen is none of the root screens.
    static bool checkUserAction();
    static bool isMyQuestionViewController();
    static bool isSeekTeacherViewController();
    static std::string getCurrentViewControllerClass();
};
