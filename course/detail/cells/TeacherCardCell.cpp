/*
 * Shows one teacher on a card. setData stores the object and loadViewData fills the views and sets
 * their frames, because the icon's place depends on the width of the name. Those frames come from
 * the screen width and are not revisited in layoutSubviews, which only fits the content and
 * background views to the cell.
 */
#include "course/detail/cells/TeacherCardCell.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

void TeacherCardCell::didInit() {
    UITableViewCell::didInit();
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyleNone;
    avatarView = make<AsynImageView>(CGRect{50, 5, 45, 45});
    // Half of the 45-point side makes a circle; masksToBounds is needed to clip the picture to it.
    avatarView->layer()->cornerRadius = 22.5;
    avatarView->layer()->masksToBounds = true;
    nameLabel = TeacherDetailViewKit::label(14, vx_grey_600());
    sexView = make<UIImageView>(CGRect{0, 0, 12, 12});
    introduceLabel = TeacherDetailViewKit::label(12, vx_grey_400());
    for (const auto& v : std::vector<Ref<UIView>>{avatarView, nameLabel, sexView, introduceLabel}) contentView()->addSubview(v);
}

// Null keeps the present teacher. The same object is skipped as well, so a model changed in place
// needs a direct call to loadViewData.
void TeacherCardCell::setData(const Ref<NSObject>& data) {
    if (!data || data == data_) return;
    data_ = data;
    loadViewData();
}

void TeacherCardCell::loadViewData() {
    auto teacher = std::dynamic_pointer_cast<CourseTeacherModel>(data_);
    if (!teacher) return;
    double W = TeacherDetailViewKit::screenWidth();
    // A missing or empty address becomes a null URL, so no URL is built from an empty string.
    auto url = teacher->avatar && !teacher->avatar->empty() ? NSURL::URLWithString(*teacher->avatar) : nullptr;
    avatarView->setAliyunImageWithURL(url, UIImage::imageNamed("ic_my_defaultavatar_n"), CGSize{60, 60});
    nameLabel->setText(teacher->name.value_or(""));
    // Drops the width left by an earlier name before the label is measured for its final one.
    nameLabel->setFrame({105, 10, 0, 14});
    nameLabel->setFrame({105, 10, UILabel_utils::labelLength(nameLabel), 14});
    auto n = nameLabel->frame();
    sexView->setImage(teacher->isMale() ? UIImage::imageNamed("ic_detail_man_color_n")
                                        : UIImage::imageNamed("ic_detail_woman_color_n"));
    // The icon follows the name: a name 42 wide puts it at 105 + 42 + 5 = 152.
    sexView->setFrame({n.origin.x + n.size.width + 5, n.origin.y, 12, 12});
    introduceLabel->setText(teacher->short_introduce.value_or(""));
    introduceLabel->setFrame({105, n.origin.y + n.size.height + 5, W - 115, 16});
}

void TeacherCardCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    contentView()->setFrame(bounds());
    if (auto b = backgroundView()) b->setFrame(bounds());
}
