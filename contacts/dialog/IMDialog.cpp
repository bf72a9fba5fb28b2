/*
 * Shows a centred box whose height follows the number of text lines, with cancel and confirm
 * buttons at its foot. The text is split to the label width, each line gets its own label, and the
 * base class supplies the buttons and the way on and off the screen. Either button detaches the
 * dialog first and then runs its stored closure.
 */
#include "contacts/dialog/IMDialog.h"

#include <algorithm>
#include <tuple>

#include "chat/tools/IMLinshiTool.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void IMDialog::showWithContent(const std::string& content, std::function<void()> selectBlock, std::function<void()> cancelBlock) {
    comfire = std::move(selectBlock);
    cancel = std::move(cancelBlock);
    const CGSize screen = UIScreen::mainScreen()->bounds().size;
    const CGFloat boxWidth = screen.width * 0.75;
    auto font = UIFont::systemFontOfSize(15);
    // Empty content skips the splitter and gives a box with no labels, 64 high.
    auto lines = content.empty() ? std::vector<std::string>{} : IMLinshiTool::splitMsg(content, font, boxWidth - 30);
    // Lines past the third are dropped without an ellipsis.
    if (static_cast<long>(lines.size()) > kMaxLines) lines.resize(kMaxLines);
    // Each line takes 40, and 64 is 20 of top margin plus the 44-point buttons. Three lines give
    // 184: labels at 20, 60 and 100, buttons from 140.
    const CGFloat height = static_cast<CGFloat>(lines.size()) * 40 + 64;
    contentView = make<UIView>(CGRect{screen.width / 8, (screen.height - height) / 2, boxWidth, height});
    contentView->setBackgroundColor(UIColor_VXCommon::vx_grey_50());
    contentView->layer()->cornerRadius = 5;
    // Clips to the rounded corners, and also cuts the 50-point divider that addCancelAndConfirm
    // draws in this 44-point foot.
    contentView->layer()->masksToBounds = true;
    view()->addSubview(contentView);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto label = make<UILabel>(CGRect{15, 20 + 40 * static_cast<CGFloat>(i), boxWidth - 30, 20});
        label->setFont(font);
        label->textAlignment = NSTextAlignmentCenter;
        label->textColor = UIColor_VXCommon::vx_grey_600();
        label->setText(lines[i]);
        contentView->addSubview(label);
    }
    std::tie(cancelBtn, comfireBtn) = addCancelAndConfirm(contentView, height, 44);
    attach();
}

void IMDialog::cancelBtnAction() { detachThen(cancel); }
void IMDialog::comfireBtnAction() { detachThen(comfire); }
