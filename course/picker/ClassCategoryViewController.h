#pragma once
// The subject picker "选择科目": loads the three-level subject tree (type 0 kept for one day),
// preselects a subject and hands one chosen subject back to its delegate, then pops itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "course/picker/ClassCategoryViewControllerDelegate.h"
#include <memory>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/time/NSDate.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/categories/UIResponder+Router.h"

class ClassCategoryView;

class ClassCategoryViewController : public BaseViewController, public VXRouterEventHandling {
public:
    static constexpr const char* kCacheDateKey = "ClassCategoryCacheDate";
    static constexpr const char* kCacheKey = "kClassCategoryNewCache";
    static constexpr const char* kOldCacheKey = "ClassCategoryCache";

    // Fewer than one whole day (truncated) since the last fetch; a missing date is never fresh.
    static bool isCacheFresh(const std::optional<NSDate>& fetched, const NSDate& now);

    ClassCategoryViewController();
    ~ClassCategoryViewController() override;

    long type = 0;
    int64_t subject_id = 0;
    std::optional<std::string> q;
    Json& filterDic();
    bool isOnlySelectThirdCategory = false;
    Weak<ClassCategoryViewControllerDelegate> delegate;
    std::vector<Ref<SubjectModel>> subjectsArray;

    void viewDidLoad() override;
    void setUpView() override;
    void requestServer() override;
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;
    void classCategorySelected(const Ref<SubjectModel>& subject);
    void confirmBtnPressed(const Ref<NSObject>& sender);

    const Ref<ClassCategoryView>& categoryView() const { return categoryView_; }

private:
    void showTree();
    std::unique_ptr<Json> filterDic_;
    Ref<ClassCategoryView> categoryView_;
};
