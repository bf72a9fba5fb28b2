#pragma once
// The modal headline channel editor: my channels (the first one fixed) and the channels to add,
// in two sections. A tap adds, removes (in edit mode) or picks a channel; the pager is told
// after the dismissal: first the changed lists, if anything changed, then the picked channel.
// It requests and stores nothing.

#include <vector>

#include "home/Model/ChannelModel.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UICollectionView.h"
#include "ui/base/BaseViewController.h"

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
                                       public UICollectionViewDataSource,
                                       public UICollectionViewDelegate {
public:
    static constexpr CGFloat kItemWidth = 77, kItemHeight = 38;

    NewsEditChannelsViewController(std::vector<Ref<ChannelModel>> addedChannels,
                                   std::vector<Ref<ChannelModel>> channelsToAdd);

    std::vector<Ref<ChannelModel>> oriAddedChannels;
    std::vector<Ref<ChannelModel>> oriChannelsToAdd;
    std::vector<Ref<ChannelModel>> channels[2];  // 0: my channels, 1: channels to add
    Ref<ChannelModel> changedSelectChannel;
    Weak<NewsEditChannelsViewControllerDelegate> delegate;
    Ref<UICollectionView> collectionView;
    Ref<UIButton> editBtn;

    long selectedIndex() const { return selectedIndex_; }
    // Highlights my channel of that index (none for an index out of range).
    void setSelectedIndex(long index);
    bool isEditing() const { return editing_; }
    void editAction(const Ref<NSObject>& sender);
    void closeAction(const Ref<NSObject>& sender);
    // Taps by section and item, as the collection view reports them.
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view,
                                                 const NSIndexPath& indexPath) override;
    // The lists and the highlighted index differ from what was handed over.
    bool hasChanges() const;
    // The header hint of my channels for the current mode.
    std::string headerText() const;

    void viewDidLoad() override;
    long numberOfSectionsInCollectionView(const Ref<UICollectionView>& view) override;
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                   const NSIndexPath& indexPath) override;

private:
    void updateUIForEdit();
    void reportChanges();
    void dismissThen(std::function<void()> after);
    long indexOfSelected() const;
    long selectedIndex_ = 0;
    bool editing_ = false;
};
