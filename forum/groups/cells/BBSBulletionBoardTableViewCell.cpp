/*
 * Shows one bulletin as a framed tag followed by its title. The labels are created once in
 * didInit, which has to run first because filling, reuse and layout use them without a null check.
 */
#include "forum/groups/cells/BBSBulletionBoardTableViewCell.h"

#include "platform/uikit/text/UIFont.h"

void BBSBulletionBoardTableViewCell::didInit() {
    UITableViewCell::didInit();
    addCustomView();
}

void BBSBulletionBoardTableViewCell::addCustomView() {
    // Walks a copy, because removing a view changes the list of subviews.
    for (const auto& view : std::vector<Ref<UIView>>(contentView()->subviews())) view->removeFromSuperview();
    promptedLabel = make<UILabel>(CGRectZero);
    promptedLabel->setFont(UIFont::systemFontOfSize(11));
    promptedLabel->textColor = UIColor::blueColor();
    promptedLabel->setBackgroundColor(UIColor::clearColor());
    promptedLabel->textAlignment = NSTextAlignmentCenter;
    promptedLabel->layer()->borderWidth = 0.5;
    promptedLabel->layer()->borderColor = UIColor::blueColor();
    promptedLabel->layer()->cornerRadius = 2;
    titleLabel = make<UILabel>(CGRectZero);
    titleLabel->setFont(UIFont::systemFontOfSize(13));
    titleLabel->textColor = UIColor::blueColor();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(promptedLabel);
    contentView()->addSubview(titleLabel);
}

void BBSBulletionBoardTableViewCell::fillDataWith(const Ref<BBSBulletinBoardModel>& bulletin) {
    if (!bulletin) return;
    promptedLabel->setText("公告");
    titleLabel->setText(bulletin->title.value_or(""));
}

void BBSBulletionBoardTableViewCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // The tag needs no clearing, as its text is the same for each bulletin.
    titleLabel->setText("");
}

void BBSBulletionBoardTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    promptedLabel->setFrame({15, (size.height - 20) / 2, 40, 20});
    // The title starts at 65, after the tag and a gap of 10; a width of 320 leaves it 240, and
    // below 80 the clamp keeps its width at zero.
    const double x = 15 + 40 + 10;
    titleLabel->setFrame({x, 0, std::max(0.0, size.width - 15 - x), size.height});
}
