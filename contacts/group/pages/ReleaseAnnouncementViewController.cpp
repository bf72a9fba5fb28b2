/*
 * Editor page for a new group announcement: a text view with a remaining-characters counter and a
 * publish button in the navigation bar. Typing passes through the text view's delegate methods,
 * which first decide whether a change may happen and then refresh the counter. Publishing sends
 * the text to the IM manager and waits for its reply. The flag ifCanRrelease is lowered while a
 * request is out and raised again on failure, so a second tap sends nothing. Success leaves by the
 * same path as the back button.
 */
#include "contacts/group/pages/ReleaseAnnouncementViewController.h"

#include <cstdlib>

#include "contacts/group/GroupPageLook.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"

namespace {
// Counts down from kLimit and stops at 0, so a text beyond the limit never shows a negative
// number: 240 units give 10, 250 and 260 both give 0. The cast keeps the comparison and the
// subtraction signed.
std::string counterText(unsigned long length) {
    const long left = static_cast<long>(length) < ReleaseAnnouncementViewController::kLimit
                          ? ReleaseAnnouncementViewController::kLimit - static_cast<long>(length)
                          : 0;
    return "剩余" + std::to_string(left) + "字";
}
}  // namespace

void ReleaseAnnouncementViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), "发布群公告");
    // Its back button closes the presented stack instead of popping.
    auto back = make<UIButton>(CGRect{0, 0, 14, 22});
    back->setImage(UIImage::imageNamed("im_black_leftarrow"), UIControlStateNormal);
    back->addTarget(self<ReleaseAnnouncementViewController>(), &ReleaseAnnouncementViewController::backAction,
                    UIControlEventTouchUpInside);
    navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(back)));
    navigationItem()->setRightBarButtonItem(make<UIBarButtonItem>("发布", UIBarButtonItemStylePlain,
                                                                  self<ReleaseAnnouncementViewController>(),
                                                                  &ReleaseAnnouncementViewController::releaseAnnouncement));
    const double width = view()->bounds().size.width;
    // The white strip is 160 points high: the text takes y 15 to 115 and the counter y 125 to 145,
    // which leaves 15 below it.
    editView = make<UIView>(CGRect{0, 0, width, 160});
    editView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(editView);
    textView = make<UITextView>(CGRect{15, 15, width - 30, 100});
    textView->setFont(UIFont::systemFontOfSize(16));
    textView->setDelegate(self<ReleaseAnnouncementViewController>());
    editView->addSubview(textView);
    tipLable = make<UILabel>(CGRect{15, 160 - 35, width - 30, 20});
    tipLable->textAlignment = NSTextAlignmentRight;
    tipLable->textColor = UIColor::grayColor();
    tipLable->setFont(UIFont::systemFontOfSize(16));
    tipLable->setText(counterText(0));
    editView->addSubview(tipLable);
    textView->becomeFirstResponder();
}

// Runs at each appearance, so the bar that carries the back and publish buttons comes back even if
// it was hidden in between.
void ReleaseAnnouncementViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

bool ReleaseAnnouncementViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& view,
                                                                                         NSRange range, const std::string& text) {
    // Below the limit a change is accepted whole, whatever its length.
    if (static_cast<long>(TextUTF16::length(view->text())) < kLimit) return true;
    // At the limit a change passes if it does not lengthen the text. With 250 units, replacing 3
    // selected ones by 2 is allowed and by 4 refused; a deletion has empty text and so still
    // works.
    return TextUTF16::length(text) <= range.length;
}

// Counts UTF-16 units, the same measure as the limit check, so a character that needs a surrogate
// pair lowers the counter by 2.
void ReleaseAnnouncementViewController::textViewDidChange(const Ref<UITextView>& view) {
    tipLable->setText(counterText(TextUTF16::length(view->text())));
}

void ReleaseAnnouncementViewController::releaseAnnouncement() {
    if (!ifCanRrelease) return;
    const std::string text = textView->text();
    // Checked before the flag is lowered, so an empty text leaves the button usable.
    if (text.empty()) {
        HUDView::imShowError("请输入公告内容", view());
        return;
    }
    ifCanRrelease = false;
    // The reply may come after the page has closed; a weak reference lets the page go and turns
    // the late reply into a no-op.
    Weak<ReleaseAnnouncementViewController> weak = weakSelf<ReleaseAnnouncementViewController>();
    VXIMManager::shareInstance()->createGroupNotice(std::strtol(im_group_Id.c_str(), nullptr, 10), text,
                                                    [weak](const Ref<NSError>& error) {
                                                        auto me = weak.lock();
                                                        if (!me) return;
                                                        if (error) {
                                                            // The page stays open with its text, so raising the
                                                            // flag lets the user try again. On success it stays
                                                            // lowered, since the page is leaving.
                                                            me->ifCanRrelease = true;
                                                            HUDView::imShowError("公告发布失败", me->textView);
                                                            return;
                                                        }
                                                        me->backAction();
                                                    });
}

void ReleaseAnnouncementViewController::backAction() { dismissViewControllerAnimated(true); }
