/*
 * Picks a destination from the role number and opens it from the given page. Role 0 first asks the
 * API for a link and hands it to the URL scheme handler, with a native page as the fallback; roles
 * 6 and 2 go straight to a web page built from the configured mobile address. Nothing is stored
 * between calls.
 */
#include "contacts/contact/ContactHomePage.h"

#include <string>

#include "network/api/APIClient+Teacher.h"
#include "network/core/AppConfig.h"
#include "network/core/Response.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"

namespace ContactHomePage {

void open(const Ref<UIViewController>& from, long number, long role) {
    if (!from) return;
    const std::string id = std::to_string(number);
    if (role == 0) {
        // The reply can come after the user has left, so the callbacks hold the page weakly and do
        // nothing once it is gone.
        Weak<UIViewController> weak = from;
        // Shared by the failure callback and by a reply without a usable link, so both end on the
        // same page.
        auto nativePage = [weak, id] {
            auto me = weak.lock();
            if (!me || !me->navigationController()) return;
            if (auto page = kTeacherDetailsAViewController.make(id, 0))
                me->navigationController()->pushViewController(page, true);
        };
        APIClient::networkGetTeacherDetailUrlWithTeacherNum(
            Json(id),
            [weak, nativePage](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                auto me = weak.lock();
                if (!me) return;
                // A missing reply, a code other than success and an absent link all give an empty
                // string, which leads to the native page.
                const std::string url =
                    reply && reply->code == ResponseCodeSuccess ? jsonString(reply->result, "teacher_detail_url") : "";
                if (url.empty()) return nativePage();
                VXSURLScheme::sendTotarget_handleWithUrl(me, url);
            },
            [nativePage](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { nativePage(); });
        return;
    }
    if (role != 6 && role != 2) return;
    const std::string base = UIApplication_AppConfig::appConfig()->mobileUrl().value_or("");
    // For number 123, role 6 appends "/i/123" to the base address and role 2 appends "/x/123".
    const std::string url = base + (role == 6 ? "/i/" : "/x/") + id;
    if (auto nav = from->navigationController())
        if (auto page = kBaseWebViewController.make(url, std::nullopt, false)) nav->pushViewController(page, true);
}

}  // namespace ContactHomePage
