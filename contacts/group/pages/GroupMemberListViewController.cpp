/*
 * Loads a group's members page by page, turns each into a row and rebuilds the table's sections
 * after each page that arrives. pageIndex is the next page to ask for and asking_ the page still
 * awaited; together they keep pages in order and drop stale answers. ifGroup picks between the
 * lettered sections and the plain list. The swipe actions go to the IM service and share one
 * completion, which on success empties the rows and starts again at page 1.
 */
#include "contacts/group/pages/GroupMemberListViewController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/Base/PinYinConverter.h"
#include "contacts/contact/ContactHomePage.h"
#include "contacts/group/GroupPageLook.h"
#include "contacts/dialog/IMDialog.h"
#include "ui/base/hud/HUDView.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/scrolling/UILocalizedIndexedCollation.h"
#include "platform/uikit/controllers/UINavigationController.h"

using GroupPageLook::hex;

namespace {
// The upper-cased first letter of a name's transcription; a name without one (no name, or
// only characters the transcription drops) files under "#" rather than vanishing.
std::string indexLetter(const std::string& name) {
    // For a transcription "li" the result is "L". The string is never empty, which the sort in
    // refreshGroupMembers relies on when it reads the first character. The cast to unsigned char
    // is needed because toupper is undefined for negative char values.
    auto pinyin = PinYinConverter::pinyinFromChineseString(name);
    if (!pinyin || pinyin->empty()) return "#";
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>((*pinyin)[0]))));
}
}  // namespace

// strtol gives 0 for an empty id or one that doesn't start with a number, and reports no error.
long GroupMemberListViewController::groupId() const { return std::strtol(im_group_id.c_str(), nullptr, 10); }

// Builds the table on first use and returns the same one afterwards, so viewDidLoad and
// refreshGroupMembers can both call it without caring which comes first.
Ref<CustomTableViewController> GroupMemberListViewController::customTableViewController() {
    if (!table_) {
        table_ = GroupPageLook::makeTable(self<UIViewController>(), std::static_pointer_cast<CustomTableViewControllerDelegate>(
                                                                        self<GroupMemberListViewController>()));
        table_->tableView->showsVerticalScrollIndicator = true;
    }
    return table_;
}

// The first page is requested here and not in viewWillAppear, so coming back to the page keeps the
// members already loaded.
void GroupMemberListViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    GroupPageLook::setUp(self<UIViewController>(), "群成员");
    customTableViewController();
    requestGroupMembers();
}

void GroupMemberListViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void GroupMemberListViewController::requestGroupMembers() {
    HUDView::imShowLoading("正在获取群组详情...", view());
    // Marks the page as awaited before the call goes out. userScrollBottom and the answer below
    // both test this value.
    asking_ = pageIndex;
    Weak<GroupMemberListViewController> weak = weakSelf<GroupMemberListViewController>();
    // The number is copied because pageIndex can change before the answer arrives, for example
    // when a member operation sets it back to 1.
    const long page = pageIndex;
    VXIMManager::shareInstance()->getGroupMembers(
        groupId(), page, kPageSize,
        [weak, page](const Ref<NSError>& error, const std::optional<std::vector<Ref<GroupDetailMember>>>& members, bool more,
                     bool admin, bool major) {
            auto me = weak.lock();
            // If page 2 is awaited and a member operation restarts at page 1, asking_ becomes 1
            // and the late answer for page 2 ends here. It must leave asking_ and the loading view
            // alone, since both now belong to the newer request.
            if (!me || page != me->asking_) return;
            me->asking_ = 0;
            if (error || !members) {
                HUDView::imShowMessageThenHide("获取失败", me->view());
                return;
            }
            HUDView::hideHUDForView(me->view(), true);
            // Moves on only after a success, so a failed page is the one asked for next time.
            ++me->pageIndex;
            // These flags must be set before appendMoreMembers, which copies them into each new
            // row.
            me->isAdmin = admin;
            me->isMajor = major;
            me->hasMore = more;
            // With 250 members page 1 reports more, so the list turns plain. The last page reports
            // no more but doesn't switch the letters back on, so the layout doesn't change while
            // the user scrolls.
            if (more) me->ifGroup = false;
            me->appendMoreMembers(*members);
        });
}

// Adds one row per member behind those already held, without looking for duplicates, so a reload
// has to empty groupUserArray first. The sections are then rebuilt from all rows, not just the new
// ones.
void GroupMemberListViewController::appendMoreMembers(const std::vector<Ref<GroupDetailMember>>& members) {
    if (!groupUserArray) groupUserArray.emplace();
    for (const auto& member : members) {
        auto row = make<IMGroupUserCellMode>(member);
        row->groupUserDelegate = std::static_pointer_cast<IMGroupUserCellModeDelegate>(self<GroupMemberListViewController>());
        row->operaterIsAdmin = isAdmin;
        row->operaterIsMajor = isMajor;
        groupUserArray->push_back(row);
    }
    refreshGroupMembers();
}

// Rebuilds sections and index titles from groupUserArray, which it leaves unchanged. In the plain
// layout the titles stay unset, so the table gets no index.
void GroupMemberListViewController::refreshGroupMembers() {
    sectionModeArray.clear();
    sectionTitleArray.reset();
    const auto rows = groupUserArray.value_or(std::vector<Ref<IMGroupUserCellMode>>{});
    if (!ifGroup) {
        auto all = make<SectionMode>();
        all->setRows(std::vector<Ref<BaseCellMode>>(rows.begin(), rows.end()));
        sectionModeArray.push_back(all);
    } else {
        auto collation = UILocalizedIndexedCollation::currentCollation();
        const auto& titles = collation->sectionTitles();
        std::vector<Ref<BaseCellMode>> top;
        std::vector<std::vector<std::pair<std::string, Ref<IMGroupUserCellMode>>>> buckets(titles.size());
        for (const auto& row : rows) {
            const auto& m = row->groupDetailMember;
            // The owner goes in at the front and admins at the back, so the owner leads wherever
            // he stands in the answer, and admins keep their order of arrival. Neither is repeated
            // under a letter.
            if (m->is_major) top.insert(top.begin(), row);
            else if (m->is_admin) top.push_back(row);
            else {
                const std::string letter = indexLetter(m->user_name);
                // There is one bucket per collation title, so the section number can be used
                // directly as the index.
                buckets[static_cast<size_t>(collation->sectionForObject(letter))].push_back({letter, row});
            }
        }
        sectionTitleArray.emplace();
        // Each section pushed in this branch gets its title in the same step, because position i
        // in one array must match position i in the other. An owner plus members under L and Z
        // gives "☆", "L", "Z" for sections 0, 1 and 2; empty buckets add neither.
        if (!top.empty()) {
            auto first = make<SectionMode>();
            first->setRows(top);
            sectionModeArray.push_back(first);
            sectionTitleArray->push_back("☆");
        }
        const double W = view()->bounds().size.width;
        for (size_t i = 0; i < buckets.size(); ++i) {
            auto& bucket = buckets[i];
            if (bucket.empty()) continue;
            // Orders by first character alone. It matters where a bucket holds different ones;
            // rows with equal characters keep their order of arrival because the sort is stable.
            std::stable_sort(bucket.begin(), bucket.end(), [](const auto& a, const auto& b) {
                return std::toupper(static_cast<unsigned char>(a.first[0])) <
                       std::toupper(static_cast<unsigned char>(b.first[0]));
            });
            auto s = make<SectionMode>();
            std::vector<Ref<BaseCellMode>> members;
            for (const auto& entry : bucket) members.push_back(entry.second);
            s->setRows(members);
            s->headerHeight = 33;
            auto header = make<UIView>(CGRect{0, 0, W, 30});
            header->setBackgroundColor(hex("#ebeced"));
            auto label = make<UILabel>(CGRect{15, 9, 100, 15});
            label->setBackgroundColor(UIColor::clearColor());
            label->setFont(UIFont::systemFontOfSize(12));
            label->setText(titles[i]);
            header->addSubview(label);
            s->headerView = header;
            sectionModeArray.push_back(s);
            sectionTitleArray->push_back(titles[i]);
        }
    }
    // The titles are handed over before the sections, so they are already in place when
    // setSections runs.
    auto table = customTableViewController();
    table->sectionTitles = sectionTitleArray;
    table->setSections(sectionModeArray);
}

// Reaching the bottom can be reported again while a page is loading; the asking_ test keeps that
// from requesting the same page twice.
void GroupMemberListViewController::userScrollBottom() {
    if (hasMore && !asking_) requestGroupMembers();
}

void GroupMemberListViewController::userHitCellMode(const Ref<BaseCellMode>& mode) {
    auto row = std::dynamic_pointer_cast<IMGroupUserCellMode>(mode);
    if (!row || !row->groupDetailMember) return;
    const auto& m = row->groupDetailMember;
    // Members with a role other than 0, 2 or 6 don't respond to a tap.
    if (m->user_role != 0 && m->user_role != 2 && m->user_role != 6) return;
    view()->endEditing(true);
    ContactHomePage::open(self<UIViewController>(), m->user_number, m->user_role);
}

// Builds the completion shared by the four member operations. It keeps the failure text as a bare
// pointer, so callers must pass text that outlives the call, as the string literals below do.
std::function<void(const Ref<NSError>&)> GroupMemberListViewController::afterOperation(const char* failure) {
    Weak<GroupMemberListViewController> weak = weakSelf<GroupMemberListViewController>();
    return [weak, failure](const Ref<NSError>& error) {
        auto me = weak.lock();
        if (!me) return;
        if (error) {
            HUDView::imShowError(failure, me->view());
            return;
        }
        // The page number and the rows are both reset before the request, which reads pageIndex
        // and later appends to groupUserArray. The table still shows its old sections until the
        // answer arrives. The reload also brings fresh admin and owner flags, which a transfer may
        // have changed.
        me->pageIndex = 1;
        if (me->groupUserArray) me->groupUserArray->clear();
        me->requestGroupMembers();
    };
}

// Granting and withdrawing admin rights are the same service call, told apart by the 1 here and
// the 0 in cancelGroupUserAmin.
void GroupMemberListViewController::setGroupUserAdmin(const Ref<IMGroupUserCellMode>& mode) {
    const auto& m = mode->groupDetailMember;
    VXIMManager::shareInstance()->setGroupAdmin(groupId(), m->user_number, m->user_role, 1, afterOperation("设置失败"));
}
void GroupMemberListViewController::cancelGroupUserAmin(const Ref<IMGroupUserCellMode>& mode) {
    const auto& m = mode->groupDetailMember;
    VXIMManager::shareInstance()->setGroupAdmin(groupId(), m->user_number, m->user_role, 0, afterOperation("设置失败"));
}
void GroupMemberListViewController::tranferGroupUser(const Ref<IMGroupUserCellMode>& mode) {
    const auto& m = mode->groupDetailMember;
    VXIMManager::shareInstance()->transferGroup(groupId(), m->user_number, m->user_role, afterOperation("移交失败"));
}
// Asks before removing. The page owns the dialog, so the callback holds the page weakly; a strong
// reference would let the two keep each other alive. The row is weak too: if a reload has released
// it by the time the user confirms, nothing is sent.
void GroupMemberListViewController::removeGroupUser(const Ref<IMGroupUserCellMode>& mode) {
    dialog = make<IMDialog>();
    Weak<GroupMemberListViewController> weak = weakSelf<GroupMemberListViewController>();
    Weak<IMGroupUserCellMode> row = mode;
    dialog->showWithContent(
        "是否移除该成员",
        [weak, row] {
            auto me = weak.lock();
            auto target = row.lock();
            if (!me || !target) return;
            const auto& m = target->groupDetailMember;
            VXIMManager::shareInstance()->removeGroupMember(me->groupId(), m->user_number, m->user_role,
                                                            me->afterOperation("移除失败"));
        },
        nullptr);
}
