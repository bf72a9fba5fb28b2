#include "account/share/VXSharePanelViewController.h"

#include <algorithm>
#include <cmath>

#include "account/share/VXShareItemCell.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

namespace {
constexpr const char* kCellIdentifier = "VXShareItemCell";
}

VXSharePanelViewController::VXSharePanelViewController() : contentWidth(UIScreen::mainScreen()->bounds().size.width) {}

void VXSharePanelViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clearColor());
    auto layout = make<UICollectionViewFlowLayout>();
    CGFloat g = std::trunc(gap());
    layout->itemSize = CGSizeMake(kItemWidth, kItemHeight);
    layout->minimumLineSpacing = g;
    layout->minimumInteritemSpacing = g;
    layout->sectionInset = UIEdgeInsets{g, g, g, g};
    collectionView = make<UICollectionView>(view()->bounds(), layout);
    collectionView->autoresizingMask =
        static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    collectionView->bounces = false;
    collectionView->alwaysBounceVertical = false;
    collectionView->alwaysBounceHorizontal = false;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->setBackgroundColor(UIColor::clearColor());
    auto me = self<VXSharePanelViewController>();
    collectionView->setDataSource(Weak<UICollectionViewDataSource>(std::static_pointer_cast<UICollectionViewDataSource>(me)));
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(std::static_pointer_cast<UICollectionViewDelegate>(me)));
    collectionView->registerClass<VXShareItemCell>(kCellIdentifier);
    view()->addSubview(collectionView);
    if (style != 0) return;
    CGRect bounds = view()->bounds();
    cancelBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    cancelBtn->setFrame(CGRectMake(10, bounds.size.height - 54, bounds.size.width - 20, 44));
    cancelBtn->autoresizingMask =
        static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleWidth);
    cancelBtn->setTitle("取消", UIControlStateNormal);
    cancelBtn->titleLabel()->setFont(UIFont::systemFontOfSize(17));
    cancelBtn->setTitleColor(UIColor_VXCommon::vx_grey_500(), UIControlStateNormal);
    cancelBtn->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    cancelBtn->setBackgroundImage(
        UIImage_utils::imageWithBorderColor(UIColor_VXCommon::vx_grey_200(), UIColor::colorWithWhite(244 / 255.0, 1), 2),
        UIControlStateNormal);
    cancelBtn->setBackgroundImage(
        UIImage_utils::imageWithBorderColor(UIColor_VXCommon::vx_grey_300(), UIColor::colorWithWhite(230 / 255.0, 1), 2),
        UIControlStateHighlighted);
    cancelBtn->addTarget(me, &VXSharePanelViewController::cancelAction, UIControlEventTouchUpInside);
    view()->addSubview(cancelBtn);
}

double VXSharePanelViewController::heightForItems(const std::vector<Ref<VXShareItem>>& items) const {
    auto rows = static_cast<double>((items.size() + countPerRow - 1) / countPerRow);
    return kItemHeight * rows + (rows + 1) * gap() + (style == 0 ? 64 : 10);
}

void VXSharePanelViewController::setItems(const std::vector<Ref<VXShareItem>>& items) {
    if (itemsSet_ && items == items_) return;
    itemsSet_ = true;
    items_ = items;
    CGRect f = view()->frame();
    view()->setFrame(CGRectMake(f.origin.x, f.origin.y, contentWidth, heightForItems(items_)));
    collectionView->setFrame(view()->bounds());
    view()->layoutIfNeeded();
    collectionView->reloadData();
}

void VXSharePanelViewController::cancelAction() {
    if (cancelBlock) cancelBlock();
}

void VXSharePanelViewController::jumpToShow() {
    auto paths = collectionView->indexPathsForVisibleItems();
    std::sort(paths.begin(), paths.end());
    long n = static_cast<long>(countPerRow);
    for (size_t i = 0; i < paths.size(); ++i) {
        auto cell = collectionView->cellForItemAtIndexPath(paths[i]);
        if (!cell) continue;
        long position = static_cast<long>(i);
        double delay = 0.1 * ((position % n) % 2 + position / n) + 0.1;
        cell->setAlpha(0);
        Weak<UICollectionViewCell> weak = cell;
        UIView::animateWithDuration(
            0.2, delay, UIViewAnimationOptionBeginFromCurrentState,
            [weak] {
                if (auto c = weak.lock()) c->setAlpha(1);
            },
            [weak](bool) {
                auto c = weak.lock();
                if (!c) return;
                double y = c->layer()->position().y;
                auto bob = CAKeyframeAnimation::animationWithKeyPath("position.y");
                bob->values = {y, y - 4, y, y - 4, y};
                bob->duration = 0.4;
                bob->timingFunction = kCAMediaTimingFunctionLinear;
                c->layer()->addAnimation(bob, "jump");
            });
    }
}

long VXSharePanelViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) {
    return static_cast<long>(items_.size());
}

Ref<UICollectionViewCell> VXSharePanelViewController::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                            const NSIndexPath& indexPath) {
    auto cell =
        std::dynamic_pointer_cast<VXShareItemCell>(view->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    if (cell && indexPath.item >= 0 && indexPath.item < static_cast<long>(items_.size())) cell->setItem(items_[indexPath.item]);
    return cell;
}

void VXSharePanelViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                         const NSIndexPath& indexPath) {
    if (indexPath.item < 0 || indexPath.item >= static_cast<long>(items_.size())) return;
    if (auto handler = items_[indexPath.item]->clickHandler) handler();
}
