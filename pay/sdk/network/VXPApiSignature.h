#pragma once
// The pay request's signature, as the pay server checks it: the endpoint path joins the form as
// "pay_url"; the fields sorted by name are written "name#value" joined by ",", each text value
// percent-encoded (every byte but A-Z a-z 0-9 - . _ ~, upper-case hex), numbers as the form
// writes them, booleans 0 / 1; S1 = "token=<pay token>,values=<items>"; the signature is the
// MD5 of "<MD5 of S1>,<app key>". Nothing of it is ever logged.

#include <string>

#include "platform/foundation/coding/Json.h"

class VXPApiSignature {
public:
    // With the pay login's token and the registered app key.
    static std::string signatureWithUrl(const std::string& url, const Json& params, const std::string& payToken,
                                        const std::string& appKey);
    // S1 of the scheme above.
    static std::string signatureSource(const std::string& url, const Json& params, const std::string& payToken);
    // A form value's text: numbers as the form writes them, booleans 0 / 1.
    static std::string formText(const Json& value);
};
