#include "findteacher/Recommend/RecommendFormSupport.h"

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "foundation/kit/VXCKKeyBoardHelper.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/webkit/UIWebView.h"
#include "ui/widgets/controls/DropDown.h"

namespace RecommendFormSupport {

const std::vector<std::string>& lessonWays() {
    static const std::vector<std::string> ways{"老师上门", "学生上门", "协商地点", "在线授课"};
    return ways;
}

Ref<DropDown> toggleLessonWays(const Ref<DropDown>& open, const Ref<UITextField>& field, const Ref<UIView>& inView,
                               std::function<void(const Ref<DropDown>&)> closed) {
    if (open && open->isopen) {
        open->hideDropDown();
        return nullptr;
    }
    auto list = make<DropDown>();
    Weak<UITextField> weakField = field;
    Weak<DropDown> weakList = list;
    list->showDropDown(
        field, inView, kLessonWayRowHeight, lessonWays(),
        [weakField](const Json& value, long) {
            if (auto f = weakField.lock(); f && value.is_string()) f->setText(value.get<std::string>());
        },
        [weakList, closed] {
            if (auto gone = weakList.lock(); gone && closed) closed(gone);
        });
    return list;
}

std::string serviceNumber() {
    std::string number = jsonString(UserDefaultTool::shareInstance()->appInfo(), "phone");
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    return number;
}

void dialServiceNumber(Ref<UIWebView>& webView, const Ref<UIView>& host) {
    if (!webView) {
        webView = make<UIWebView>(CGRectZero);
        webView->setHidden(true);
        if (host) host->addSubview(webView);
    }
    webView->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("tel:" + serviceNumber())));
}

CGFloat keyboardRoom(const Json& userInfo, const Ref<UIView>& root, CGFloat margin) {
    auto editing = VXCKKeyBoardHelper::findFirstResponderBeneathView(root);
    if (!editing) return 0;
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(userInfo, UIKeyboardFrameEndUserInfoKey);
    const CGRect field = editing->convertRect(editing->bounds(), nullptr);
    return keyboard.origin.y - CGRectGetMaxY(field) - margin;
}

void animationWithUserInfo(const Json& userInfo, std::function<void()> block) {
    const double duration = jsonDouble(userInfo, UIKeyboardAnimationDurationUserInfoKey);
    const long curve = jsonLong(userInfo, UIKeyboardAnimationCurveUserInfoKey);
    UIView::animateWithDuration(duration, 0, static_cast<UIViewAnimationOptions>(curve) << 16, std::move(block), nullptr);
}

}  // namespace RecommendFormSupport
