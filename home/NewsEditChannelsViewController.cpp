#include "home/NewsEditChannelsViewController.h"

#include <algorithm>
#include <cmath>

#include "home/View/NewsChannelsCollectionViewCell.h"
#include "platform/uikit/UICollectionViewFlowLayout.h"
#include "platform/uikit/UIFont.h"
#include "ui/widgets/UIColor+VXCommon.h"
#include "ui/widgets/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kCellIdentifier = "NewsChannelsCollectionViewCell";
constexpr const char* kMineTitle = "我的频道";
constexpr const char* kEditingHint = "   拖拽可以排序";
constexpr const char* kBrowsingHint = "   长按排序或删除";
}  // namespace

NewsEditChannelsViewController::NewsEditChannelsViewController(std::vector<Ref<ChannelModel>> addedChannels,
                                                               std::vector<Ref<ChannelModel>> channelsToAdd)
    : oriAddedChannels(std::move(addedChannels)), oriChannelsToAdd(std::move(channelsToAdd)) {
    channels[0] = oriAddedChannels;
    channels[1] = oriChannelsToAdd;
}

void NewsEditChannelsViewController::setSelectedIndex(long index) {
    selectedIndex_ = index;
    // A stale or empty list highlights nothing rather than reading past its end.
    changedSelectChannel =
        index >= 0 && static_cast<size_t>(index) < channels[0].size() ? channels[0][static_cast<size_t>(index)] : nullptr;
    if (collectionView) collectionView->reloadData();
}

std::string NewsEditChannelsViewController::headerText() const {
    return std::string(kMineTitle) + (editing_ ? kEditingHint : kBrowsingHint);
}

void NewsEditChannelsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (customNavBar) customNavBar->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_100()), UIBarMetricsDefault);
    hideNavgationLine();
    addRightBarButtonItem(make<UIBarButtonItem>(UIImage::imageNamed("ic_learnheadline_close_grey_n"),
                                                UIBarButtonItemStyleBordered, self<NewsEditChannelsViewController>(),
                                                &NewsEditChannelsViewController::closeAction));

    const CGFloat w = view()->bounds().size.width;
    editBtn = make<UIButton>(CGRect{w - 44 - 15, 12, 44, 24});
    editBtn->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    editBtn->setTitleColor(vx_red(), UIControlStateNormal);
    editBtn->layer()->borderColor = vx_red();
    editBtn->layer()->borderWidth = 1;
    editBtn->layer()->cornerRadius = 12;
    editBtn->setTitle(std::string("编辑"), UIControlStateNormal);
    editBtn->addTarget(self<NewsEditChannelsViewController>(), &NewsEditChannelsViewController::editAction,
                       UIControlEventTouchUpInside);

    auto layout = make<UICollectionViewFlowLayout>();
    layout->itemSize = {kItemWidth, kItemHeight};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    const CGFloat side = std::floor(static_cast<CGFloat>(static_cast<long>(w) % static_cast<long>(kItemWidth)) / 2);
    layout->sectionInset = UIEdgeInsets{0, side, 10, side};
    layout->headerReferenceSize = {375, 45};
    const CGFloat top = kNavBarHeight;
    collectionView = make<UICollectionView>(CGRect{0, top, w, view()->bounds().size.height - top}, layout);
    collectionView->setBackgroundColor(UIColor::clearColor());
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->registerClass<NewsChannelsCollectionViewCell>(kCellIdentifier);
    auto me = self<NewsEditChannelsViewController>();
    collectionView->setDataSource(Weak<UICollectionViewDataSource>(me));
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(me));
    view()->addSubview(collectionView);
    // The edit button sits where the first header's right end is.
    auto header = make<UILabel>(CGRect{15, top, w - 30 - 44, 45});
    header->tag = 1;
    header->setText(headerText());
    header->setFont(UIFont::systemFontOfSize(15));
    header->textColor = vx_grey_600();
    view()->addSubview(header);
    editBtn->setFrame(CGRect{w - 44 - 15, top + 12, 44, 24});
    view()->addSubview(editBtn);
}

long NewsEditChannelsViewController::numberOfSectionsInCollectionView(const Ref<UICollectionView>&) { return 2; }

long NewsEditChannelsViewController::collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long section) {
    return section == 0 || section == 1 ? static_cast<long>(channels[section].size()) : 0;
}

Ref<UICollectionViewCell> NewsEditChannelsViewController::collectionView_cellForItemAtIndexPath(
    const Ref<UICollectionView>& view, const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<NewsChannelsCollectionViewCell>(
        view->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    const long s = indexPath.section, r = indexPath.item;
    if (!cell || s < 0 || s > 1 || r < 0 || static_cast<size_t>(r) >= channels[s].size()) return cell;
    const auto& channel = channels[s][static_cast<size_t>(r)];
    cell->setChannel(channel);
    cell->setChannelSelected(s == 0 && !editing_ && channel == changedSelectChannel);
    cell->setEditing(editing_ && s == 0 && r != 0, false);
    return cell;
}

void NewsEditChannelsViewController::updateUIForEdit() {
    if (!isViewLoaded()) return;
    editBtn->setTitle(std::string(editing_ ? "完成" : "编辑"), UIControlStateNormal);
    if (auto header = std::dynamic_pointer_cast<UILabel>(view()->viewWithTag(1))) header->setText(headerText());
    if (collectionView) collectionView->reloadData();
}

void NewsEditChannelsViewController::editAction(const Ref<NSObject>&) {
    editing_ = !editing_;
    updateUIForEdit();
}

void NewsEditChannelsViewController::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&,
                                                                            const NSIndexPath& indexPath) {
    const long s = indexPath.section, r = indexPath.item;
    if (s < 0 || s > 1 || r < 0 || static_cast<size_t>(r) >= channels[s].size()) return;
    auto& mine = channels[0];
    auto& others = channels[1];
    auto channel = channels[s][static_cast<size_t>(r)];
    if (s == 1) {  // add, in or out of edit mode
        others.erase(others.begin() + r);
        mine.push_back(channel);
        changedSelectChannel = channel;
        updateUIForEdit();
        return;
    }
    if (editing_) {
        if (r == 0) return;  // the first channel is fixed
        mine.erase(mine.begin() + r);
        others.insert(others.begin(), channel);
        if (channel == changedSelectChannel) changedSelectChannel = mine.empty() ? nullptr : mine.back();
        updateUIForEdit();
        return;
    }
    Weak<NewsEditChannelsViewController> weak = self<NewsEditChannelsViewController>();
    dismissThen([weak, channel] {
        auto me = weak.lock();
        if (!me) return;
        me->reportChanges();
        if (auto d = me->delegate.lock()) d->newsEditChannelsViewController_didSelectWithChannel(me, channel);
    });
}

void NewsEditChannelsViewController::closeAction(const Ref<NSObject>&) {
    Weak<NewsEditChannelsViewController> weak = self<NewsEditChannelsViewController>();
    dismissThen([weak] {
        if (auto me = weak.lock()) me->reportChanges();
    });
}

void NewsEditChannelsViewController::dismissThen(std::function<void()> after) {
    auto me = self<NewsEditChannelsViewController>();  // kept until the delegate has been told
    dismissViewControllerAnimated(true, [me, after] { after(); });
}

long NewsEditChannelsViewController::indexOfSelected() const {
    auto found = std::find(channels[0].begin(), channels[0].end(), changedSelectChannel);
    return found == channels[0].end() ? -1 : static_cast<long>(found - channels[0].begin());
}

bool NewsEditChannelsViewController::hasChanges() const {
    return indexOfSelected() != selectedIndex_ || channels[0] != oriAddedChannels || channels[1] != oriChannelsToAdd;
}

void NewsEditChannelsViewController::reportChanges() {
    if (!hasChanges()) return;
    if (auto d = delegate.lock())
        d->newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
            self<NewsEditChannelsViewController>(), channels[0], channels[1], indexOfSelected());
}
