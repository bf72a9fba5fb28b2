#pragma once
// Registers the account screens that other libraries open through their keys: the sign-in page under
// kNewLoginViewController and the registration page "NewRegisterViewController"
// (no arguments), the password reset, the older registration, the phone binding (the social
// credential as Json), the social binding page (the opener's shared sns_list) and the
// recommend-the-app page "ShareViewController"; and the web pages' share services (the share
// panel and the one-channel share) on WebPageServices. `cleanUserCacheData` is the
// application's drop of the previous user's data, run when another user signs in.
#include <functional>

void registerAccountScreens(std::function<void()> cleanUserCacheData);
