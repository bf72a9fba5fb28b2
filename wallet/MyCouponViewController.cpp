/*
 * Builds a segment bar over four coupon lists and keeps the bar, the pages and the counts in step.
 * viewDidLoad makes the bar first, then the list pages, and hands both to the base class; a tap on
 * the bar comes back through a block that selects the page with the same index. The row number in
 * kCouponPages is at once the segment index, the page index and the type given to the list, so the
 * order of that table must not change alone.
 */
#include "wallet/MyCouponViewController.h"

#include "platform/foundation/threads/Dispatch.h"
#include "wallet/CouponListViewController.h"

namespace {

constexpr CGFloat kCouponSegmentY = 64, kCouponSegmentHeight = 48, kCouponLineHeight = 0.5;

struct CouponPage {
    const char* title;
    const char* countKey;  // nullptr: "全部" shows no count
};
const CouponPage kCouponPages[] = {{"全部", nullptr}, {"未使用", "ing"}, {"已使用", "succ"}, {"已过期", "expired"}};

Ref<UIColor> couponTitleHex(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

}  // namespace

// Answers null for an index outside the pages and for a page of another class. The sign is checked
// before the cast to size_t, which would turn -1 into a huge index.
Ref<CouponListViewController> MyCouponViewController::pageAt(long index) const {
    const auto& pages = viewControllers();
    if (index < 0 || index >= static_cast<long>(pages.size())) return nullptr;
    return std::dynamic_pointer_cast<CouponListViewController>(pages[static_cast<size_t>(index)]);
}

void MyCouponViewController::viewDidLoad() {
    SegmentSwitchBaseViewController::viewDidLoad();
    setTitle("我的优惠券");
    view()->setBackgroundColor(UIColor::whiteColor());
    segmentIndex = type;
    std::vector<std::string> titles;
    for (const auto& page : kCouponPages) titles.emplace_back(page.title);
    // The block is kept by the bar, and the bar by this controller, so a strong reference here
    // would keep both alive for good.
    Weak<MyCouponViewController> weak = weakSelf<MyCouponViewController>();
    segment = make<CustomSegmentControl>(CGRectMake(0, kCouponSegmentY, view()->frame().size.width, kCouponSegmentHeight), titles,
                                         [weak](long index) {
                                             // The page switches on the next turn of the main queue.
                                             dispatch_async(dispatch_get_main_queue(), [weak, index] {
                                                 if (auto me = weak.lock()) me->setCurrentSelectIndex(index);
                                             });
                                         });
    for (const auto& item : segment->btnItems) {
        item->titleLabel()->setNumberOfLines(0);
        item->titleLabel()->textAlignment = NSTextAlignmentCenter;
    }
    // Row 0 is skipped because it has no count key; the other titles start with 0 until
    // updateSegmentView brings the counts.
    for (long i = 1; i < 4; ++i) setSegmentControl_Title_num_index(segment, kCouponPages[i].title, 0, i);
    // A type past the last page opens the first one: 2 shows 已使用, 7 shows 全部.
    const long shown = segmentIndex < 4 ? static_cast<long>(segmentIndex) : 0;
    segment->setCurrentSelectIndex(shown);
    auto line =
        make<UIView>(CGRectMake(0, kCouponSegmentHeight - kCouponLineHeight, segment->frame().size.width, kCouponLineHeight));
    line->setBackgroundColor(couponTitleHex(0xE5E5E5));
    segment->addSubview(line);
    view()->addSubview(segment);
    setSegmentControl(segment);

    std::vector<Ref<UIViewController>> pages;
    for (long i = 0; i < 4; ++i) {
        auto page = make<CouponListViewController>();
        page->type = i;
        page->parentVC = weak;
        pages.push_back(page);
    }
    setViewControllers(pages);
    setCurrentSelectIndex(shown);
    loadViewControllers();
}

// Coming back to the screen reloads the current page from its first page.
void MyCouponViewController::viewWillAppear(bool animated) {
    SegmentSwitchBaseViewController::viewWillAppear(animated);
    // The first appearance just clears the flag, so a refresh is asked for from the second one on.
    if (firstAppear_) {
        firstAppear_ = false;
        return;
    }
    if (auto page = std::dynamic_pointer_cast<CouponListViewController>(currentViewController())) page->startRefreshView();
}

// "%@\n(%@)": the word on the first line, the count in brackets on the second.
void MyCouponViewController::setSegmentControl_Title_num_index(const Ref<CustomSegmentControl>& control, const std::string& title,
                                                               long num, long index) {
    if (control) control->setCountedTitle(title, num, index);
}

void MyCouponViewController::updateSegmentView(const Json& count) {
    // Starting at 1 also keeps the null countKey of row 0 from being used as a JSON key.
    for (long i = 1; i < 4; ++i)
        setSegmentControl_Title_num_index(segment, kCouponPages[i].title, jsonLong(count, kCouponPages[i].countKey), i);
}
