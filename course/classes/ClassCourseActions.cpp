/*
 * Turns presses on a class course row into navigation from the screen that holds the row. The
 * functions keep no state: each works from the screen and course passed in, and the pages they
 * open go through push, which does nothing without a navigation stack or a page to show.
 */
#include "course/classes/ClassCourseActions.h"

#include <cstdlib>

#include "app/Base/UserDefaultTool.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/screens/BaseViewController.h"

namespace ClassCourseActions {

namespace {
void push(const Ref<UIViewController>& screen, const Ref<UIViewController>& next) {
    if (auto nav = screen ? screen->navigationController() : nullptr; nav && next) nav->pushViewController(next, true);
}
}  // namespace

void openDetail(const Ref<UIViewController>& screen, const Ref<ClassCourseModel>& course,
                const std::optional<std::string>& title) {
    if (course) push(screen, kBaseWebViewController.make(course->detail_url, title, false));
}

void openDetailButton(const Ref<UIViewController>& screen, const Ref<ClassCourseModel>& course) {
    // openDetail does not look at the address, so a missing or empty one is stopped here.
    if (!course || !course->detail_url || course->detail_url->empty()) return;
    openDetail(screen, course, course->name);
}

void apply(const Ref<BaseViewController>& screen, const Ref<ClassCourseModel>& course, const std::optional<std::string>& chatUser,
           std::function<void()> retry) {
    if (!course || !screen) return;
    // The login check comes before the button type is read, so it covers both the chat and the
    // enrol page.
    if (UserDefaultTool::shareInstance()->isAnonymous()) return screen->loginAction(std::move(retry));
    if (course->applyAction() == 0)
        return push(screen, kBaseWebViewController.make(course->pay_course_url2, std::nullopt, false));
    // A missing teacher number gives 0, and so does text that does not begin with a number; "12a"
    // gives 12.
    auto chat = kChatViewController.make(std::strtoll(chatUser.value_or("0").c_str(), nullptr, 10), 0, 0);
    if (chat) chat->hidesBottomBarWhenPushed = true;
    push(screen, chat);
}

}  // namespace ClassCourseActions
