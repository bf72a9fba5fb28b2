#pragma once
// What a class course row's buttons do, for every list that shows class course rows: open the
// course's page, and the apply button (a login first when nobody is signed in, then a chat with
// the teacher or the enrol page, by the course's button type).

#include <functional>
#include <optional>
#include <string>

#include "app/Base/Model/ClassCourseModel.h"

class BaseViewController;
class UIViewController;

namespace ClassCourseActions {

// The course's page in a web page pushed on the screen's stack; no title: the page's own.
void openDetail(const Ref<UIViewController>& screen, const Ref<ClassCourseModel>& course,
                const std::optional<std::string>& title);
// The detail button: the page titled with the course's name, nothing without a page address.
void openDetailButton(const Ref<UIViewController>& screen, const Ref<ClassCourseModel>& course);
// Anonymous: the login screen, and `retry` after a successful login. Else, button type not 0:
// the chat with `chatUser` (a teacher); 0: the course's enrol page.
void apply(const Ref<BaseViewController>& screen, const Ref<ClassCourseModel>& course, const std::optional<std::string>& chatUser,
           std::function<void()> retry);

}  // namespace ClassCourseActions
