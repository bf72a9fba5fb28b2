#include "search/nearClassCategoryView.h"

namespace {

const std::string& nameOf(const Ref<SearchFilterOptionModel>& option) {
    static const std::string none;
    return option && option->name ? *option->name : none;
}

}  // namespace

void nearClassCategoryView::setDataArray(std::vector<Ref<SearchFilterOptionModel>> areas) {
    if (!areas.empty() && areas.front() && nameOf(areas.front()) == "全部区域") {
        // A copy, so the caller's list keeps its own shape.
        auto all = make<SearchFilterOptionModel>();
        all->ID = areas.front()->ID;
        all->name = areas.front()->name;
        auto child = make<SearchFilterOptionModel>();
        child->ID = all->ID;
        child->name = all->name;
        all->items = {child};
        areas.front() = all;
    }
    dataArray_ = std::move(areas);
    restart(0);
}

void nearClassCategoryView::setSubject(const std::string& name) {
    marked_.clear();
    long area = 0;
    for (long i = 0; i < leftCount() && marked_.empty(); ++i) {
        auto& option = dataArray_[static_cast<size_t>(i)];
        if (!option) continue;
        if (nameOf(option) == name && !name.empty()) marked_ = name, area = i;
        for (auto& sub : option->items)
            if (marked_.empty() && !name.empty() && nameOf(sub) == name) marked_ = name, area = i;
    }
    if (marked_.empty() && leftCount() > 0) {
        auto& first = dataArray_.front();
        marked_ = first && !first->items.empty() ? nameOf(first->items.front()) : nameOf(first);
    }
    restart(area);
}

std::string nearClassCategoryView::leftName(long index) const { return nameOf(dataArray_[static_cast<size_t>(index)]); }

bool nearClassCategoryView::leftMarked(long index) const {
    auto& option = dataArray_[static_cast<size_t>(index)];
    if (!option || marked_.empty()) return false;
    if (nameOf(option) == marked_) return true;
    for (auto& sub : option->items)
        if (nameOf(sub) == marked_) return true;
    return false;
}

long nearClassCategoryView::rightCountOf(long left) const {
    if (left < 0 || left >= leftCount()) return 0;
    auto& option = dataArray_[static_cast<size_t>(left)];
    return option ? static_cast<long>(option->items.size()) : 0;
}

Ref<SearchFilterOptionModel> nearClassCategoryView::right(long index) const {
    if (index < 0 || index >= rightCount()) return nullptr;
    return dataArray_[static_cast<size_t>(selectedLeft())]->items[static_cast<size_t>(index)];
}

std::string nearClassCategoryView::rightName(long index) const { return nameOf(right(index)); }

bool nearClassCategoryView::rightMarked(long index) const {
    return !marked_.empty() && nameOf(right(index)) == marked_;
}

void nearClassCategoryView::hand(const Ref<SearchFilterOptionModel>& option) {
    if (!option) return;
    auto picked = make<SearchFilterOptionModel>();
    picked->ID = option->ID;
    picked->name = option->name;
    marked_ = nameOf(option);
    if (auto d = delegate.lock()) d->subjectPressed(picked);
}

void nearClassCategoryView::pickLeft(long index) { hand(dataArray_[static_cast<size_t>(index)]); }
void nearClassCategoryView::pickRight(long index) { hand(right(index)); }
