#pragma once
// The "老师相册" section: up to four of a teacher's photos in one row, for display only.

#include "app/Base/Model/TeacherModel.h"
#include "findteacher/Teacher/PhotoCollectionView.h"

class TeacherPhotoSectionView : public BaseView {
public:
    static constexpr size_t kShown = 4;
    using BaseView::BaseView;

    Ref<PhotoCollectionView> photoCollectionView;
    const Ref<TeacherModel>& data() const { return data_; }
    void setData(const Ref<TeacherModel>& teacher);
    void loadData(const Ref<TeacherModel>& teacher);

    void didInit() override;
    void setUpView() override;

private:
    Ref<TeacherModel> data_;
};
