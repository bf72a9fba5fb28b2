#pragma once
// The head of the thread page: the author block, the title, for moderators a bar of four
// moderation buttons, and the thread's body, which is the thread's mobile web page loaded once
// into an embedded web view. It measures the page, reports the height, and hands every tap and
// link to its delegate; it sends no request and decides nothing about moderation.

#include "forum/thread/BBSThreadModel.h"
#include "platform/uikit/scrolling/NSIndexPath.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/webkit/UIWebView.h"
#include "ui/widgets/AsynImageView.h"

class BBSArticleContentView;

class BBSArticleTableViewCellDelegate {
public:
    virtual ~BBSArticleTableViewCellDelegate() = default;
    // 0 feature, 1 pin, 2 delete, 3 mute.
    virtual void articleContentView_buttonType_button_beforeThreadindexPath(const Ref<BBSArticleContentView>&, int,
                                                                            const Ref<UIButton>&, const NSIndexPath&) {}
    virtual void articleContentView_threadModel(const Ref<BBSArticleContentView>&, const Ref<BBSThreadModel>&) {}
    // The web content's own height, not the clamped one the view uses.
    virtual void articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>&, double) {}
    virtual void articleContentView_loadUrl(const Ref<BBSArticleContentView>&, const std::string&) {}
    // An in-page action link's decoded query; "a" names the action.
    virtual void articleContentView_handleWithParameters(const Ref<BBSArticleContentView>&, const Json&) {}
};

class BBSArticleContentView : public UIView, public UIWebViewDelegate {
public:
    static constexpr double kLeastWebViewHeight = 100;
    static constexpr const char* kBottomLineID = "bbs_bottom_line";

    explicit BBSArticleContentView(CGRect frame) : UIView(frame) {}
    ~BBSArticleContentView() override;
    void didInit() override;

    Weak<BBSArticleTableViewCellDelegate> delegate;
    Ref<BBSThreadModel> thread;
    NSIndexPath indexPath{0, 0};
    bool isAdmin = false;
    double cellWidth = 0;
    double leftmargin = 0;
    bool onlyOneLoad = false;
    double webViewHeight = kLeastWebViewHeight;
    CGSize timeSize{}, contentNameLSize{}, flageSize{};

    Ref<AsynImageView> headImageView;
    Ref<AsynImageView> vipImageView;
    Ref<UILabel> nameLabel, timeLabel, flageLabel, contentNameLabel;
    Ref<UIView> manageView;
    Ref<UIButton> pluseButton, topButton, deleteButton, bannedButton;
    Ref<UIWebView> contentWebView;

    void setDataWithCellWidth(double width, const Ref<BBSThreadModel>& threaddata, bool admin, const NSIndexPath& path);
    void layoutSubviews() override;

    bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                           UIWebViewNavigationType navigationType) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;

    void userTap();
    void pluseClick();
    void topClick();
    void deleteClick();
    void bannedClick();

    // A moderator button in its two looks: the action offered (orange) or the state to undo (grey).
    static void styleModeratorButton(const Ref<UIButton>& button, const std::string& title, bool undo);
    // The query of an in-page link as the body's links carry it: split at "&", then at the
    // first "=", each side percent-decoded (an undecodable value becomes empty), later keys win.
    static Json linkParameters(const std::string& query);
    // The script that finds or appends the bottom marker and answers its offset from the top.
    static const char* measuringScript();

private:
    void setUpView();
    void measure(bool fromLayout);
    void moderatorTap(int type, const Ref<UIButton>& button);
    bool isTeacher() const { return thread && thread->threadUserRole == 0; }
    // Whether the body's page has finished a load: until then the view holds no document of it.
    bool bodyLoaded_ = false;
};
