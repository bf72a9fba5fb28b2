#pragma once
// One reply under a floor: "name：text" or "name：回复other：text", the replier's name a link,
// and on a reply the reader may delete a delete image at the end. A touch becomes one of three
// messages: the replier's home page, delete the reply, or answer it. It sends no request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forum/core/BBSAllPostModel.h"
#include "forum/ui/BBSTextSpecial.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/editing/UITextView.h"

class BBSSingleCommentView;

class BBSSingleCommentViewDelegate {
public:
    virtual ~BBSSingleCommentViewDelegate() = default;
    // Answer this reply (tap type 1).
    virtual void BBSSingleCommentView_tapType_postid_commentid_name_indexPath(const Ref<BBSSingleCommentView>&, int32_t, int64_t,
                                                                              int64_t, const std::string&, const NSIndexPath&) {}
    virtual void BBSSingleCommentView_commentdata(const Ref<BBSSingleCommentView>&, const Ref<BBSCommentModel>&) {}
    virtual void BBSSingleCommentView_commentdata_indexPath(const Ref<BBSSingleCommentView>&, const Ref<BBSCommentModel>&,
                                                            const NSIndexPath&) {}
};

class BBSSingleCommentView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    static constexpr const char* kDeleteMark = "删";
    static constexpr const char* kDeleteImage = "ic_bbs_reply_delete.png";
    // The reply's line, trimmed at both ends; with the trailing delete mark when deletable.
    static std::string replyLine(const Ref<BBSCommentModel>& reply, bool deletable);
    // The shown reply: grey 12-point text, "name：" in orange (a link to `link` when given), the
    // delete mark an image; `segments` gets the name's and the mark's ranges.
    static Ref<NSAttributedString> attributedReply(const std::string& line, const Ref<BBSCommentModel>& reply, bool deletable,
                                                   const std::optional<std::string>& link,
                                                   std::vector<Ref<BBSTextSpecial>>& segments);
    // The first segment whose selection rectangles (one per line) hold the point; nil for none.
    static Ref<BBSTextSpecial> segmentAt(const Ref<UITextView>& text, const std::vector<Ref<BBSTextSpecial>>& segments,
                                         CGPoint point);

    Ref<BBSCommentModel> commentdata;
    Ref<BBSAllPostModel> postdata;
    NSIndexPath indexPath{0, 0};
    bool isAdmin = false;
    bool isOwner = false;
    Ref<UITextView> commentView;
    std::vector<Ref<BBSTextSpecial>> objcArray;
    Weak<BBSSingleCommentViewDelegate> delegate;

    void setdata(const Ref<BBSCommentModel>& reply, double cellWidth, const Ref<BBSAllPostModel>& post, const NSIndexPath& path,
                 bool admin);
    void setAttributedText(const Ref<NSAttributedString>& text);
    void layoutSubviews() override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;
};
