/*
 * Keeps a column of short titles and turns a finger's height on it into a title's index. Layout
 * and touch lookup share one geometry, entryHeight and rectForEntryAtIndex, so a title is picked
 * where it is drawn. Both tracking callbacks go through track, which calls onSelect when the entry
 * under the finger changes.
 */
#include "platform/uikit/scrolling/UITableViewIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"

void UITableViewIndex::setTitles(const std::vector<std::string>& titles) {
    if (titles == titles_) return;
    titles_ = titles;
    for (auto& label : labels_) label->removeFromSuperview();
    labels_.clear();
    for (const auto& title : titles_) {
        auto label = make<UILabel>(CGRectZero);
        label->setText(title);
        label->setFont(UIFont::boldSystemFontOfSize(kTitleSize));
        label->textAlignment = NSTextAlignmentCenter;
        // Labels made here take the stored colour, while setTitleColor repaints the ones already
        // present, so the two setters work in either order.
        label->textColor = titleColor_;
        label->userInteractionEnabled = false;
        addSubview(label);
        labels_.push_back(label);
    }
    setNeedsLayout();
}

void UITableViewIndex::setTitleColor(const Ref<UIColor>& color) {
    titleColor_ = color;
    for (auto& label : labels_) label->textColor = color;
}

CGFloat UITableViewIndex::entryHeight() const {
    if (titles_.empty()) return 0;
    // With 30 titles in a strip 300 high, each gets 10 instead of 15.
    return std::min(kEntryHeight, bounds().size.height / static_cast<CGFloat>(titles_.size()));
}

// The titles stand as one block centred in the strip's height.
CGRect UITableViewIndex::rectForEntryAtIndex(long index) const {
    if (index < 0 || index >= static_cast<long>(titles_.size())) return CGRectZero;
    const CGFloat h = entryHeight(), top = std::round((bounds().size.height - h * static_cast<CGFloat>(titles_.size())) / 2);
    return CGRectMake(0, top + h * static_cast<CGFloat>(index), bounds().size.width, h);
}

// Ten titles in a strip 300 high make a block of 150 starting at 75: y 100 gives entry 1, and y 20
// gives -4, raised to 0.
long UITableViewIndex::entryAtY(CGFloat y) const {
    const long count = static_cast<long>(titles_.size());
    if (count == 0) return -1;
    const CGFloat h = entryHeight(), top = rectForEntryAtIndex(0).origin.y;
    // Above or below the block the nearest title counts, as a finger sliding off its ends keeps it.
    return std::clamp(static_cast<long>(std::floor((y - top) / h)), 0L, count - 1);
}

void UITableViewIndex::layoutSubviews() {
    UIControl::layoutSubviews();
    for (long i = 0; i < static_cast<long>(labels_.size()); ++i) labels_[i]->setFrame(rectForEntryAtIndex(i));
}

void UITableViewIndex::track(const Ref<UITouch>& touch) {
    const long entry = entryAtY(touch->locationInView(self<UIView>()).y);
    if (entry < 0 || entry == lastEntry_) return;
    lastEntry_ = entry;
    // The callback may release the strip, so this reference holds it until the call returns.
    auto keep = self<UITableViewIndex>();
    if (onSelect) onSelect(entry);
}

bool UITableViewIndex::beginTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    // Forgets the previous touch's entry, so touching the same title again is reported.
    lastEntry_ = -1;
    track(touch);
    return true;
}

bool UITableViewIndex::continueTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>&) {
    track(touch);
    return true;
}
