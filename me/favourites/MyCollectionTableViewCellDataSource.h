#pragma once
// The favourites list's rows, one per favourite, with swipe-to-delete while the list has any; a
// committed delete is handed to the owner, which removes the favourite on the server and here.

#include <vector>

#include "me/favourites/MyCollectionTeachersModel.h"
#include "platform/uikit/scrolling/UITableView.h"

class MyCollectionCellDataSourceDelegate {
public:
    virtual ~MyCollectionCellDataSourceDelegate() = default;
    virtual void deleteTheCellWithIndexPath(const NSIndexPath& indexPath) = 0;
};

class MyCollectionTableViewCellDataSource : public NSObject, public UITableViewDataSource {
public:
    static constexpr const char* kCellIdentifier = "collectionIdentifer";

    std::vector<Ref<MyCollectionTeachersModel>> favList;
    Weak<MyCollectionCellDataSourceDelegate> delegate;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& tableView, UITableViewCellEditingStyle style,
                                                        const NSIndexPath& indexPath) override;
};
