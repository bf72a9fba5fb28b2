/*
 * Shows the evaluation summary of a course as a title row, a block of tags and a join hint,
 * choosing what is visible by a numeric state. A new model just requests a layout; layoutSubviews
 * then derives the state from it, redraws, rebuilds the tags and puts the join row beneath them.
 * The static height methods use the same tag frames as the drawing, so an owner can size the view
 * before it exists. A tap on the button goes to the weakly held delegate.
 */
#include "video/course/views/VideoEvaluateStatusView.h"

#include <cstdio>

#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "video/course/views/VideoCourseRowLabel.h"

using namespace UIColor_VXCommon;

namespace {
constexpr const char* kJoinHint = "加入课程才可以发表评价哦";
// kTagRow is the distance from one row of tags to the next: a tag 26 high and a gap of 10.
constexpr CGFloat kTitleRow = 40, kJoinRow = 44, kTagRow = 36, kTagHeight = 26;

// What one state shows: the title, and whether the stars, the button, the count and the join
// hint are visible. `countIsHint` puts the join hint into the count label; `countIsEmpty`
// leaves it blank.
struct StateLook {
    const char* title;
    bool stars, button, count, joinRow, countIsHint, countIsEmpty;
};
constexpr StateLook kNoEvaluation{"暂无评价", false, false, true, false, false, true};
const StateLook& lookOf(int32_t state) {
    // The position in the table is the state number, so entries must keep their order and agree
    // with stateForModel.
    static const StateLook looks[] = {
        {"暂无评价", false, false, true, false, true, false},   // 0
        {"课程评价", true, false, true, true, false, false},    // 1
        {"暂无评价", false, true, false, false, false, false},  // 2
        {"课程评价", true, true, false, false, false, false},   // 3
        kNoEvaluation,                                          // 4
        {"课程评价", true, false, true, false, false, false},   // 5
        {"暂无评价", false, true, false, false, false, false},  // 6
        {"课程评价", true, true, false, false, false, false},   // 7
        {"课程评价", true, false, true, false, false, false},   // 8
        {"课程评价", true, false, true, false, false, false},   // 9
    };
    // A state outside 0 to 9 gets the same look as state 4: no stars, no button and an empty
    // count.
    return state >= 0 && state <= 9 ? looks[state] : kNoEvaluation;
}

CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIView> hairline(CGRect frame) {
    auto line = make<UIView>(frame);
    line->setBackgroundColor(vx_grey_200());
    return line;
}

std::string tagName(const Json& tag) { return jsonText(tag, "name"); }
}  // namespace

void VideoEvaluateStatusView::didInit() {
    UIView::didInit();
    const CGFloat w = bounds().size.width, s = screenWidth();
    topView = make<UIView>(CGRectMake(0, 0, w, kTitleRow));
    topView->setBackgroundColor(UIColor::whiteColor());
    addSubview(topView);
    label1 = videoCourseRowLabel(CGRectMake(10, 13, 60, 15), 13, vx_grey_500());
    topView->addSubview(label1);
    starImageView = make<StarImageView>(CGRectMake(70, 15, 67, 11), true);
    starImageView->disance = 2;
    topView->addSubview(starImageView);
    score = videoCourseRowLabel(CGRectMake(142, 13, 40, 15), 13, vx_grey_500());
    topView->addSubview(score);
    evaluateCountLabel = videoCourseRowLabel(CGRectMake(w - 10, 13, 0, 15), 13, vx_grey_400());
    evaluateCountLabel->textAlignment = NSTextAlignmentRight;
    topView->addSubview(evaluateCountLabel);

    evaluateButton = make<UIButton>(CGRectMake(w - 105, 10, 95, 20));
    evaluateButton->setTitle(std::string("发表评价"), UIControlStateNormal);
    evaluateButton->setTitleColor(vx_blue(), UIControlStateNormal);
    evaluateButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    auto pen = UIImage::imageNamed("ic_lbs_edit_blue_n");
    evaluateButton->setImage(pen, UIControlStateNormal);
    // The picture goes right of the title, 5 pt apart.
    const CGFloat titleWidth = NSString_Drawing::sizeWithFont("发表评价", UIFont::systemFontOfSize(13)).width;
    // A missing picture counts as 0 wide, so the title then stays in place.
    const CGFloat imageWidth = pen ? pen->size().width : 0;
    // A button puts its image left of the title by default. Equal and opposite insets move each
    // part without resizing it: with an image 15 wide and a title 52 wide, the title moves 15 to
    // the left and the image 57 to the right.
    evaluateButton->titleEdgeInsets = UIEdgeInsetsMake(0, -imageWidth, 0, imageWidth);
    evaluateButton->imageEdgeInsets = UIEdgeInsetsMake(0, titleWidth + 5, 0, -(titleWidth + 5));
    evaluateButton->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    evaluateButton->addTarget(self<VideoEvaluateStatusView>(), &VideoEvaluateStatusView::senderButtonAction,
                              UIControlEventTouchUpInside);
    topView->addSubview(evaluateButton);

    midView = make<UIView>(CGRectMake(0, kTitleRow, w, 0));
    addSubview(midView);

    bottomView = make<UIView>(CGRectMake(0, kTitleRow, w, kJoinRow));
    bottomView->setBackgroundColor(UIColor::whiteColor());
    bottomView->addSubview(hairline(CGRectMake(0, 0, s - 10, 0.5)));
    infoLabel = videoCourseRowLabel(CGRectMake(10, 15, s - 20, 15), 13, vx_grey_400());
    infoLabel->setText(kJoinHint);
    bottomView->addSubview(infoLabel);
    addSubview(bottomView);
    // Comes last because it touches the labels, the stars, the button and the bottom row made
    // above.
    drawState();
}

void VideoEvaluateStatusView::setModel(const Ref<VideoCourseGeneralCommentModel>& model) {
    model_ = model;
    // The state is not worked out here but in the layout pass, so evaluationState_ still holds the
    // old value until then.
    setNeedsLayout();
}

void VideoEvaluateStatusView::setEvaluationState(int32_t state) {
    // Drawn at once, so didInit must have run. The next layout pass derives the state from the
    // model again and may replace this value.
    evaluationState_ = state;
    drawState();
}

int32_t VideoEvaluateStatusView::stateForModel(const Ref<VideoCourseGeneralCommentModel>& model, int32_t current) {
    const bool f = model && model->is_free, c = model && model->can_comment, n = model && model->user_total_number > 0,
               h = model && model->has_comment;
    if (h) {
        // Only users who have evaluated and can no longer do so.
        if (c || !n) return current;
        return f ? 8 : 9;
    }
    // States 0 to 7 are a sum of flags: 4 for a course that is not free, 2 if the user may
    // comment, 1 if evaluations exist. A free course with three evaluations and no right to
    // comment gives 1; a paid one without evaluations that may be commented on gives 6. No model
    // gives 4.
    return (f ? 0 : 4) + (c ? 2 : 0) + (n ? 1 : 0);
}

CGFloat VideoEvaluateStatusView::heightForModel(const Ref<VideoCourseGeneralCommentModel>& model) {
    CGFloat h = kTitleRow;
    if (model && model->comment_tag.is_array() && !model->comment_tag.empty()) h += heightWithSelectedSubject(model->comment_tag);
    // This is the condition for state 1, the one look with the join row, so it has to change
    // together with stateForModel and the table. With two rows of tags the total is 40 + 82 + 44 =
    // 166.
    if (model && model->is_free && model->user_total_number > 0 && !model->can_comment && !model->has_comment) h += kJoinRow;
    return h;
}

std::vector<CGRect> VideoEvaluateStatusView::tagFrames(const Json& tags, CGFloat s) {
    std::vector<CGRect> frames;
    if (!tags.is_array()) return frames;
    auto font = UIFont::systemFontOfSize(12);
    CGFloat x = 10;
    long row = 1;
    for (const auto& tag : tags) {
        const CGFloat w = NSString_Drawing::sizeWithFont(tagName(tag), font).width;
        // A tag too wide for any row still takes the first one rather than leaving it empty.
        if (x + w + 10 > s - 30 && !frames.empty()) {
            ++row;
            x = 10;
        }
        frames.push_back(CGRectMake(x, CGFloat(row - 1) * kTagRow + 10, w + 20, kTagHeight));
        x += w + 25;
    }
    return frames;
}

CGFloat VideoEvaluateStatusView::heightWithSelectedSubject(const Json& tags) {
    auto frames = tagFrames(tags, screenWidth());
    if (frames.empty()) return 0;
    // Recovers the number of rows from the last tag: y 46 gives (46 - 10) / 36 + 1 = 2. The height
    // is then 2 * 26 + 20 + 10 = 82, which leaves 10 points above and below the tags.
    const CGFloat rows = (frames.back().origin.y - 10) / kTagRow + 1;
    return rows * kTagHeight + 20 + (rows - 1) * 10;
}

void VideoEvaluateStatusView::layoutSubviews() {
    UIView::layoutSubviews();
    // The state comes first, because drawState picks the look by it. The redraw also places the
    // count label again for the current width.
    evaluationState_ = stateForModel(model_, evaluationState_);
    drawState();
    const CGFloat w = bounds().size.width;
    topView->setFrame(CGRectMake(0, 0, w, kTitleRow));
    evaluateButton->setFrame(CGRectMake(w - 105, 10, 95, 20));
    // Collapsed first, so that without a tag array the join row moves up directly under the title.
    // layoutTags gives it its real height, and the join row is placed after that because it reads
    // the bottom edge.
    midView->setFrame(CGRectMake(0, kTitleRow, w, 0));
    if (model_ && model_->comment_tag.is_array()) layoutTags();
    bottomView->setFrame(CGRectMake(0, CGRectGetMaxY(midView->frame()), w, kJoinRow));
}

// Needs a model, which layoutSubviews checks before calling. The labels are built anew on each
// pass.
void VideoEvaluateStatusView::layoutTags() {
    for (auto& label : btns) label->removeFromSuperview();
    btns.clear();
    // Also removes the hairline, which is not in btns. The loop runs over a copy, as each removal
    // changes the view's list.
    for (auto& sub : std::vector<Ref<UIView>>(midView->subviews())) sub->removeFromSuperview();
    const CGFloat s = screenWidth();
    const Json& tags = model_->comment_tag;
    midView->setFrame(CGRectMake(0, kTitleRow, s, heightWithSelectedSubject(tags)));
    auto frames = tagFrames(tags, s);
    for (size_t i = 0; i < frames.size(); ++i) {
        auto label = make<UILabel>(frames[i]);
        // tagFrames gives one frame per tag in the same order, so one index serves both.
        label->setText(tagName(tags[i]));
        label->setFont(UIFont::systemFontOfSize(12));
        label->textColor = vx_grey_600();
        label->textAlignment = NSTextAlignmentCenter;
        label->setBackgroundColor(jsonLong(tags[i], "type") == 2 ? vx_grey_100() : vx_orange_50());
        label->layer()->cornerRadius = 4;
        label->setClipsToBounds(true);
        midView->addSubview(label);
        btns.push_back(label);
    }
    midView->addSubview(hairline(CGRectMake(10, 0, s - 10, 0.5)));
}

void VideoEvaluateStatusView::drawState() {
    const StateLook& look = lookOf(evaluationState_);
    label1->setText(look.title);
    starImageView->setHidden(!look.stars);
    score->setHidden(!look.stars);
    // Without a model or an average the stars get 0 and the text reads "0.0"; 4.56 is shown as
    // "4.6".
    const double average = model_ && model_->average ? *model_->average : 0;
    starImageView->setScore(float(average));
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", average);
    score->setText(text);
    evaluateButton->setHidden(!look.button);
    evaluateCountLabel->setHidden(!look.count);
    std::string count;
    if (look.countIsHint) count = kJoinHint;
    else if (!look.countIsEmpty) count = std::to_string(model_ ? model_->user_total_number : 0) + "人评价";
    evaluateCountLabel->setText(count);
    const CGFloat width = count.empty() ? 0 : NSString_Drawing::sizeWithFont(count, evaluateCountLabel->font()).width;
    // The label is as wide as its text and ends 10 points from the right edge: in a view 320 wide,
    // a text of 50 starts at 260.
    evaluateCountLabel->setFrame(CGRectMake(bounds().size.width - 10 - width, 13, width, 15));
    bottomView->setHidden(!look.joinRow);
}

void VideoEvaluateStatusView::senderButtonAction(const Ref<NSObject>&) {
    // The view passes itself along, so a delegate serving several such views can tell them apart.
    if (auto d = delegate.lock()) d->gotoEvaluateVideoClassWith(self<VideoEvaluateStatusView>(), 0);
}
