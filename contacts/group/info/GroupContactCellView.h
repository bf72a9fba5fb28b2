/*
 * Declares the strip view, which is its own collection view's data source and delegate, and the
 * interface through which it reports taps. The owner constructs it with an item size and a first
 * gap, sets the delegate, and hands replies to setData; item numbers it reports are indexes into
 * members.
 */
#pragma once
// The "群内学生" strip of the group information page: the students' count and their avatars in
// a row that scrolls sideways, five filling the width.

#include <vector>

#include "contacts/model/ImGroupMembersModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"

class GroupContactCellView;
class UIButton;
class UIImageView;
class UILabel;

// Both methods have empty bodies, so an implementer overrides only the taps it cares about.
class GroupContactCellViewDelegate {
public:
    virtual ~GroupContactCellViewDelegate() = default;
    virtual void collectionViewSelectedItem_andItem(const Ref<GroupContactCellView>&, long) {}
    virtual void pushToGroupMemberListVC(const Ref<GroupContactCellView>&) {}
};

class GroupContactCellView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr const char* kItemIdentifier = "GroupContactCollectionViewCell";
    GroupContactCellView(CGRect frame, CGSize itemSize, double insert) : UIView(frame), itemSize(itemSize), insert(insert) {}
    void didInit() override;

    CGSize itemSize;
    // Gap between avatars. The constructor's value serves until setData computes one that fits the
    // strip's width.
    double insert;
    Ref<UILabel> titleLabel;
    Ref<UIButton> countButton;
    Ref<UIImageView> arrowView;
    Ref<UICollectionView> collectionView;
    // Kept as a member because setData changes its spacing after the collection view has been
    // built with it.
    Ref<UICollectionViewFlowLayout> flowLayout;
    std::vector<Ref<ImGroupMembersModel>> members;
    Weak<GroupContactCellViewDelegate> groupContactDelegate;

    const Json& data() const { return data_; }
    // The group-detail reply; none is ignored.
    void setData(const Json& data);
    void detailBtnAction();

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) override {
        return static_cast<long>(members.size());
    }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;

private:
    // The last reply that was a JSON object; anything else leaves it untouched.
    Json data_;
};
