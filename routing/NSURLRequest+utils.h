#pragma once
// The web requests' user agent and the cookies that tell web pages the login state.

namespace NSURLRequest_utils {
// The default "UserAgent": the web view's agent, a space, "Quorvel-student-<short version>".
void setVXHttpUser_Agent();
// AUTH_TOKEN, lat, lng, CITY_ID, CITY_NAME, device_no and jailbroken for the product's cookie
// domain, path "/", expiring in an hour.
void setVXHttpCookie();
}  // namespace NSURLRequest_utils
