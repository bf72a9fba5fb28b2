/*
 * Builds the student strip once in didInit and fills it in setData from a group-detail reply. The
 * reply gives both the count in the head and the members vector, which the collection view reads
 * back through the data source methods, so members is replaced before the reload. A tap on the
 * head and a tap on an avatar both end at groupContactDelegate, which is held weakly and may be
 * gone. setData writes to views that exist only once didInit has run.
 */
#include "contacts/group/info/GroupContactCellView.h"

#include "contacts/group/GroupPageLook.h"
#include "contacts/group/info/GroupContactCollectionViewCell.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

namespace {
constexpr double kStripMargin = 10;
constexpr double kStripTitleHeight = 20;
constexpr double kStripArrowWidth = 20, kStripArrowHeight = 12;
constexpr double kStripCountWidth = 80;
constexpr double kStripStripHeight = 50;
constexpr long kStripAvatarsAcross = 5;

Ref<UIColor> stripGrey(double white) { return UIColor::colorWithWhite(white, 1); }

// An absent key or a value that is not an array counts as 0, so setData can subtract the result
// without checks of its own.
long stripListCount(const Json& data, const char* key) {
    auto found = data.find(key);
    return found != data.end() && found->is_array() ? static_cast<long>(found->size()) : 0;
}
}  // namespace

void GroupContactCellView::didInit() {
    UIView::didInit();
    const double width = bounds().size.width;
    titleLabel = make<UILabel>(CGRect{kStripMargin, kStripMargin, width - 2 * kStripMargin, kStripTitleHeight});
    titleLabel->setText("群内学生");
    titleLabel->setFont(UIFont::systemFontOfSize(14));
    titleLabel->textColor = stripGrey(0.4);
    titleLabel->textAlignment = NSTextAlignmentLeft;
    addSubview(titleLabel);

    // Arrow and count are both centred on this height. With a margin of 10 and a title height of
    // 20 it is 20, so the arrow, 12 high, starts at 14 and the count, 20 high, at 10.
    const double titleMiddle = kStripMargin + kStripTitleHeight / 2;
    arrowView = make<UIImageView>(CGRect{width - kStripMargin - kStripArrowWidth, titleMiddle - kStripArrowHeight / 2,
                                         kStripArrowWidth, kStripArrowHeight});
    arrowView->setImage(UIImage::imageNamed("ic_arrow_gray"));
    arrowView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(arrowView);

    countButton = make<UIButton>(CGRect{arrowView->frame().origin.x - kStripCountWidth, titleMiddle - kStripTitleHeight / 2,
                                        kStripCountWidth, kStripTitleHeight});
    countButton->setTitle(std::string("0人"), UIControlStateNormal);
    countButton->setTitleColor(stripGrey(0.4), UIControlStateNormal);
    countButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    countButton->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    // Touches have to pass through the count to the head button lying beneath it, or a tap on the
    // number would not open the list.
    countButton->userInteractionEnabled = false;
    addSubview(countButton);

    flowLayout = make<UICollectionViewFlowLayout>();
    flowLayout->scrollDirection = UICollectionViewScrollDirectionHorizontal;
    flowLayout->itemSize = itemSize;
    flowLayout->minimumInteritemSpacing = 10;
    // When the layout scrolls sideways, line spacing is the gap between columns, so this value,
    // not the inter-item one, sets the distance between avatars.
    flowLayout->minimumLineSpacing = insert;
    const double top = kStripMargin + kStripTitleHeight + 5;
    collectionView = make<UICollectionView>(
        CGRect{kStripMargin, top, width - 2 * kStripMargin, GroupPageLook::scaledSize(kStripStripHeight)}, flowLayout);
    collectionView->setBackgroundColor(UIColor::clearColor());
    collectionView->registerClass<GroupContactCollectionViewCell>(kItemIdentifier);
    // The strip owns the collection view, so the references back are weak; strong ones would form
    // a cycle.
    collectionView->setDataSource(Weak<UICollectionViewDataSource>(weakSelf<GroupContactCellView>()));
    collectionView->setDelegate(Weak<UICollectionViewDelegate>(weakSelf<GroupContactCellView>()));
    addSubview(collectionView);

    // A tap on the strip's head (title, count, arrow) asks for the whole list.
    auto head = make<UIButton>(CGRect{0, 0, width, top});
    head->addTarget(self<GroupContactCellView>(), &GroupContactCellView::detailBtnAction, UIControlEventTouchUpInside);
    insertSubview(head, 0);
}

void GroupContactCellView::setData(const Json& data) {
    if (!data.is_object()) return;
    data_ = data;
    members = ImGroupMembersModel::initWithNSArrayDic(jsonArray(data, "im_group_members"));
    const Json detail = jsonObject(data, "im_group_detail");
    const long memberCount =
        detail.is_object() && jsonValue(detail, "member_count").is_number_integer() ? detail["member_count"].get<long>() : 0;
    // The reply carries only a total, so the students are what remains after the other two lists:
    // 30 members with 1 entry in the first list and 4 in the second show as 25.
    const long students = memberCount - stripListCount(data, "im_group_org") - stripListCount(data, "im_group_teacher");
    countButton->setTitle(std::to_string(students) + "人", UIControlStateNormal);
    const double stripWidth = collectionView->bounds().size.width;
    // Five avatars have four gaps between them, which share the width the avatars leave over. A
    // strip 300 wide with items 50 wide gives (300 - 250) / 4 = 12.5.
    insert = (stripWidth - kStripAvatarsAcross * itemSize.width) / (kStripAvatarsAcross - 1);
    flowLayout->minimumLineSpacing = insert;
    collectionView->setCollectionViewLayout(flowLayout);
    collectionView->reloadData();
}

void GroupContactCellView::detailBtnAction() {
    if (auto delegate = groupContactDelegate.lock()) delegate->pushToGroupMemberListVC(self<GroupContactCellView>());
}

Ref<UICollectionViewCell> GroupContactCellView::collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                                      const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<GroupContactCollectionViewCell>(
        view->dequeueReusableCellWithReuseIdentifier(kItemIdentifier, indexPath));
    if (!cell) return nullptr;
    cell->setBackgroundColor(UIColor::clearColor());
    // An index outside members leaves the cell without new data instead of reading past the end of
    // the vector.
    if (indexPath.item >= 0 && indexPath.item < static_cast<long>(members.size()))
        cell->setData(members[static_cast<size_t>(indexPath.item)]);
    return cell;
}

void GroupContactCellView::collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& indexPath) {
    if (auto delegate = groupContactDelegate.lock())
        delegate->collectionViewSelectedItem_andItem(self<GroupContactCellView>(), indexPath.item);
}
