/*
 * Lays out a teacher card and fills it from a list entry, together with the screen measurements
 * and the hours parsing it relies on. didInit builds the views once at sizes scaled by the device
 * factor; setData then stores the entry with its courses and refreshes texts, avatar and actions,
 * and may be called again for another teacher. Taps read the stored entry: the hours left and the
 * number of courses decide between the teacher's page, direct booking and the delegate's chooser.
 * Screens are opened through the navigation controller of the weakly held owner.
 */
#include "me/teachers/SLCoverView.h"

#include <cstdio>
#include <cstdlib>

#include "platform/foundation/NSURL.h"
#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/ScreenKeys.h"

namespace {
Ref<UIColor> cardRGB(int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1); }
constexpr const char* kCardAvatarPlaceholder = "ic_my_defaultavatar_n";
}  // namespace

// Reads the number at the start of the text and ignores what follows, so "2.5h" gives 2.5.
// Missing, empty or non-numeric text counts as 0, which the card treats as nothing left to book.
double MyTeacherListModel::hoursLeft() const {
    if (!use_hours || use_hours->empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(use_hours->c_str(), &end);
    // strtod leaves end at the start when it could read no number, which tells a failed parse from
    // a real value.
    return end && end != use_hours->c_str() ? value : 0;
}

// Scale for the card's sizes relative to a screen 320 points wide. A 667-point screen at scale 2
// and any screen at scale 3 use their width, so 375 gives about 1.17 and 414 about 1.29; a
// 568-point screen gives 1, and the remaining ones, 480 points among them, give 0.8.
double MyTeacherLayout::deviceFactor() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    if ((screen->scale() == 2 && size.height == 667) || screen->scale() == 3) return size.width / 320;
    if (size.height == 568) return 1;
    return 0.8;
}

bool MyTeacherLayout::isShortScreen() { return UIScreen::mainScreen()->bounds().size.height == 480; }

std::optional<std::string> SLCoverView::avatarAddress(const std::optional<std::string>& url, double scale) {
    if (!url || url->empty()) return std::nullopt;
    // The side is 80 points times the screen scale, 160 at scale 2 and 240 at scale 3; the device
    // factor is not counted in.
    const int side = static_cast<int>(scale * 80);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "@1e_%dw_%dh_1c_0i_1o_90Q_1x.png", side, side);
    return *url + suffix;
}

void SLCoverView::didInit() {
    VXCoverCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    layer()->cornerRadius = 4;
    layer()->shadowColor = UIColor::colorWithWhite(0, 0.1);
    layer()->shadowOpacity = 1;
    layer()->shadowRadius = 2;
    layer()->shadowOffset = MyTeacherLayout::isShortScreen() ? CGSize{0, 0.5} : CGSize{0, 2};
    // The path is fixed to the size the card has at creation, as are the widths in setUpView, so
    // the frame must be final before didInit runs.
    layer()->shadowPath = UIBezierPath::bezierPathWithRoundedRect(CGRect{{0, 0}, frame().size}, 4);
    setUpView();
}

// Centres the avatar horizontally: a card 240 wide at factor 1 gives x = 80. Both the picture and
// the button over it use this frame, so they stay aligned.
CGRect SLCoverView::avatarFrame() const {
    const double f = MyTeacherLayout::deviceFactor();
    const CGFloat w = bounds().size.width;
    return {(w - 80 * f) / 2, MyTeacherLayout::isShortScreen() ? 5.0 : 20.0, 80 * f, 80 * f};
}

// Stacks the views from top to bottom, each placed from the lower edge of the one before, so the
// order of creation matters and a changed height moves everything below it. At factor 1 on a
// screen that is not short, the avatar ends at 100, the name at 130, the introduction at 175, the
// main button at 280.5 and the detail button at 330.5.
void SLCoverView::setUpView() {
    const double f = MyTeacherLayout::deviceFactor();
    const bool shortScreen = MyTeacherLayout::isShortScreen();
    const CGFloat w = bounds().size.width;
    auto label = [](CGRect frame, const Ref<UIColor>& color, CGFloat size, NSTextAlignment alignment, long lines) {
        auto l = make<UILabel>(frame);
        l->setBackgroundColor(UIColor::clearColor());
        l->textColor = color;
        l->textAlignment = alignment;
        l->setFont(UIFont::systemFontOfSize(size));
        l->setNumberOfLines(lines);
        return l;
    };
    teacherPhotoImageView = UIButton::buttonWithType(UIButtonTypeCustom);
    teacherPhotoImageView->setFrame(avatarFrame());
    teacherPhotoImageView->setBackgroundColor(UIColor::clearColor());
    teacherPhotoImageView->layer()->cornerRadius = 40 * f;
    teacherPhotoImageView->setClipsToBounds(true);
    addSubview(teacherPhotoImageView);
    teacherPhotoAsyView = make<AsynImageView>(avatarFrame());
    teacherPhotoAsyView->setBackgroundColor(UIColor::clearColor());
    teacherPhotoAsyView->layer()->cornerRadius = 40 * f;
    teacherPhotoAsyView->setClipsToBounds(true);
    teacherPhotoAsyView->contentMode = UIViewContentModeScaleAspectFill;
    teacherPhotoAsyView->userInteractionEnabled = false;
    // The picture lies under a clear button of the same frame: the picture only displays and the
    // button takes the taps.
    insertSubviewBelow(teacherPhotoAsyView, teacherPhotoImageView);

    const CGFloat avatarBottom = CGRectGetMaxY(avatarFrame());
    teacherNameLabel = label(
        shortScreen ? CGRect{90 * f, avatarBottom + 5, w - 180 * f, 20 * f} : CGRect{90, avatarBottom + 10, w - 180, 20 * f},
        UIColor::blackColor(), 18 * f, NSTextAlignmentCenter, 1);
    addSubview(teacherNameLabel);
    // Zero lines means no limit on their number; the fixed height still bounds the text.
    declarationLabel = label({20, CGRectGetMaxY(teacherNameLabel->frame()) + 5, w - 40, 40 * f}, cardRGB(99, 99, 99), 14 * f,
                             NSTextAlignmentCenter, 0);
    addSubview(declarationLabel);
    lineLabel = make<UILabel>(CGRect{20, CGRectGetMaxY(declarationLabel->frame()) + 15, w - 40, 0.5});
    lineLabel->setBackgroundColor(cardRGB(229, 229, 229));
    addSubview(lineLabel);
    residualHoursLabel =
        label({20, CGRectGetMaxY(lineLabel->frame()) + 10, w - 20, 35 * f}, cardRGB(99, 99, 99), 13 * f, NSTextAlignmentLeft, 2);
    addSubview(residualHoursLabel);

    initiateClassButton = UIButton::buttonWithType(UIButtonTypeCustom);
    initiateClassButton->setFrame({20, CGRectGetMaxY(residualHoursLabel->frame()) + (shortScreen ? 3.0 : 5.0), w - 40, 40 * f});
    initiateClassButton->setBackgroundColor(UIColor::orangeColor());
    initiateClassButton->layer()->cornerRadius = 4;
    initiateClassButton->setClipsToBounds(true);
    initiateClassButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    initiateClassButton->titleLabel()->setFont(UIFont::systemFontOfSize(14 * f));
    addSubview(initiateClassButton);

    checkDetailButton = UIButton::buttonWithType(UIButtonTypeCustom);
    checkDetailButton->setFrame({20, CGRectGetMaxY(initiateClassButton->frame()) + 10, w - 40, 40 * f});
    checkDetailButton->setBackgroundColor(UIColor::clearColor());
    checkDetailButton->layer()->borderWidth = 0.5;
    checkDetailButton->layer()->borderColor = cardRGB(199, 200, 200);
    checkDetailButton->layer()->cornerRadius = 4;
    checkDetailButton->setClipsToBounds(true);
    for (auto state : {UIControlStateNormal, UIControlStateHighlighted})
        checkDetailButton->setTitle(std::string("查看详情"), state);
    checkDetailButton->setTitleColor(UIColor::blackColor(), UIControlStateNormal);
    checkDetailButton->titleLabel()->setFont(UIFont::systemFontOfSize(14 * f));
    addSubview(checkDetailButton);
}

void SLCoverView::setData(const Ref<MyTeacherListModel>& entry) {
    if (!entry) return;
    data = entry;
    // Anything but an array becomes an empty one, so initiateClass can rely on size and index
    // access.
    constListArray = entry->course_list.is_array() ? entry->course_list : Json::array();
    layoutImageViewWithModel(entry);
}

// Fills the views from the entry it is given, while the button actions read the stored data;
// setData keeps the two the same.
void SLCoverView::layoutImageViewWithModel(const Ref<MyTeacherListModel>& entry) {
    const double f = MyTeacherLayout::deviceFactor();
    auto me = self<SLCoverView>();
    // Named actions: filling the card again connects nothing twice.
    for (const Ref<UIView>& v : {Ref<UIView>(teacherPhotoImageView), Ref<UIView>(teacherPhotoAsyView)}) {
        v->setFrame(avatarFrame());
        v->layer()->cornerRadius = 40 * f;
    }
    teacherPhotoImageView->addTarget(me, &SLCoverView::pushToDetail, UIControlEventTouchUpInside, "pushToDetail:");
    // An entry without a user is shown through an empty model: placeholder avatar, blank name and
    // an empty pair of quotes.
    const UserModel empty;
    const UserModel& teacher = entry->user ? *entry->user : empty;
    auto url = avatarAddress(teacher.avatar_url, UIScreen::mainScreen()->scale());
    teacherPhotoAsyView->setImageWithURL(url ? NSURL::URLWithString(*url) : nullptr, UIImage::imageNamed(kCardAvatarPlaceholder));
    teacherNameLabel->setText(teacher.name.value_or(""));
    declarationLabel->setText("“" + teacher.short_introduce.value_or("") + "”");
    residualHoursLabel->setText(entry->display_info.value_or(""));
    // The same test on the hours as in initiateClass, so the title matches what the tap does.
    const std::string title = entry->hoursLeft() > 0 ? "发起约课" : "再次购买";
    for (auto state : {UIControlStateNormal, UIControlStateHighlighted}) initiateClassButton->setTitle(title, state);
    initiateClassButton->addTarget(me, &SLCoverView::initiateClass, UIControlEventTouchUpInside, "initiateClass:");
    checkDetailButton->addTarget(me, &SLCoverView::checkDetail, UIControlEventTouchUpInside, "checkDetail:");
}

void SLCoverView::push(const Ref<UIViewController>& screen) {
    auto owner = myTeacherVC.lock();
    auto nav = owner ? owner->navigationController() : nullptr;
    if (!nav || !screen) return;
    // Must be set before the push, since the navigation controller reads it while pushing.
    screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
}

// Without hours left the tap leads to the teacher's page. With hours, one course is booked
// directly by its purchase id, two or more go to the delegate, and an empty course list does
// nothing.
void SLCoverView::initiateClass() {
    if (!data) return;
    if (data->hoursLeft() <= 0) return pushToDetail();
    if (constListArray.size() == 1) {
        push(kReserveCourseSelectDateViewController.make(jsonText(constListArray[0], "purchase_id"), 0L));
    } else if (constListArray.size() >= 2) {
        if (auto d = coverDelegate.lock()) d->presentTheChooseClassView(self<SLCoverView>());
    }
}

// Opens a different screen from pushToDetail, which serves the avatar and buying again; both need
// an entry with a user.
void SLCoverView::checkDetail() {
    if (data && data->user) push(kMyTeacherDetailViewController.make(data->user->number));
}

void SLCoverView::pushToDetail() {
    if (data && data->user) push(kTeacherDetailsAViewController.make(data->user->number, 0L));
}
