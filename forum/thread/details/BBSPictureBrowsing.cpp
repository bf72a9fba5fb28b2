#include "forum/thread/details/BBSPictureBrowsing.h"

#include "platform/foundation/NSURL.h"
#include "ui/base/ScreenKeys.h"

std::vector<std::string> BBSPictureBrowsing::usableAddresses(const std::vector<std::string>& addresses) {
    std::vector<std::string> out;
    for (const auto& address : addresses)
        if (!address.empty() && NSURL::URLWithString(address)) out.push_back(address);
    return out;
}

bool BBSPictureBrowsing::present(const Ref<UIViewController>& page, const std::vector<std::string>& addresses, long index) {
    if (!page || addresses.empty()) return false;
    // No thumbnails: the browser shows the pictures themselves.
    auto browser = kVXPictueBrowser.make(usableAddresses(addresses), std::vector<std::string>{},
                                         index < 0 ? 0UL : static_cast<unsigned long>(index));
    if (!browser) return false;
    page->presentViewController(browser, true);
    return true;
}
