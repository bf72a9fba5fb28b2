/*
 * Lays out and animates a share sheet whose panel grows from the bottom of the screen.
 * creatButtons() stacks title, grid and cancel button in that order, because each part is placed
 * by the LXActivityHeight the parts before it have left. The final height then sets how far the
 * panel slides up. A click on a button tells the delegate, if there is one, and goes on to
 * tappedCancel(), which slides the panel down and removes the sheet.
 */
#include "account/share/LXActivity.h"

#include <cmath>

#include "foundation/common/UIColor+Util.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
// The grid, in points.
constexpr CGFloat kColumnStep = 72.5, kLineStep = 70, kButtonX = 32.5, kButtonSide = 40;
// A label is 60 wide against the button's 40 and starts 10 points further left, so both are
// centred on the same x, 52.5 in the first column.
constexpr CGFloat kLabelX = 22.5, kLabelWidth = 60, kLabelHeight = 20;
constexpr double kSlide = 0.25;

CGRect screen() { return UIScreen::mainScreen()->bounds(); }
long lineOf(long i, long columns) { return (i + columns - 1) / columns; }
// Columns also count from 1. A remainder of 0 means the last column: in three columns, button 4 is
// in column 1 and button 6 in column 3.
long columnOf(long i, long columns) { return i % columns == 0 ? columns : i % columns; }
}  // namespace

LXActivity::LXActivity(const std::optional<std::string>& title, const std::shared_ptr<LXActivityDelegate>& delegate,
                       const std::optional<std::string>& cancelButtonTitle, std::vector<std::string> titles,
                       std::vector<std::string> imageNames)
    : UIView(screen()),
      delegate(delegate),
      title_(title),
      cancelTitle_(cancelButtonTitle),
      titles_(std::move(titles)),
      imageNames_(std::move(imageNames)) {}

LXActivity::LXActivity(const std::optional<std::string>& title, const std::optional<std::string>& cancelButtonTitle,
                       std::vector<Ref<VXShareItem>> items)
    : UIView(screen()),
      title_(title),
      cancelTitle_(cancelButtonTitle),
      items_(std::move(items)),
      itemsForm_(true),
      columns_(4) {}

// The layout is based on a width of 320 points. A 375 × 667 screen at scale 2 gives about 1.17, a
// height of 568 gives 1, and a height of 480 at scale 2 gives 0.8.
CGFloat LXActivity::ratio() {
    auto main = UIScreen::mainScreen();
    CGFloat h = main->bounds().size.height, scale = main->scale();
    if ((scale == 2 && h == 667) || scale == 3) return main->bounds().size.width / 320;
    if (h == 568) return 1;
    return 0.8;
}

void LXActivity::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.2));
    addGestureRecognizer(make<UITapGestureRecognizer>(self<LXActivity>(), &LXActivity::tappedCancel));
    creatButtons();
}

void LXActivity::creatButtons() {
    isHadTitle = isHadShareButton = isHadCancelButton = false;
    LXActivityHeight = 0;
    postionIndexNumber = 0;
    CGRect s = screen();
    // The panel starts with no height at the bottom edge, which is where the slide begins.
    backGroundView = make<UIView>(CGRect{0, s.size.height, s.size.width, 0});
    backGroundView->setBackgroundColor(UIColor::whiteColor());
    // The panel's own recognizer takes taps that land between the buttons; otherwise they would
    // reach the sheet's recognizer and close it.
    backGroundView->addGestureRecognizer(make<UITapGestureRecognizer>(self<LXActivity>(), &LXActivity::tappedBackGroundView));
    addSubview(backGroundView);

    if (title_) creatTitleLabelWith(*title_);

    long count = static_cast<long>(itemsForm_ ? items_.size() : imageNames_.size());
    if (count > 0) {
        isHadShareButton = true;
        for (long i = 1; i <= count; ++i) {
            long line = lineOf(i, columns_), column = columnOf(i, columns_);
            auto button = creatShareButtonWithColumn(column, line);
            button->setBackgroundImage(itemsForm_ ? items_[i - 1]->icon : UIImage::imageNamed(imageNames_[i - 1]),
                                       UIControlStateNormal);
        }
        // Names: the items' titles, or the names list when both lists have entries.
        if (itemsForm_ || !titles_.empty()) {
            // The labels are placed before LXActivityHeight takes in the grid, since they and the
            // buttons are both measured from the title's height.
            for (long i = 1; i <= count; ++i) {
                std::string text;
                // When there are fewer names than pictures, the remaining buttons get an empty
                // label.
                if (itemsForm_) text = items_[i - 1]->title;
                else if (i - 1 < static_cast<long>(titles_.size())) text = titles_[i - 1];
                creatShareLabelWithColumn(columnOf(i, columns_), lineOf(i, columns_), text);
            }
        }
        // Without a title, 30 points stand in for it: eight items in four columns make 2 × 70 + 30
        // = 170.
        double titleHeight = isHadTitle ? LXActivityHeight : 30;
        LXActivityHeight = lineOf(count, columns_) * kLineStep + titleHeight;
    }

    if (cancelTitle_) creatCancelButtonWith(*cancelTitle_);

    Weak<LXActivity> weak = self<LXActivity>();
    UIView::animateWithDuration(kSlide, [weak, s] {
        // The height is read only now, after the cancel button has added its share.
        if (auto me = weak.lock())
            me->backGroundView->setFrame(CGRect{0, s.size.height - me->LXActivityHeight, s.size.width, me->LXActivityHeight});
    });
}

void LXActivity::creatTitleLabelWith(const std::string& title) {
    isHadTitle = true;
    CGFloat r = ratio();
    auto label = make<UILabel>(CGRect{30 * r, 15 * r, screen().size.width - 60 * r, 35 * r});
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->setNumberOfLines(2);
    label->setFont(UIFont::fontWithName("Helvetica-Bold", 14));
    label->textColor = UIColor::whiteColor();
    label->shadowColor = UIColor::blackColor();
    label->shadowOffset = CGSize{0, 0.8};
    label->setText(title);
    // The label runs from 15r to 50r, so this total leaves 15r of space below it: 65 points at a
    // ratio of 1.
    LXActivityHeight = 30 * r + 35 * r;
    backGroundView->addSubview(label);
}

Ref<UIButton> LXActivity::creatShareButtonWithColumn(long column, long line) {
    // With a title the first line starts right at the title's height; without one it starts at 70
    // - 50 = 20 and the second at 90.
    CGFloat y = isHadTitle ? (line - 1) * kLineStep + LXActivityHeight : line * kLineStep - 50;
    auto button = make<UIButton>(CGRect{(column - 1) * kColumnStep + kButtonX, y, kButtonSide, kButtonSide});
    // Tags count from 0 in order of creation. The share buttons come first, so a tag is also the
    // button's index in the items or picture names.
    button->tag = postionIndexNumber++;
    button->addTarget(self<LXActivity>(), &LXActivity::didClickOnImageIndex, UIControlEventTouchUpInside);
    backGroundView->addSubview(button);
    shareButtons_.push_back(button);
    return button;
}

void LXActivity::creatShareLabelWithColumn(long column, long line, const std::string& text) {
    // The label touches the button's lower edge under a title. Without a title there is a gap of
    // 5: on the first line the button ends at 60 and the label starts at 65.
    CGFloat y = isHadTitle ? (line - 1) * kLineStep + LXActivityHeight + 40 : line * kLineStep - 5;
    auto label = make<UILabel>(CGRect{(column - 1) * kColumnStep + kLabelX, y, kLabelWidth, kLabelHeight});
    label->setBackgroundColor(UIColor::clearColor());
    label->textAlignment = NSTextAlignmentCenter;
    label->setFont(UIFont::systemFontOfSize(13));
    label->textColor = UIColor_Util::colorWithHexString("#848484");
    label->setText(text);
    backGroundView->addSubview(label);
}

void LXActivity::creatCancelButtonWith(const std::string& title) {
    isHadCancelButton = true;
    CGFloat r = ratio();
    CGFloat height = 40 * r;
    auto button = make<UIButton>(CGRect{25 * r, 20, screen().size.width - 50 * r, height});
    button->layer()->cornerRadius = 5;
    button->layer()->masksToBounds = true;
    button->layer()->borderWidth = 0.5;
    button->layer()->borderColor = UIColor_VXCommon::vx_grey_300();
    button->setBackgroundImage(UIImage_utils::imageWithColor(UIColor::whiteColor()), UIControlStateNormal);
    button->setTitle(title, UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    button->setTitleColor(UIColor_VXCommon::vx_grey_400(), UIControlStateNormal);
    button->tag = postionIndexNumber++;
    button->addTarget(self<LXActivity>(), &LXActivity::didClickOnImageIndex, UIControlEventTouchUpInside);
    // Below other content the button sits at the height reached so far and leaves 20 points under
    // it: at a ratio of 1, a height of 170 puts it at y 170 and makes the panel 230. Alone, it
    // keeps y 20 with 20 points below, so the panel is 80.
    if (isHadTitle || isHadShareButton) {
        CGRect f = button->frame();
        f.origin.y = LXActivityHeight;
        button->setFrame(f);
        LXActivityHeight += height + 20;
    } else {
        LXActivityHeight += height + 40;
    }
    backGroundView->addSubview(button);
    cancelButton_ = button;
}

void LXActivity::showInView(const Ref<UIView>&) {
    auto window = UIApplication::sharedApplication()->keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    // With no key window or no root controller the sheet is not added anywhere.
    if (root) root->view()->addSubview(self<UIView>());
}

void LXActivity::didClickOnImageIndex(const Ref<UIButton>& button) {
    if (auto d = delegate.lock()) {
        // The cancel button is told apart by identity, because its tag simply continues the share
        // buttons' numbering: with eight of them it is 8.
        if (button == cancelButton_) d->didClickOnCancelButton();
        else d->didClickOnImageIndex(button->tag);
    }
    tappedCancel();
}

void LXActivity::tappedCancel() {
    // Held strongly here, unlike in the opening animation: the closures keep the sheet alive until
    // it has slid out and been removed from its parent.
    auto me = self<LXActivity>();
    CGRect s = screen();
    UIView::animateWithDuration(
        kSlide,
        [me, s] {
            me->backGroundView->setFrame(CGRect{0, s.size.height, s.size.width, 0});
            me->setAlpha(0);
        },
        [me](bool) { me->removeFromSuperview(); });
}
