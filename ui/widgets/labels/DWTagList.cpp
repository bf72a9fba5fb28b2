/*
 * Lays out texts as a flow of tags and turns button touches into delegate calls. Changes to the
 * tags, the style or viewOnly end in display, either directly from setTags with automaticResize or
 * through the next layout pass. display rebuilds the rows from textArray_, recycling the tag
 * views, and leaves the resulting size in fittedSize_. A deletion asked for by a tag comes back
 * through tagViewWantsToBeDeleted and runs setTags again.
 */
#include "ui/widgets/labels/DWTagList.h"

#include <algorithm>

#include "platform/uikit/editing/UIMenuController.h"

namespace {
Ref<DWTagView> tagViewOf(const Ref<UIButton>& button) { return button ? cast<DWTagView>(button->superview()) : nullptr; }
}  // namespace

DWTagList::DWTagList(CGRect frame) : UIScrollView(frame) {}

DWTagList::DWTagList(InterfaceFile, CGRect frame) : UIScrollView(frame) { widthHoldPlace_ = false; }

void DWTagList::didInit() {
    UIScrollView::didInit();
    // The font, margins and paddings are plain fields that request no layout when changed, unlike
    // the style setters; set them before setTags or ask for a layout afterwards.
    font = UIFont::systemFontOfSize(13);
    borderColor_ = UIColor::lightGrayColor();
    textColor_ = UIColor::blackColor();
    textShadowColor_ = UIColor::whiteColor();
    highlightedBackgroundColor_ = UIColor::colorWithRed(0.4, 0.8, 1.0, 0.5);
    setClipsToBounds(true);
}

void DWTagList::setTags(const std::vector<DWTagText>& tags) {
    textArray_ = tags;
    fittedSize_ = CGSize{0, 0};
    if (automaticResize) {
        // display comes first because it works out fittedSize_ from the current width; the frame
        // then keeps its origin and width and takes the fitted height.
        display();
        setFrame(CGRect{frame().origin, fittedSize_});
    } else {
        setNeedsLayout();
    }
}

void DWTagList::setViewOnly(bool viewOnly) {
    if (viewOnly == viewOnly_) return;
    viewOnly_ = viewOnly;
    // Button targets are attached only in display, so the switch takes effect with the next pass.
    setNeedsLayout();
}

void DWTagList::setCornerRadius(CGFloat radius) { storeAndRelayout(cornerRadius_, radius); }
void DWTagList::setBorderColor(const Ref<UIColor>& color) { storeAndRelayout(borderColor_, color); }
void DWTagList::setBorderWidth(CGFloat width) { storeAndRelayout(borderWidth_, width); }
void DWTagList::setTextColor(const Ref<UIColor>& color) { storeAndRelayout(textColor_, color); }
void DWTagList::setTextShadowColor(const Ref<UIColor>& color) { storeAndRelayout(textShadowColor_, color); }
void DWTagList::setTextShadowOffset(CGSize offset) { storeAndRelayout(textShadowOffset_, offset); }
// Only touchDownInside reads this colour, so it shows from the next press on.
void DWTagList::setTagHighlightColor(const Ref<UIColor>& color) { storeAndRelayout(highlightedBackgroundColor_, color); }
void DWTagList::setTagBackgroundColor(const Ref<UIColor>& color) { storeAndRelayout(tagBackgroundColor_, color); }

Ref<UIColor> DWTagList::getBackgroundColor() const {
    return tagBackgroundColor_ ? tagBackgroundColor_ : UIColor::colorWithRed(0.93, 0.93, 0.93, 1);
}

void DWTagList::layoutSubviews() {
    UIScrollView::layoutSubviews();
    display();
}

// Takes every subview off, then places one tag per entry from left to right, each positioned from
// the one before. Recycled views come from the back of the pool, so a view may get another entry
// than before; that is why the text, style, tag, delegate and targets are all set afresh.
void DWTagList::display() {
    std::vector<Ref<DWTagView>> pool;
    // Loops over a copy, because removeFromSuperview changes the list of subviews. The recognizers
    // and targets are copied for the same reason.
    for (auto view : std::vector<Ref<UIView>>(subviews())) {
        if (auto tagView = cast<DWTagView>(view)) {
            for (auto recognizer : std::vector<Ref<UIGestureRecognizer>>(tagView->gestureRecognizers()))
                tagView->removeGestureRecognizer(recognizer);
            // Old targets must go before reuse: otherwise they would stay active in viewOnly mode.
            for (const auto& target : tagView->button->allTargets())
                tagView->button->removeTarget(target.get(), UIControlEventAllEvents);
            pool.push_back(tagView);
        }
        view->removeFromSuperview();
    }

    const CGFloat W = frame().size.width;
    Ref<DWTagView> previous;
    long counter = 0;
    auto me = self<DWTagList>();
    for (const auto& entry : textArray_) {
        Ref<DWTagView> tagView;
        if (!pool.empty()) {
            tagView = pool.back();
            pool.pop_back();
        } else {
            tagView = make<DWTagView>();
        }
        // Spreads the spare width over the paddings and overwrites the public labelMargin and
        // horizontalPadding. With W 320 and four texts 240 wide in total, the padding is 80 / 8 =
        // 10, and the four tags take 240 + 4 × 20 = 320, exactly one row.
        if (widthHoldPlace_) {
            labelMargin = 0;
            float total = 0;
            for (const auto& text : textArray_)
                total += static_cast<float>(std::max(DWTagTextSize(text, font, W - 2 * horizontalPadding).width, minimumWidth));
            // Wider texts than the list would give a negative padding: the tags then just touch.
            horizontalPadding = std::max<CGFloat>((W - total) / 8, 0);
        }
        // Three tags or fewer get 20 points on each side in both modes, replacing the value worked
        // out above.
        if (textArray_.size() <= 3) horizontalPadding = 20;

        tagView->updateWithString(entry, font, W - 2 * horizontalPadding, CGSize{horizontalPadding, verticalPadding},
                                  minimumWidth);
        // The first tag stays at the origin 0, 0 that updateWithString gave it. With W 320, a
        // margin of 5 and the previous tag ending at 250, a tag 65 wide just fits (320), while one
        // 70 wide (325) starts a new row.
        if (previous) {
            CGRect p = previous->frame();
            CGRect f = tagView->frame();
            if (CGRectGetMaxX(p) + labelMargin + f.size.width > W)
                f.origin = CGPoint{0, p.origin.y + f.size.height + bottomMargin};
            else f.origin = CGPoint{CGRectGetMaxX(p) + labelMargin, p.origin.y};
            tagView->setFrame(f);
        }
        tagView->setBackgroundColor(getBackgroundColor());
        tagView->setCornerRadius(cornerRadius_);
        tagView->setBorderColor(borderColor_);
        tagView->setBorderWidth(borderWidth_);
        tagView->setTextColor(textColor_);
        tagView->setTextShadowColor(textShadowColor_);
        tagView->setTextShadowOffset(textShadowOffset_);
        tagView->tag = counter;
        tagView->delegate = std::static_pointer_cast<DWTagViewDelegate>(me);
        // rfind from position 0 can match only at the start, so this is a prefix test; a text with
        // the prefix further in stays touchable.
        tagView->button->userInteractionEnabled = DWTagPlainText(entry).rfind(kInertPrefix, 0) != 0;

        addSubview(tagView);
        ++counter;
        if (!viewOnly_) {
            tagView->button->addTarget(me, &DWTagList::touchDownInside, UIControlEventTouchDown, "touchDownInside:");
            tagView->button->addTarget(me, &DWTagList::touchUpInside, UIControlEventTouchUpInside, "touchUpInside:");
            tagView->button->addTarget(me, &DWTagList::touchDragExit, UIControlEventTouchDragExit, "touchDragExit:");
            tagView->button->addTarget(me, &DWTagList::touchDragInside, UIControlEventTouchDragInside, "touchDragInside:");
        }
        previous = tagView;
    }

    // The height ends below the last tag placed. With no tags and a bottomMargin of 5 it is 6.
    fittedSize_ = CGSize{W, previous ? CGRectGetMaxY(previous->frame()) + bottomMargin + 1 : bottomMargin + 1};
    setContentSize(fittedSize_);
}

void DWTagList::touchDownInside(const Ref<UIButton>& sender) {
    if (auto tagView = tagViewOf(sender)) tagView->setBackgroundColor(highlightedBackgroundColor_);
}

void DWTagList::touchDragExit(const Ref<UIButton>& sender) {
    if (auto tagView = tagViewOf(sender)) tagView->setBackgroundColor(getBackgroundColor());
}

void DWTagList::touchDragInside(const Ref<UIButton>& sender) {
    // The first drag inside the tag already removes the highlight, not only leaving it.
    if (auto tagView = tagViewOf(sender)) tagView->setBackgroundColor(getBackgroundColor());
}

void DWTagList::touchUpInside(const Ref<UIButton>& sender) {
    auto tagView = tagViewOf(sender);
    if (!tagView) return;
    tagView->setBackgroundColor(getBackgroundColor());
    // Copied before the delegate is called: its first callback may set new tags and so recycle
    // this view, and selectedTag still needs the tapped text.
    const std::string text = tagView->label->text();
    if (auto d = tagDelegate.lock()) {
        d->selectedTag_tagIndex(text, tagView->tag);
        d->selectedTag(text);
    }
    if (showTagMenu) {
        auto menu = UIMenuController::sharedMenuController();
        menu->setTargetRect(tagView->frame(), self<UIView>());
        // The menu takes its actions from the first responder, so the tag must become that before
        // the menu is shown.
        tagView->becomeFirstResponder();
        menu->setMenuVisible(true, true);
    }
}

void DWTagList::tagViewWantsToBeDeleted(const Ref<DWTagView>& tagView) {
    const std::string text = tagView->label->text();
    std::vector<DWTagText> remaining = textArray_;
    // Matches by text, not by position, so equal plain tags go together: deleting "a" from a, b, a
    // leaves b.
    std::erase_if(remaining, [&](const DWTagText& entry) {
        const auto* plain = std::get_if<std::string>(&entry);
        return plain && *plain == text;
    });
    setTags(remaining);
    // Told last, so that textArray() already holds the remaining tags.
    if (auto d = tagDelegate.lock()) d->tagListTagsChanged(self<DWTagList>());
}
