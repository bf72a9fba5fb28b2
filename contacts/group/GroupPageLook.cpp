#include "contacts/group/GroupPageLook.h"

#include <cstdio>

#include "contacts/group/table/CustomTableViewController.h"
#include "foundation/common/UIColor+Util.h"
#include "foundation/kit/categories/UIImageView+Aliyun.h"
#include "im/core/Models/GroupDetail.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITouch.h"

namespace GroupPageLook {

Ref<UIColor> hex(const std::string& text) { return UIColor_Util::colorWithHexString(text); }
double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double screenHeight() { return UIScreen::mainScreen()->bounds().size.height; }
double tableHeight() { return screenHeight() - 64; }

Ref<UILabel> setUp(const Ref<UIViewController>& page, const std::optional<std::string>& title) {
    page->edgesForExtendedLayout = UIRectEdgeNone;
    page->view()->setBackgroundColor(hex("#ebeced"));
    auto back = make<UIButton>(CGRect{0, 0, 14, 22});
    back->setImage(UIImage::imageNamed("im_black_leftarrow"), UIControlStateNormal);
    Weak<UIViewController> weak = page;
    back->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock())
                if (auto nav = me->navigationController()) nav->popViewControllerAnimated(true);
        },
        UIControlEventTouchUpInside, page);
    page->navigationItem()->setLeftBarButtonItem(make<UIBarButtonItem>(Ref<UIView>(back)));
    if (!title) return nullptr;
    auto label = make<UILabel>(CGRect{0, 0, screenWidth() - 160, 30});
    label->setFont(UIFont::systemFontOfSize(18));
    label->textColor = UIColor::blackColor();
    label->textAlignment = NSTextAlignmentCenter;
    label->setText(*title);
    page->navigationItem()->setTitleView(label);
    return label;
}

void loadAvatar(const Ref<UIImageView>& view, const std::string& avatar) {
    UIImageView_Aliyun::vxck_setAliyunImageWithURL(view, avatar.empty() ? nullptr : NSURL::URLWithString(avatar), nullptr,
                                                   view->bounds().size);
}

void slideStrip(const Ref<UIView>& strip, double x) {
    UIView::animateWithDuration(0.2, [strip, x] {
        CGRect f = strip->frame();
        f.origin.x = x;
        strip->setFrame(f);
    });
}

bool endedNear(const UITouchSet& touches, const Ref<UIView>& view) {
    if (touches.empty() || touches.front()->view.lock() != view) return false;
    const CGPoint p = touches.front()->locationInView(view);
    const CGRect b = view->bounds();
    return p.x >= b.origin.x - 10 && p.x <= b.origin.x + b.size.width + 10 && p.y >= b.origin.y - 10 &&
           p.y <= b.origin.y + b.size.height + 10;
}

Ref<CustomTableViewController> makeTable(const Ref<UIViewController>& page,
                                         const Weak<CustomTableViewControllerDelegate>& delegate) {
    auto table = make<CustomTableViewController>(CGRect{0, 0, page->view()->bounds().size.width, tableHeight()});
    table->delegate = delegate;
    page->view()->addSubview(table->view());
    return table;
}

Ref<NSURL> memberAvatarURL(const std::optional<std::string>& avatar) {
    if (!avatar || avatar->empty()) return nullptr;
    const int side = static_cast<int>(40 * UIScreen::mainScreen()->scale());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
    return NSURL::URLWithString(*avatar + suffix);
}

double scaledSize(double size) {
    auto screen = UIScreen::mainScreen();
    const double scale = screen->scale();
    const bool grows = (scale == 2 && screen->bounds().size.height == 667) || scale == 3;
    return grows ? size * screen->bounds().size.width / 320 : size;
}

bool isOwner(const Ref<GroupDetail>& detail) {
    auto owner = IMEnvironment::shareInstance()->owner();
    return detail && owner && owner->userId == detail->user_number && owner->userRole == detail->user_role;
}

long imRole() {
    auto owner = IMEnvironment::shareInstance()->owner();
    return owner ? owner->userRole : -1;
}

}  // namespace GroupPageLook
