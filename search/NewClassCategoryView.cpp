#include "search/NewClassCategoryView.h"

namespace {

// The subject or one of its descendants, down to `depth` levels, has the id.
bool holds(const Ref<SubjectModel>& subject, int64_t id, int depth) {
    if (!subject || id == 0) return false;
    if (subject->subject_id == id) return true;
    if (depth <= 1) return false;
    for (auto& child : subject->child)
        if (holds(child, id, depth - 1)) return true;
    return false;
}

}  // namespace

void NewClassCategoryView::setCategorysArr(std::vector<Ref<SubjectModel>> subjects) {
    categorysArr_ = std::move(subjects);
    restart(0);
}

void NewClassCategoryView::setSubject_id(int64_t subjectId) {
    subject_id_ = subjectId;
    reloadColumns();
}

std::string NewClassCategoryView::leftName(long index) const {
    auto& s = categorysArr_[static_cast<size_t>(index)];
    return s ? s->name.value_or("") : "";
}

bool NewClassCategoryView::leftMarked(long index) const {
    return holds(categorysArr_[static_cast<size_t>(index)], subject_id_, 3);
}

long NewClassCategoryView::rightCountOf(long left) const {
    if (left < 0 || left >= leftCount()) return 0;
    auto& s = categorysArr_[static_cast<size_t>(left)];
    return s ? static_cast<long>(s->child.size()) : 0;
}

Ref<SubjectModel> NewClassCategoryView::right(long index) const {
    if (index < 0 || index >= rightCount()) return nullptr;
    return categorysArr_[static_cast<size_t>(selectedLeft())]->child[static_cast<size_t>(index)];
}

std::string NewClassCategoryView::rightName(long index) const {
    auto s = right(index);
    return s ? s->name.value_or("") : "";
}

bool NewClassCategoryView::rightMarked(long index) const { return holds(right(index), subject_id_, 2); }

void NewClassCategoryView::pickLeft(long index) {
    if (auto d = delegate.lock()) d->subjectPressed(categorysArr_[static_cast<size_t>(index)]);
}

void NewClassCategoryView::pickRight(long index) {
    auto s = right(index);
    if (auto d = delegate.lock(); d && s) d->subjectPressed(s);
}
