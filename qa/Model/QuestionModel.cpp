/*
 * Parses the status text by hand, so missing or non-numeric text gives 0 instead of an error.
 */
#include "qa/Model/QuestionModel.h"

#include <cctype>

long QuestionModel::statusCode() const {
    if (!status) return 0;
    const std::string& s = *status;
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    long value = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        // The multiplication sees at most 100000000, so the value fits even a 32-bit long.
        if (value > 100000000) break;  // far beyond any state code
        value = value * 10 + (s[i] - '0');
    }
    return negative ? -value : value;
}
