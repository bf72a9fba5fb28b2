#include "pay/sdk/tabpage/VXPTabPageScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/UIScreen.h"

namespace {
constexpr double kTabIndicatorSlideSeconds = 0.3;
}  // namespace

VXPTabPageScrollView::VXPTabPageScrollView(std::vector<Ref<VXPTabPageScrollViewPageItem>> items,
                                           Ref<VXPTabPageScrollViewParameter> look)
    : pageItems(std::move(items)),
      parameter(look ? std::move(look) : make<VXPTabPageScrollViewParameter>()) {}

void VXPTabPageScrollView::didInit() {
    UIView::didInit();
    header_ = make<UIView>();
    addSubview(header_);
    for (size_t i = 0; i < pageItems.size(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        header_->addSubview(button);
        tabButtons.push_back(button);
        button->setTitle(pageItems[i]->tabName, UIControlStateNormal);
        button->setTitleColor(
            parameter->titleColor ? parameter->titleColor : UIColor::colorWithRed(85 / 255.0, 85 / 255.0, 85 / 255.0, 1),
            UIControlStateNormal);
        button->setTitleColor(parameter->selectTitleColor ? parameter->selectTitleColor
                                                          : UIColor::colorWithRed(16 / 255.0, 187 / 255.0, 16 / 255.0, 1),
                              UIControlStateSelected);
        button->titleLabel()->setFont(parameter->titleFont ? parameter->titleFont : UIFont::systemFontOfSize(14));
        // Only a delegate set before the tabs were built can decorate them.
        if (auto d = delegate.lock()) d->VXPTabPageScrollView_decorateTabButton(self<VXPTabPageScrollView>(), button);
        button->addTarget(self<VXPTabPageScrollView>(), &VXPTabPageScrollView::tabButtonTouchup, UIControlEventTouchUpInside);
        button->tag = long(i);
    }
    separatorView = make<UIView>();
    separatorView->setBackgroundColor(parameter->separatorColor);
    header_->addSubview(separatorView);
    if (!tabButtons.empty()) tabButtons.front()->setSelected(true);
    indicatorView = make<UIView>();
    indicatorView->setBackgroundColor(parameter->indicatorColor);
    header_->addSubview(indicatorView);
    contentView = make<UIScrollView>();
    contentView->pagingEnabled = true;
    contentView->showsHorizontalScrollIndicator = false;
    contentView->showsVerticalScrollIndicator = false;
    contentView->setDelegate(self<VXPTabPageScrollView>());
    addSubview(contentView);
    for (const auto& item : pageItems) {
        auto page = make<UIView>();
        contentView->addSubview(page);
        if (item->tabView) {
            item->tabView->autoresizingMask =
                UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
            page->addSubview(item->tabView);
        }
        pages_.push_back(page);
    }
}

CGRect VXPTabPageScrollView::indicatorFrame() const {
    if (tabButtons.empty()) return CGRectZero;
    const double width =
        UIScreen::mainScreen()->bounds().size.width / double(tabButtons.size()) * parameter->indicatorWidthFactor;
    const CGRect tab = tabButtons[size_t(std::clamp<long>(tabIndex, 0, long(tabButtons.size()) - 1))]->frame();
    const double bottom = double(parameter->tabHeight - parameter->separatorHeight);
    return {{CGRectGetMidX(tab) - width / 2, bottom - double(parameter->indicatorHeight)},
            {width, double(parameter->indicatorHeight)}};
}

void VXPTabPageScrollView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    const double tabHeight = double(parameter->tabHeight);
    header_->setFrame({{0, 0}, {size.width, tabHeight}});
    const size_t count = tabButtons.size();
    const double buttonWidth = count ? size.width / double(count) : 0;
    const double buttonHeight = tabHeight - double(parameter->indicatorHeight) - double(parameter->separatorHeight);
    for (size_t i = 0; i < count; ++i) tabButtons[i]->setFrame({{buttonWidth * double(i), 0}, {buttonWidth, buttonHeight}});
    separatorView->setFrame(
        {{0, tabHeight - double(parameter->separatorHeight)}, {size.width, double(parameter->separatorHeight)}});
    indicatorView->setFrame(indicatorFrame());
    const CGSize pageSize{size.width, std::max(0.0, size.height - tabHeight)};
    contentView->setFrame({{0, tabHeight}, pageSize});
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setFrame({{pageSize.width * double(i), 0}, pageSize});
        if (auto& page = pageItems[i]->tabView) page->setFrame({{0, 0}, pageSize});
    }
    contentView->setContentSize({pageSize.width * double(pages_.size()), pageSize.height});
}

void VXPTabPageScrollView::tabButtonTouchup(const Ref<UIButton>& button) {
    contentView->setContentOffset({double(button->tag) * UIScreen::mainScreen()->bounds().size.width, 0}, true);
}

void VXPTabPageScrollView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    const double pageWidth = scrollView->frame().size.width;
    if (pageWidth <= 0 || tabButtons.empty()) return;
    // The nearest page; an overscroll past either end keeps the first or the last.
    const long nearest = long(std::floor((scrollView->contentOffset().x + pageWidth / 2) / pageWidth));
    tabIndex = int32_t(std::clamp<long>(nearest, 0, long(tabButtons.size()) - 1));
    for (auto& button : tabButtons) button->setSelected(false);
    tabButtons[size_t(tabIndex)]->setSelected(true);
    Weak<VXPTabPageScrollView> weakSelf = self<VXPTabPageScrollView>();
    UIView::animateWithDuration(kTabIndicatorSlideSeconds, [weakSelf] {
        if (auto view = weakSelf.lock()) view->indicatorView->setFrame(view->indicatorFrame());
    });
    if (auto d = delegate.lock())
        d->VXPTabPageScrollView_didPageItemSelected_withTabIndex(self<VXPTabPageScrollView>(), pageItems[size_t(tabIndex)],
                                                                 tabIndex);
}
