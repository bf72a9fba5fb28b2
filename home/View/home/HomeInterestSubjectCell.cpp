/*
 * Shows a random pick of a theme's subjects under a header that draws a new pick when tapped.
 * setThemeModel stores the theme, sets the header texts and fills the slots; refreshAction repeats
 * only the filling, after a short delay. The header's enabled flag is shared between refreshAction
 * and prepareForReuse and tells whether a refresh is still pending. Taps on a subject come back as
 * an index into the current items and go on to the delegate with the model.
 */
#include "home/View/home/HomeInterestSubjectCell.h"

#include <random>

#include "platform/foundation/threads/Dispatch.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIView+Borders.h"

using namespace UIColor_VXCommon;

// Returns a reference to the one shared source, so assigning to it replaces the numbers for all
// cells, for instance with a fixed sequence that makes the picks repeatable.
std::function<uint32_t()>& HomeInterestSubjectCell::random() {
    static std::function<uint32_t()> source = [] {
        static std::random_device device;
        return static_cast<uint32_t>(device());
    };
    return source;
}

void HomeInterestSubjectCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    headerView = make<HomeCellHeaderView>(CGRect{0, 5, contentView()->bounds().size.width, 43});
    headerView->setBackgroundColor(UIColor::whiteColor());
    UIView_Borders::addBottomBorderWithHeight(headerView, 0.5, vx_grey_300());
    headerView->setTitleColor(vx_blue_600(), UIControlStateNormal);
    headerView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    // Set before any caption, because the header measures the icon when it places the caption.
    headerView->setAccessoryType(1);
    headerView->addTarget(self<HomeInterestSubjectCell>(), &HomeInterestSubjectCell::refreshAction, UIControlEventTouchUpInside);
    contentView()->addSubview(headerView);
    interestSubjectView = make<HomeInterestSubjectView>(CGRect{0, 48, contentView()->bounds().size.width, 120});
    interestSubjectView->setBackgroundColor(UIColor::whiteColor());
    interestSubjectView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    interestSubjectView->delegate = std::static_pointer_cast<HomeInterestSubjectViewDelegate>(self<HomeInterestSubjectCell>());
    contentView()->addSubview(interestSubjectView);
}

void HomeInterestSubjectCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    CGFloat top = headerView->frame().origin.y + headerView->frame().size.height;
    CGRect b = contentView()->bounds();
    // Takes the room below the header less 5 pt at the bottom: a content height of 200 with the
    // header ending at 48 leaves 147.
    interestSubjectView->setFrame({0, top, b.size.width, b.size.height - top - 5});
}

void HomeInterestSubjectCell::setThemeModel(const Ref<HomeThemeModel>& theme) {
    // The same theme again keeps the current picks, so setting it repeatedly does not reshuffle
    // them.
    if (!theme || theme == themeModel_) return;
    themeModel_ = theme;
    headerView->setTitle(theme->name.value_or(""));
    headerView->setSubTitle(theme->tag.value_or(""));
    refreshInterestSubjectViewAnimated(false);
}

void HomeInterestSubjectCell::refreshInterestSubjectViewAnimated(bool animated) {
    if (!themeModel_) return;
    // A copy, since the loop below erases from it and the theme must keep its full list for the
    // next refresh.
    auto pool = themeModel_->datas();
    std::vector<Ref<HomeInterestSubjectItem>> picks;
    for (long n = 0; n < HomeInterestSubjectView::kSlots && !pool.empty(); ++n) {
        // Draws without repeats: with 5 left, a random 13 gives index 3, and that entry then
        // leaves the pool. The loop's test for an empty pool also keeps this from dividing by
        // zero, and a short pool gives fewer picks than slots.
        size_t index = random()() % pool.size();
        auto item = make<HomeInterestSubjectItem>();
        // An entry of another type gives a null model here but still takes up a slot.
        item->subjectModel = std::dynamic_pointer_cast<InterestSubjectModel>(pool[index]);
        picks.push_back(item);
        pool.erase(pool.begin() + static_cast<long>(index));
    }
    interestSubjectView->setItems(picks, animated);
}

void HomeInterestSubjectCell::refreshAction() {
    // Disabling the header blocks further taps until the new pick is in, 0.2 s later.
    headerView->setEnabled(false);
    headerView->startAnimating();
    // The weak reference lets the cell go away while the block waits.
    Weak<HomeInterestSubjectCell> weak = self<HomeInterestSubjectCell>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 5), dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        // An enabled header means prepareForReuse has run since the tap, so the pending refresh is
        // dropped.
        if (!me || me->headerView->isEnabled()) return;
        me->refreshInterestSubjectViewAnimated(true);
        me->headerView->setEnabled(true);
    });
}

void HomeInterestSubjectCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    headerView->setEnabled(true);
}

void HomeInterestSubjectCell::homeInterestSubjectViewDidSelectAtIndex(unsigned long index) {
    const auto& items = interestSubjectView->items();
    // There can be fewer items than slots, so the index is checked before use.
    if (index >= items.size()) return;
    if (auto d = delegate.lock())
        d->homeInterestSubjectCell_didSelectWithModel(self<HomeInterestSubjectCell>(), items[index]->subjectModel);
}
