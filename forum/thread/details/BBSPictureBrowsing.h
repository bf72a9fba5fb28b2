#pragma once
// The forum pages' full-screen pictures: the addresses that form URLs, in order, shown in the
// app's picture browser from the given index (0 below it, the last past the end).

#include <string>
#include <vector>

#include "platform/uikit/controllers/UIViewController.h"

namespace BBSPictureBrowsing {
// The addresses the browser gets: non-empty texts that form a URL.
std::vector<std::string> usableAddresses(const std::vector<std::string>& addresses);
// Presents the browser over the page; false when no address is usable or no browser is made.
bool present(const Ref<UIViewController>& page, const std::vector<std::string>& addresses, long index);
}  // namespace BBSPictureBrowsing
