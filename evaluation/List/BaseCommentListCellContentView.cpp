/*
 * Draws one comment as a card: author, stars or a tag, text, photo thumbnails, time and course,
 * then a follow-up by the student and the teacher's reply. didInit builds the views once, setData
 * stores a model and asks for layout, and layoutSubviews fills and places the views from top to
 * bottom. heightWithData works out the same stack without a view, so its sums must change along
 * with the frames. Taps on the avatar and photos go to a weakly held delegate, while the thumbs-up
 * button sends its own request and updates the shared model.
 */
#include "evaluation/List/BaseCommentListCellContentView.h"

#include <algorithm>
#include <cstdlib>

#include "app/Base/UserDefaultTool.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/indicators/StarImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using namespace UIImage_utils;

namespace {

// The step is the thumbnail width plus a gap of 10.
constexpr CGFloat kAvatarSide = 35, kThumbWidth = 42, kThumbHeight = 36, kThumbStep = 52;

CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The height of `text` in the 13 pt system font wrapped at `width`.
CGFloat wrappedHeight(const std::optional<std::string>& text, CGFloat width) {
    // Missing and empty text both measure 0, which the additions below use to mean "show nothing".
    // The height limit of 1e6 is there only so that wrapping is never cut short.
    if (!text || text->empty()) return 0;
    return NSString_Drawing::sizeWithFont(*text, UIFont::systemFontOfSize(13), CGSize{width, 1e6}).height;
}

// A part counts only if it has text; one with a time but no text is treated as absent.
bool hasInfo(const Ref<AdditionalModel>& part) { return part && part->info && !part->info->empty(); }

// atol returns 0 for text that does not start with a number, so missing and unreadable counts both
// become 0.
long integerOf(const std::optional<std::string>& text) { return text ? std::atol(text->c_str()) : 0; }

Ref<UILabel> cardLabel(CGFloat size, const Ref<UIColor>& color) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(size));
    label->textColor = color;
    return label;
}

// Sizes are given in points and multiplied by the screen scale, so a 35-point avatar on a 3x
// screen asks for 105 pixels. The suffix is appended to the address as it stands.
std::string sizedAddress(const std::string& url, int edge, CGFloat w, CGFloat h) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    return url + AsynImageView::aliyunSuffix(edge, w * scale, h * scale);
}

}  // namespace

BaseCommentListCellContentView::BaseCommentListCellContentView(CGRect frame) : UIView(frame) {}

// Creates the views without real positions, mostly with empty frames; layoutSubviews sets those.
// Nothing here depends on a comment, so a card can be given one model after another.
void BaseCommentListCellContentView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::whiteColor());
    avatarImageView = make<AsynImageView>(CGRect{0, 0, kAvatarSide, kAvatarSide});
    avatarImageView->layer()->cornerRadius = kAvatarSide / 2;
    avatarImageView->setClipsToBounds(true);
    avatarImageView->setBackgroundColor(vx_grey_300());
    avatarImageView->addTarget(self<BaseCommentListCellContentView>(), &BaseCommentListCellContentView::avatarTapAction,
                               UIControlEventTouchUpInside);
    nameLabel = cardLabel(13, vx_grey_600());
    starLabel = cardLabel(12, vx_grey_400());
    starLabel->setText("评分");
    starImageView = make<StarImageView>(CGRectZero, true);
    starImageView->disance = 2;
    starImageView->setScore(0);
    defaultCommentLabel = cardLabel(13, vx_grey_400());
    defaultCommentLabel->setHidden(true);
    commentLabel = cardLabel(13, vx_grey_600());
    commentLabel->setNumberOfLines(0);
    commentLabel->lineBreakMode = NSLineBreakByWordWrapping;
    photoWall = make<UIView>(CGRectZero);
    photoWall->setBackgroundColor(UIColor::clearColor());
    timeLabel = cardLabel(12, vx_grey_400());
    timeLabel->textAlignment = NSTextAlignmentRight;
    commentClassLabel = cardLabel(12, vx_grey_400());
    commentClassLabel->lineBreakMode = NSLineBreakByTruncatingMiddle;
    zhuiCommentView = make<UIView>(CGRectZero);
    zhuiCommentView->setBackgroundColor(UIColor::whiteColor());
    zhuiTimeLabel = cardLabel(13, vx_orange());
    zhuiCommentLabel = cardLabel(13, vx_grey_500());
    zhuiCommentLabel->setNumberOfLines(0);
    zhuiCommentLabel->lineBreakMode = NSLineBreakByWordWrapping;
    zhuiCommentView->addSubview(zhuiTimeLabel);
    zhuiCommentView->addSubview(zhuiCommentLabel);
    teacherReplayView = make<UIImageView>(CGRectZero);
    teacherCommentLabel = cardLabel(13, vx_grey_500());
    teacherCommentLabel->setBackgroundColor(UIColor::clearColor());
    teacherCommentLabel->setNumberOfLines(0);
    teacherCommentLabel->lineBreakMode = NSLineBreakByWordWrapping;
    teacherReplayView->addSubview(teacherCommentLabel);
    zanBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    zanBtn->setImage(UIImage::imageNamed("ic_praise_nor_n"), UIControlStateNormal);
    // Selected and highlighted together is a state of its own in UIKit; without an entry for it,
    // pressing an already selected button would fall back to the normal icon and colour.
    for (UIControlState state : {UIControlState(UIControlStateHighlighted), UIControlState(UIControlStateSelected),
                                 UIControlState(UIControlStateSelected | UIControlStateHighlighted)}) {
        zanBtn->setImage(UIImage::imageNamed("ic_praise_sel_n"), state);
        zanBtn->setTitleColor(vx_orange(), state);
    }
    zanBtn->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    zanBtn->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    zanBtn->setTitleColor(vx_grey_400(), UIControlStateNormal);
    zanBtn->imageEdgeInsets = {0, 0, 0, 6};
    zanBtn->addTarget(self<BaseCommentListCellContentView>(), &BaseCommentListCellContentView::zanBtnPressed,
                      UIControlEventTouchUpInside);
    zanAnimateLabel = cardLabel(12, vx_orange());
    zanAnimateLabel->setText("+1");
    zanAnimateLabel->textAlignment = NSTextAlignmentCenter;
    zanAnimateLabel->setBackgroundColor(UIColor::clearColor());
    // The "+1" stays invisible until a thumbs-up succeeds.
    zanAnimateLabel->setAlpha(0);
    // Later views are drawn over earlier ones, so the "+1" comes last to float above the button.
    // The follow-up and reply labels are not listed, as they already sit in their own containers.
    for (const Ref<UIView>& v : std::initializer_list<Ref<UIView>>{
             avatarImageView, nameLabel, starLabel, starImageView, defaultCommentLabel, commentLabel, photoWall, timeLabel,
             commentClassLabel, zhuiCommentView, teacherReplayView, zanBtn, zanAnimateLabel})
        addSubview(v);
}

// A null model is ignored and the card keeps what it had. The new model is only stored here; it
// becomes commentModel, which the tap handlers read, at the next layout.
void BaseCommentListCellContentView::setData(const Ref<CommentModel>& data) {
    if (data) data_ = data;
    setNeedsLayout();
}

// Rows that use this flag must pass the same value to heightWithData, or the height will not fit
// the card.
void BaseCommentListCellContentView::setNotShowAvater(bool compact) {
    notShowAvater_ = compact;
    setNeedsLayout();
}

// Gives "999+" from 1000 up, the number's own text from 1 to 999, and the word 有用 for zero,
// missing or unreadable counts. The text is dereferenced only when it gave at least 1, so it is
// present by then.
std::string BaseCommentListCellContentView::countTitle(const std::optional<std::string>& thumbUp) {
    const long n = integerOf(thumbUp);
    if (n >= 1000) return "999+";
    if (n >= 1) return *thumbUp;
    return "有用";
}

std::string BaseCommentListCellContentView::getCountTitle() const {
    return countTitle(commentModel ? commentModel->thumb_up : std::nullopt);
}

// Adds up the frames of layoutSubviews: 60 is the top margin 15, the avatar 35 and a gap of 10,
// while the compact 38 is a 28-point head and the gap. A one-line comment without photos and
// additions gives 60 + 22 + 10 + 30 = 122, where the time line ends at 107 and 15 points remain
// below. Text is wrapped by screen width because no view exists yet to ask.
CGFloat BaseCommentListCellContentView::heightWithData(const Ref<CommentModel>& data, bool notShowAvater) {
    if (!data) return 0;
    const CGFloat s = screenWidth();
    CGFloat h = notShowAvater ? 38 : 60;
    h += std::max<CGFloat>(22, wrappedHeight(data->info, s - 30));
    h += data->showsPhotos() ? 66 : 10;
    h += 30;
    return h + additionsHeight(*data, 15);
}

void BaseCommentListCellContentView::layoutSubviews() {
    UIView::layoutSubviews();
    // From here on the tap handlers and the thumbs-up act on the model being shown.
    commentModel = data_;
    if (!commentModel) return;
    const CGFloat w = bounds().size.width, s = screenWidth();
    const auto& m = *commentModel;
    const auto& user = m.user;
    if (user && user->avatar_url && !user->avatar_url->empty())
        avatarImageView->setImageWithURL(NSURL::URLWithString(sizedAddress(*user->avatar_url, 1, kAvatarSide, kAvatarSide)),
                                         imageWithColor(vx_grey_400()));
    nameLabel->setText(user ? user->display_name.value_or("") : "");
    starImageView->setScore(m.comprehensive_score ? static_cast<float>(std::atof(m.comprehensive_score->c_str())) : 0);
    zanBtn->setTitle(getCountTitle(), UIControlStateNormal);
    zanBtn->setSelected(m.has_thumb_up);
    // An fr of 1 or 2 replaces the star row with a grey tag in the same place; any other value, or
    // none, shows the stars. Each layout sets both sides, so a reused card does not keep the
    // previous state.
    const long fr = integerOf(m.fr);
    const bool marked = fr == 1 || fr == 2;
    defaultCommentLabel->setHidden(!marked);
    if (marked) defaultCommentLabel->setText(fr == 1 ? "[默认评价]" : "[邀请评价]");
    starLabel->setHidden(marked);
    starImageView->setHidden(marked);
    commentLabel->setText(m.info.value_or(""));

    rebuildPhotoViews(m, kMaxPhotos);

    timeLabel->setText(m.create_time.value_or(""));
    commentClassLabel->setText(m.course ? m.course->course_name.value_or("") : "");

    avatarImageView->setFrame({15, 15, kAvatarSide, kAvatarSide});
    const CGFloat avatarRight = 15 + kAvatarSide;
    nameLabel->setFrame({avatarRight + 10, 15, w - avatarRight - 35, 13});
    const CGFloat nameX = nameLabel->frame().origin.x, nameBottom = 28;
    starLabel->setFrame({nameX, nameBottom + 5, 25, 13});
    starImageView->setFrame({nameX + 25 + 5, nameBottom + 6, 65, 11});
    zanBtn->setFrame({w - 90, 15, 80, 15});
    defaultCommentLabel->setFrame({nameX, nameBottom + 5, 100, 13});
    // Measured with the screen width, not the card's own, so that it agrees with heightWithData.
    const CGFloat textHeight = std::max<CGFloat>(22, wrappedHeight(m.info, s - 30));
    commentLabel->setFrame({15, 15 + kAvatarSide + 10, w - 30, textHeight});
    avatarImageView->setHidden(notShowAvater_);
    nameLabel->setHidden(notShowAvater_);
    // The compact form moves the star row and text up over the space of the hidden avatar and
    // name. It overwrites frames set above, so it must stay after them and before textBottom is
    // read.
    if (notShowAvater_) {
        starLabel->setFrame({15, 15, 25, 13});
        starImageView->setFrame({15 + 25 + 5, 16, 65, 11});
        defaultCommentLabel->setFrame({15, 15, 100, 13});
        commentLabel->setFrame({15, 28 + 10, w - 30, textHeight});
    }
    const CGFloat textBottom = commentLabel->frame().origin.y + textHeight;
    // Without photos the wall has no height and starts right at the text's bottom, so wallBottom
    // equals textBottom and everything below moves up.
    if (m.showsPhotos()) photoWall->setFrame({15, textBottom + 10, w - 30, 42});
    else photoWall->setFrame({15, textBottom, w - 30, 0});
    const CGFloat wallBottom = photoWall->frame().origin.y + photoWall->frame().size.height;
    // Measured after the text is set, because the course name takes what is left of the line: with
    // a card 375 wide and a time 70 wide, it runs from 90 to 370.
    const CGFloat timeWidth = NSString_Drawing::sizeWithFont(timeLabel->text(), timeLabel->font()).width;
    timeLabel->setFrame({15, wallBottom + 10, timeWidth, 15});
    const CGFloat timeRight = 15 + timeWidth;
    commentClassLabel->setFrame({timeRight + 5, wallBottom + 10, w - 10 - timeRight, 14});
    const CGFloat timeBottom = wallBottom + 25;

    layoutAdditions(m, timeBottom, 15);
}

// Drops the old thumbnails before making new ones, since every layout comes through here and they
// would otherwise pile up. A photo_list that is not an array gives none, and a longer one is cut
// at limit.
void BaseCommentListCellContentView::rebuildPhotoViews(const CommentModel& m, size_t limit) {
    for (const auto& thumb : photoViews) thumb->removeFromSuperview();
    photoViews.clear();
    const size_t n = m.photo_list.is_array() ? std::min(m.photo_list.size(), limit) : 0;
    for (size_t i = 0; i < n; ++i) {
        // Thumbnails start at 0, 52, 104 and so on; the 3 on top centres their 36 points in the
        // 42-point wall.
        auto thumb = make<AsynImageView>(CGRect{kThumbStep * static_cast<CGFloat>(i), 3, kThumbWidth, kThumbHeight});
        thumb->setContentMode(UIViewContentModeScaleAspectFill);
        thumb->setClipsToBounds(true);
        // The tag carries the photo's index, offset by kFirstPhotoTag; fixThePhoto subtracts the
        // offset again.
        thumb->tag = kFirstPhotoTag + static_cast<long>(i);
        const std::string url = jsonText(m.photo_list[i], "url");
        auto placeholder = UIImage::imageNamed("ic_nocommentphoto");
        // A photo without an address still takes its slot with the placeholder, so positions keep
        // matching the indexes in photo_list.
        if (url.empty()) thumb->setImage(placeholder, false);
        else thumb->setImageWithURL(NSURL::URLWithString(sizedAddress(url, 0, kThumbWidth, kThumbHeight)), placeholder);
        thumb->userInteractionEnabled = true;
        thumb->addGestureRecognizer(
            make<UITapGestureRecognizer>(self<BaseCommentListCellContentView>(), &BaseCommentListCellContentView::fixThePhoto));
        photoWall->addSubview(thumb);
        photoViews.push_back(thumb);
    }
}

CGFloat BaseCommentListCellContentView::textHeight(const std::optional<std::string>& text, CGFloat width) {
    return wrappedHeight(text, width);
}

// Height of the follow-up and the reply together, 0 if neither has text. A follow-up 40 high adds
// 70, and a one-line reply adds 22 + 50 = 72. The extra 20 off the reply's width is the 10-point
// inset on both sides of the bubble's text.
CGFloat BaseCommentListCellContentView::additionsHeight(const CommentModel& m, CGFloat margin) {
    const CGFloat s = screenWidth();
    const auto& extra = m.additional;
    CGFloat h = 0;
    if (extra && hasInfo(extra->student)) h += std::max<CGFloat>(22, wrappedHeight(extra->student->info, s - 2 * margin)) + 30;
    if (extra && hasInfo(extra->teacher))
        h += std::max<CGFloat>(22, wrappedHeight(extra->teacher->info, s - 2 * margin - 20)) + 50;
    return h;
}

// Places the follow-up below top, then the reply below the follow-up. The wrapping widths must
// stay equal to those in additionsHeight, or the text will outgrow the height reserved for it.
void BaseCommentListCellContentView::layoutAdditions(const CommentModel& m, CGFloat top, CGFloat margin) {
    const CGFloat w = bounds().size.width, s = screenWidth();
    const auto student = m.additional ? m.additional->student : nullptr;
    const auto teacher = m.additional ? m.additional->teacher : nullptr;
    zhuiTimeLabel->setText(student ? student->create_time.value_or("") : "");
    zhuiCommentLabel->setText(student ? student->info.value_or("") : "");
    teacherCommentLabel->setText("老师回复：" + (teacher ? teacher->info.value_or("") : std::string()));
    // A height of 0 stands for no follow-up: the box is hidden and flattened at top, so the reply
    // moves up into its place.
    const CGFloat a = hasInfo(student) ? std::max<CGFloat>(22, wrappedHeight(student->info, s - 2 * margin)) : 0;
    zhuiCommentView->setHidden(a <= 0);
    if (a > 0) zhuiCommentView->setFrame({margin, top + 10, w - 2 * margin, a + 25});
    else zhuiCommentView->setFrame({margin, top, w - 2 * margin, 0});
    zhuiTimeLabel->setFrame({0, 0, w - 2 * margin, 15});
    zhuiCommentLabel->setFrame({0, 20, w - 2 * margin, a});
    const CGFloat boxBottom = zhuiCommentView->frame().origin.y + zhuiCommentView->frame().size.height;

    const CGFloat r = hasInfo(teacher) ? std::max<CGFloat>(22, wrappedHeight(teacher->info, s - 2 * margin - 20)) : 0;
    teacherReplayView->setHidden(r <= 0);
    if (r > 0) {
        // The label starts 20 down inside the bubble, leaving 15 below the text.
        const CGSize bubble{w - 2 * margin, r + 35};
        teacherReplayView->setFrame({margin, boxBottom + 10, bubble.width, bubble.height});
        // The picture is drawn for this exact bubble size, so it is made again on each layout. The
        // last argument is an offset from the middle: with a width of 345 it is 25 - 172.5 =
        // -147.5, which puts the arrow 25 points from the left edge.
        teacherReplayView->setImage(arrowPopBgImage(nullptr, bubble, vx_grey_200(), 2, CGSize{10, 6}, 1, 25 - bubble.width / 2));
    } else {
        teacherReplayView->setFrame({15, boxBottom, w - 30, 0});
        teacherReplayView->setImage(nullptr);
    }
    teacherCommentLabel->setFrame({10, 20, w - 2 * margin - 20, r});
}

void BaseCommentListCellContentView::avatarTapAction() {
    if (auto d = commentDelegate.lock()) d->turnToStudentHomeViewWith(self<UIView>(), commentModel);
}

// Passes on the whole photo list with the tapped index, so the delegate can also show the
// neighbouring photos. Does nothing if the delegate is gone or no model has been laid out.
void BaseCommentListCellContentView::fixThePhoto(const Ref<UITapGestureRecognizer>& tap) {
    auto d = commentDelegate.lock();
    if (!d || !commentModel || !tap || !tap->view()) return;
    d->fixPhoto(self<UIView>(), commentModel->photo_list, tap->view()->tag - kFirstPhotoTag);
}

// Thumbs-up runs one way: a selected button only shows a message. Otherwise the button is
// disabled, the request is sent, and on success the button is selected, the "+1" rises, and the
// model and title are updated when the animation ends.
void BaseCommentListCellContentView::zanBtnPressed() {
    if (zanBtn->isSelected()) return HUDView::showMessage("您已点过赞", nullptr);
    if (!commentModel) return;
    // One request at a time: a second tap while the first runs sends nothing.
    zanBtn->setEnabled(false);
    // The callbacks hold the card weakly, so a pending request does not keep it alive; if it is
    // gone when the answer comes, they do nothing.
    Weak<BaseCommentListCellContentView> weak = weakSelf<BaseCommentListCellContentView>();
    APIClient::networkSupportCommentWithComment_id(
        commentModel->comment_id ? Json(*commentModel->comment_id) : Json(),
        [weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            // Enabled again before the result is checked, so a refusal by the server leaves the
            // button ready for another try.
            me->zanBtn->setEnabled(true);
            if (response->code != ResponseCodeSuccess) return HUDView::showMessage(response->message, nullptr);
            AnalyticsSDK::shared()->event("commentPraiseClick",
                                          std::string(UserDefaultTool::shareInstance()->isAnonymous() ? "未登录" : "已登录"));
            me->zanBtn->setSelected(!me->zanBtn->isSelected());
            const CGFloat w = me->bounds().size.width, y = me->zanBtn->frame().origin.y;
            // Starts level with the button; the animation lifts the label by 16 points while
            // fading it in.
            me->zanAnimateLabel->setFrame({w - 30, y, 20, 13});
            // Keeps the model through the animation, so the count goes to the same object even if
            // commentModel is replaced in those 0.4 seconds.
            auto model = me->commentModel;
            UIView::animateWithDuration(
                0.4, 0, UIViewAnimationOptions{},
                [weak, w, y] {
                    if (auto card = weak.lock()) {
                        card->zanAnimateLabel->setAlpha(1);
                        card->zanAnimateLabel->setFrame({w - 30, y - 16, 20, 13});
                    }
                },
                [weak, model](bool) {
                    auto card = weak.lock();
                    if (!card) return;
                    card->zanAnimateLabel->setAlpha(0);
                    if (!model) return;
                    // Counts up in the model, not just on the button, so later layouts show the
                    // new number: "12" becomes "13", a missing count becomes "1", and "999"
                    // becomes "1000", shown as "999+".
                    model->thumb_up = std::to_string(integerOf(model->thumb_up) + 1);
                    model->has_thumb_up = card->zanBtn->isSelected();
                    card->zanBtn->setTitle(countTitle(model->thumb_up), UIControlStateNormal);
                });
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // A failed request also has to enable the button, or it would stay dead; the count and
            // selection are left as they were.
            if (auto me = weak.lock()) me->zanBtn->setEnabled(true);
        });
}
