/*
 * Loads a group's announcements page by page and shows either the table or an empty-state view.
 * viewWillAppear clears the list and starts a new loading; reaching the bottom asks for the page
 * after the last row held. Each answer sets the admin and more-pages flags and then goes to
 * addGroupNotice, which appends rows, picks the view to show and sets the publish button. loading_
 * ties an answer to the appearance that asked for it.
 */
#include "contacts/group/pages/GroupAnnouncementViewController.h"

#include <cstdlib>

#include "contacts/group/GroupPageLook.h"
#include "contacts/group/pages/ReleaseAnnouncementViewController.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"

using GroupPageLook::hex;

// Parses the decimal id the service calls need; text that does not start with a number gives 0.
long GroupAnnouncementViewController::groupId() const { return std::strtol(im_group_id.c_str(), nullptr, 10); }

// Made on first use and kept, so every caller works on the same table. Asking for view() at once
// makes sure it exists before rows are added.
Ref<CustomTableViewController> GroupAnnouncementViewController::customTableViewController() {
    if (!table_) {
        table_ = make<CustomTableViewController>(CGRect{0, 0, view()->bounds().size.width, GroupPageLook::tableHeight()});
        table_->delegate = std::static_pointer_cast<CustomTableViewControllerDelegate>(self<GroupAnnouncementViewController>());
        (void)table_->view();
    }
    return table_;
}

Ref<UIBarButtonItem> GroupAnnouncementViewController::rightBarButtonItem() {
    if (!publish_)
        publish_ =
            make<UIBarButtonItem>(UIImage::imageNamed("ic_nav_edit"), UIBarButtonItemStylePlain,
                                  self<GroupAnnouncementViewController>(), &GroupAnnouncementViewController::releaseAnnouncement);
    publish_->accessibilityIdentifier = "group.notice-publish";
    return publish_;
}

// Takes its frame from the table, which it replaces on screen. It also creates releaseBtn, so that
// button is null until this has been called.
Ref<UIView> GroupAnnouncementViewController::noHaveNoticeView() {
    if (!empty_) {
        const CGRect frame = customTableViewController()->view()->frame();
        const double width = frame.size.width;
        empty_ = make<UIView>(frame);
        empty_->setBackgroundColor(UIColor::clearColor());
        // The block is 175 high because the button, its lowest part, ends at 135 + 40; in a view
        // 600 high it starts at 212.5.
        auto block = make<UIView>(CGRect{0, (frame.size.height - 175) / 2, width, 175});
        empty_->addSubview(block);
        auto picture = make<UIImageView>(CGRect{(width - 80) / 2, 0, 75, 80});
        picture->setImage(UIImage::imageNamed("dovant_ic_emotion_default"));
        block->addSubview(picture);
        auto tip = make<UILabel>(CGRect{15, 90, width - 30, 15});
        tip->setFont(UIFont::systemFontOfSize(13));
        tip->textColor = hex("#6d6e6e");
        tip->textAlignment = NSTextAlignmentCenter;
        tip->setText("还没发布任何群公告");
        block->addSubview(tip);
        releaseBtn = make<UIButton>(CGRect{(width - 120) / 2, 135, 120, 40});
        releaseBtn->setBackgroundColor(hex("#ff9100"));
        releaseBtn->layer()->cornerRadius = 2;
        releaseBtn->setTitle(std::string("发布公告"), UIControlStateNormal);
        releaseBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        releaseBtn->addTarget(self<GroupAnnouncementViewController>(), &GroupAnnouncementViewController::releaseAnnouncement,
                              UIControlEventTouchUpInside);
        block->addSubview(releaseBtn);
    }
    return empty_;
}

void GroupAnnouncementViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), "群公告");
}

void GroupAnnouncementViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
    customTableViewController()->setSections({});
    announcementArray.clear();
    // Goes up before the new request so that the request captures the new number and answers still
    // under way no longer match.
    ++loading_;
    requestGroupAnnouncements();
}

void GroupAnnouncementViewController::requestGroupAnnouncements() {
    // 0 asks for the first page. Afterwards the id of the last announcement held marks where to go
    // on: if the tenth has id 57, the next request passes 57.
    long lastId = 0;
    if (!announcementArray.empty() && announcementArray.back()->groupNotice)
        lastId = announcementArray.back()->groupNotice->noticeId;
    Weak<GroupAnnouncementViewController> weak = weakSelf<GroupAnnouncementViewController>();
    const unsigned loading = loading_;
    VXIMManager::shareInstance()->getGroupNotice(
        groupId(), lastId, kPageSize,
        [weak, loading](const Ref<NSError>& error, bool admin, const std::optional<std::vector<Ref<GroupNotice>>>& notices,
                        bool more) {
            auto me = weak.lock();
            if (!me || loading != me->loading_) return;
            // A missing list counts as a failure and leaves rows and flags as they were. An empty
            // list is a valid answer and goes on to addGroupNotice.
            if (error || !notices) {
                HUDView::imShowError("获取失败", me->view());
                return;
            }
            // Has to be set before addGroupNotice, which reads it for the delete right of the rows
            // and for both publish buttons.
            me->isAdmin = admin;
            me->ifCanLoadMore = more;
            me->addGroupNotice(*notices);
        });
}

void GroupAnnouncementViewController::addGroupNotice(const std::vector<Ref<GroupNotice>>& notices) {
    std::vector<Ref<SectionMode>> sections;
    for (const auto& notice : notices) {
        // Each announcement gets a section of its own, so the 15-point header separates it from
        // the one before.
        auto row = make<IMAnnouncementCellMode>(notice);
        row->ifCanDelete = isAdmin;
        row->groupId = groupId();
        auto s = make<SectionMode>();
        s->headerHeight = 15;
        s->setRows({row});
        sections.push_back(s);
        announcementArray.push_back(row);
    }
    auto table = customTableViewController();
    table->addSections(sections);
    // Tests everything loaded so far, not just this page, so an empty later page does not bring up
    // the empty view.
    if (!announcementArray.empty()) {
        if (empty_) empty_->removeFromSuperview();
        view()->addSubview(table->view());
    } else {
        table->view()->removeFromSuperview();
        view()->addSubview(noHaveNoticeView());
        // Must follow noHaveNoticeView(), which creates the button. It is set each time because
        // the view is reused while the admin flag may change.
        releaseBtn->setHidden(!isAdmin);
    }
    navigationItem()->setRightBarButtonItem(isAdmin ? rightBarButtonItem() : nullptr);
}

void GroupAnnouncementViewController::userScrollBottom() {
    if (ifCanLoadMore) requestGroupAnnouncements();
}

void GroupAnnouncementViewController::releaseAnnouncement() {
    auto editor = make<ReleaseAnnouncementViewController>(im_group_id);
    auto nav = make<UINavigationController>(std::static_pointer_cast<UIViewController>(editor));
    presentViewController(nav, true);
}
