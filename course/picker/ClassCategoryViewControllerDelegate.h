#pragma once
// Who hears the subject the picker "选择科目" hands back, apart from the picker itself, so an
// opener in another folder implements it without the picker's header (it opens it by its key).

#include "app/Base/Model/SubjectModel.h"
#include "platform/foundation/NSObject.h"

class ClassCategoryViewControllerDelegate {
public:
    virtual ~ClassCategoryViewControllerDelegate() = default;
    virtual void selectedCategory(const Ref<SubjectModel>& subject) = 0;
};
