/*
 * Shows one reply as styled text and turns a touch on it into a delegate call. setdata stores the
 * model, builds the line with replyLine and styles it with attributedReply, which also records
 * where the name and the delete mark lie. Those ranges land in objcArray, and touchesBegan later
 * tests the touch point against them through segmentAt. Text and ranges come from the same call
 * and have to be replaced together.
 */
#include "forum/thread/comments/BBSSingleCommentView.h"

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSTextAttachment.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/events/UITouch.h"

namespace {
// Strips whitespace at both ends and leaves inner whitespace alone. A text of nothing but
// whitespace is caught first, because substr would throw with npos as its start.
std::string trimmedReplyText(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const size_t from = text.find_first_not_of(space);
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(space) - from + 1);
}
}  // namespace

void BBSSingleCommentView::didInit() {
    UIView::didInit();
    commentView = make<UITextView>(bounds());
    commentView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    commentView->setFont(UIFont::systemFontOfSize(12));
    commentView->editable = false;
    commentView->scrollEnabled = false;
    // Every touch on the text comes to this view.
    commentView->userInteractionEnabled = false;
    commentView->textContainerInset = {0, 0, 0, 0};
    addSubview(commentView);
}

std::string BBSSingleCommentView::replyLine(const Ref<BBSCommentModel>& reply, bool deletable) {
    if (!reply) return "";
    const std::string name = reply->threadUserName.value_or(""), text = reply->threadContent.value_or("");
    std::string line = reply->commentUserName ? name + "：回复" + *reply->commentUserName + "：" + text : name + "：" + text;
    // The mark is appended before trimming and is not whitespace, so it stays the last character;
    // attributedReply relies on that position to find it.
    if (deletable) line += std::string(" ") + kDeleteMark;
    return trimmedReplyText(line);
}

void BBSSingleCommentView::setdata(const Ref<BBSCommentModel>& reply, double, const Ref<BBSAllPostModel>& post,
                                   const NSIndexPath& path, bool admin) {
    commentdata = reply;
    postdata = post;
    indexPath = path;
    isAdmin = admin;
    isOwner = reply && reply->isOwner;
    // The old ranges go before the null check, so a view emptied with a null reply keeps no touch
    // targets from the reply shown earlier.
    objcArray.clear();
    if (!reply) return setAttributedText(make<NSAttributedString>(""));
    const bool deletable = isAdmin || isOwner;
    setAttributedText(attributedReply(replyLine(reply, deletable), reply, deletable, reply->homepage.value_or(""), objcArray));
}

Ref<NSAttributedString> BBSSingleCommentView::attributedReply(const std::string& line, const Ref<BBSCommentModel>& reply,
                                                              bool deletable, const std::optional<std::string>& link,
                                                              std::vector<Ref<BBSTextSpecial>>& segments) {
    segments.clear();
    TextAttributes grey;
    grey.font = UIFont::systemFontOfSize(12);
    grey.foregroundColor = UIColor_VXCommon::bbs_grey_400();
    auto shown = make<NSMutableAttributedString>(line, grey);
    if (!reply) return shown;
    // Ranges count UTF-16 units while the line is UTF-8, so searching and measuring use the
    // converted text. For the name "Li" and the line "Li：ok 删" the name gets {0, 2}, the orange
    // part {0, 3} and the mark {6, 1}.
    const std::u16string utf16 = TextUTF16::fromUTF8(line);
    const std::string name = reply->threadUserName.value_or("");

    auto nameSegment = make<BBSTextSpecial>();
    nameSegment->text = name;
    // Searching for an empty string would succeed at position 0, so an empty name is treated as
    // not found.
    const size_t at = name.empty() ? std::u16string::npos : utf16.find(TextUTF16::fromUTF8(name));
    if (at != std::u16string::npos) nameSegment->range = NSMakeRange(at, TextUTF16::length(name));
    segments.push_back(nameSegment);

    // The replier's name and its colon stand out (and lead to the home page).
    const std::u16string author = TextUTF16::fromUTF8(name + "：");
    if (!name.empty()) {
        if (size_t l = utf16.find(author); l != std::u16string::npos) {
            TextAttributes orange;
            orange.foregroundColor = UIColor_VXCommon::bbs_orange();
            if (link) orange.link = *link;
            shown->addAttributes(orange, NSMakeRange(l, author.size()));
        }
    }
    if (deletable && !utf16.empty()) {
        auto attachment = make<NSTextAttachment>();
        attachment->image = UIImage_BBSFramework::imageNamedInBBSFrameworkBundle(kDeleteImage);
        attachment->bounds = {0, -3, 12, 12};
        // The mark is one UTF-16 unit at the very end. The attachment that replaces it is one
        // character too, so the length of the text and the name's range stay as they were.
        const NSRange mark = NSMakeRange(utf16.size() - 1, 1);
        shown->replaceCharactersInRange(mark, NSAttributedString::attributedStringWithAttachment(attachment));
        auto deleteSegment = make<BBSTextSpecial>();
        deleteSegment->text = kDeleteMark;
        deleteSegment->range = mark;
        segments.push_back(deleteSegment);
    }
    return shown;
}

Ref<BBSTextSpecial> BBSSingleCommentView::segmentAt(const Ref<UITextView>& text, const std::vector<Ref<BBSTextSpecial>>& segments,
                                                    CGPoint point) {
    if (!text) return nullptr;
    // Segments are tried in list order. Rectangles without area are passed over, so a zero-width
    // one cannot take the touch.
    for (const auto& segment : segments)
        for (const CGRect& rect : text->selectionRectsForRange(segment->range))
            if (rect.size.width > 0 && rect.size.height > 0 && CGRectContainsPoint(rect, point)) return segment;
    return nullptr;
}

void BBSSingleCommentView::setAttributedText(const Ref<NSAttributedString>& text) { commentView->setAttributedText(text); }

void BBSSingleCommentView::layoutSubviews() {
    UIView::layoutSubviews();
    // The text view fills this view, so a touch point in this view's coordinates can be compared
    // directly with the text view's selection rectangles.
    commentView->setFrame(bounds());
}

void BBSSingleCommentView::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>&) {
    if (touches.empty() || !commentdata) return;
    const CGPoint point = touches.front()->locationInView(self<BBSSingleCommentView>());
    auto target = delegate.lock();
    auto me = self<BBSSingleCommentView>();
    // A touch that hits a segment ends inside this branch, so it is not also reported as an answer
    // to the reply.
    if (auto segment = segmentAt(commentView, objcArray, point)) {
        if (!target) return;
        if (segment->text == kDeleteMark) target->BBSSingleCommentView_commentdata_indexPath(me, commentdata, indexPath);
        else if (segment->text == commentdata->threadUserName.value_or(""))
            target->BBSSingleCommentView_commentdata(me, commentdata);
        return;
    }
    if (target)
        target->BBSSingleCommentView_tapType_postid_commentid_name_indexPath(me, 1, commentdata->postId, commentdata->commentId,
                                                                             commentdata->threadUserName.value_or(""), indexPath);
}
