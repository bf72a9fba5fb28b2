/*
 * Keeps a row of segment buttons, a selected index and a sliding cursor in step. Buttons are found
 * by tag, base plus index, and a tap or setCurrentIndex updates currentIndex_, then the selected
 * flags, then the cursor, before any event goes out. The cursor is created lazily and joins the
 * view tree in setLineColor, so code that touches it first checks that it exists. Style setters
 * restyle the present buttons at once, while line sizes wait for the next layout pass.
 */
#include "ui/widgets/controls/LineSegmentControl.h"

#include "foundation/common/UIColor+Util.h"
#include "ui/widgets/categories/UIView+Basic.h"

namespace {
std::vector<Ref<UIButton>> buttonsForTitles(const std::vector<std::string>& titles) {
    std::vector<Ref<UIButton>> buttons;
    for (const auto& title : titles) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setTitle(title, UIControlStateNormal);
        buttons.push_back(button);
    }
    return buttons;
}
constexpr double kCursorAnimationDuration = 0.25;
}  // namespace

LineSegmentControl::LineSegmentControl(CGRect frame) : UIControl(frame) {}

LineSegmentControl::LineSegmentControl(CGRect frame, std::vector<Ref<UIButton>> btnArray)
    : UIControl(frame),
      btnArray_(std::move(btnArray)) {
    // The check avoids a division by zero. After construction only setLineWidth changes this
    // value; 4 buttons in 320 points give 80.
    if (!btnArray_.empty()) lineWidth_ = frame.size.width / static_cast<CGFloat>(btnArray_.size());
}

LineSegmentControl::LineSegmentControl(CGRect frame, const std::vector<std::string>& titleArray)
    : LineSegmentControl(frame, buttonsForTitles(titleArray)) {
    titleArray_ = titleArray;
}

void LineSegmentControl::didInit() {
    UIControl::didInit();
    // The style defaults have to be in place before setUpView, because styleButton reads them for
    // buttons passed to the constructor.
    font_ = UIFont::systemFontOfSize(14);
    titleNormalColor_ = UIColor_Util::colorWithHexString("9c9c9c");
    titleSelectColor_ = UIColor_Util::colorWithHexString("fd8c00");
    lineColor_ = UIColor_Util::colorWithHexString("fd8c00");
    setBackgroundColor(UIColor::whiteColor());
    setUpView();
}

void LineSegmentControl::setUpView() {
    setUpBtns();
    CGRect b = bounds();
    // Starts at y = height, so it lies outside the bounds and would vanish if the control clipped
    // its subviews.
    bottomLine_ = make<UIView>(CGRect{0, b.size.height, b.size.width, 0.5});
    bottomLine_->setBackgroundColor(UIColor_Util::colorWithHexString("e5e5e5"));
    bottomLine_->tag = kBottomLineTag;
    bottomLine_->setHidden(hiddenbottomLine_);
    addSubview(bottomLine_);
}

// The width of a button without its side gaps: 320 points, 4 buttons and the default offsets give
// 320 / 4 - 2 * 20 = 40. With no buttons the division has no useful result, but layoutButtonsView
// then places nothing.
CGFloat LineSegmentControl::segmentWidth() const {
    const auto n = static_cast<CGFloat>(btnArray_.size());
    return (bounds().size.width - 2 * edgeOffset_) / n - 2 * spaceOffset_;
}

CGFloat LineSegmentControl::cursorWidth() const {
    return btnArray_.empty() ? 0 : bounds().size.width / static_cast<CGFloat>(btnArray_.size());
}

// Selected and highlighted together is a state of its own in UIKit. Without its own image and
// colour, a selected segment would fall back to the normal look while pressed. The plain
// highlighted state prefers selectedImage_ and uses hightedImage_ only when there is none.
void LineSegmentControl::styleButton(const Ref<UIButton>& button) const {
    button->setBackgroundImage(normalImage_, UIControlStateNormal);
    button->setBackgroundImage(selectedImage_ ? selectedImage_ : hightedImage_, UIControlStateHighlighted);
    button->setBackgroundImage(selectedImage_, UIControlStateSelected);
    button->setBackgroundImage(selectedImage_, UIControlStateSelected | UIControlStateHighlighted);
    button->adjustsImageWhenHighlighted = false;
    button->setTitleColor(titleNormalColor_, UIControlStateNormal);
    button->setTitleColor(titleSelectColor_, UIControlStateHighlighted);
    button->setTitleColor(titleSelectColor_, UIControlStateSelected);
    button->setTitleColor(titleSelectColor_, UIControlStateSelected | UIControlStateHighlighted);
    button->titleLabel()->setFont(font_);
}

// Old buttons are recognised by tag, not through btnArray_, since setBtnArray has already replaced
// that array. The cursor keeps the default tag 0 and so survives the rebuild, as does the bottom
// line through its own exception.
void LineSegmentControl::setUpBtns() {
    // Copy: removing a view changes the subview list.
    for (auto view : std::vector<Ref<UIView>>(subviews()))
        if (view->tag >= kButtonTagBase && view->tag != kBottomLineTag) view->removeFromSuperview();
    auto me = self<LineSegmentControl>();
    for (size_t i = 0; i < btnArray_.size(); ++i) {
        const auto& button = btnArray_[i];
        button->tag = kButtonTagBase + static_cast<long>(i);
        styleButton(button);
        button->addTarget(me, &LineSegmentControl::btnChangeAction, UIControlEventTouchUpInside, "btnChangeAction:");
        // Inserted at the back, so the cursor and the bottom line stay drawn above the segments
        // after a rebuild.
        insertSubview(button, 0);
        // currentIndex_ outlives a rebuild: with index 3 and only two new buttons, none is
        // selected.
        button->setSelected(static_cast<long>(i) == currentIndex_);
    }
    layoutButtonsView();
    setNeedsLayout();
}

// With a width of 320, 4 buttons and the default offsets, each is 40 wide and they start at 20,
// 100, 180 and 260.
void LineSegmentControl::layoutButtonsView() {
    const CGFloat w = segmentWidth(), h = bounds().size.height;
    for (size_t i = 0; i < btnArray_.size(); ++i)
        btnArray_[i]->setFrame(CGRect{edgeOffset_ + spaceOffset_ + static_cast<CGFloat>(i) * (w + 2 * spaceOffset_), 0, w, h});
}

void LineSegmentControl::setBtnArray(const std::optional<std::vector<Ref<UIButton>>>& buttons) {
    if (buttons) btnArray_ = *buttons;
    setUpBtns();
}

void LineSegmentControl::setTitleArray(const std::optional<std::vector<std::string>>& titles) {
    if (!titles) return;
    titleArray_ = titles;
    setBtnArray(buttonsForTitles(*titles));
}

Ref<UIButton> LineSegmentControl::btnAtIndex(long index) { return cast<UIButton>(viewWithTag(kButtonTagBase + index)); }

void LineSegmentControl::selectOnly(long index) {
    for (const auto& button : btnArray_) button->setSelected(button->tag == kButtonTagBase + index);
}

// The index is stored even when it names no segment, so currentIndex then reports that value. The
// cursor moves before the event, so observers find the control already updated.
void LineSegmentControl::setCurrentIndex(long index) {
    currentIndex_ = index;
    selectOnly(index);
    if (index < 0 || index >= static_cast<long>(btnArray_.size())) return;
    cursorViewChangeAnimation(false);
    sendActionsForControlEvents(UIControlEventValueChanged);
}

// Needs no range check of its own, because cursorViewChangeAnimation ignores an index without a
// segment.
void LineSegmentControl::setCurrentIndex(long index, bool animated) {
    if (index == currentIndex_) return;
    currentIndex_ = index;
    selectOnly(index);
    cursorViewChangeAnimation(animated);
}

void LineSegmentControl::btnChangeAction(const Ref<UIButton>& sender) {
    // A tap on the selected segment ends here, so it sends no event, unlike setCurrentIndex with
    // the current index.
    if (!sender || sender->isSelected()) return;
    sender->setSelected(true);
    for (const auto& button : btnArray_)
        if (button->tag != sender->tag) button->setSelected(false);
    currentIndex_ = sender->tag - kButtonTagBase;
    cursorViewChangeAnimation(true);
    sendActionsForControlEvents(UIControlEventValueChanged);
}

// Builds the cursor and its line together, so lineView_ exists whenever cursorView_ does; lineView
// and layoutSubviews rely on that.
Ref<UIView> LineSegmentControl::cursorView() {
    if (!cursorView_) {
        CGFloat h = bounds().size.height;
        cursorView_ = make<UIView>(CGRect{0, 0, cursorWidth(), h});
        cursorView_->setBackgroundColor(UIColor::clearColor());
        lineView_ = make<UIView>(CGRect{0, h - lineHeight_, lineWidth_, lineHeight_});
        lineView_->setBackgroundColor(lineColor_);
        cursorView_->addSubview(lineView_);
    }
    return cursorView_;
}

Ref<UIView> LineSegmentControl::lineView() {
    cursorView();
    return lineView_;
}

void LineSegmentControl::cursorViewChangeAnimation(bool animated) {
    // The cursor only ever stands under a segment that exists.
    if (!cursorView_ || currentIndex_ < 0 || currentIndex_ >= static_cast<long>(btnArray_.size())) return;
    // Only the centre moves. The cursor's width differs from the button's, so matching centres is
    // what lines them up.
    CGFloat x = UIView_Basic::centerX(btnArray_[static_cast<size_t>(currentIndex_)]);
    auto cursor = cursorView_;
    auto move = [cursor, x] { UIView_Basic::setCenterX(cursor, x); };
    if (animated)
        UIView::animateWithDuration(kCursorAnimationDuration, 0, UIViewAnimationOptionBeginFromCurrentState, move, nullptr);
    else move();
}

// A new gap shrinks or widens each button around its own centre, so the cursor needs no move: 4
// segments in 320 points with no edge offset stay centred on 40, 120, 200 and 280.
void LineSegmentControl::setSpaceOffset(CGFloat offset) {
    spaceOffset_ = offset;
    layoutButtonsView();
}

void LineSegmentControl::setEdgeOffset(CGFloat offset) {
    edgeOffset_ = offset;
    layoutButtonsView();
}

void LineSegmentControl::setFont(const Ref<UIFont>& font) { restyle(font_, font); }
void LineSegmentControl::setTitleNormalColor(const Ref<UIColor>& color) { restyle(titleNormalColor_, color); }
void LineSegmentControl::setTitleSelectColor(const Ref<UIColor>& color) { restyle(titleSelectColor_, color); }
void LineSegmentControl::setNormalImage(const Ref<UIImage>& image) { restyle(normalImage_, image); }
void LineSegmentControl::setSelectedImage(const Ref<UIImage>& image) { restyle(selectedImage_, image); }
void LineSegmentControl::setHightedImage(const Ref<UIImage>& image) { restyle(hightedImage_, image); }

void LineSegmentControl::setLineColor(const Ref<UIColor>& color) {
    lineColor_ = color;
    // Must come before lineView_ is used, as the first call creates it. Adding the cursor again on
    // later calls just brings it to the front.
    auto cursor = cursorView();
    lineView_->setBackgroundColor(color);
    addSubview(cursor);
    cursorViewChangeAnimation(false);
}

void LineSegmentControl::setLineHeight(CGFloat height) {
    lineHeight_ = height;
    setNeedsLayout();
}

void LineSegmentControl::setLineWidth(CGFloat width) {
    lineWidth_ = width;
    setNeedsLayout();
}

void LineSegmentControl::setHiddenbottomLine(bool hidden) {
    hiddenbottomLine_ = hidden;
    // Before set-up there is no line yet; the stored flag is applied when setUpView makes it.
    if (bottomLine_) bottomLine_->setHidden(hidden);
}

void LineSegmentControl::layoutSubviews() {
    UIControl::layoutSubviews();
    if (cursorView_) {
        // One segment wide; it keeps its centre, so while the index names no segment the
        // cursor stays where it last stood (the move below places it for a real segment).
        const CGFloat centre = UIView_Basic::centerX(cursorView_);
        cursorView_->setFrame(CGRect{centre - cursorWidth() / 2, 0, cursorWidth(), bounds().size.height});
        CGFloat ch = cursorView_->bounds().size.height, cw = cursorView_->bounds().size.width;
        // Centres the line in the cursor: a 30-point line in an 80-point cursor starts at 25.
        lineView_->setFrame(CGRect{(cw - lineWidth_) / 2, ch - lineHeight_, lineWidth_, lineHeight_});
        cursorViewChangeAnimation(false);
    }
    if (bottomLine_) bringSubviewToFront(bottomLine_);
}
