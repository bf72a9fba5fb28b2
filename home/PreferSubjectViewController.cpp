/*
 * Holds a student's subject choices in two forms kept in step: the selected flag on each subject
 * model and selectedSubjects, the ordered records behind the top row. loadReply fills both from
 * one reply and parses a second copy as the baseline. The tap handlers and selectedCategory change
 * flag and record together, then reload the table. save sends the flagged IDs, and hasChanges
 * compares the flags with the baseline before the page is left. A record finds its subject by
 * section and index, so code that shifts a section's list must also renumber its records.
 */
#include "home/PreferSubjectViewController.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "foundation/kit/categories/UIAlertView+VXCKBlock.h"
#include "home/HomeViewController.h"
#include "home/View/home/HomeMetrics.h"
#include "network/api/APIClient+Map.h"
#include "platform/foundation/coding/Json.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIWindow.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// The two row kinds need separate reuse identifiers because they are different cell classes; each
// dequeued cell is cast to its own class, and a nil cast leads to a new cell.
constexpr const char* kSelectedCellId = "PreferSelectTableViewCell";
constexpr const char* kSubjectCellId = "PreferSubjectTableViewCell";
// Used only when selectedCategory has to create the section itself; a section built from the reply
// is not renamed.
constexpr const char* kMoreSectionName = "我添加的科目";

// The ticked subjects of a section that have an ID, in list order.
void appendSelectedIds(const Ref<PreferSubjectSectionModel>& section, std::vector<std::string>& ids) {
    // Callers may pass moreSubject while it is still nil; nothing is appended then.
    if (!section) return;
    for (const auto& s : section->list)
        if (s && s->selected && s->ID) ids.push_back(*s->ID);
}

Json arrayOf(const std::vector<std::string>& ids) {
    // Starting from an explicit array keeps the result an array even when no subject is ticked.
    Json out = Json::array();
    for (const auto& id : ids) out.push_back(id);
    return out;
}

std::string joinedIds(const std::vector<std::string>& ids) {
    std::string text;
    // The comma goes in front of an ID once text holds something, so "3", "8" and "15" give
    // "3,8,15" with no trailing comma.
    for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

// The home page at the root of the first tab, when the window's tab bar holds one.
Ref<HomeViewController> homePageOfFirstTab() {
    auto app = UIApplication::sharedApplication();
    auto delegate = app->currentDelegate();
    // The key window is asked only when there is no delegate; a delegate without a window ends in
    // a nil result.
    Ref<UIWindow> window = delegate ? delegate->window() : app->keyWindow();
    Ref<UIViewController> root = window ? window->rootViewController() : nullptr;
    auto tab = std::dynamic_pointer_cast<UITabBarController>(root);
    // The tab bar may be the root itself or the first page of a root navigation controller. Other
    // arrangements leave tab nil, and the caller then has no home page to refresh.
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(root); nav && !nav->viewControllers().empty())
        tab = std::dynamic_pointer_cast<UITabBarController>(nav->viewControllers().front());
    if (!tab || tab->viewControllers().empty()) return nullptr;
    auto first = std::dynamic_pointer_cast<UINavigationController>(tab->viewControllers().front());
    if (!first || first->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<HomeViewController>(first->viewControllers().front());
}
}  // namespace

// --- views

void PreferSubjectViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    setTitle("选择你的学习兴趣");
    // Runs before the request so that the save item is already disabled while the interests are on
    // their way; loadReply enables it later.
    setUpView();
    requestServer();
}

void PreferSubjectViewController::setUpView() {
    const CGRect b = view()->bounds();
    // The bottom inset equals the height of the add button laid over the page's lower edge, so the
    // last row can scroll clear of it.
    tableView->setContentInset(UIEdgeInsets{5, 0, kBottomButtonHeight, 0});
    tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    setEnableSaveButton(true);
    setSaveEnabled(loaded_);

    addMoreButton = make<UIButton>(CGRect{0.5, b.size.height - kBottomButtonHeight, b.size.width - 1, kBottomButtonHeight});
    addMoreButton->setTitle(std::string("添加其他感兴趣科目"), UIControlStateNormal);
    addMoreButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    addMoreButton->setTitleColor(vx_grey_600(), UIControlStateNormal);
    addMoreButton->setBackgroundColor(UIColor::whiteColor());
    addMoreButton->layer()->borderWidth = HomeMetrics::pixel();
    addMoreButton->layer()->borderColor = vx_grey_400();
    addMoreButton->layer()->cornerRadius = 1.5;
    addMoreButton->addTarget(self<PreferSubjectViewController>(), &PreferSubjectViewController::addMorePreferAction,
                             UIControlEventTouchUpInside);
    view()->addSubview(addMoreButton);
}

// Without an edit item there is nothing to switch. The flag has to change before the custom bar
// reloads its item views, or the bar would be reloaded with the old state.
void PreferSubjectViewController::setSaveEnabled(bool enabled) {
    if (!editBtnItem()) return;
    editBtnItem()->enabled = enabled;
    if (customNavBar) customNavBar->reloadItemViews();
}

// --- loading

void PreferSubjectViewController::requestServer() {
    // The failed view's reload also ends up here, so the earlier failure is cleared before the
    // progress HUD goes up.
    LoadFailedView::hideFailedViewForView(view());
    CustomProgressHUD::showInView(view());
    auto me = self<PreferSubjectViewController>();  // the page stays until its reply is handled
    APIClient::networkGetPreferSubjectWithSuccess(
        [me](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            // A reply counts as loaded only with code 1 and an object as its result; anything else
            // is treated like a network failure and leaves loaded_ as it was.
            if (response && response->code == 1 && response->result.is_object()) me->loadReply(response->result);
            else me->showFailedView();
        },
        [me](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            CustomProgressHUD::hideViewForView(me->view());
            me->showFailedView();
        });
}

void PreferSubjectViewController::loadReply(const Json& result) {
    const Json& common = jsonValue(result, "common");
    commonSubjects = PreferSubjectSectionModel::initWithNSArrayDic(common);
    moreSubject = PreferSubjectSectionModel::initWithDic(jsonValue(result, "more"));
    // Parsed a second time instead of copying commonSubjects: a copied vector would share the same
    // models, so each tick would change the baseline too and hasChanges would find no difference.
    oriCommonSubjects = PreferSubjectSectionModel::initWithNSArrayDic(common);
    oriMoreSubjectIds.clear();
    appendSelectedIds(moreSubject, oriMoreSubjectIds);
    // Old records refer to models that have just been replaced, so they are dropped before new
    // ones are collected.
    selectedSubjects.clear();
    auto recordTicked = [this](const Ref<PreferSubjectSectionModel>& section) {
        if (!section) return;
        // The index kept in a record is the place in the full section list, not among the ticked
        // ones: with only the first and fourth subjects ticked, the records hold 0 and 3.
        for (size_t i = 0; i < section->list.size(); ++i) {
            const auto& s = section->list[i];
            if (s && s->selected && s->ID) selectedSubjects.push_back({section, static_cast<long>(i), s});
        }
    };
    for (const auto& section : commonSubjects) recordTicked(section);
    recordTicked(moreSubject);
    loaded_ = true;
    setSaveEnabled(true);
    tableView->reloadData();
}

void PreferSubjectViewController::showFailedView() {
    // The failed view sits inside this page's view and keeps the block, so a strong reference here
    // would make the page keep itself alive.
    Weak<PreferSubjectViewController> weak = self<PreferSubjectViewController>();
    if (auto failed = LoadFailedView::showFailedViewAddedTo(view(), view()->bounds()))
        failed->reloadBlock = [weak] {
            if (auto me = weak.lock()) me->requestServer();
        };
}

// --- table

Ref<PreferSubjectSectionModel> PreferSubjectViewController::sectionForRow(long row) const {
    // Row 0 is the row of chosen subjects and has no section. With three common sections, rows 1
    // to 3 map to indexes 0 to 2 and row 4 to the added subjects, provided there are some. This
    // has to agree with the row count below.
    const long c = static_cast<long>(commonSubjects.size());
    if (row >= 1 && row <= c) return commonSubjects[static_cast<size_t>(row - 1)];
    if (row == c + 1 && moreSubject && !moreSubject->list.empty()) return moreSubject;
    return nullptr;
}

long PreferSubjectViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    const bool hasMore = moreSubject && !moreSubject->list.empty();
    return 1 + static_cast<long>(commonSubjects.size()) + (hasMore ? 1 : 0);
}

Ref<UITableViewCell> PreferSubjectViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& indexPath) {
    auto me = self<PreferSubjectViewController>();
    auto prepare = [](const Ref<UITableViewCell>& cell) {
        cell->setBackgroundView(make<UIView>());
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyleNone;
    };
    if (indexPath.row == 0) {
        auto cell = std::dynamic_pointer_cast<PreferSelectedSubjectTableViewCell>(
            table->dequeueReusableCellWithIdentifier(kSelectedCellId));
        if (!cell) {
            cell = make<PreferSelectedSubjectTableViewCell>(UITableViewCellStyleDefault, kSelectedCellId);
            prepare(cell);
            cell->delegate = me;
        }
        cell->setSelectedSubjects(selectedSubjects);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<PreferSubjectTableViewCell>(table->dequeueReusableCellWithIdentifier(kSubjectCellId));
    if (!cell) {
        cell = make<PreferSubjectTableViewCell>(UITableViewCellStyleDefault, kSubjectCellId);
        prepare(cell);
        cell->delegate = me;
    }
    // The grid is laid out in the row's own size.
    if (auto height = tableView_heightForRowAtIndexPath(table, indexPath))
        cell->setFrame(CGRect{0, 0, table->bounds().size.width, *height});
    cell->layoutIfNeeded();
    cell->setModel(sectionForRow(indexPath.row));
    return cell;
}

std::optional<CGFloat> PreferSubjectViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                      const NSIndexPath& indexPath) {
    // The height follows the current records, so a change to selectedSubjects needs a table
    // reload, which the handlers below do last.
    if (indexPath.row == 0) return PreferSelectedSubjectTableViewCell::heightWithSelectedSubject(selectedSubjects);
    return PreferSubjectTableViewCell::heightForModel(sectionForRow(indexPath.row));
}

// --- ticking

void PreferSubjectViewController::preferSubjectTableViewCell_didSelectAtIndex(const Ref<PreferSubjectTableViewCell>& cell,
                                                                              long index) {
    // The cell holds its section weakly, so the section may be gone by the time the tap arrives;
    // the index is checked against the list as it is now.
    auto section = cell ? cell->model.lock() : nullptr;
    if (!section || index < 0 || static_cast<size_t>(index) >= section->list.size()) return;
    auto subject = section->list[static_cast<size_t>(index)];
    // Holds the same section, index and subject that recordTicked and selectedCategory store,
    // which lets an untick find the existing record by equality.
    const PreferSelectionRecord record{section, index, subject};
    subject->selected = !subject->selected;
    if (subject->selected) selectedSubjects.push_back(record);
    else std::erase(selectedSubjects, record);
    tableView->reloadData();
}

void PreferSubjectViewController::preferSelectedSubjectTableViewCell_didSelectAtIndex(
    const Ref<PreferSelectedSubjectTableViewCell>&, long index) {
    if (index < 0 || static_cast<size_t>(index) >= selectedSubjects.size()) return;
    // A copy, not a reference: the erase below moves the vector's elements, and the value being
    // compared must not change while it runs.
    const PreferSelectionRecord record = selectedSubjects[static_cast<size_t>(index)];
    if (record.section && record.index >= 0 && static_cast<size_t>(record.index) < record.section->list.size()) {
        auto& subject = record.section->list[static_cast<size_t>(record.index)];
        // A recorded subject is a ticked one, so flipping the flag unticks it and the grid row
        // shows the change after the reload.
        subject->selected = !subject->selected;
    }
    std::erase(selectedSubjects, record);
    tableView->reloadData();
}

// --- adding from the full subject tree

void PreferSubjectViewController::addMorePreferAction(const Ref<NSObject>&) {
    AnalyticsSDK::shared()->event("addOtherInterestClick");
    auto picker = kClassCategoryViewController.make(0, 0, false, {.delegate = weakSelf<PreferSubjectViewController>()});
    if (picker && navigationController()) navigationController()->pushViewController(picker, true);
}

void PreferSubjectViewController::selectedCategory(const Ref<SubjectModel>& subject) {
    if (!subject || subject->subject_id == 0) return;
    AnalyticsSDK::shared()->event("otherInterestClick", subject->name.value_or(""));
    if (!moreSubject) {
        moreSubject = make<PreferSubjectSectionModel>();
        moreSubject->name = kMoreSectionName;
    }
    // The work is done on a copy that replaces the section's list only once the old entry is out
    // and the new one is in.
    auto list = moreSubject->list;
    // IDs are compared as numbers, so "0012" matches a subject_id of 12. An entry without an ID,
    // or with one that does not start with a number, never matches.
    auto same = std::find_if(list.begin(), list.end(), [&](const Ref<PreferSubjectModel>& s) {
        if (!s || !s->ID) return false;
        int64_t id = 0;
        return std::sscanf(s->ID->c_str(), "%" SCNd64, &id) == 1 && id == subject->subject_id;
    });
    if (same != list.end()) {
        // The replaced entry's record goes with it, and the later records of the section
        // move up one place with their subjects, so every ticked subject keeps one record.
        const long removed = same - list.begin();
        // Must come before the erase from list, since same stops being valid there. Re-adding B to
        // A, B, C, D removes B's record, moves C from 2 to 1 and D from 3 to 2, and B returns at
        // index 3.
        std::erase_if(selectedSubjects, [&](const PreferSelectionRecord& r) { return r.subject == *same; });
        for (auto& r : selectedSubjects)
            if (r.section == moreSubject && r.index > removed) --r.index;
        list.erase(same);
    }
    auto added = make<PreferSubjectModel>();
    char id[32];
    std::snprintf(id, sizeof id, "%" PRId64, subject->subject_id);
    added->ID = id;
    added->name = subject->name;
    added->selected = true;
    list.push_back(added);
    moreSubject->list = std::move(list);
    // The new subject is last in the list, so its index is the size less one; it also goes to the
    // end of the chosen row.
    selectedSubjects.push_back({moreSubject, static_cast<long>(moreSubject->list.size()) - 1, added});
    tableView->reloadData();
}

// --- saving and leaving

std::vector<std::string> PreferSubjectViewController::selectedCommonIds() const {
    std::vector<std::string> ids;
    for (const auto& section : commonSubjects) appendSelectedIds(section, ids);
    return ids;
}

std::vector<std::string> PreferSubjectViewController::selectedMoreIds() const {
    std::vector<std::string> ids;
    appendSelectedIds(moreSubject, ids);
    return ids;
}

void PreferSubjectViewController::saveBtnAction(const Ref<NSObject>&) { save(); }

void PreferSubjectViewController::save() {
    if (!loaded_) return;  // nothing loaded: a save would replace the account's interests with none
    const auto common = selectedCommonIds(), more = selectedMoreIds();
    // The joined list serves the analytics event only; the request below takes the common and
    // added IDs apart.
    auto all = common;
    all.insert(all.end(), more.begin(), more.end());
    auto hud = HUDView::showMessag("保存中", view());
    AnalyticsSDK::shared()->event("interestClick", Json{{"interest", joinedIds(all)}});
    // The request does not keep the page alive, but the reply holds the HUD itself and so can hide
    // it even after the page has gone.
    Weak<PreferSubjectViewController> weak = self<PreferSubjectViewController>();
    APIClient::networkSetPreferSubjectWithPreferIds(
        arrayOf(common), arrayOf(more),
        [weak, hud](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(true);
            auto me = weak.lock();
            if (!me) return;
            if (response && response->code == 1) {
                // me holds the page through the pop, so changePreferSuccessBlock can still be read
                // and called afterwards.
                if (me->navigationController()) me->navigationController()->popViewControllerAnimated(true);
                if (auto home = homePageOfFirstTab()) home->setNeedRefresh(true);
                if (me->changePreferSuccessBlock) me->changePreferSuccessBlock();
                return;
            }
            auto alert = make<UIAlertView>(response ? response->message : std::string(), "是否重新保存?", nullptr,
                                           std::string("取消"), std::vector<std::string>{"保存"});
            // Choosing to save again goes through save from the start, so the IDs are gathered
            // afresh from the current ticks.
            UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(alert,
                                                                       [weak, cancel = alert->cancelButtonIndex](long index) {
                                                                           if (index == cancel) return;
                                                                           if (auto page = weak.lock()) page->save();
                                                                       });
        },
        [hud](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (hud) hud->hide(true);
        });
}

// Compares states, not taps: a subject ticked and then unticked again is no change. Before
// loading, everything is empty and the result is false.
bool PreferSubjectViewController::hasChanges() const {
    for (size_t s = 0; s < commonSubjects.size(); ++s) {
        const auto& now = commonSubjects[s]->list;
        const auto* before = s < oriCommonSubjects.size() ? &oriCommonSubjects[s]->list : nullptr;
        for (size_t i = 0; i < now.size(); ++i) {
            // Both copies come from the same reply, so places line up by index; a place missing
            // from the baseline counts as unticked.
            const bool was = before && i < before->size() && (*before)[i]->selected;
            if (now[i]->selected != was) return true;
        }
    }
    // Order matters here: with 5 and 7 ticked at load, adding 5 again gives 7, 5 and counts as a
    // change.
    return selectedMoreIds() != oriMoreSubjectIds;
}

void PreferSubjectViewController::backAction(const Ref<NSObject>& sender) {
    if (!hasChanges()) {
        BaseTableViewController::backAction(sender);
        return;
    }
    Weak<PreferSubjectViewController> weak = self<PreferSubjectViewController>();
    auto alert = make<UIAlertView>("", "您的学习兴趣已发生变化，是否保存？", nullptr, std::string("放弃"),
                                   std::vector<std::string>{"保存"});
    UIAlertView_VXCKBlock::vxck_showAlertViewWithCompleteBlock(alert, [weak, cancel = alert->cancelButtonIndex](long index) {
        auto me = weak.lock();
        if (!me) return;
        // Giving up calls the base version directly, because this class's own backAction would
        // find the same changes and ask again. Saving leaves the page only once the server
        // accepts.
        if (index == cancel) me->BaseTableViewController::backAction(nullptr);
        else me->save();
    });
}
