#pragma once
// The two-column subject picker: top-level subjects on the left, the children of the current one
// on the right. A top-level entry without children ("全部") is handed over itself.

#include <cstdint>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "search/CategoryColumnsView.h"

class NewClassCategoryViewDelegate {
public:
    virtual ~NewClassCategoryViewDelegate() = default;
    virtual void subjectPressed(const Ref<SubjectModel>& subject) = 0;
};

class NewClassCategoryView : public CategoryColumnsView {
public:
    using CategoryColumnsView::CategoryColumnsView;

    Weak<NewClassCategoryViewDelegate> delegate;
    const std::vector<Ref<SubjectModel>>& categorysArr() const { return categorysArr_; }
    // Starts over at the first top-level subject.
    void setCategorysArr(std::vector<Ref<SubjectModel>> subjects);
    // Marks the subject of that id, searched three levels deep.
    void setSubject_id(int64_t subjectId);
    int64_t subject_id() const { return subject_id_; }

protected:
    long leftCount() const override { return static_cast<long>(categorysArr_.size()); }
    std::string leftName(long index) const override;
    bool leftMarked(long index) const override;
    long rightCount() const override { return rightCountOf(selectedLeft()); }
    long rightCountOf(long left) const override;
    std::string rightName(long index) const override;
    bool rightMarked(long index) const override;
    void pickLeft(long index) override;
    void pickRight(long index) override;

private:
    Ref<SubjectModel> right(long index) const;
    std::vector<Ref<SubjectModel>> categorysArr_;
    int64_t subject_id_ = 0;
};
