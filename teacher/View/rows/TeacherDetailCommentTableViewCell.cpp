/*
 * Draws one comment, or a placeholder, by rebuilding the cell's content on each layout pass.
 * didInit creates the lasting subviews without attaching them, the setters store state and ask for
 * a layout, and layoutSubviews empties the content view, fills it again and makes new thumbnails.
 * The row height is computed separately in getCommentCellHeight from the model alone, so its
 * constants and text width have to stay in step with the positions used in layoutSubviews.
 */
#include "teacher/View/rows/TeacherDetailCommentTableViewCell.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"
#include "ui/widgets/categories/UIView+line.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

void TeacherDetailCommentTableViewCell::didInit() {
    UITableViewCell::didInit();
    auto background = make<UIView>();
    background->setBackgroundColor(UIColor::whiteColor());
    setBackgroundView(background);
    auto selected = make<UIView>();
    selected->setBackgroundColor(vx_grey_300());
    setSelectedBackgroundView(selected);
    avatarImgView = make<AsynImageView>(CGRect{10, 15, 30, 30});
    // Half the 30-point side makes a circle, which shows only because clipping is turned on below.
    avatarImgView->layer()->cornerRadius = 15;
    avatarImgView->setClipsToBounds(true);
    // The tap recognizer gets no touches unless the view accepts them.
    avatarImgView->userInteractionEnabled = true;
    auto tap = make<UITapGestureRecognizer>(self<TeacherDetailCommentTableViewCell>(),
                                            &TeacherDetailCommentTableViewCell::avatarTapAction);
    avatarImgView->addGestureRecognizer(tap);
    nameLabel = label(12, vx_grey_600());
    starImageView = make<StarImageView>(CGRect{0, 0, 67, 11}, true);
    starImageView->setScore(0);
    timeLabel = label(12, vx_grey_400());
    timeLabel->textAlignment = NSTextAlignmentRight;
    contentLabel = label(13, vx_grey_600());
    contentLabel->setNumberOfLines(0);
    bottomLine = UIView_line::lineWithColor(vx_grey_200(), CGRect{10, 0, 0, 0.5});
    bottomLine->setHidden(true);
}

void TeacherDetailCommentTableViewCell::setCommentModel(const Ref<CommentModel>& model) {
    commentModel = model;
    // Nothing is drawn yet; several setters in a row end in a single layout pass.
    setNeedsLayout();
}

void TeacherDetailCommentTableViewCell::setIsNoRecord(bool noRecord) {
    isNoRecord = noRecord;
    setNeedsLayout();
}

void TeacherDetailCommentTableViewCell::setIsNeedLine(bool needLine) {
    isNeedLine = needLine;
    // Takes effect at once, without a layout, because the line is the same object throughout and
    // keeps its hidden state when it is detached and added again.
    bottomLine->setHidden(!needLine);
}

double TeacherDetailCommentTableViewCell::getCommentCellHeight(const Ref<CommentModel>& model) {
    std::string info = model && model->info ? *model->info : "";
    // Font size and width must match contentLabel, which is 13 points and 20 narrower than the
    // cell.
    double h = NSString_utils::stringHeightWithFont(info, UIFont::systemFontOfSize(13), {screenWidth() - 20, 1e7});
    bool photos = model && model->photo_list.is_array() && !model->photo_list.empty();
    // The text starts at 61, and 72 leaves 11 below it. Photos add a gap of 15 and a 52-point
    // tile, 67 in all. A text of 40 with photos gives 179: the tiles run from 116 to 168, with 11
    // left over.
    return h + 72 + (photos ? 67 : 0);
}

void TeacherDetailCommentTableViewCell::avatarTapAction() {
    // The delegate is held weakly and may be gone, in which case the tap does nothing.
    if (auto d = delegate.lock()) d->turnToStudentHomeViewWith(self<UITableViewCell>(), commentModel);
}

void TeacherDetailCommentTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGRect b = bounds();
    contentView()->setFrame(b);
    if (backgroundView()) backgroundView()->setFrame(b);
    if (selectedBackgroundView()) selectedBackgroundView()->setFrame(b);
    auto content = contentView();
    auto old = content->subviews();  // a copy: removing changes the list
    for (const auto& v : old) v->removeFromSuperview();
    // The thumbnails were just detached with the rest; clearing the list releases them before new
    // ones are made.
    photoViews.clear();
    if (isNoRecord) {
        auto empty = NoRecordView::showRecordViewAddedTo(content, content->bounds(), "还没有任何评价");
        (void)empty;
        // The placeholder stands alone: the comment's views stay detached until a later pass with
        // isNoRecord off, which also removes the placeholder.
        return;
    }
    const double w = b.size.width;
    const auto& user = commentModel ? commentModel->user : nullptr;
    avatarImgView->setFrame({10, 15, 30, 30});
    // A missing user or address passes a null URL, so a reused cell does not keep the last
    // reviewer's address.
    avatarImgView->setAliyunImageWithURL(user && !isEmpty(user->avatar_url) ? NSURL::URLWithString(*user->avatar_url) : nullptr);
    content->addSubview(avatarImgView);
    nameLabel->setFrame({53, 14, w - 75, 14});
    nameLabel->setText(user ? user->display_name.value_or("") : "");
    content->addSubview(nameLabel);
    starImageView->setFrame({53, 33, 67, 11});
    // The stars arrive as text: "4.5" becomes 4.5, and text that is not a number becomes 0.
    starImageView->setScore(
        commentModel && commentModel->stars_level ? static_cast<float>(std::atof(commentModel->stars_level->c_str())) : 0);
    content->addSubview(starImageView);
    timeLabel->setFrame({w - 160, 33, 150, 12});
    timeLabel->setText(commentModel ? commentModel->create_time.value_or("") : "");
    content->addSubview(timeLabel);
    double cw = content->bounds().size.width - 20;
    contentLabel->setText(commentModel ? commentModel->info.value_or("") : "");
    // The width has to be in place before labelHeight measures the wrapped text, so the frame is
    // set twice.
    contentLabel->setFrame({10, 61, cw, 0});
    contentLabel->setFrame({10, 61, cw, UILabel_utils::labelHeight(contentLabel)});
    content->addSubview(contentLabel);
    if (commentModel && commentModel->photo_list.is_array()) {
        double y = contentLabel->frame().origin.y + contentLabel->frame().size.height + 15;
        long k = 0;
        for (const auto& photo : commentModel->photo_list) {
            // Tiles of 52 with gaps of 10 start at 10, 72, 134 and so on, in one line that does
            // not wrap.
            auto thumb = make<AsynImageView>(CGRect{10 + 62.0 * static_cast<double>(k++), y, 52, 52});
            thumb->setBackgroundColor(vx_grey_300());
            // Lets a touch on a thumbnail fall through to the cell.
            thumb->userInteractionEnabled = false;
            // A photo without a usable URL stays as a grey square and keeps its place in the line.
            if (auto url = sizedImageURL(text(photo, "url"), 52, 52)) thumb->setImageWithURL(url);
            content->addSubview(thumb);
            photoViews.push_back(thumb);
        }
    }
    bottomLine->setFrame({10, content->bounds().size.height - 0.5, w - 10, 0.5});
    // Added again on each pass, since the loop at the top detached it too; whether it shows is
    // decided by setIsNeedLine.
    content->addSubview(bottomLine);
}
