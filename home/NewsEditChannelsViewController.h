#pragma once
// The modal headline channel editor: my channels (the first one fixed) and the channels to add,
// in two sections. A tap adds, removes (in edit mode) or picks a channel; a drag reorders my
// channels behind the fixed one or drags a channel to add into them (a long press outside edit
// mode enters it). The pager is told after the dismissal: first the changed lists, if anything
// changed, then the picked channel. It requests and stores nothing.

#include <vector>

#include "home/Model/ChannelModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/widgets/scrolling/VXCollectionViewReorderableLayout.h"

class NSAttributedString;
class NewsEditChannelsHeaderView;

class NewsEditChannelsViewController;

class NewsEditChannelsViewControllerDelegate {
public:
    virtual ~NewsEditChannelsViewControllerDelegate() = default;
    virtual void newsEditChannelsViewController_didSelectWithChannel(const Ref<NewsEditChannelsViewController>& editor,
                                                                     const Ref<ChannelModel>& channel) = 0;
    virtual void newsEditChannelsViewController_didUpdateChannelsWithAddedChannels_channelsToAdd_selectedIndex(
        const Ref<NewsEditChannelsViewController>& editor, const std::vector<Ref<ChannelModel>>& added,
        const std::vector<Ref<ChannelModel>>& toAdd, long selectedIndex) = 0;
};

class NewsEditChannelsViewController : public BaseViewController,
                                       public VXCollectionViewReorderableLayoutDataSource,
                                       public VXCollectionViewReorderableLayoutDelegate {
public:
    static constexpr CGFloat kItemWidth = 77, kItemHeight = 38;

    NewsEditChannelsViewController(std::vector<Ref<ChannelModel>> addedChannels, std::vector<Ref<ChannelModel>> channelsToAdd);

    std::vector<Ref<ChannelModel>> oriAddedChannels;
    std::vector<Ref<ChannelModel>> oriChannelsToAdd;
    std::vector<Ref<ChannelModel>> channels[2];  // 0: my channels, 1: channels to add
    Ref<ChannelModel> changedSelectChannel;
    Weak<NewsEditChannelsViewControllerDelegate> delegate;
    Ref<UICollectionView> collectionView;
    Ref<VXCollectionViewReorderableLayout> layout;
    Ref<UIButton> editBtn;
    Ref<NewsEditChannelsHeaderView> headerView;

    long selectedIndex() const { return selectedIndex_; }
    // Highlights my channel of that index (none for an index out of range).
    void setSelectedIndex(long index);
    bool isEditing() const { return editing_; }
    void editAction(const Ref<NSObject>& sender);
    void closeAction(const Ref<NSObject>& sender);
    // Taps by section and item, as the collection view reports them.
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;
    // The lists and the highlighted index differ from what was handed over.
    bool hasChanges() const;
    // The header hint of my channels for the current mode.
    std::string headerText() const;

    void viewDidLoad() override;
    long numberOfSectionsInCollectionView(const Ref<UICollectionView>& view) override;
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    Ref<UICollectionReusableView> collectionView_viewForSupplementaryElementOfKind_atIndexPath(
        const Ref<UICollectionView>& view, const std::string& kind, const NSIndexPath& indexPath) override;
    std::optional<UIEdgeInsets> collectionView_layout_insetForSectionAtIndex(const Ref<UICollectionView>& view,
                                                                             const Ref<UICollectionViewLayout>& layout,
                                                                             long section) override;
    std::optional<CGSize> collectionView_layout_referenceSizeForHeaderInSection(const Ref<UICollectionView>& view,
                                                                                const Ref<UICollectionViewLayout>& layout,
                                                                                long section) override;

    // --- dragging: asking to lift an item enters edit mode; nothing goes before the fixed channel
    bool collectionView_canMoveItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;
    bool collectionView_itemAtIndexPath_canMoveToIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& from,
                                                           const NSIndexPath& to) override;
    void collectionView_itemAtIndexPath_didMoveToIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& from,
                                                           const NSIndexPath& to) override;
    void collectionView_layout_didEndDraggingItemAtIndexPath(const Ref<UICollectionView>& view,
                                                             const Ref<UICollectionViewLayout>& layout,
                                                             const NSIndexPath& indexPath) override;

private:
    void updateUIForEdit();
    Ref<NSAttributedString> headerAttributedText() const;
    // Moves a channel in the model and, animated, in the collection view.
    void moveChannel(const NSIndexPath& from, const NSIndexPath& to);
    bool isChannel(const NSIndexPath& indexPath) const;
    void reportChanges();
    void dismissThen(std::function<void()> after);
    long indexOfSelected() const;
    long selectedIndex_ = 0;
    bool editing_ = false;
};
