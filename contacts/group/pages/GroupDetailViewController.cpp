/*
 * Shows a group's details as a table of row objects and handles what is tapped. Each appearance
 * requests the detail, and a good answer replaces groupDetail and rebuilds the sections in
 * refreshGroupDetails. The row objects are kept in members, because userHitCellMode finds out what
 * was tapped by comparing pointers with them. Leaving runs in two steps: the confirmed question
 * sends the request and sets leaving_, and the service's result, coming through the group manager
 * delegate, closes the page or shows the error.
 */
#include "contacts/group/pages/GroupDetailViewController.h"

#include <cstdlib>

#include "contacts/group/GroupPageLook.h"
#include "contacts/dialog/IMDialog.h"
#include "contacts/dialog/IMActionSheet.h"
#include "contacts/group/files/GroupFileViewController.h"
#include "contacts/group/pages/GroupAnnouncementViewController.h"
#include "contacts/group/pages/GroupMemberListViewController.h"
#include "contacts/group/pages/GroupNameViewController.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Engine/BaseResponse.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/ScreenKeys.h"

using GroupPageLook::hex;

namespace {
constexpr long kStudentRole = 2;

// The 45 points are 15 of grey gap followed by a white strip of 30, so the caption appears joined
// to the rows below. Sections using this header must pass 45 as their height.
Ref<UIView> captionHeader(const std::string& caption) {
    const double W = GroupPageLook::screenWidth();
    auto header = make<UIView>(CGRect{0, 0, W, 45});
    header->setBackgroundColor(hex("#ebeced"));
    auto strip = make<UIView>(CGRect{0, 15, W, 30});
    strip->setBackgroundColor(UIColor::whiteColor());
    header->addSubview(strip);
    auto label = make<UILabel>(CGRect{15, 5, 100, 20});
    label->setFont(UIFont::systemFontOfSize(14));
    label->textColor = UIColor::grayColor();
    label->setText(caption);
    strip->addSubview(label);
    return header;
}

// With a null header only the height counts, leaving a plain gap; this page uses 15 for that.
Ref<SectionMode> section(double headerHeight, const Ref<UIView>& header, const std::vector<Ref<BaseCellMode>>& rows) {
    auto s = make<SectionMode>();
    s->headerHeight = headerHeight;
    s->headerView = header;
    s->setRows(rows);
    return s;
}

Ref<IMDefaultCellMode> defaultRow(const std::string& title, long arrow, bool line = false, const std::string& value = {}) {
    auto row = make<IMDefaultCellMode>();
    row->title = title;
    row->arrowType = arrow;
    row->ifShowLine = line;
    row->value = value;
    return row;
}
}  // namespace

// The id is kept as text for the pages pushed from here and parsed for service calls. Text without
// a leading number gives 0.
long GroupDetailViewController::groupId() const { return std::strtol(im_group_id.c_str(), nullptr, 10); }

// The table is made on the first call and reused, so a refresh replaces its sections and not the
// table itself.
Ref<CustomTableViewController> GroupDetailViewController::customTableViewController() {
    if (!table_) {
        table_ = GroupPageLook::makeTable(self<UIViewController>(), std::static_pointer_cast<CustomTableViewControllerDelegate>(
                                                                        self<GroupDetailViewController>()));
    }
    return table_;
}

void GroupDetailViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), std::nullopt);
    auto im = VXIMManager::shareInstance();
    // The results of leaving and disbanding arrive through this registration; without it a
    // confirmed exit would never close the page.
    im->addGroupManagerDelegate(self<GroupDetailViewController>());
    im->getGroupProfile(groupId());
    // The group the service already knows supplies a title at once, before any detail has arrived.
    // If there is none, the page stays with the untitled setup above.
    group = im->getGroup(groupId());
    if (group) GroupPageLook::setUp(self<UIViewController>(), group->groupName);
    customTableViewController();
}

void GroupDetailViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
    // Asked on each appearance, not just on loading, so that changes made on the pages pushed from
    // here show on return.
    requestGroupDetails();
}

void GroupDetailViewController::requestGroupDetails() {
    HUDView::imShowLoading("正在获取群组详情...", view());
    // The request holds the page until its answer has run.
    auto me = self<GroupDetailViewController>();
    VXIMManager::shareInstance()->getGroupDetail(groupId(), [me](const Ref<NSError>& error, const Ref<GroupDetail>& detail) {
        // On failure groupDetail and the table keep what they had, so an earlier detail stays on
        // screen.
        if (error || !detail) {
            HUDView::imShowMessageThenHide("获取失败", me->view());
            return;
        }
        HUDView::hideHUDForView(me->view(), true);
        me->groupDetail = detail;
        me->refreshGroupDetails();
    });
}

// Each name is followed by a space, so two teachers A and B give "A B ". A missing detail, source
// or list gives an empty string.
std::string GroupDetailViewController::teacherNames() const {
    std::string names;
    if (groupDetail && groupDetail->group_source && groupDetail->group_source->major_teacher_list)
        for (const auto& t : *groupDetail->group_source->major_teacher_list) names += t->user_name + " ";
    return names;
}

// Builds every row anew and stores it in its member before the table gets the sections. A row
// shown without its member updated would no longer be recognised by userHitCellMode.
void GroupDetailViewController::refreshGroupDetails() {
    const auto& d = groupDetail;
    if (!d) return;
    std::vector<Ref<SectionMode>> sections;

    groupAnnouncementMode = defaultRow("群公告", IMArrowTypeRight, false, d->notice ? "" : "未设置");
    std::vector<Ref<BaseCellMode>> notice{groupAnnouncementMode};
    // Cleared first, so a detail without a notice does not leave the row of an earlier one behind.
    announcementMode = nullptr;
    if (d->notice) {
        announcementMode = make<IMAnnouncementCellMode>(d->notice);
        announcementMode->groupId = groupId();
        notice.push_back(announcementMode);
    }
    sections.push_back(section(15, nullptr, notice));

    groupFileMode = defaultRow("群文件", IMArrowTypeRight);
    sections.push_back(section(15, nullptr, {groupFileMode}));

    groupMembersMode = make<IMGroupMembersCellMode>();
    groupMembersMode->memberArray = d->member_list;
    sections.push_back(section(45, captionHeader("群成员 " + std::to_string(d->membercount) + "人"), {groupMembersMode}));

    groupNameMode = defaultRow(d->group_name, IMArrowTypeRight);
    groupNameMode->imageUrl = d->avatar;
    sections.push_back(section(45, captionHeader("群名称"), {groupNameMode}));

    sourceSection_ = nullptr;
    // The source section is optional. Resetting its rows here means that toggleTeachers finds
    // nothing to work on when the new detail has no source or no teachers.
    groupSourceCourse = groupSourceCourse_arrange = groupSourceMajor_teacher = nullptr;
    if (const auto& source = d->group_source) {
        groupSourceCourse = defaultRow("课程", IMArrowTypeRight, true, source->course);
        groupSourceCourse_arrange = defaultRow("课程安排", IMArrowTypeRight, true, source->course_arrange);
        std::vector<Ref<BaseCellMode>> rows{groupSourceCourse, groupSourceCourse_arrange};
        // An empty teacher list gets no row, so there is never an arrow that unfolds nothing.
        if (source->major_teacher_list && !source->major_teacher_list->empty()) {
            // Starts folded: the arrow points down and the names stand in the row itself.
            // toggleTeachers reads its state from this arrow.
            groupSourceMajor_teacher = defaultRow("主讲老师", IMArrowTypeDown, true, teacherNames());
            rows.push_back(groupSourceMajor_teacher);
        }
        sourceSection_ = section(45, captionHeader("群来源"), rows);
        sections.push_back(sourceSection_);
    }

    groupSettingMode = defaultRow("消息接收设置", IMArrowTypeRight);
    sections.push_back(section(15, nullptr, {groupSettingMode}));

    const double W = view()->bounds().size.width;
    auto footer = make<UIView>(CGRect{0, 0, W, 100});
    footer->setBackgroundColor(UIColor::clearColor());
    exitBtn = make<UIButton>(CGRect{15, 15, W - 30, 44});
    exitBtn->setBackgroundColor(hex("#f95e5e"));
    // The same ownership test decides the wording here, the question in hitExitBtn and the request
    // that is finally sent.
    exitBtn->setTitle(std::string(GroupPageLook::isOwner(d) ? "退出并解散群组" : "退出群组"), UIControlStateNormal);
    exitBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    exitBtn->addTarget(self<GroupDetailViewController>(), &GroupDetailViewController::hitExitBtn, UIControlEventTouchUpInside);
    footer->addSubview(exitBtn);
    auto table = customTableViewController();
    table->setTableFooterView(footer);
    table->setSections(sections);
}

void GroupDetailViewController::userHitCellMode(const Ref<BaseCellMode>& mode) {
    auto nav = navigationController();
    // mode is known to be non-null from here on, so comparing it with a row that is null in the
    // current detail cannot match.
    if (!mode || !nav) return;
    if (mode == groupAnnouncementMode || (announcementMode && mode == announcementMode)) {
        nav->pushViewController(make<GroupAnnouncementViewController>(im_group_id), true);
    } else if (mode == groupFileMode) {
        nav->pushViewController(make<GroupFileViewController>(im_group_id), true);
    } else if (mode == groupMembersMode) {
        nav->pushViewController(make<GroupMemberListViewController>(im_group_id), true);
    } else if (mode == groupNameMode) {
        nav->pushViewController(make<GroupNameViewController>(im_group_id, groupDetail), true);
    } else if (mode == groupSourceCourse || mode == groupSourceCourse_arrange) {
        // Both course rows open the same address. With an empty address, or when no page is made
        // for it, the tap does nothing.
        if (groupDetail && groupDetail->group_source && !groupDetail->group_source->order_url.empty())
            if (auto page = kBaseWebViewController.make(groupDetail->group_source->order_url, std::nullopt, false))
                nav->pushViewController(page, true);
    } else if (mode == groupSourceMajor_teacher) {
        toggleTeachers();
    } else if (mode == groupSettingMode) {
        chooseReceiveMode();
    }
}

// The arrow is the only record of the state: down means folded. Unfolding blanks the names in the
// row, since the teachers' row below now shows them, and folding writes them back.
void GroupDetailViewController::toggleTeachers() {
    if (!groupSourceMajor_teacher || !sourceSection_) return;
    if (groupSourceMajor_teacher->arrowType == IMArrowTypeDown) {
        groupSourceMajor_teacher->setDefaultArrowType(IMArrowTypeUp);
        groupSourceMajor_teacher->setDefaultValue("");
        // Made on first unfolding and kept, so that folding removes the very object that was
        // added.
        if (!groupSourceTeachers) {
            groupSourceTeachers = make<IMGroupTeachersCellMode>();
            if (groupDetail && groupDetail->group_source && groupDetail->group_source->major_teacher_list)
                groupSourceTeachers->setTeacherArray(*groupDetail->group_source->major_teacher_list);
        }
        sourceSection_->addRows({groupSourceTeachers});
    } else {
        groupSourceMajor_teacher->setDefaultArrowType(IMArrowTypeDown);
        groupSourceMajor_teacher->setDefaultValue(teacherNames());
        if (groupSourceTeachers) sourceSection_->removeRows({groupSourceTeachers});
    }
}

void GroupDetailViewController::chooseReceiveMode() {
    if (!groupDetail) return;
    // The role decides how list positions relate to stored modes: students get four entries, the
    // others three, without kReceiveModes[1].
    const bool student = GroupPageLook::imRole() == kStudentRole;
    const long status = groupDetail->msg_status;
    std::vector<std::string> items;
    long ticked;
    if (student) {
        items = {kReceiveModes[0], kReceiveModes[1], kReceiveModes[2], kReceiveModes[3]};
        // With all four entries listed, position and mode are the same number.
        ticked = status;
    } else {
        items = {kReceiveModes[0], kReceiveModes[2], kReceiveModes[3]};
        // The dropped entry moves the later ones up by one, so mode 2 is ticked at position 1 and
        // mode 3 at position 2, while mode 0 stays at 0.
        ticked = status == 2 || status == 3 ? status - 1 : status;
    }
    actionSheet = make<IMActionSheet>();
    Weak<GroupDetailViewController> weak = weakSelf<GroupDetailViewController>();
    // The current mode is marked.
    actionSheet->showWithTitle(
        "请选择消息接收方式", items, ticked,
        [weak, student, ticked](long index) {
            auto me = weak.lock();
            // Choosing the entry already ticked sends no request.
            if (!me || index < 0 || index > 3 || index == ticked) return;
            // Undoes the shift for the shorter list: position 0 stays 0, 1 becomes 2 and 2 becomes
            // 3. For students the position is the mode.
            const long value = student || index < 1 ? index : index + 1;
            VXIMManager::shareInstance()->setGroupMsgStatus(value, me->groupId(), [weak, value](const Ref<NSError>& error) {
                auto page = weak.lock();
                if (!page) return;
                if (error) {
                    HUDView::imShowError("设置失败", page->view());
                    return;
                }
                // Stored only once the service has accepted it, so after a failure the sheet still
                // ticks the old mode. It goes to the detail held now, which a reload may have
                // replaced since the sheet opened.
                if (page->groupDetail) page->groupDetail->msg_status = value;
            });
        },
        nullptr);
}

void GroupDetailViewController::hitExitBtn() {
    const bool owner = GroupPageLook::isOwner(groupDetail);
    dialog = make<IMDialog>();
    // The page keeps the dialog in a member, so a strong reference in the callback could tie the
    // two together for good.
    Weak<GroupDetailViewController> weak = weakSelf<GroupDetailViewController>();
    dialog->showWithContent(
        owner ? "是否要解散该群组？" : "是否要离开该群组？",
        [weak] {
            auto me = weak.lock();
            // While a request is waiting for its result, a second confirmation is ignored, so only
            // one is under way at a time.
            if (!me || me->leaving_) return;
            me->leaving_ = true;
            // The owner test again: the detail may have changed while the question showed.
            if (GroupPageLook::isOwner(me->groupDetail)) VXIMManager::shareInstance()->disbandGroupWithGroupId(me->groupId());
            else VXIMManager::shareInstance()->leaveGroupWithGroupId(me->groupId());
        },
        nullptr);
}

// Leaving waits for the service: a refusal (an owner may not quit) shows and the page stays.
void GroupDetailViewController::leftGroup(const Ref<NSError>& error, long id) {
    // Results for other groups arrive here too, as may ones this page did not ask for; neither may
    // close it.
    if (id != groupId() || !leaving_) return;
    // Reset before the error is looked at, so that after a refusal the user can try again.
    leaving_ = false;
    if (error) {
        HUDView::imShowError(NSError_VXIM::vxim_Reason(error), view());
        return;
    }
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
// A confirmation sends either a leave or a disband request, and both results are handled alike.
void GroupDetailViewController::onLeaveGroupResult_groupId(const Ref<NSError>& error, long id) { leftGroup(error, id); }
void GroupDetailViewController::onDisbandGroupResult_groupId(const Ref<NSError>& error, long id) { leftGroup(error, id); }
