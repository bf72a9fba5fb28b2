#include "findteacher/View/CellColumnView.h"

#include "findteacher/Model/FindTeacherBaseInfoModel.h"
#include "findteacher/View/NameColumnView.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/controls/VXButtonControl.h"

CellColumnView::CellColumnView(CGRect frame, std::vector<double> proportion_, long column_)
    : UIView(frame),
      column(column_),
      proportion(std::move(proportion_)) {}

void CellColumnView::setData(const Ref<FindTeacherBaseInfoModel>& data) {
    if (!data) return;
    data_ = data;
    loadViewData();
}

long CellColumnView::getColumnMargin(long index) const { return columnWidth(bounds().size.width, proportion, column, index); }

std::vector<std::string> CellColumnView::columnTexts(const FindTeacherBaseInfoModel& t) {
    std::string distance = t.distance.value_or("0");
    std::string price = t.price.value_or("0");
    return {
        jsonAsDouble(Json(distance)).value_or(0) != 0 ? distance : "-",
        t.school_age.value_or("0"),
        price.empty() || jsonAsLong(Json(price)).value_or(0) < 1 ? "-" : "￥" + price,
        t.great_score_count.value_or("0"),
    };
}

void CellColumnView::loadViewData() {
    UIView_Basic::vxck_removeAllSubviews(self<UIView>());
    if (column < 1 || !data_) return;
    CGFloat height = bounds().size.height;
    CGFloat x = 0;
    auto texts = columnTexts(*data_);
    for (long i = 0; i < column; ++i) {
        CGFloat w = CGFloat(getColumnMargin(i));
        CGRect frame{{x, 0}, {w, height}};
        if (i == 0) {
            auto avatar = make<VXButtonControl>(frame);
            avatar->setImageViewSize({w * 2 / 3, w * 2 / 3});
            avatar->setImageUrl(data_->avatar_url.value_or(""), data_->name.value_or(""));
            addSubview(avatar);
        } else {
            auto label = make<UILabel>(frame);
            label->setBackgroundColor(UIColor::clearColor());
            label->textAlignment = NSTextAlignmentCenter;
            label->textColor = UIColor_VXCommon::vx_grey_600();
            label->setFont(UIFont::systemFontOfSize(13));
            if (size_t(i - 1) < texts.size()) label->setText(texts[size_t(i - 1)]);
            addSubview(label);
        }
        x += w;
    }
}
