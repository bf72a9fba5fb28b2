#pragma once
// "群公告": a group's announcements, ten at a time, one section each; admins publish (in a
// presented editor) and delete. The list loads anew from the start each time it shows.

#include <optional>
#include <string>
#include <vector>

#include "contacts/group/rows/IMAnnouncementCellMode.h"
#include "contacts/group/table/CustomTableViewController.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"

class GroupAnnouncementViewController : public UIViewController, public CustomTableViewControllerDelegate {
public:
    static constexpr long kPageSize = 10;
    explicit GroupAnnouncementViewController(std::string groupId) : im_group_id(std::move(groupId)) {}

    std::string im_group_id;
    bool isAdmin = false;
    bool ifCanLoadMore = false;
    std::vector<Ref<IMAnnouncementCellMode>> announcementArray;

    Ref<CustomTableViewController> customTableViewController();
    Ref<UIView> noHaveNoticeView();
    Ref<UIButton> releaseBtn;
    Ref<UIBarButtonItem> rightBarButtonItem();
    long groupId() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void requestGroupAnnouncements();
    void addGroupNotice(const std::vector<Ref<GroupNotice>>& notices);
    void releaseAnnouncement();
    void userScrollBottom() override;

private:
    Ref<CustomTableViewController> table_;
    Ref<UIView> empty_;
    Ref<UIBarButtonItem> publish_;
    // Answers of an earlier loading (before the page showed again) are dropped.
    unsigned loading_ = 0;
};
