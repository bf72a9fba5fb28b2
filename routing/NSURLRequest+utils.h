#pragma once
// The web requests' user agent and the cookies that tell web pages the login state.

#include <string>

namespace NSURLRequest_utils {
// The default "UserAgent" (registration domain): the engine's agent, a blank,
// "Quorvel-student-<short version>"; registered when the engine starts (with the first web view,
// before it loads), or at once when it has.
void setVXHttpUser_Agent();
// AUTH_TOKEN, lat, lng, CITY_ID, CITY_NAME, device_no and jailbroken for the product's cookie
// domain, path "/", expiring an hour after the call, from the values stored now. With no token
// stored, an earlier AUTH_TOKEN is removed: a stale login must not stay readable by pages.
void setVXHttpCookie();
// Every cookie of the shared storage.
void clearVXHttpCookie();
// Every cookie of the shared storage with this name.
void removeCookieForCookieName(const std::string& name);
}  // namespace NSURLRequest_utils
