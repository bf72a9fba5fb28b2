#pragma once
// The list form of the dark bubble: a table of rows (an icon and a name each); picking a row
// tells the delegate and closes the bubble.
#include <optional>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/popups/BlackCornerPopView.h"

class ShowDataListStyleView;

class ShowDataListStyleViewDelegate {
public:
    virtual ~ShowDataListStyleViewDelegate() = default;
    // Optional; the bubble closes either way.
    virtual void selected_AtIndexPath(const Ref<ShowDataListStyleView>& view, const NSIndexPath& indexPath) {
        (void)view, (void)indexPath;
    }
};

class ShowDataListStyleView : public BlackCornerPopView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat kRowHeight = 44;

    using BlackCornerPopView::BlackCornerPopView;
    void didInit() override;

    Ref<UITableView> tableView;
    const Json& dataArray() const { return dataArray_; }
    // The rows, one dictionary each ("url": icon name, "name": title); reloads the table.
    void setDataArray(const Json& rows);
    Weak<ShowDataListStyleViewDelegate> delegate;
    void setDelegate(const Weak<ShowDataListStyleViewDelegate>& d) { delegate = d; }

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    Json dataArray_;
};
