/*
 * Lays out the pills for the chosen interests and works out how tall the row must be. Height and
 * pills both come from the same flow pass over the records, so their line breaks agree. New
 * records replace the stored list and rebuild the pills; a tap travels the other way, from the
 * pill's tag to a position handed to the delegate, and the list here stays as it is until
 * setSelectedSubjects runs again.
 */
#include "home/View/prefer/PreferSelectedSubjectTableViewCell.h"

#include "app/Base/NSString+utils.h"
#include "home/View/home/HomeMetrics.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
constexpr CGFloat kStartX = 10;
constexpr CGFloat kPillHeight = 30;
constexpr CGFloat kLinePitch = 43;
constexpr CGFloat kFirstLineY = 15;
constexpr CGFloat kFontSize = 13;

// A record without a subject or a name yields an empty title but still gets a pill, which keeps
// pill positions equal to record positions.
std::string nameOf(const PreferSelectionRecord& record) {
    return record.subject && record.subject->name ? *record.subject->name : std::string();
}

// The pill's width less its 10-pt padding: the text and room for the cross.
CGFloat pillWidth(const std::string& name) {
    return NSString_utils::stringLengthWithFont(name, UIFont::systemFontOfSize(kFontSize)) + 34;
}

// Measured from the screen, not the cell, because the static height is computed without a cell. A
// 375-pt screen gives 345.
CGFloat lineLimit() { return HomeMetrics::screenWidth() - 30; }

// Flows the pills left to right: calls place(i, x, line) for each and returns the line count.
template <class Place> long flow(const std::vector<PreferSelectionRecord>& records, Place place) {
    CGFloat x = kStartX;
    long line = 1;
    const CGFloat limit = lineLimit();
    for (size_t i = 0; i < records.size(); ++i) {
        const CGFloat d = pillWidth(nameOf(records[i]));
        if (x + d > limit) {
            ++line;
            x = kStartX;
        }
        place(i, x, line, d);
        // The first 10 is the padding that d leaves out, the second the gap: with d = 60 at x = 10
        // the pill spans 10 to 80 and the next starts at 90.
        x += d + 10 + 10;
    }
    return line;
}
}  // namespace

CGFloat PreferSelectedSubjectTableViewCell::heightWithSelectedSubject(const std::vector<PreferSelectionRecord>& records) {
    // flow counts one line even for an empty list, so without this return no interests would give
    // 96.
    if (records.empty()) return 0;
    const long lines = flow(records, [](size_t, CGFloat, long, CGFloat) {});
    // Two lines give 139, of which the pill background gets 103. The second line's pills end at 43
    // + 15 + 30 = 88, leaving 15 below them, as above the first line.
    return kLinePitch * static_cast<CGFloat>(lines) + 53;
}

void PreferSelectedSubjectTableViewCell::didInit() {
    UITableViewCell::didInit();
    const CGRect b = bounds();
    headLabel = make<UILabel>(CGRect{10, 10, b.size.width, 16});
    headLabel->setText("已选兴趣");
    headLabel->setFont(UIFont::systemFontOfSize(14));
    headLabel->textColor = vx_grey_600();
    headLabel->setHidden(true);
    contentView()->addSubview(headLabel);
    tagBgView = make<UIView>(CGRect{0, 31, b.size.width, b.size.height - 36});
    tagBgView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(tagBgView);
}

void PreferSelectedSubjectTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGRect b = bounds();
    // With no interests the row is 0 high; subtracting 36 would then make the background's height
    // negative, and the heading would stick out of the row.
    if (b.size.height != 0) {
        tagBgView->setFrame(CGRect{0, 31, b.size.width, b.size.height - 36});
        headLabel->setHidden(false);
    } else {
        tagBgView->setFrame(b);
        headLabel->setHidden(true);
    }
}

void PreferSelectedSubjectTableViewCell::setSelectedSubjects(const std::vector<PreferSelectionRecord>& records) {
    selectedSubjects = records;
    setUpTagView();
}

void PreferSelectedSubjectTableViewCell::setUpTagView() {
    // The background view holds the pills too, so clearing the vector alone would leave the old
    // ones on screen.
    for (auto& b : btns) b->removeFromSuperview();
    btns.clear();
    if (selectedSubjects.empty()) return;
    auto me = self<PreferSelectedSubjectTableViewCell>();
    flow(selectedSubjects, [&](size_t i, CGFloat x, long line, CGFloat d) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        // The tag carries the record's position: the third pill gets 1001, and tagBtnPressed turns
        // that back into 2.
        b->tag = kTagBase + static_cast<long>(i);
        b->setFrame(CGRect{x, static_cast<CGFloat>(line - 1) * kLinePitch + kFirstLineY, d + 10, kPillHeight});
        b->setImage(UIImage::imageNamed("ic_Interest_cancel"), UIControlStateNormal);
        b->setTitle(nameOf(selectedSubjects[i]), UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(kFontSize));
        b->setTitleColor(vx_grey_500(), UIControlStateNormal);
        b->layer()->borderWidth = HomeMetrics::pixel();
        b->layer()->borderColor = vx_orange();
        b->layer()->cornerRadius = 15;
        b->addTarget(me, &PreferSelectedSubjectTableViewCell::tagBtnPressed, UIControlEventTouchUpInside);
        UIButton_UIButtonExt::rightAlignButtonImage(b, 5);
        btns.push_back(b);
        tagBgView->addSubview(b);
    });
}

void PreferSelectedSubjectTableViewCell::tagBtnPressed(const Ref<UIButton>& button) {
    auto d = delegate.lock();
    if (!d || !button) return;
    d->preferSelectedSubjectTableViewCell_didSelectAtIndex(self<PreferSelectedSubjectTableViewCell>(), button->tag - kTagBase);
}
