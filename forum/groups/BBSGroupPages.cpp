/*
 * Carries the reader from the forum's lists to a group or a thread, and from a group to the
 * composer. A tapped row supplies the id for the next screen, which is pushed on the list's own
 * navigation stack, or dropped if there is none. A new thread takes the longer way: login,
 * composer, then a delegate call that reloads the group's list.
 */
#include "forum/groups/BBSGroupPages.h"

#include <fmt/format.h>

#include "forum/core/BBSFramework.h"
#include "forum/thread/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSViewKit.h"
#include "platform/uikit/UINavigationController.h"
#include "ui/base/hud/HUDView.h"

void BBSGroupsTableViewController::didSelectRow(const Json& row) {
    auto page = make<BBSGroupTabsViewController>(jsonLong(row, "id"), 0);
    // Set before the push, because the page's viewDidLoad reads it for the title; an empty name
    // there falls back to a general one.
    page->groupName = jsonText(row, "name");
    if (auto navigation = navigationController()) navigation->pushViewController(page, true);
}

// A listed thread opens its thread page; its id is the list row's "id".
void openListedThread(const Ref<UIViewController>& list, const Json& row) {
    auto page = make<BBSArticleDetailsViewController>();
    page->threadId = jsonLong(row, "id");
    if (auto navigation = list->navigationController()) navigation->pushViewController(page, true);
}

void BBSHotPostsTableViewController::didSelectRow(const Json& row) {
    openListedThread(self<BBSHotPostsTableViewController>(), row);
}

void BBSGroupTabsViewController::didSelectRow(const Json& row) { openListedThread(self<BBSGroupTabsViewController>(), row); }

void BBSGroupTabsViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    setTitle(groupName.empty() ? std::string("小组") : groupName);
    auto me = self<BBSGroupTabsViewController>();
    addRightBarButtonItem(make<UIBarButtonItem>("发帖", UIBarButtonItemStylePlain, me, &BBSGroupTabsViewController::postThread));
}

Json BBSGroupTabsViewController::fieldsForCursor(long cursor) const {
    // The query for one stretch of this group's threads. For group 12 and cursor 0 it holds
    // forum_group_id 12 and next_cursor 0, with the page's contentType as type.
    return Json{{"forum_group_id", groupID}, {"next_cursor", cursor}, {"type", contentType}};
}

void BBSGroupTabsViewController::postThread() {
    Weak<BBSGroupTabsViewController> weak = self<BBSGroupTabsViewController>();
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak](const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message) {
            auto me = weak.lock();
            if (!me) return;
            // Both are needed: a success without a user opens no composer either. The message, if
            // it has text, is shown over this page.
            if (!success || !user) {
                if (message && !message->empty()) HUDView::showMessage(*message, me->view());
                return;
            }
            auto composer = make<BBSPostTopicViewController>();
            composer->delegate = std::static_pointer_cast<BBSPostTopicViewControllerDelegate>(me);
            // The composer takes the id as text, so 12 becomes "12".
            composer->groupID = fmt::format("{}", me->groupID);
            if (auto navigation = me->navigationController()) navigation->pushViewController(composer, true);
        },
        self<BBSGroupTabsViewController>());
}

void BBSGroupTabsViewController::postTopicViewController_isSucesess(const Ref<BBSPostTopicViewController>&,
                                                                   bool success) {
    // Fetches the list again after a successful post; after a failed one the shown threads stay as
    // they are.
    if (success) reload();
}
