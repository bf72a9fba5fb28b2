/*
 * Loads a subject tree with one of three requests picked by type, or for type 0 from a stored
 * copy, and shows it in the category view. viewDidLoad builds the views first, because the cached
 * path and the server reply both end in showTree, which needs categoryView_. A choice arrives
 * either as a router event from that view or through the confirm button, which applies the view's
 * selected indexes to subjectsArray; both ways end in classCategorySelected, which tells the
 * delegate and then leaves.
 */
#include "course/picker/ClassCategoryViewController.h"

#include <cmath>

#include "course/picker/ClassCategoryView.h"
#include "network/api/APIClient+Map.h"
#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/net/KeyValueCache.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/UIViewController+HUD.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr double kSecondsPerDay = 86400;
constexpr double kNavigationBottom = 64;

Json treeToJson(const std::vector<Ref<SubjectModel>>& tree) {
    Json list = Json::array();
    for (auto& subject : tree) list.push_back(subject->toDictionary());
    return list;
}
}  // namespace

// The quotient is cut towards zero: 86399 s gives 0 and is fresh, 86400 s gives 1 and is not. A
// date ahead of now gives zero or less, so it counts as fresh too.
bool ClassCategoryViewController::isCacheFresh(const std::optional<NSDate>& fetched, const NSDate& now) {
    if (!fetched) return false;
    return std::trunc(now.timeIntervalSinceDate(*fetched) / kSecondsPerDay) < 1;
}

ClassCategoryViewController::ClassCategoryViewController() : filterDic_(std::make_unique<Json>(Json::object())) {}
// Defined here because the header sees Json through a forward declaration, while destroying the
// unique_ptr needs the complete type.
ClassCategoryViewController::~ClassCategoryViewController() = default;

Json& ClassCategoryViewController::filterDic() { return *filterDic_; }

void ClassCategoryViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("选择科目");
    setUpView();
    // Other types go straight to the server, and requestServer stores nothing for them, so
    // kCacheKey holds just the type 0 tree.
    if (type != 0) {
        requestServer();
        return;
    }
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (!isCacheFresh(defaults->dateForKey(kCacheDateKey), NSDate::date())) {
        requestServer();
        return;
    }
    auto cache = KeyValueCache::sharedCache();
    // A leftover of earlier versions: dropped off the main thread, nobody waits for it.
    if (cache->containsObjectForKey(kOldCacheKey))
        dispatch_async(dispatch_get_global_queue(0, 0), [cache] { cache->removeObjectForKey(kOldCacheKey); });
    auto cached = SubjectModel::initWithNSArrayDic(cache->objectForKey(kCacheKey));
    // A fresh date alone is not enough: a stored empty list is fetched again.
    if (cached.empty()) {
        requestServer();
        return;
    }
    subjectsArray = std::move(cached);
    showTree();
}

void ClassCategoryViewController::setUpView() {
    // Without this button a first- or second-level subject that has children cannot be handed
    // back.
    if (!isOnlySelectThirdCategory) {
        auto confirm = UIButton::buttonWithType(UIButtonTypeCustom);
        confirm->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        confirm->setTitle("确定", UIControlStateNormal);
        confirm->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
        confirm->setFrame(CGRectMake(0, 0, 44, 44));
        confirm->addTarget(self<ClassCategoryViewController>(), &ClassCategoryViewController::confirmBtnPressed,
                           UIControlEventTouchUpInside);
        addRightBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(confirm)));
    }
    const CGRect b = view()->bounds();
    categoryView_ = make<ClassCategoryView>(CGRectMake(0, kNavigationBottom, b.size.width, b.size.height - kNavigationBottom));
    categoryView_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    view()->addSubview(categoryView_);
    categoryView_->setIsHideAllBtn(isOnlySelectThirdCategory);
}

void ClassCategoryViewController::showTree() {
    // The tree goes in before the id that is to be found in it; an empty tree gets no
    // preselection.
    categoryView_->setCategorysArr(subjectsArray);
    if (!subjectsArray.empty()) categoryView_->setSubject_id(subject_id);
}

void ClassCategoryViewController::requestServer() {
    UIViewController_HUD::showHudInView(self<UIViewController>(), view(), "");
    // A retry from the failure view also comes through here, so the old one is taken down first.
    LoadFailedView::hideFailedViewForView(view());
    Weak<ClassCategoryViewController> weak = weakSelf<ClassCategoryViewController>();
    auto success = [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
        auto me = weak.lock();
        if (!me) return;
        // Hidden before the code is checked, so a refused reply does not leave the HUD up.
        UIViewController_HUD::hideHud(me);
        if (!response || response->code != ResponseCodeSuccess) return;
        const Json& result = response->result;
        // A result that is not an object becomes an empty tree, not an error.
        me->subjectsArray = SubjectModel::initWithNSArrayDic(result.is_object() ? jsonArray(result, "subject_list") : Json());
        // An empty tree is stored as well; the empty check in viewDidLoad keeps it from being
        // shown later.
        if (me->type == 0) {
            KeyValueCache::sharedCache()->setObject(treeToJson(me->subjectsArray), kCacheKey);
            NSUserDefaults::standardUserDefaults()->setDate(NSDate::date(), kCacheDateKey);
        }
        me->showTree();
        if (me->subjectsArray.empty() && me->type == 1) me->addRightBarButtonItems({});
    };
    auto failure = [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
        auto me = weak.lock();
        if (!me) return;
        UIViewController_HUD::hideHud(me);
        auto failed = LoadFailedView::showFailedViewAddedTo(me->view(), me->categoryView_->frame());
        // The block holds the picker weakly, since the picker's own view holds the failure view
        // that keeps the block.
        if (failed)
            failed->reloadBlock = [weak] {
                if (auto again = weak.lock()) again->requestServer();
            };
    };
    switch (type) {
        case 1: APIClient::networkGetCourseSearchSubjectsWithQ(q ? Json(*q) : Json(), filterDic(), success, failure); break;
        case 2: APIClient::networkFindTeacherSubjeceListWithSuccess(success, failure); break;
        default: APIClient::networkSubjectGetAllListSuccess(success, failure); break;
    }
}

void ClassCategoryViewController::routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) {
    if (eventName != kClassCategoryCellPressed) return;
    if (auto subject = std::dynamic_pointer_cast<SubjectModel>(userInfo.object)) classCategorySelected(subject);
}

void ClassCategoryViewController::classCategorySelected(const Ref<SubjectModel>& subject) {
    // The delegate is told while the picker is still on screen; if it is already gone, the picker
    // just closes.
    if (auto target = delegate.lock()) target->selectedCategory(subject);
    backAction(nullptr);
}

void ClassCategoryViewController::confirmBtnPressed(const Ref<NSObject>&) {
    // With an empty tree selectIndex may still be 0, so it is checked against the size before use.
    if (categoryView_->selectIndex < 0 || static_cast<size_t>(categoryView_->selectIndex) >= subjectsArray.size()) return;
    Ref<SubjectModel> chosen = subjectsArray[static_cast<size_t>(categoryView_->selectIndex)];
    const long sub = categoryView_->subSelectIndex;
    // -1 means no second-level row is current, and the first-level subject is returned. Indexes 0
    // and 1 return the second child of the first subject; thirdSelectIndex is not looked at.
    if (sub != -1) {
        if (sub < 0 || static_cast<size_t>(sub) >= chosen->child.size()) return;
        chosen = chosen->child[static_cast<size_t>(sub)];
    }
    classCategorySelected(chosen);
}
