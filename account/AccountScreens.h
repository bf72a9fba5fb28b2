#pragma once
// Registers the account screens that other libraries open by name: the sign-in page under
// BaseViewController::kLoginScreenName and the registration page "NewRegisterViewController"
// (no arguments). `cleanUserCacheData` is the
// application's drop of the previous user's data, run when another user signs in.
#include <functional>

void registerAccountScreens(std::function<void()> cleanUserCacheData);
