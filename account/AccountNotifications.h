#pragma once
// The account pages' notification names.

inline constexpr const char* kAppReturnTheCountryPhoneNumber = "kAppReturnTheCountryPhoneNumber";
