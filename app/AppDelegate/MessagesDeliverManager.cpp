/*
 * Opens the link carried by a message, but only while the user is on a root screen. The payload's
 * link text passes the screen check, then URL parsing, then a narrower check for the questions
 * screen, and finally goes to the URL router. A link that fails a step is dropped, not kept for
 * later.
 */
#include "app/AppDelegate/MessagesDeliverManager.h"

#include <algorithm>

#include "app/AppDelegate/AppDelegate.h"
#include "app/TabBar/AppUtility.h"
#include "foundation/common/detail/ActionRouter.h"
#include "platform/foundation/NSURL.h"
#include "routing/VXSURLScheme.h"

namespace {
const char* const kRootScreens[] = {
    "HomeViewController",     "QVLVideoChannelViewController", "ContactTableViewController",
    "ContactViewController",  "NewMyprofileViewController",    "MyQuestionViewController",
    "DiscoverViewController", "CategoriesViewController",      "MyBBSViewController",
};
}  // namespace

std::string MessagesDeliverManager::getCurrentViewControllerClass() { return AppUtility::getCurrentViewControllerClass(); }

// True means the user is away from the root screens: "HomeViewController" gives false,
// "ApplicantTeacherViewController" true. An unlisted or empty name also counts as away.
bool MessagesDeliverManager::checkUserAction() {
    std::string visible = getCurrentViewControllerClass();
    return std::none_of(std::begin(kRootScreens), std::end(kRootScreens), [&](const char* n) { return visible == n; });
}

bool MessagesDeliverManager::isMyQuestionViewController() {
    return getCurrentViewControllerClass() == "MyQuestionViewController";
}

bool MessagesDeliverManager::isSeekTeacherViewController() {
    return getCurrentViewControllerClass() == "ApplicantTeacherViewController";
}

void MessagesDeliverManager::messageDeliverWithMessageDic(const Json& payload) {
    if (auto link = jsonAsText(jsonValue(payload, "s"))) messageDeliver(*link);
}

void MessagesDeliverManager::messageDeliver(const std::string& text) {
    if (checkUserAction()) return;
    auto url = NSURL::URLWithString(text);
    if (!url) return;
    auto query = url->query() ? detail::parseRouterQuery(*url->query()) : std::nullopt;
    // A link without a readable query gets an empty action, which the questions screen refuses but
    // the other root screens let through.
    std::string action = query ? jsonString(*query, "a") : "";
    // On the questions screen only the question and answer pages are let through.
    if (isMyQuestionViewController() && action != "student_questionDetails" && action != "student_AnswerDetail") return;
    auto delegate = AppDelegate::sharedAppDelegate();
    VXSURLScheme::sendTotarget_handleWithUrl(delegate ? delegate->mainNavgationController : nullptr, text);
}
