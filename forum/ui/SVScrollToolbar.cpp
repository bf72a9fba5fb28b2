/*
 * Lays out a row of titled buttons in a horizontal scroll view, with one selected and an optional
 * image marking it. A button's tag is its index in buttons, and the selection lives in the
 * buttons' own selected state. setItemsWithTitles rebuilds the row and selects the first button; a
 * touch passes through the delegate's questions and notices into setSelectedTag, which also moves
 * the marker. Scrolling a button into view is a separate call.
 */
#include "forum/ui/SVScrollToolbar.h"

#include <algorithm>

void SVScrollToolbar::didInit() {
    UIScrollView::didInit();
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    bounces = true;
    alwaysBounceHorizontal = true;
    alwaysBounceVertical = false;
    scrollsToTop = false;
    initContentView();
    setBackgroundColor(UIColor::clearColor());
    // One object serves as both the scroll view's delegate and the toolbar's. It has to be set
    // before setItemsWithTitles if it is to be told of each button made.
    if (auto delegate = initialDelegate_.lock()) {
        setDelegate(Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(delegate)));
        scrollToolbarDelegate = delegate;
    }
}

void SVScrollToolbar::initContentView() {
    contentView = make<UIView>(bounds());
    contentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(contentView);
}

Ref<UIButton> SVScrollToolbar::buttonAt(long tag) const {
    return tag >= 0 && tag < static_cast<long>(buttons.size()) ? buttons[static_cast<size_t>(tag)] : nullptr;
}

void SVScrollToolbar::setItemsWithTitles(const std::vector<std::string>& titles) {
    for (const auto& button : buttons) button->removeFromSuperview();
    buttons.clear();
    itemsCount = static_cast<long>(titles.size());
    // The new buttons are gathered here and put into buttons after the loop, so a delegate called
    // while they are being made finds buttonAt empty although itemsCount is already the new count.
    std::vector<Ref<UIButton>> made;
    CGFloat right = 0;
    for (size_t i = 0; i < titles.size(); ++i) {
        auto button = buttonWithTitle(titles[i], static_cast<long>(i), {right, 0, 0, bounds().size.height});
        made.push_back(button);
        contentView->addSubview(button);
        // Reads the frame back because the delegate may have changed it. Widths of 40 and 60 start
        // at 0 and 40 and end at 100.
        right = std::max(right, CGRectGetMaxX(button->frame()));
    }
    buttons = made;
    // The first button's left margin is repeated at the end: if the row starts at 12 and ends at
    // 112, the content is 124 wide.
    const CGFloat first = buttons.empty() ? 0 : buttons.front()->frame().origin.x;
    contentView->setFrame({0, 0, right + first, bounds().size.height});
    contentView->setBackgroundColor(UIColor::clearColor());
    setContentSize(contentView->frame().size);
    if (!buttons.empty()) setSelectedTag(0);
}

Ref<UIButton> SVScrollToolbar::buttonWithTitle(const std::string& title, long tag, CGRect frame) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->tag = tag;
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentCenter;
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::grayColor(), UIControlStateNormal);
    button->setTitleColor(UIColor::blackColor(), UIControlStateSelected);
    button->sizeToFit();
    button->setFrame({frame.origin.x, frame.origin.y, button->frame().size.width + 10, frame.size.height});
    auto me = self<SVScrollToolbar>();
    // Called after the default look and frame are set, so the delegate's changes stand.
    if (auto delegate = scrollToolbarDelegate.lock()) delegate->scrollToolbar_didGenerateButton_tag(me, button, tag);
    button->addTarget(me, &SVScrollToolbar::didTouchButton, UIControlEventTouchUpInside);
    return button;
}

long SVScrollToolbar::selectedTag() const {
    for (const auto& button : buttons)
        if (button->isSelected()) return button->tag;
    return kNoTag;
}

// Only buttons whose state changes are touched, and the delegate hears of each before it changes.
// A tag that no button has clears the selection. The marker is placed even when the tag is the
// same, since its image or the layout may have changed.
void SVScrollToolbar::setSelectedTag(long tag, bool animated) {
    if (tag != selectedTag()) {
        auto me = self<SVScrollToolbar>();
        auto delegate = scrollToolbarDelegate.lock();
        for (const auto& button : buttons) {
            const bool select = button->tag == tag;
            if (select == button->isSelected()) continue;
            if (delegate) delegate->scrollToolbar_updateButton_toSelected(me, button, select);
            button->setSelected(select);
        }
    }
    updateSelectedButtonBackgroundImageAnimated(animated);
}

std::optional<std::string> SVScrollToolbar::itemTitleWithTag(long tag) const {
    auto button = buttonAt(tag);
    if (!button) return std::nullopt;
    return button->titleForState(UIControlStateNormal);
}

void SVScrollToolbar::updateItemTitle(const std::string& title, long tag) {
    // The button's frame is not measured again, so it keeps the width of its earlier title.
    if (auto button = buttonAt(tag)) button->setTitle(title, UIControlStateNormal);
}

void SVScrollToolbar::setSelectedButtonBackgroundImage(const Ref<UIImage>& image) {
    if (image && !selectedButtonBackgroundView) selectedButtonBackgroundView = make<UIImageView>(CGRect{});
    if (selectedButtonBackgroundView) selectedButtonBackgroundView->setImage(image);
    if (image) {
        CGRect frame = selectedButtonBackgroundView->frame();
        // Sits the image on the bottom edge: a 3-point image in a 44-point bar starts at y 41. The
        // x is settled by the placing that follows.
        selectedButtonBackgroundView->setFrame(
            {frame.origin.x, bounds().size.height - image->size().height, image->size().width, image->size().height});
    }
    updateSelectedButtonBackgroundImageAnimated(false);
}

Ref<UIImage> SVScrollToolbar::selectedButtonBackgroundImage() const {
    return selectedButtonBackgroundView ? selectedButtonBackgroundView->image() : nullptr;
}

void SVScrollToolbar::updateSelectedButtonBackgroundImageAnimated(bool animated) {
    auto marker = selectedButtonBackgroundView;
    if (!marker || !marker->image()) return;
    if (marker->superview().get() != this) addSubview(marker);
    // Pending layout is finished first, because the button frames and title rectangles are read
    // below.
    layoutIfNeeded();
    auto selected = buttonAt(selectedTag());
    CGRect frame = marker->frame();
    // A resizable marker takes the width of the button's title, image or both together, less the
    // side insets: content of 50 with 5 on each side gives 40.
    if (isSelectedButtonBackgroundImageResizable) {
        CGFloat content = 0;
        if (selected) {
            const CGRect inner = selected->contentRectForBounds(selected->bounds());
            const bool title = !selected->currentTitle().empty(), image = selected->currentImage() != nullptr;
            if (title && image)
                content =
                    CGRectUnion(selected->titleRectForContentRect(inner), selected->imageRectForContentRect(inner)).size.width;
            else if (title) content = selected->titleRectForContentRect(inner).size.width;
            else if (image) content = selected->imageRectForContentRect(inner).size.width;
        }
        const UIEdgeInsets& in = selectedButtonBackgroundImageInsets;
        frame = {frame.origin.x + in.left, frame.origin.y + in.top, content - (in.left + in.right),
                 frame.size.height - (in.top + in.bottom)};
    }
    Weak<UIImageView> weak = marker;
    const CGFloat centreX = selected ? CGRectGetMidX(selected->frame()) : CGRectGetMidX(frame);
    const bool hidden = selected == nullptr;
    auto place = [weak, frame, centreX, hidden] {
        auto view = weak.lock();
        if (!view) return;
        view->setFrame(frame);
        // The centre is set after the frame and overrides its x, while the frame's y is kept.
        // Without a selected button the marker stays at its own middle and is hidden.
        view->setCenter({centreX, view->center().y});
        view->setHidden(hidden);
    };
    if (animated) UIView::animateWithDuration(0.2, place);
    else place();
}

// Aims to show half a button's width beyond the item, as a hint of its neighbour. For a button at
// 200, 80 wide, the span is 160 to 320: from an offset above 160 it scrolls back to 160, otherwise
// on until 319 shows.
void SVScrollToolbar::scrollItemToVisibleWithTag(long tag, bool animated) {
    if (tag == 0) {
        scrollRectToVisible({0, 0, 1, 1}, animated);
        return;
    }
    auto button = buttonAt(tag);
    if (!button) return;
    const CGRect f = button->frame();
    CGFloat x = f.origin.x - f.size.width / 2;
    CGFloat target =
        contentOffset().x > x ? std::max<CGFloat>(x, 0) : std::min(CGRectGetMaxX(f) + f.size.width / 2, contentSize().width) - 1;
    scrollRectToVisible({target, 0, 1, 1}, animated);
}

void SVScrollToolbar::scrollItemToCenterWithTag(long tag, bool animated) {
    auto button = buttonAt(tag);
    if (!button) return;
    const CGFloat centre = CGRectGetMidX(button->frame()), half = bounds().size.width / 2;
    CGFloat x = centre - half;
    // scrollRectToVisible moves no further than needed, so aiming at a one-point edge places the
    // whole view. With a centre of 240 and a half width of 150, both edges, 90 and 389, lead to
    // offset 90. Near the ends the target is held within the content.
    CGFloat target = contentOffset().x > x ? std::max<CGFloat>(x, 0) : std::min(centre + half, contentSize().width) - 1;
    scrollRectToVisible({target, 0, 1, 1}, animated);
}

void SVScrollToolbar::didTouchButton(const Ref<UIButton>& button) {
    // A button no longer in the row is ignored.
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) return;
    auto me = self<SVScrollToolbar>();
    auto delegate = scrollToolbarDelegate.lock();
    // Only an explicit false refuses the touch; an empty answer lets it through.
    if (delegate && delegate->scrollToolbar_shouldSelectItemWithTag(me, button->tag) == std::optional<bool>(false)) return;
    if (delegate) delegate->scrollToolbar_willSelectItemWithTag(me, button->tag);
    // The delegate's will and did calls surround the change and come even when the button was
    // already selected. Calling setSelectedTag directly makes neither.
    setSelectedTag(button->tag, true);
    if (delegate) delegate->scrollToolbar_didSelectItemWithTag(me, button->tag);
}
