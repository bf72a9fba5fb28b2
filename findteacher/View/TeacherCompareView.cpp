#include "findteacher/View/TeacherCompareView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "findteacher/Model/FindTeacherBaseInfoModel.h"
#include "findteacher/View/CellColumnView.h"
#include "findteacher/View/NameColumnView.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/scrolling/VXGridView.h"

using namespace UIColor_VXCommon;

Ref<TeacherCompareView> TeacherCompareView::shareInstance() {
    auto view = Singletons::shared<TeacherCompareView>();
    if (!view->made_) {
        view->made_ = true;
        CGSize screen = UIScreen::mainScreen()->bounds().size;
        view->setFrame({{0, 0}, {screen.width - 30, screen.height - 30}});
        view->setBackgroundColor(UIColor::whiteColor());
        view->layer()->cornerRadius = 5;
        view->layer()->masksToBounds = true;
    }
    return view;
}

void TeacherCompareView::showWithData(const std::vector<Ref<FindTeacherBaseInfoModel>>& data) {
    auto panel = shareInstance();
    panel->setData(data);
    // An empty comparison must not show the teachers of an earlier request.
    if (data.empty()) UIView_Basic::vxck_removeAllSubviews(panel);
    show();
}

Ref<CustomAlertView> TeacherCompareView::show() {
    auto alert = make<CustomAlertView>("", shareInstance());
    alert->boxBackgroundColor = UIColor::clearColor();
    alert->dismissedByTapOutside = [] {};
    alert->show();
    return alert;
}

void TeacherCompareView::setData(const std::vector<Ref<FindTeacherBaseInfoModel>>& data) {
    data_ = data;
    if (!data_.empty() && data_.front()) loadWithData();
}

void TeacherCompareView::loadWithData() {
    UIView_Basic::vxck_removeAllSubviews(self<UIView>());
    auto n = long(data_.size());
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    double h = 70.0 * double(n);
    bool fourSeven = screen->scale() == 2 && std::fabs(size.height - 667) < DBL_EPSILON;
    if (fourSeven || screen->scale() == 3) h = h * size.width / 320;
    h = n > 2 ? std::min(h, size.height - 180) : h + 40;
    CGFloat W = bounds().size.width;
    CGRect f = frame();
    f.size.height = h + kHeaderHeight;
    setFrame(f);
    gridHorizontalSpaces = {1};
    gridVerticalSpaces = {1};
    row = n;
    column = 5;

    auto grid = make<VXGridView>(CGRect{{0, kHeaderHeight}, {W, h}});
    grid->setGridLineWidth(1);
    grid->setGridColor(vx_grey_300());
    grid->setGridHorizontalSpaces(gridHorizontalSpaces);
    grid->setGridVerticalSpaces(gridVerticalSpaces);
    grid->setRow(row);
    grid->setColumn(column);
    addSubview(grid);

    auto header =
        make<NameColumnView>(CGRect{{0, 0}, {W, kHeaderHeight}}, gridHorizontalSpaces,
                             std::vector<std::string>{"姓名", "距离\n(km)", "教龄\n(年)", "价格\n(小时)", "好评\n(个)"});
    header->setBackgroundColor(vx_grey_200());
    addSubview(header);

    CGFloat y = kHeaderHeight;
    for (long i = 0; i < n; ++i) {
        CGFloat rowHeight = CGFloat(getColumnMargin(i));
        auto cells = make<CellColumnView>(CGRect{{0, y}, {W, rowHeight}}, gridHorizontalSpaces, column);
        cells->setData(data_[size_t(i)]);
        addSubview(cells);
        y += rowHeight;
    }
}

long TeacherCompareView::getColumnMargin(long index) const {
    return columnWidth(bounds().size.height - kHeaderHeight, gridVerticalSpaces, row, index);
}
