// The area picker and its right rows.
#include "search/pickers/nearClassCategoryView.h"

#include "search/pickers/nearClassCategoryViewRightCell.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

std::string nameOf(const Ref<SearchFilterOptionModel>& option) { return option ? option->name.value_or("") : ""; }

// The text without its first two characters (code points, not bytes).
std::string dropTwoCharacters(const std::string& text) {
    size_t i = 0;
    for (int dropped = 0; dropped < 2 && i < text.size(); ++dropped) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(i);
}

}  // namespace

void nearClassCategoryView::didInit() {
    CategoryColumnsView::didInit();
    rightTableView->registerClass<nearClassCategoryViewRightCell>(kRightCellId);
}

Ref<SearchFilterOptionModel> nearClassCategoryView::area(int64_t index) const {
    if (index < 0 || index >= static_cast<int64_t>(dataArray_.size())) return nullptr;
    return dataArray_[static_cast<size_t>(index)];
}

void nearClassCategoryView::setDataArray(std::vector<Ref<SearchFilterOptionModel>> areas) {
    dataArray_ = std::move(areas);
    if (dataArray_.empty()) return;
    if (nameOf(dataArray_.front()) == kAllAreas) {
        // A copy of the first area, so the caller's option keeps its own children.
        auto all = make<SearchFilterOptionModel>();
        all->ID = dataArray_.front()->ID;
        all->name = dataArray_.front()->name;
        auto only = make<SearchFilterOptionModel>();
        only->name = std::string(kAllAreas);
        all->items = {only};
        dataArray_.front() = all;
    }
    leftIndex = 0;
    rightIndex = 0;
    leftTableView->reloadData();
    rightTableView->reloadData();
}

void nearClassCategoryView::setSubject(const std::string& name) {
    isSelect_ = false;
    for (size_t i = 0; i < dataArray_.size(); ++i) {
        auto& e = dataArray_[i];
        if (!e) continue;
        if (nameOf(e) == name) {
            leftIndex = static_cast<int64_t>(i), rightIndex = 0, selectIndex_ = static_cast<int64_t>(i), isSelect_ = true;
            break;
        }
        for (size_t j = 0; j < e->items.size(); ++j)
            if (nameOf(e->items[j]) == name) {
                leftIndex = static_cast<int64_t>(i), rightIndex = static_cast<int64_t>(j), selectIndex_ = static_cast<int64_t>(i),
                isSelect_ = true;
                break;
            }
    }
    if (!isSelect_) leftIndex = 0, rightIndex = 0;
    reloadTableView();
}

void nearClassCategoryView::selectChosenChild(bool always) {
    auto e = area(leftIndex);
    if (!e || e->items.empty()) return;
    if (always || leftIndex == selectIndex_) selectRow(rightTableView, NSIndexPath(rightIndex, 0), true, true);
}

void nearClassCategoryView::reloadTableView() {
    if (dataArray_.empty()) return;
    leftTapped(leftIndex);
    selectRow(leftTableView, NSIndexPath(leftIndex, 0), true, true);
    selectChosenChild(true);
}

std::string nearClassCategoryView::leftName(long row) const { return nameOf(area(row)); }

void nearClassCategoryView::leftTapped(long row) {
    leftIndex = row;
    rightTableView->reloadData();
    // The chosen sub-area shows as chosen only under its own area.
    selectChosenChild(false);
}

long nearClassCategoryView::rightRowCount(long) const {
    auto e = area(leftIndex);
    return e ? static_cast<long>(e->items.size()) : 0;
}

Ref<UITableViewCell> nearClassCategoryView::rightCell(const NSIndexPath& indexPath) {
    auto cell = cast<nearClassCategoryViewRightCell>(rightTableView->dequeueReusableCellWithIdentifier(kRightCellId, indexPath));
    auto e = area(leftIndex);
    cell->setTitle(e && indexPath.row < static_cast<long>(e->items.size()) ? nameOf(e->items[static_cast<size_t>(indexPath.row)])
                                                                           : "");
    return cell;
}

void nearClassCategoryView::rightTapped(const NSIndexPath& indexPath) {
    auto e = area(leftIndex);
    const long r = indexPath.row;
    if (!e || r < 0 || r >= static_cast<long>(e->items.size())) return;
    rightIndex = r;
    selectIndex_ = leftIndex;
    auto d = delegate.lock();
    if (!d) return;
    auto picked = make<SearchFilterOptionModel>();
    auto& first = e->items.front();
    if (r == 0 && nameOf(e) != kAllAreas) {
        // "全部海淀" names the whole area: its name without "全部".
        std::string name = nameOf(first);
        if (name.find("全部") != std::string::npos) name = dropTwoCharacters(name);
        picked->name = name;
        picked->ID = first ? first->ID : std::nullopt;
    } else {
        auto& child = e->items[static_cast<size_t>(r)];
        picked->name = child ? child->name : std::nullopt;
        picked->ID = child ? child->ID : std::nullopt;
    }
    d->subjectPressed(picked);
}

// --- right row

void nearClassCategoryViewRightCell::showState(bool selected) {
    setBackgroundColor(selected ? UIColor::whiteColor() : UIColor::clearColor());
    titleLabel->textColor = selected ? vx_orange() : vx_grey_600();
}
