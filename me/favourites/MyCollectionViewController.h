#pragma once
// The student's favourites ("我的收藏"): a kind filter bar with its drop-down, the list paged by
// cursor with a load-more footer, swipe to remove, and a tap that opens the favourite (an
// article on the article page, anything else through the link router).

#include <optional>
#include <string>
#include <vector>

#include "me/favourites/CollectionTypeTableViewCellDataSource.h"
#include "me/favourites/CollectionTypeTableViewCellDelegate.h"
#include "me/favourites/MyCollectionTableViewCellDataSource.h"
#include "me/favourites/MyCollectionTableViewCellDelegate.h"
#include "platform/uikit/controls/UIButton.h"
#include "ui/base/screens/ListLoader.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class MyCollectionViewController : public BaseViewController,
                                   public MyCollectionCellDataSourceDelegate,
                                   public MyCollectionCellDelegates,
                                   public CollectionTypeCellDelegates,
                                   public ListLoader {
public:
    std::optional<std::string> type;
    std::vector<Ref<MyCollectionTeachersModel>> favList;
    std::vector<std::string> typeArray;
    std::vector<std::string> typeIndexArray;
    Json resultDic;
    long rowNumber = 0;
    long clickedBtnTimes = 1;

    Ref<UIButton> headerView;
    Ref<UILabel> headerLabel;
    Ref<UIImageView> headerImageView;
    Ref<UITableView> headerTableView;
    Ref<UIRefreshTableView> tableView;
    Ref<MyCollectionTableViewCellDataSource> collectionCellDataSource;
    Ref<MyCollectionTableViewCellDelegate> collectionCellDelegate;
    Ref<CollectionTypeTableViewCellDataSource> typeCellDataSource;
    Ref<CollectionTypeTableViewCellDelegate> typeCellDelegate;

    // The drop-down's height for `rows` rows: 45 each, at most six showing.
    static CGFloat typeListHeight(long rows) { return rows > 6 ? 270 : CGFloat(rows) * 45; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void showTheTypeList();

    void deleteTheCellWithIndexPath(const NSIndexPath& indexPath) override;
    void selectedTheCellWithRow(long row) override;
    void selectedTheRow(long row) override;
    void setSelectedCell(const NSIndexPath& indexPath) override;

private:
    void buildFilterBar();
    void buildLists();
    void selectTypeRowLater(long row);
    void putBack(const Ref<MyCollectionTeachersModel>& favourite, size_t index);
};
