#pragma once
// A product of the store's catalogue, as a products request returns it.

#include <string>

#include "platform/foundation/NSObject.h"

class SKProduct : public NSObject {
public:
    std::string productIdentifier;
    std::string localizedTitle;
    std::string localizedDescription;
    double price = 0;  // in yuan
};
