#pragma once
// The subject picker over a three-level subject tree: top-level subjects on the left; on the
// right each second-level subject of the selected one as a header that opens, below itself, a
// grid of its children. A choice goes to the delegate; an entry named "全部" stands for its
// parent. The open state lives in the models, so it lasts while the host keeps them.

#include <cstdint>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "platform/uikit/controls/UIButton.h"
#include "search/pickers/CategoryColumnsView.h"
#include "ui/base/categories/UIResponder+Router.h"

inline constexpr const char* kNewClassCategoryTableViewCellPressed = "kNewClassCategoryTableViewCellPressed";

class NewClassCategoryViewDelegate {
public:
    virtual ~NewClassCategoryViewDelegate() = default;
    virtual void subjectPressed(const Ref<SubjectModel>& subject) = 0;
};

class NewClassCategoryView : public CategoryColumnsView, public VXRouterEventHandling {
public:
    static constexpr const char* kRightCellId = "RightCell";
    static constexpr const char* kEmptyMessage = "暂无可选科目";
    static constexpr CGFloat kHeaderHeight = 44;
    using CategoryColumnsView::CategoryColumnsView;
    void didInit() override;

    Weak<NewClassCategoryViewDelegate> delegate;
    void setDelegate(const Weak<NewClassCategoryViewDelegate>& d) { delegate = d; }
    const std::vector<Ref<SubjectModel>>& categorysArr() const { return categorysArr_; }
    void setCategorysArr(std::vector<Ref<SubjectModel>> subjects);
    int64_t selectIndex() const { return selectIndex_; }
    void setSelectIndex(int64_t index) { selectIndex_ = index; }
    int64_t subSelectIndex() const { return subSelectIndex_; }
    void setSubSelectIndex(int64_t index) { subSelectIndex_ = index; }
    int64_t subject_id() const { return subject_id_; }
    // Shows the subject of that id, searched three levels deep, as chosen.
    void setSubject_id(int64_t subjectId);

    void sectionBtnClick(const Ref<NSObject>& sender);
    void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) override;

    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;

protected:
    long leftCount() const override { return static_cast<long>(categorysArr_.size()); }
    std::string leftName(long row) const override;
    void leftTapped(long row) override;
    long rightSectionCount() const override;
    long rightRowCount(long section) const override;
    Ref<UITableViewCell> rightCell(const NSIndexPath& indexPath) override;
    CGFloat rightRowHeight(const NSIndexPath& indexPath) const override;
    CGFloat rightHeaderHeight(long) const override { return kHeaderHeight; }

private:
    // The second-level entry at that section of the selected top-level entry, or nil.
    Ref<SubjectModel> second(long section) const;
    void reloadLeft();
    void report(const Ref<SubjectModel>& subject);

    std::vector<Ref<SubjectModel>> categorysArr_;
    int64_t selectIndex_ = 0;
    int64_t subSelectIndex_ = 0;
    int32_t thirdSelectIndex_ = 0;
    int64_t subject_id_ = 0;
};
