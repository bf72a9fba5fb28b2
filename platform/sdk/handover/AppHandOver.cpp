#include "platform/sdk/handover/AppHandOver.h"

#include <algorithm>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/sdk/handover/VendorPayOutcome.h"
#include "platform/sdk/journal/SDKJournal.h"
#include "platform/uikit/UIApplication.h"

Ref<AppHandOver> AppHandOver::shared() { return Singletons::shared<AppHandOver>(); }

void AppHandOver::leave(const std::string& application) {
    SDKJournal::shared()->record("handover", "leave." + application);
    away_ = true;
    UIApplication::sharedApplication()->enterBackground();
}

void AppHandOver::comeBack(const std::string& application, const std::optional<std::string>& url, double after) {
    Weak<AppHandOver> weak = weakSelf<AppHandOver>();
    auto back = [weak, application, url] {
        auto me = weak.lock();
        if (!me) return;
        SDKJournal::shared()->record("handover", "return." + application);
        me->away_ = false;
        UIApplication::sharedApplication()->returnFromOtherApplication(url, application);
    };
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(std::max(0.0, after) * double(NSEC_PER_SEC))),
                   dispatch_get_main_queue(), back);
}

std::optional<VendorPayOutcome> VendorPayOutcome::fromWord(const std::string& word) {
    static const std::pair<const char*, Kind> kWords[] = {
        {"paid", Paid}, {"cancel", Cancelled}, {"fail", Failed}, {"lost", ReturnLost}, {"never", NeverBack}};
    for (const auto& [w, kind] : kWords)
        if (word == w) return VendorPayOutcome{kind};
    return std::nullopt;
}
