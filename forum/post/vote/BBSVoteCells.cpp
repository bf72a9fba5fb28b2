// The vote composer's four rows.
#include "forum/post/vote/BBSVoteDescribeCell.h"
#include "forum/post/vote/BBSVoteOptionCell.h"
#include "forum/post/vote/BBSVoteTitleCell.h"
#include "forum/post/vote/BBSVoteValidityCell.h"

#include <fmt/format.h>

#include "forum/ui/BBSTextLimit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
Ref<NSAttributedString> votePlaceholder(const std::string& text) {
    TextAttributes hint;
    hint.foregroundColor = UIColor_VXCommon::bbs_grey_400();
    hint.font = UIFont::systemFontOfSize(14);
    return make<NSAttributedString>(text, hint);
}

Ref<UITextField> voteField() {
    auto field = make<UITextField>();
    field->font = UIFont::systemFontOfSize(14);
    field->textColor = UIColor_VXCommon::bbs_grey_600();
    return field;
}

// Cuts an input over its limit when no input method composes; true when it cut.
template <class Input> bool cutOver(Input& input, unsigned long limit) {
    if (BBSTextLimit::composing(input) || TextUTF16::length(input.text()) <= limit) return false;
    input.setText(BBSTextLimit::cutTo(input.text(), limit));
    return true;
}
}  // namespace

// --- title

BBSVoteTitleCell::~BBSVoteTitleCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSVoteTitleCell::didInit() {
    UITableViewCell::didInit();
    setUpTitleView();
}

void BBSVoteTitleCell::setUpTitleView() {
    titleTextField = voteField();
    titleTextField->attributedPlaceholder = votePlaceholder("标题 (4-20个字)");
    titleTextField->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<BBSVoteTitleCell>());
    titleTextField->accessibilityIdentifier = "forum.vote.title";
    contentView()->addSubview(titleTextField);
    NSNotificationCenter::defaultCenter()->addObserver(self<BBSVoteTitleCell>(), &BBSVoteTitleCell::titleTextFieldChange,
                                                       UITextFieldTextDidChangeNotification, titleTextField);
}

void BBSVoteTitleCell::titleTextFieldChange(const NSNotification&) {
    if (!cutOver(*titleTextField, kLimit)) return;
    if (auto delegate = voteTitleCellDelegate.lock())
        delegate->voteTitleCell_message(self<BBSVoteTitleCell>(), fmt::format("标题超过{}个字的限制", kLimit));
}

void BBSVoteTitleCell::textFieldDidEndEditing(const Ref<UITextField>& field) {
    if (auto delegate = voteTitleCellDelegate.lock()) delegate->voteTitleCell_titleText(self<BBSVoteTitleCell>(), field->text());
}

void BBSVoteTitleCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    titleTextField->setFrame({15, 0, size.width - 15 - 10, size.height});
}

// --- description

BBSVoteDescribeCell::~BBSVoteDescribeCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSVoteDescribeCell::didInit() {
    UITableViewCell::didInit();
    setUPDescriptionView();
}

void BBSVoteDescribeCell::setUPDescriptionView() {
    descriptionTextView = make<BBSPostTopicTextView>(CGRect{10, 0, 300, 64});
    descriptionTextView->setFont(UIFont::systemFontOfSize(14));
    descriptionTextView->textColor = UIColor_VXCommon::bbs_grey_600();
    descriptionTextView->placeholder = "描述（4-200个字）";
    descriptionTextView->placeholderColor = UIColor_VXCommon::bbs_grey_400();
    descriptionTextView->setDelegate(self<BBSVoteDescribeCell>());
    descriptionTextView->accessibilityIdentifier = "forum.vote.describe";
    contentView()->addSubview(descriptionTextView);
    NSNotificationCenter::defaultCenter()->addObserver(self<BBSVoteDescribeCell>(),
                                                       &BBSVoteDescribeCell::descriptionTextViewChange,
                                                       UITextViewTextDidChangeNotification, descriptionTextView);
}

void BBSVoteDescribeCell::descriptionTextViewChange(const NSNotification&) {
    if (!cutOver(*descriptionTextView, kLimit)) return;
    if (auto delegate = voteDescribeCellDelegate.lock())
        delegate->voteDescribeCell_message(self<BBSVoteDescribeCell>(), fmt::format("描述超过{}个字的限制", kLimit));
}

void BBSVoteDescribeCell::textViewDidEndEditing(const Ref<UITextView>& textView) {
    if (auto delegate = voteDescribeCellDelegate.lock())
        delegate->voteDescribeCell_describeText(self<BBSVoteDescribeCell>(), textView->text());
}

void BBSVoteDescribeCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    descriptionTextView->setFrame({10, 0, size.width - 20, size.height});
}

// --- option

BBSVoteOptionCell::~BBSVoteOptionCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSVoteOptionCell::didInit() {
    UITableViewCell::didInit();
    setOptionCell();
}

void BBSVoteOptionCell::setOptionCell() {
    auto me = self<BBSVoteOptionCell>();
    optionsTitleTextField = voteField();
    optionsTitleTextField->delegate = std::static_pointer_cast<UITextFieldDelegate>(me);
    contentView()->addSubview(optionsTitleTextField);
    optionsImageImageView = make<UIImageView>(CGRect{0, 0, 60, 60});
    optionsImageImageView->layer()->borderWidth = 0.5;
    optionsImageImageView->layer()->borderColor = UIColor_VXCommon::bbs_grey_300();
    optionsImageImageView->contentMode = UIViewContentModeScaleAspectFill;
    optionsImageImageView->setClipsToBounds(true);
    optionsImageImageView->userInteractionEnabled = true;
    auto tap = make<UITapGestureRecognizer>(me, &BBSVoteOptionCell::singleTap);
    tap->numberOfTapsRequired = 1;
    tap->numberOfTouchesRequired = 1;
    optionsImageImageView->addGestureRecognizer(tap);
    contentView()->addSubview(optionsImageImageView);
    plusView_ = make<UIImageView>(UIImage::imageNamed("ic_lbs_plus_n.png"));
    optionsImageImageView->addSubview(plusView_);
    imageProgressView = make<BBSImageProgressView>(CGRect{0, 0, 60, 60});
    optionsImageImageView->addSubview(imageProgressView);
    deleteButton = UIButton::buttonWithType(UIButtonTypeCustom);
    deleteButton->setImage(UIImage::imageNamed("ic_evaluation_delete_n.png"), UIControlStateNormal);
    deleteButton->addTarget(me, &BBSVoteOptionCell::deleteCell, UIControlEventTouchUpInside);
    contentView()->addSubview(deleteButton);
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(me, &BBSVoteOptionCell::optionTextFieldChange, UITextFieldTextDidChangeNotification,
                        optionsTitleTextField);
    center->addObserver(me, &BBSVoteOptionCell::keyBoardShow, UIKeyboardWillShowNotification);
}

void BBSVoteOptionCell::setOptionData(const Ref<BBSOptionsModel>& option, const NSIndexPath& path, bool on, bool isBaned) {
    indexPath = path;
    isOn = on;
    optionData = option;
    optionsTitleTextField->attributedPlaceholder = votePlaceholder(fmt::format("选项{}（1至15个字）", path.row + 1));
    optionsTitleTextField->accessibilityIdentifier = fmt::format("forum.vote.option.{}", path.row);
    optionsImageImageView->accessibilityIdentifier = fmt::format("forum.vote.image.{}", path.row);
    if (option && option->optionContent && !option->optionContent->empty())
        optionsTitleTextField->setText(*option->optionContent);
    setOptionsImageViewWith(option ? option->optionImage : nullptr);
    deleteButton->setEnabled(!isBaned);
    if (!imageProgressView->isHidden()) {
        imageProgressView->setProgress(option ? option->progress : 0);
        imageProgressView->setCompleted(true);
    }
    setNeedsLayout();
}

void BBSVoteOptionCell::optionTextFieldChange(const NSNotification&) {
    if (!cutOver(*optionsTitleTextField, kLimit)) return;
    if (auto delegate = voteOptionCellDelegate.lock())
        delegate->voteOptionCell_message(self<BBSVoteOptionCell>(), fmt::format("选项超过{}个字的限制", kLimit));
}

void BBSVoteOptionCell::keyBoardShow(const NSNotification& notification) {
    if (!optionsTitleTextField->isEditing()) return;
    keyboardF = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    if (auto delegate = voteOptionCellDelegate.lock())
        delegate->voteOptionCell_keyboardRect(self<BBSVoteOptionCell>(), keyboardF);
}

void BBSVoteOptionCell::deleteCell() {
    if (auto delegate = voteOptionCellDelegate.lock())
        delegate->voteOptionCell_deleteCellWithIndexPath(self<BBSVoteOptionCell>(), indexPath);
}

void BBSVoteOptionCell::singleTap() {
    if (auto delegate = voteOptionCellDelegate.lock()) delegate->voteOptionCell_indexPath(self<BBSVoteOptionCell>(), indexPath);
}

void BBSVoteOptionCell::textFieldDidEndEditing(const Ref<UITextField>& field) {
    if (!optionData) optionData = make<BBSOptionsModel>();
    optionData->optionContent = field->text();
    if (auto delegate = voteOptionCellDelegate.lock())
        delegate->voteOptionCell_updataOptionModel_WithIndexPath(self<BBSVoteOptionCell>(), optionData, indexPath);
}

void BBSVoteOptionCell::setOptionsImageViewWith(const Ref<UIImage>& image) {
    optionsImageImageView->setImage(image);
    plusView_->setHidden(image != nullptr);
}

void BBSVoteOptionCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    optionsTitleTextField->setText("");
    optionsTitleTextField->attributedPlaceholder = nullptr;
    setOptionsImageViewWith(nullptr);
}

void BBSVoteOptionCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    const CGRect remove{size.width - 10 - 17, 13.5, 17, 17};
    deleteButton->setFrame(remove);
    optionsImageImageView->setHidden(!isOn);
    if (isOn) {
        optionsImageImageView->setFrame({remove.origin.x + remove.size.width - 40 - 60, 15, 60, 60});
        optionsTitleTextField->setFrame({15, 15, size.width - 15 - 120, 20});
    } else {
        optionsTitleTextField->setFrame({15, 0, remove.origin.x - 10 - 15, size.height});
    }
    const CGSize plus = plusView_->image() ? plusView_->image()->size() : CGSize{20, 20};
    plusView_->setFrame({(60 - plus.width) / 2, (60 - plus.height) / 2, plus.width, plus.height});
    imageProgressView->setFrame({0, 0, 60, 60});
}

// --- validity

void BBSVoteValidityCell::didInit() {
    UITableViewCell::didInit();
    setUpValidityView();
}

void BBSVoteValidityCell::setUpValidityView() {
    validityLabel = make<UILabel>();
    validityLabel->setText("投票有效期");
    validityLabel->setFont(UIFont::systemFontOfSize(14));
    validityLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    contentView()->addSubview(validityLabel);
    timeLabel = make<UILabel>();
    timeLabel->setText("一周");
    timeLabel->setFont(UIFont::systemFontOfSize(12));
    timeLabel->textColor = UIColor_VXCommon::bbs_grey_500();
    timeLabel->textAlignment = NSTextAlignmentRight;
    contentView()->addSubview(timeLabel);
    rowImageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    contentView()->addSubview(rowImageView);
}

void BBSVoteValidityCell::setTimeLabelText(const std::string& text) { timeLabel->setText(text); }

void BBSVoteValidityCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    validityLabel->setFrame({15, 0, 150, size.height});
    rowImageView->setFrame({size.width - 10 - 8, 15.5, 8, 13});
    timeLabel->setFrame({165, 0, rowImageView->frame().origin.x - 5 - 165, size.height});
}
