#pragma once
// The two-column picker of the filter pop-ups: top-level entries on the left, the children of the
// current left entry on the right, the marked entry in orange. Subclasses give the rows.

#include <string>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"

class CategoryColumnsView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat kRowHeight = 44;
    explicit CategoryColumnsView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    Ref<UITableView> leftTableView, rightTableView;
    Ref<UILabel> emptyLabel;  // shown while there is nothing to pick
    long selectedLeft() const { return selectedLeft_; }

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void layoutSubviews() override;

protected:
    virtual long leftCount() const = 0;
    virtual std::string leftName(long index) const = 0;
    virtual bool leftMarked(long index) const = 0;
    virtual long rightCount() const = 0;  // children of selectedLeft()
    virtual std::string rightName(long index) const = 0;
    virtual bool rightMarked(long index) const = 0;
    // A left entry without children is picked itself; else its children show.
    virtual bool leftIsLeaf(long index) const { return rightCountOf(index) == 0; }
    virtual long rightCountOf(long left) const = 0;
    virtual void pickLeft(long index) = 0;
    virtual void pickRight(long index) = 0;

    // Starts at `left` and shows both columns again.
    void restart(long left);
    void reloadColumns();

private:
    long selectedLeft_ = 0;
};
