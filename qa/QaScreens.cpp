/*
 * Registers a maker on each of the four question screen keys and decides which addresses the two
 * web pages may show. The ask form and the list are built without conditions. The web page makers
 * consult qaPageAddressAdmitted first and return null for a refused address, so a caller must
 * expect no screen.
 */
#include "qa/QaScreens.h"

#include <cctype>

#include "platform/foundation/NSURL.h"
#include "qa/Answer/AnswerDetailWebViewController.h"
#include "qa/Ask/AskQuestionViewController.h"
#include "qa/Detail/QuestionWebViewController.h"
#include "qa/List/MyQuestionViewController.h"
#include "ui/base/ScreenKeys.h"

bool qaPageAddressAdmitted(const std::optional<std::string>& url) {
    if (!url) return false;
    auto parsed = NSURL::URLWithString(*url);
    if (!parsed) return false;
    std::string scheme = parsed->scheme();
    // Schemes ignore case, so "HTTPS" must pass like "https". The cast keeps tolower defined for
    // bytes above 127.
    for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Addresses such as "javascript:" or "file:" end here, before the host is looked at.
    if (scheme != "http" && scheme != "https") return false;
    return BaseWebViewController::isWhitelistDomain(url);
}

void registerQaScreens() {
    kAskQuestionViewController.registerMaker([]() -> Ref<UIViewController> {
        auto ask = make<AskQuestionViewController>();
        ask->hidesBottomBarWhenPushed = true;
        return ask;
    });
    kMyQuestionViewController.registerMaker([]() -> Ref<UIViewController> {
        auto list = make<MyQuestionViewController>();
        list->hidesBottomBarWhenPushed = true;
        return list;
    });
    // A page's address opens only when the allow-list admits it; without one the page opens
    // empty, as the web page screen shows a missing address.
    kQuestionWebViewController.registerMaker([](const ScreenArgs::Text& url) -> Ref<UIViewController> {
        if (url && !qaPageAddressAdmitted(url)) return nullptr;
        return QuestionWebViewController::pageWithUrl(url);
    });
    kAnswerDetailWebViewController.registerMaker([](const ScreenArgs::Text& url, const ScreenArgs::Text& teacherNum,
                                                    const ScreenArgs::Text& quesitonId) -> Ref<UIViewController> {
        // Unlike the question page, a missing address is refused here too, since the check fails
        // on an empty optional.
        if (!qaPageAddressAdmitted(url)) return nullptr;
        auto page = make<AnswerDetailWebViewController>();
        page->setUrl(url);
        page->setTeacherNum(teacherNum);
        page->setQuesitonId(quesitonId);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
}
