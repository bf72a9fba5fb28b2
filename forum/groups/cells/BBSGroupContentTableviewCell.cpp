/*
 * Serves several kinds of forum row with one cell class: thread rows as text, single photo, photo
 * strip or vote, a community line, and a prompt for an empty list. The reuse identifier picks the
 * layout when the cell is created, and only the views of that layout are built, so shared code
 * checks members for null. identifierForThread chooses the identifier, fillPhotos puts the images
 * in, and layoutSubviews sets the frames. The static height functions work without a cell, and
 * their numbers must stay in step with those frames.
 */
#include "forum/groups/cells/BBSGroupContentTableviewCell.h"

#include <algorithm>

#include "forum/groups/BBSGroupTopicsModel.h"
#include "forum/personal/BBSCommunityThreadModel.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"

namespace {
constexpr double kRowSideMargin = 15, kBottomLineHeight = 10;

Ref<UILabel> contentCellLabel(const Ref<UIFont>& font, const Ref<UIColor>& color, long lines = 1) {
    auto label = make<UILabel>(CGRectZero);
    label->setFont(font);
    label->textColor = color;
    label->setBackgroundColor(UIColor::clearColor());
    label->setNumberOfLines(lines);
    return label;
}

Ref<UIImageView> bundleImageView(const char* name) {
    auto view = make<UIImageView>(CGRectZero);
    view->setImage(UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(name));
    return view;
}

// The box is so large that it sets no limit, which yields the natural width of the text;
// labelHeight limits only the width, so the text wraps.
double labelWidth(const Ref<UILabel>& label) { return label->sizeThatFits({1e6, 1e6}).width; }
double labelHeight(const Ref<UILabel>& label, double width) { return label->sizeThatFits({width, 1e6}).height; }
}  // namespace

// The layout is fixed here for the life of the cell, so a cell must be reused only for rows with
// the same identifier. One that matches none of the known styles ends up as a text-only thread
// row.
void BBSGroupContentTableviewCell::didInit() {
    UITableViewCell::didInit();
    const std::string identifier = reuseIdentifier().value_or("");
    if (identifier == kBBSCommunityStyle) addCommunityCustomView();
    else if (identifier == kBBSPromptViewStyle) addPromptNoTopicView();
    else bbs_addCustomCellWithGroupIdentifier(identifier);
}

void BBSGroupContentTableviewCell::clearContent() {
    // Walks a copy, because removing a view changes the list of subviews.
    for (const auto& view : std::vector<Ref<UIView>>(contentView()->subviews())) view->removeFromSuperview();
}

void BBSGroupContentTableviewCell::bbs_addCustomCellWithGroupIdentifier(const std::string& identifier) {
    clearContent();
    layout_ = identifier == kBBSMultiImageStyle   ? Layout::strip
              : identifier == kBBSVoteThread      ? Layout::vote
              : identifier == kBBSGroupImageExist ? Layout::singlePhoto
                                                  : Layout::textOnly;
    // A vote row is a strip row in its geometry; only the filling of the tiles differs.
    const bool strip = layout_ == Layout::strip || layout_ == Layout::vote;
    const auto& content = contentView();
    threadTitleLabel = contentCellLabel(UIFont::fontWithName("Helvetica-Bold", 17), UIColor_VXCommon::bbs_grey_600(), 2);
    contenLabel = contentCellLabel(UIFont::systemFontOfSize(12), UIColor_VXCommon::bbs_grey_500(), strip ? 1 : 2);
    content->addSubview(threadTitleLabel);
    content->addSubview(contenLabel);

    groupBottom = make<UIView>(CGRectZero);
    groupBottom->setClipsToBounds(true);
    // A lambda, so that each of the four labels is a separate view; one label added repeatedly
    // would only move.
    auto small = [] { return contentCellLabel(UIFont::systemFontOfSize(9), UIColor_VXCommon::bbs_grey_400()); };
    authorNameLabel = small();
    publishTimeLabel = small();
    supportNumberLabel = small();
    commentNumberLabel = small();
    supportImageview = bundleImageView("ic_bbs_chat_small_n.png");
    commentImageview = bundleImageView("ic_bbs_chat_n.png");
    manageLabel = contentCellLabel(UIFont::systemFontOfSize(10), UIColor::orangeColor());
    manageLabel->setAttributedText(setAttributingStringWithString("管理"));
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{authorNameLabel, publishTimeLabel, supportImageview, supportNumberLabel,
                                                         commentImageview, commentNumberLabel, manageLabel})
        groupBottom->addSubview(v);
    content->addSubview(groupBottom);

    // Strip rows have no right-hand column, so groupImage stays null there. A text-only row gets
    // an empty one.
    if (!strip) {
        groupImage = make<UIView>(CGRectZero);
        groupImage->setClipsToBounds(layout_ == Layout::singlePhoto);
        content->addSubview(groupImage);
    }
    // customCellImageView and imageNumberLabel are created together and only here. layoutThreadRow
    // relies on this when it tests the first and uses both.
    if (layout_ == Layout::singlePhoto) {
        customCellImageView = make<AsynImageView>(CGRectZero);
        customCellImageView->setContentMode(UIViewContentModeScaleAspectFill);
        customCellImageView->setClipsToBounds(true);
        customCellImageView->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
        imageNumberLabel = contentCellLabel(UIFont::systemFontOfSize(9), UIColor::whiteColor());
        imageNumberLabel->setBackgroundColor(UIColor::blackColor());
        imageNumberLabel->setAlpha(0.6);
        imageNumberLabel->textAlignment = NSTextAlignmentCenter;
        customCellImageView->addSubview(imageNumberLabel);
        groupImage->addSubview(customCellImageView);
    }
    if (strip) {
        multiImageview = make<ShowImageView>(CGRectZero);
        content->addSubview(multiImageview);
    }
    // Added last so that the buttons lie above the labels and images and receive the touches.
    tapButton = UIButton::buttonWithType(UIButtonTypeCustom);
    showGroupButton = UIButton::buttonWithType(UIButtonTypeCustom);
    content->addSubview(tapButton);
    content->addSubview(showGroupButton);
}

void BBSGroupContentTableviewCell::addCommunityCustomView() {
    clearContent();
    layout_ = Layout::community;
    topicNameLabel = contentCellLabel(UIFont::systemFontOfSize(15), UIColor_VXCommon::bbs_grey_600());
    topicNumberLabel = contentCellLabel(UIFont::systemFontOfSize(12), UIColor_VXCommon::bbs_grey_400());
    topicNumberLabel->textAlignment = NSTextAlignmentRight;
    auto arrow = make<UIImageView>(UIImage::imageNamed("ic_arrow_next_gray_n.png"));
    // No member keeps the arrow; layoutSubviews finds it again by this tag, so no other view in
    // the community row may use 1.
    arrow->tag = 1;
    contentView()->addSubview(topicNameLabel);
    contentView()->addSubview(arrow);
    contentView()->addSubview(topicNumberLabel);
}

void BBSGroupContentTableviewCell::addPromptNoTopicView() {
    clearContent();
    layout_ = Layout::prompt;
    promptImageview = bundleImageView("ic_bbs_mine_wuneirong_n.png");
    promptLabel = contentCellLabel(UIFont::systemFontOfSize(12), UIColor_VXCommon::bbs_grey_300());
    promptLabel->textAlignment = NSTextAlignmentCenter;
    contentView()->addSubview(promptImageview);
    contentView()->addSubview(promptLabel);
}

// Puts two spaces and the icon before the text. If the icon cannot be loaded the text stands
// alone, without the spaces.
Ref<NSAttributedString> BBSGroupContentTableviewCell::setAttributingStringWithString(const std::string& text) {
    auto icon = UIImage_BBSFramework::imageNamedInBBSFrameworkBundle("ic_bbs_comment_manage.png");
    if (!icon) return make<NSAttributedString>(text);
    auto attachment = make<NSTextAttachment>();
    attachment->image = icon;
    // The negative y lowers the icon one point below the baseline of the text.
    attachment->bounds = {0, -1, 10, 10};
    auto out = make<NSMutableAttributedString>("  ");
    out->appendAttributedString(NSAttributedString::attributedStringWithAttachment(attachment));
    out->appendAttributedString(make<NSAttributedString>(text));
    return out;
}

// Follows the layout of the cell, not the kind of the thread, so the cell has to be one dequeued
// with identifierForThread for this same thread. The community and prompt layouts have nothing to
// fill.
void BBSGroupContentTableviewCell::fillPhotos(const Ref<BBSGroupTopicsModel>& thread) {
    if (!thread) return;
    if (layout_ == Layout::vote) {
        std::vector<std::string> urls, prompts;
        std::vector<int64_t> votes;
        // The strip is a row of four: an option that is not there is an empty tile.
        for (size_t i = 0; i < 4; ++i) {
            // The three lists run in parallel and each end with four entries. With two options,
            // the third and fourth tiles get an empty URL, an empty prompt and 0 votes.
            const auto option = i < thread->voteOptions.size() ? thread->voteOptions[i] : nullptr;
            urls.push_back(option ? option->optionImg.value_or("") : "");
            prompts.push_back(option ? option->optionContent.value_or("") : "");
            votes.push_back(option ? option->optionVotes : 0);
        }
        multiImageview->addImageWithViewImageArray(urls, prompts, votes, 2, thread->isVoted, 0);
        return;
    }
    if (layout_ == Layout::strip) {
        std::vector<std::string> urls;
        for (size_t i = 0; i < 4 && i < thread->photos.size(); ++i)
            urls.push_back(thread->photos[i] ? thread->photos[i]->photoUrl.value_or("") : "");
        // Passes the full number of photos beside at most four URLs: a thread with nine photos
        // sends four URLs and the count 9. A null photo keeps its place as an empty URL, so the
        // tiles do not shift.
        multiImageview->addImageWithViewImageArray(urls, {}, {}, 1, false, static_cast<int64_t>(thread->photos.size()));
    } else if (layout_ == Layout::singlePhoto) {
        auto first = thread->photos.empty() ? nullptr : thread->photos.front();
        // The requested size matches the 70 by 70 frame set in layoutThreadRow. A missing photo or
        // URL passes null, which replaces whatever was set before.
        customCellImageView->setImageWithURL(
            first && first->photoUrl ? NSURL::URLWithString(ShowImageView::sizedImageURL(*first->photoUrl, 1, 70, 70)) : nullptr);
    }
    // The badge exists only in the single-photo layout. It is hidden for one photo and reads "3图"
    // for three.
    if (!thread->photos.empty() && imageNumberLabel) {
        imageNumberLabel->setHidden(thread->photos.size() < 2);
        imageNumberLabel->setText(std::to_string(thread->photos.size()) + "图");
    }
}

// A vote wins over any number of photos. Otherwise none gives the text row, one to three the
// single photo with its count, and four or more the strip. The limit of four is also the one in
// threadRowHeight, and a change to one alone would give rows the wrong height.
std::string BBSGroupContentTableviewCell::identifierForThread(const Ref<BBSGroupTopicsModel>& thread) {
    if (thread && thread->isVote()) return kBBSVoteThread;
    const size_t photos = thread ? thread->photos.size() : 0;
    if (photos >= 4) return kBBSMultiImageStyle;
    if (photos >= 1) return kBBSGroupImageExist;
    return kBBSGroupInfoStyle;
}

// Negative counts read "0", 99 stays "99", and 100 already becomes "99+".
std::string BBSGroupContentTableviewCell::countText(int64_t count) {
    if (count <= 0) return "0";
    return count >= 100 ? "99+" : std::to_string(count);
}

// The strip's height is computed exactly as in layoutThreadRow. Together with the 115 this puts
// the strip's top at y 80 whatever its scale, which leaves 50 points for title and abstract.
double BBSGroupContentTableviewCell::threadRowHeight(size_t photoCount) {
    return photoCount >= 4 ? 115 + ShowImageView::kRowTileSide * ShowImageView::screenFactor(ShowImageView::kRowMargin) : 100;
}

double BBSGroupContentTableviewCell::threadRowHeight(const BBSGroupTopicsModel& thread) {
    // A vote always shows a strip of four tiles, so it is measured as four photos even if the
    // thread has none.
    return threadRowHeight(thread.isVote() ? 4 : thread.photos.size());
}

double BBSGroupContentTableviewCell::mainContentCellHeight(const NSIndexPath& path,
                                                           const std::vector<Ref<BBSGroupTopicsModel>>& topics) {
    // The sign is tested before the cast, since a negative row would turn into a huge index. A row
    // outside the list or a null topic collapses to no height.
    if (path.row < 0 || static_cast<size_t>(path.row) >= topics.size() || !topics[path.row]) return 0;
    return threadRowHeight(*topics[path.row]);
}

double BBSGroupContentTableviewCell::communityTopicCellHeight(const Ref<BBSCommunityThreadModel>& thread) {
    return thread ? threadRowHeight(thread->threadPhotos.size()) : 0;
}

// Row 0 of each section is a fixed line of 40, so row 1 shows the first thread of the list. An
// empty list gives the rows below it 120, and a row past the end gets 0: with two threads, row 3
// maps to index 2.
double BBSGroupContentTableviewCell::cellHeightOfTableView(const Ref<UITableView>&, const NSIndexPath& path,
                                                           const std::vector<Ref<BBSCommunityThreadModel>>& dataArray,
                                                           const std::vector<Ref<BBSCommunityThreadModel>>& secondDataArray,
                                                           uint64_t cellType) {
    if (cellType != 4 || path.section < 0 || path.section > 1) return 0;
    if (path.row == 0) return 40;
    const auto& list = path.section == 0 ? dataArray : secondDataArray;
    if (list.empty()) return 120;
    const long index = path.row - 1;
    return index < static_cast<long>(list.size()) ? communityTopicCellHeight(list[static_cast<size_t>(index)]) : 0;
}

double BBSGroupContentTableviewCell::cellHeightOfTableView(const Ref<UITableView>&, const NSIndexPath& path,
                                                           const std::vector<Ref<BBSGroupTopicsModel>>& dataArray,
                                                           uint64_t cellType) {
    switch (cellType) {
        case 5:
        case 7: return mainContentCellHeight(path, dataArray);
        // Sections 0 and 1 have fixed rows of 35; from section 2 on, the row number alone indexes
        // the list.
        case 6: return path.section <= 1 ? 35 : mainContentCellHeight(path, dataArray);
        default: return 0;
    }
}

void BBSGroupContentTableviewCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // The null test is needed because no layout builds all of these labels. manageLabel is left
    // out on purpose of its content: its text is set once at creation, and nothing here would
    // restore it.
    for (const auto& label : {threadTitleLabel, contenLabel, authorNameLabel, publishTimeLabel, supportNumberLabel,
                              commentNumberLabel, imageNumberLabel, topicNameLabel, topicNumberLabel})
        if (label) label->setText("");
    // Removes the old photo, which would otherwise stay visible under the next thread until its
    // own image is set.
    if (customCellImageView) customCellImageView->setImage(nullptr);
    if (tapButton) tapButton->tag = 0;
    if (multiImageview) multiImageview->resetRow();
    // These repeat the colours given at creation, so a row whose text was recoloured does not pass
    // that on to the next thread. Both places must change together.
    if (threadTitleLabel) threadTitleLabel->textColor = UIColor_VXCommon::bbs_grey_600();
    if (contenLabel) contenLabel->textColor = UIColor_VXCommon::bbs_grey_500();
}

void BBSGroupContentTableviewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    switch (layout_) {
        case Layout::community: {
            topicNameLabel->setFrame({15, 0, 100, size.height});
            const double arrowX = size.width - 10 - 5;
            if (auto arrow = contentView()->viewWithTag(1)) arrow->setFrame({arrowX, (size.height - 10) / 2, 5, 10});
            // The label's right edge stays 4 points left of the arrow: in a row 320 wide the arrow
            // is at 305 and the label runs from 201 to 301.
            topicNumberLabel->setFrame({arrowX - 4 - 100, 0, 100, size.height});
            return;
        }
        case Layout::prompt:
            promptImageview->setFrame({(size.width - 45) / 2, 20, 45, 45});
            // The text ends at y 99, which fits the 120 that cellHeightOfTableView gives an empty
            // list.
            promptLabel->setFrame({(size.width - 180) / 2, 20 + 45 + 14, 180, 20});
            return;
        default: layoutThreadRow();
    }
}

// Frames by the row's rules: the title keeps its two lines and the abstract gives way; in the
// bottom line the time keeps its width and the byline is cut first.
void BBSGroupContentTableviewCell::layoutThreadRow() {
    const CGSize size = contentView()->bounds().size;
    const double W = size.width, H = size.height;
    const bool strip = layout_ == Layout::strip || layout_ == Layout::vote;
    // The photo column is 95 wide: a gap of 10, the 70 of the picture and the margin of 15.
    // Without a photo only the margin remains. At a width of 320 the text ends at 225 beside a
    // photo and at 305 otherwise.
    const double column = layout_ == Layout::singlePhoto ? 95 : 15;
    const double textRight = strip ? W - kRowSideMargin : W - column;
    if (groupImage) groupImage->setFrame({W - column, 0, column, H});
    if (customCellImageView) {
        customCellImageView->setFrame({10, 15, 70, 70});
        // In the picture's own coordinates, which puts the badge in its lower right corner.
        imageNumberLabel->setFrame({70 - 23, 70 - 14, 23, 14});
    }

    const double bottomY = H - (strip ? 15 : 13) - kBottomLineHeight;
    const double bottomWidth = strip ? W - kRowSideMargin : W - column;
    groupBottom->setFrame({0, bottomY, bottomWidth, kBottomLineHeight});

    const double textWidth = std::max(0.0, textRight - kRowSideMargin);
    // Measured first, because the abstract starts where the title ends.
    const double titleHeight = labelHeight(threadTitleLabel, textWidth);
    threadTitleLabel->setFrame({kRowSideMargin, 15, textWidth, titleHeight});
    double stripTop = bottomY;
    if (strip) {
        const double stripHeight = ShowImageView::kRowTileSide * ShowImageView::screenFactor(ShowImageView::kRowMargin);
        stripTop = bottomY - 10 - stripHeight;
        multiImageview->setFrame({0, stripTop, W, stripHeight});
        const double top = 15 + titleHeight + 5;
        // The abstract takes its natural height or the space left above the strip, whichever is
        // smaller. If a tall title uses up that space the outer clamp yields zero instead of a
        // negative height.
        contenLabel->setFrame(
            {kRowSideMargin, top, textWidth, std::max(0.0, std::min(labelHeight(contenLabel, textWidth), stripTop - 10 - top))});
    } else {
        // In a row 100 high the bottom line starts at 77, so the abstract must end by 72. A title
        // 40 high leaves it 17.
        const double top = 15 + titleHeight;
        contenLabel->setFrame(
            {kRowSideMargin, top, textWidth, std::max(0.0, std::min(labelHeight(contenLabel, textWidth), bottomY - 5 - top))});
    }

    // The bottom line, from the right.
    const double h = kBottomLineHeight;
    const double manageX = bottomWidth - manageWidth;
    manageLabel->setFrame({manageX, 0, manageWidth, h});
    const double replyW = labelWidth(commentNumberLabel), praiseW = labelWidth(supportNumberLabel);
    commentNumberLabel->setFrame({manageX - replyW, 0, replyW, h});
    commentImageview->setFrame({manageX - replyW - 5 - 10, 0, 10, 10});
    const double praiseRight = manageX - replyW - 5 - 10 - 10;
    supportNumberLabel->setFrame({praiseRight - praiseW, 0, praiseW, h});
    const double praiseIconX = praiseRight - praiseW - 5 - 10;
    supportImageview->setFrame({praiseIconX, 0, 10, 10});
    const double timeW = labelWidth(publishTimeLabel), nameW = labelWidth(authorNameLabel);
    // The time follows the name directly when both fit, and otherwise stops 7 points before the
    // support icon. With that icon at 245 and a time 40 wide, a name of 60 puts the time at 82,
    // while a name of 200 holds it at 198 and is cut to 176.
    const double timeX = std::min(kRowSideMargin + nameW + 7, praiseIconX - 7 - timeW);
    publishTimeLabel->setFrame({timeX, 0, timeW, h});
    authorNameLabel->setFrame({kRowSideMargin, 0, std::max(0.0, timeX - 7 - kRowSideMargin), h});

    // Reaches well above the bottom line, which is only 10 high, to give a larger touch area; it
    // starts 10 points left of the manage label. showGroupButton likewise covers an 80 point
    // square in the lower left corner.
    tapButton->setFrame({manageX - 10, H - 45, tapButtonWidth, 45});
    showGroupButton->setFrame({0, H - 80, 80, 80});
}
