// The subject and area pickers as pages of their own, pushed from the course lists' panel.
#include "network/api/APIClient+Search.h"
#include "network/core/Response.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "search/pickers/SearchCourseNearViewController.h"
#include "search/pickers/SearchCourseSubjectsViewController.h"
#include "search/cards/SearchScale.h"
#include "search/filterbar/SearchPickerChoice.h"

namespace {

// Below the page's own bar, the view's width and height, stretching with the view.
template <class Picker> Ref<Picker> addPicker(BaseViewController& page) {
    const CGRect b = page.view()->bounds();
    auto picker = make<Picker>(CGRectMake(0, searchTopBarsHeight(), b.size.width, b.size.height));
    picker->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    page.view()->addSubview(picker);
    return picker;
}

void goBack(UIViewController& page) {
    if (auto nav = page.navigationController()) nav->popViewControllerAnimated(true);
}

}  // namespace

// --- 科目

void SearchCourseSubjectsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("科目");
    contentView = addPicker<NewClassCategoryView>(*this);
    contentView->setDelegate(weakSelf<SearchCourseSubjectsViewController>());
    Weak<SearchCourseSubjectsViewController> weak = weakSelf<SearchCourseSubjectsViewController>();
    APIClient::networkGetCourseSearchSubjectWithQ(
        Json(keyword),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || response->code != ResponseCodeSuccess) return;
            me->contentView->setCategorysArr(SubjectModel::initWithNSArrayDic(jsonArray(response->result, "subject_list")));
            me->showChosen();
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void SearchCourseSubjectsViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    showChosen();
}

void SearchCourseSubjectsViewController::showChosen() {
    if (contentView) contentView->setSubject_id(filterItem ? filterItem->value().integerValue() : 0);
}

void SearchCourseSubjectsViewController::subjectPressed(const Ref<SubjectModel>& subject) {
    if (!subject) return;
    auto keep = self<SearchCourseSubjectsViewController>();
    writeSubjectChoice(filterItem, *subject);
    goBack(*this);
}

// --- 所在区域

void SearchCourseNearViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle("所在区域");
    contentView = addPicker<nearClassCategoryView>(*this);
    contentView->setDelegate(weakSelf<SearchCourseNearViewController>());
    Weak<SearchCourseNearViewController> weak = weakSelf<SearchCourseNearViewController>();
    APIClient::networkGetCourseSearchBusinessWithQ(
        Json(keyword),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me || response->code != ResponseCodeSuccess) return;
            me->contentView->setDataArray(
                SearchFilterOptionModel::initWithNSArrayDic(jsonArray(response->result, "nearby_options")));
            me->contentView->setSubject(me->filterItem ? me->filterItem->displayValue.value_or("") : "");
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
}

void SearchCourseNearViewController::subjectPressed(const Ref<SearchFilterOptionModel>& option) {
    if (!option) return;
    auto keep = self<SearchCourseNearViewController>();
    writeOptionChoice(filterItem, *option);
    goBack(*this);
}
