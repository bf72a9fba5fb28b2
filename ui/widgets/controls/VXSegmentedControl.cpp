/*
 * Draws a row of buttons of equal width inside a rounded, clipped background view and keeps one of
 * them selected. The constructor with titles only stores them; didInit sets the tint and then
 * calls build, which needs it for the border, titles and images. A control made from a frame alone
 * has no background view or segments, which is why layout and tint changes check for them. Taps
 * and setSelectedSegmentIndex both store the index, update the buttons through selectOnly and then
 * send the event.
 */
#include "ui/widgets/controls/VXSegmentedControl.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr UIEdgeInsets kStateImageCaps{2, 2, 2, 2};
Ref<UIImage> stateImage(const Ref<UIColor>& color, CGFloat w, CGFloat h) {
    // The 2-point edges keep their size while the middle stretches, so layoutSubviews can resize
    // the buttons without making new images.
    return UIImage_utils::buttonImageFromColor(color, CGRect{0, 0, w, h})->resizableImageWithCapInsets(kStateImageCaps);
}
}  // namespace

VXSegmentedControl::VXSegmentedControl(CGRect frame) : UIControl(frame) {}

VXSegmentedControl::VXSegmentedControl(CGRect frame, std::vector<std::string> items)
    : UIControl(frame),
      titles_(std::move(items)),
      buildItems_(true) {}

void VXSegmentedControl::didInit() {
    UIControl::didInit();
    tint_ = UIColor_VXCommon::vx_grey_500();
    if (buildItems_) build();
}

void VXSegmentedControl::build() {
    setBackgroundColor(UIColor::clearColor());
    const CGFloat W = bounds().size.width, H = bounds().size.height;
    bgView = make<UIView>(CGRect{0, 0, W, H});
    bgView->setBackgroundColor(UIColor::whiteColor());
    // Clipping cuts the square outer corners of the first and last button to the rounded border.
    bgView->setClipsToBounds(true);
    bgView->layer()->cornerRadius = static_cast<CGFloat>(cornerRadius());
    bgView->layer()->borderWidth = static_cast<CGFloat>(borderWidth());
    bgView->layer()->borderColor = tint_;
    addSubview(bgView);
    const size_t n = titles_.size();
    // Checked before the width is divided by the number of titles; the exception leaves through
    // didInit.
    if (n < 2) throw VXSegmentedControlItemsError();
    itemWidth_ = W / static_cast<CGFloat>(n);
    itemHeight_ = H;
    auto me = self<VXSegmentedControl>();
    for (size_t i = 0; i < n; ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRect{static_cast<CGFloat>(i) * itemWidth_, 0, itemWidth_, itemHeight_});
        button->setTitle(titles_[i], UIControlStateNormal);
        // The tag is the segment's index; selectOnly and itemBtnAction rely on it.
        button->tag = static_cast<long>(i);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(tint_, UIControlStateNormal);
        button->setTitleColor(UIColor::whiteColor(), UIControlStateSelected);
        button->setTitleColor(UIColor::whiteColor(), UIControlStateSelected | UIControlStateHighlighted);
        auto white = stateImage(UIColor::whiteColor(), itemWidth_, itemHeight_);
        auto filled = stateImage(tint_, itemWidth_, itemHeight_);
        button->setBackgroundImage(white, UIControlStateNormal);
        button->setBackgroundImage(white, UIControlStateHighlighted);
        button->setBackgroundImage(filled, UIControlStateSelected);
        // Selected together with highlighted is a state of its own. Without its own title colour
        // and image, a selected segment would fall back to the normal look while pressed.
        button->setBackgroundImage(filled, UIControlStateSelected | UIControlStateHighlighted);
        button->addTarget(me, &VXSegmentedControl::itemBtnAction, UIControlEventTouchUpInside, "itemBtnAction:");
        // Marks the initial segment, index 0, without sending an event.
        button->setSelected(static_cast<long>(i) == selectedSegmentIndex_);
        bgView->addSubview(button);
        itemsArray.push_back(button);
    }
    // One divider fewer than segments: a width of 300 with three titles gives dividers at 100 and
    // 200. They are added after the buttons so that they stay visible on top.
    for (size_t i = 0; i + 1 < n; ++i) {
        auto line =
            make<UIView>(CGRect{static_cast<CGFloat>(i + 1) * itemWidth_, 0, static_cast<CGFloat>(borderWidth()), itemHeight_});
        line->setBackgroundColor(tint_);
        bgView->addSubview(line);
        linesArray.push_back(line);
    }
}

void VXSegmentedControl::layoutSubviews() {
    UIControl::layoutSubviews();
    if (!bgView || itemsArray.empty()) return;
    bgView->setFrame(CGRect{0, 0, bounds().size.width, bounds().size.height});
    // Recomputed from the current bounds, so a control resized to 240 with three segments gets 80
    // each. setTintColor later uses the stored width and height for its images.
    itemWidth_ = bgView->bounds().size.width / static_cast<CGFloat>(itemsArray.size());
    itemHeight_ = bgView->bounds().size.height;
    for (size_t i = 0; i < itemsArray.size(); ++i)
        itemsArray[i]->setFrame(CGRect{static_cast<CGFloat>(i) * itemWidth_, 0, itemWidth_, itemHeight_});
    for (size_t i = 0; i < linesArray.size(); ++i)
        linesArray[i]->setFrame(
            CGRect{static_cast<CGFloat>(i + 1) * itemWidth_, 0, static_cast<CGFloat>(borderWidth()), itemHeight_});
}

void VXSegmentedControl::setTintColor(const Ref<UIColor>& color) {
    // Without segments the call is dropped and the old tint is kept; an equal colour is skipped to
    // avoid making the images again.
    if (itemsArray.size() < 2 || UIColorEqual(color, tint_)) return;
    tint_ = color;
    bgView->layer()->borderColor = color;
    // Only the parts that depend on the tint are replaced; the white images and the white selected
    // titles stay.
    auto filled = stateImage(color, itemWidth_, itemHeight_);
    for (const auto& button : itemsArray) {
        button->setTitleColor(color, UIControlStateNormal);
        button->setBackgroundImage(filled, UIControlStateSelected);
        button->setBackgroundImage(filled, UIControlStateSelected | UIControlStateHighlighted);
    }
    for (const auto& line : linesArray) line->setBackgroundColor(color);
}

void VXSegmentedControl::selectOnly(long index) {
    // Compares with each tag, so an index that no segment has, such as -1, leaves none selected.
    for (const auto& button : itemsArray) button->setSelected(button->tag == index);
}

void VXSegmentedControl::setSelectedSegmentIndex(long index) {
    // The index is stored and the buttons are updated before the event, so observers that read
    // selectedSegmentIndex get the new value.
    selectedSegmentIndex_ = index;
    selectOnly(index);
    sendActionsForControlEvents(UIControlEventValueChanged);
}

void VXSegmentedControl::itemBtnAction(const Ref<UIButton>& sender) {
    // A tap on the segment already selected sends nothing, unlike setSelectedSegmentIndex with the
    // same index.
    if (!sender || sender->isSelected()) return;
    selectedSegmentIndex_ = sender->tag;
    selectOnly(sender->tag);
    sendActionsForControlEvents(UIControlEventValueChanged);
}
