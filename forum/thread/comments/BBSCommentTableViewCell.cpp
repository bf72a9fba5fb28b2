/*
 * Shows one reply as styled text on an indented block and works out the row's height without a
 * cell. setdata and heightWithData both build their text with BBSSingleCommentView::replyLine, so
 * what is measured is what is shown. A change to the line, the font or the gaps has to be made on
 * both sides.
 */
#include "forum/thread/comments/BBSCommentTableViewCell.h"

#include "forum/thread/comments/BBSSingleCommentView.h"
#include "forum/ui/NSString+WidthOrHeight.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"

void BBSCommentTableViewCell::didInit() {
    UITableViewCell::didInit();
    backView = make<UIView>(CGRectZero);
    backView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    contentView()->addSubview(backView);
    commentView = make<BBSStatusTextView>(CGRectZero);
    commentView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    backView->addSubview(commentView);
}

void BBSCommentTableViewCell::setdata(const Ref<BBSCommentModel>& reply, double, bool isAdmin, const NSIndexPath& path,
                                      bool isOwner) {
    deleteIndexPath = path;
    commentdata = reply;
    const bool deletable = isAdmin || isOwner;
    std::vector<Ref<BBSTextSpecial>> segments;
    auto text = BBSSingleCommentView::attributedReply(BBSSingleCommentView::replyLine(reply, deletable), reply, deletable,
                                                      std::nullopt, segments);
    // attributedReply fills the segments that belong to this text, so both are handed over
    // together.
    commentView->specialSegments = segments;
    commentView->commentModel = reply;
    commentView->indexPath = path;
    commentView->setAttributedText(text);
    setNeedsLayout();
}

double BBSCommentTableViewCell::heightWithData(const Ref<BBSCommentModel>& reply, double cellWidth, bool isAdmin, bool) {
    // Ownership is read from the reply here but passed in to setdata; the two must agree or the
    // height will not fit the text shown.
    const bool deletable = isAdmin || (reply && reply->isOwner);
    const double text = NSString_WidthOrHeight::sizeWithFont(BBSSingleCommentView::replyLine(reply, deletable),
                                                             UIFont::systemFontOfSize(12), cellWidth)
                            .height;
    // The 10 is the gap layoutSubviews leaves above the text: a text height of 30 gives a row of
    // 40, or 42 when deletable.
    return text + 10 + (deletable ? 2 : 0);
}

void BBSCommentTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGRect content = contentView()->bounds();
    // Content 320 wide gives a block of 260 and a text of 240. The max calls keep sizes from going
    // negative while the cell is still narrow or empty.
    backView->setFrame({50, 0, std::max(0.0, content.size.width - 60), content.size.height});
    commentView->setFrame({10, 10, std::max(0.0, backView->bounds().size.width - 20), std::max(0.0, content.size.height - 10)});
}
