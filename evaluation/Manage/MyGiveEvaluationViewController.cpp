/*
 * Extends the cursor-paged list with a two-row header, a popup menu for a card and a text bar that
 * rides on the keyboard. A card's menu call stores the model and the card, and the chosen entry
 * then either opens the editing screen or focuses the text field. The bar is moved by the keyboard
 * notifications alone, so focusing and resigning the field are what show and hide it. A sent text
 * is written into the stored model and the table redrawn, without fetching the list again.
 */
#include "evaluation/Manage/MyGiveEvaluationViewController.h"

#include "app/Base/NSString+utils.h"
#include "app/Base/UserDefaultTool.h"
#include "evaluation/List/BaseCommentListCellContentView.h"
#include "evaluation/Write/UpdateCommentViewController.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/text/NSString+Drawing.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
// Holds the 50-high text view with 5 above and below; the parked and the raised frame of the bar
// both use it.
constexpr CGFloat kBarHeight = 60;
Ref<UILabel> giveLabel(CGRect frame, const Ref<UIColor>& colour) {
    auto label = make<UILabel>(frame);
    label->setFont(UIFont::systemFontOfSize(13));
    label->textColor = colour;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}
}  // namespace

void MyGiveEvaluationViewController::viewDidLoad() {
    StudentCommentListViewController::viewDidLoad();
    // The base's viewDidLoad builds the table but sends no request, so paging is reset and the
    // first page asked for here, once the text bar exists.
    resetPaging();
    setUpView();
    requestServer();
}

// Parks the text bar just below the bottom edge, hidden and transparent, until keyboardWillShow
// raises it. bgView is clear but spans the whole view: while it is shown it takes the taps meant
// for the list, and they arrive in touchesBegan, which closes the keyboard.
void MyGiveEvaluationViewController::setUpView() {
    const CGRect b = view()->bounds();
    bgView = make<UIView>(b);
    bgView->setBackgroundColor(UIColor::clearColor());
    bgView->setHidden(true);
    view()->addSubview(bgView);
    textBgView = make<UIView>(CGRect{0, b.size.height, b.size.width, kBarHeight});
    textBgView->setBackgroundColor(vx_grey_50());
    auto border = make<UIView>(CGRect{0, 0, b.size.width, 0.5});
    border->setBackgroundColor(vx_grey_300());
    textBgView->addSubview(border);
    textBgView->layer()->shadowColor = UIColor::blackColor()->colorWithAlphaComponent(0.5);
    textBgView->layer()->shadowOpacity = 0.5;
    textBgView->setHidden(true);
    textBgView->setAlpha(0);
    // The 83 is the left margin 15, the gap 10, the button 43 and the right margin 15. In a view
    // 375 wide the field runs from 15 to 307 and the button from 317 to 360.
    textView = make<UIPlaceHolderTextView>(CGRect{15, 5, b.size.width - 83, 50});
    textView->returnKey = UIReturnKeyDone;
    textView->setTextViewInsert({0, 0, 0, 0});
    textView->limitNumber = 100;
    textView->showCharacterLimit = true;
    textView->setTextFont(UIFont::systemFontOfSize(14));
    textView->layer()->cornerRadius = 2;
    textView->layer()->borderWidth = 1;
    textView->layer()->borderColor = vx_grey_300();
    textView->setPlaceholder(std::string(kAppendPlaceholder));
    textView->delegate = weakSelf<UITextViewDelegate>();
    textBgView->addSubview(textView);
    senderBtn = UIButton::buttonWithType(UIButtonTypeCustom);
    senderBtn->setFrame({15 + b.size.width - 83 + 10, 15, 43, 30});
    senderBtn->setTitle("发送", UIControlStateNormal);
    senderBtn->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    // The selected state stands for "there is text to send": textViewDidChange sets it and
    // senderBtnPressed checks it. The button itself stays enabled.
    senderBtn->setTitleColor(vx_orange_200(), UIControlStateNormal);
    senderBtn->setTitleColor(UIColor::whiteColor(), UIControlStateSelected);
    senderBtn->setBackgroundColor(vx_orange());
    senderBtn->layer()->cornerRadius = 2;
    senderBtn->addTarget(self<MyGiveEvaluationViewController>(), &MyGiveEvaluationViewController::senderBtnPressed,
                         UIControlEventTouchUpInside);
    textBgView->addSubview(senderBtn);
    view()->addSubview(textBgView);
}

// Built on first use and then reused. The labels, the avatar and both rows are created here, so
// code that touches them has to call this first, as updateHeaderView does.
Ref<UIView> MyGiveEvaluationViewController::headerView() {
    if (headerView_) return headerView_;
    const CGFloat w = view()->bounds().size.width;
    headerView_ = make<UIView>(CGRect{0, 0, w, 105});
    gotoCommentView = make<UIView>(CGRect{0, 0, w, 40});
    gotoCommentView->setBackgroundColor(vx_orange_200());
    canCommentCountLabel = giveLabel({15, 13, w - 85, 14}, vx_orange());
    gotoCommentView->addSubview(canCommentCountLabel);
    auto go = UIButton::buttonWithType(UIButtonTypeCustom);
    go->setFrame({w - 60, 10, 50, 20});
    go->setBackgroundColor(vx_orange());
    go->setTitle("去评价", UIControlStateNormal);
    go->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    go->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    go->layer()->cornerRadius = 3;
    go->addTarget(self<MyGiveEvaluationViewController>(), &MyGiveEvaluationViewController::gotoCommentAction,
                  UIControlEventTouchUpInside);
    gotoCommentView->addSubview(go);
    headerView_->addSubview(gotoCommentView);
    infoView = make<UIView>(CGRect{0, 40, w, 65});
    infoView->setBackgroundColor(UIColor::whiteColor());
    avaterView = make<AsynImageView>(CGRect{15, 15, 35, 35});
    avaterView->layer()->cornerRadius = 17;
    avaterView->setClipsToBounds(true);
    infoView->addSubview(avaterView);
    infoLabel = giveLabel({60, 17, w - 15 - 50, 32}, vx_grey_600());
    infoLabel->setNumberOfLines(0);
    infoView->addSubview(infoLabel);
    headerView_->addSubview(infoView);
    return headerView_;
}

APIOperation MyGiveEvaluationViewController::sendRequest(NetToolSuccess success, VXCNFailureHandler failure) {
    return APIClient::networkMyGiveCommentListWithNext_cursor(Json(cursor()), std::move(success), std::move(failure));
}

void MyGiveEvaluationViewController::handleDataToUpdateView() {
    // Installed ahead of the base's handler, which calls updateHeaderView to fill and size it, and
    // later measures it to place the empty state.
    tableView_->setTableHeaderView(headerView());
    StudentCommentListViewController::handleDataToUpdateView();
}

// Collapses a row to height 0 when its data is missing and stacks what is left, plus 10 of space
// at the bottom. Both rows give 40 + 65 + 10 = 115, the information row alone 75, and neither 10.
void MyGiveEvaluationViewController::updateHeaderView() {
    const Json& head = jsonObject(resultDic, "head");
    const CGFloat w = view()->bounds().size.width;
    auto header = headerView();
    const std::string scheme = jsonText(head, "scheme_url"), title = jsonText(head, "title");
    if (scheme.empty()) {
        gotoCommentView->setFrame({0, 0, w, 0});
        gotoCommentView->setHidden(true);
    } else {
        // The full frame is set again because an earlier response may have collapsed this row.
        gotoCommentView->setFrame({0, 0, w, 40});
        canCommentCountLabel->setText(jsonText(head, "notice"));
        gotoCommentView->setHidden(false);
    }
    const CGFloat top = gotoCommentView->frame().size.height;
    if (title.empty()) {
        infoView->setFrame({0, top, w, 0});
        infoView->setHidden(true);
    } else {
        infoView->setFrame({0, top, w, 65});
        infoView->setHidden(false);
        infoLabel->setText(title);
        const CGRect f = infoLabel->frame();
        // Measured with a practically unlimited height so that a wrapped title is not cut, then
        // centred in the 65-high row: a text 32 high starts at 16.5.
        const CGFloat h = NSString_Drawing::sizeWithFont(title, infoLabel->font(), CGSize{f.size.width, 1e6}).height;
        infoLabel->setFrame({f.origin.x, (65 - h) / 2, f.size.width, h});
        avaterView->setBackgroundColor(UIColor::whiteColor());
        const std::string avatar = jsonText(head, "user_avatar");
        // The picture is requested in pixels: 35 points at a scale of 3 ask for 105 by 105.
        const CGFloat scale = UIScreen::mainScreen()->scale();
        if (!avatar.empty())
            avaterView->setImageWithURL(NSURL::URLWithString(avatar + AsynImageView::aliyunSuffix(0, 35 * scale, 35 * scale)),
                                        nullptr);
    }
    const CGFloat bottom = infoView->frame().origin.y + infoView->frame().size.height;
    header->setFrame({0, 0, w, bottom + 10});
    // A table view takes its header's height when the header is assigned, so the resized view has
    // to be assigned again or the rows keep their old offset.
    tableView_->setTableHeaderView(header);
}

// Uses the link of the latest response and does nothing without one. When this controller is a
// child without a navigation controller, the parent's is tried, and failing that the controller
// itself is passed as the target.
void MyGiveEvaluationViewController::gotoCommentAction() {
    const std::string url = jsonText(jsonObject(resultDic, "head"), "scheme_url");
    if (url.empty()) return;
    auto nav = navigationController();
    if (!nav && parentViewController()) nav = parentViewController()->navigationController();
    VXSURLScheme::sendTotarget_handleWithUrl(nav ? Ref<NSObject>(nav) : self<NSObject>(), url);
}

// --- the menu

void MyGiveEvaluationViewController::openWriteCommmentWithModel(const Ref<CommentModel>& model, const Ref<UIView>& card) {
    // The model is held strongly, as editing and appending need it after the menu has closed. The
    // card is held weakly, so this screen does not keep a view of the table alive.
    selectCommmentModel = model;
    currentCell = card;
    showBlackPopView();
}

// Closes a menu that is still open, then builds one for the stored model. If the card has gone in
// the meantime there is no place to anchor the popup and nothing is shown.
void MyGiveEvaluationViewController::showBlackPopView() {
    if (listView) listView->dissmiss();
    setupBlackCornerContentView();
    auto card = currentCell.lock();
    if (!card || !listContentView) return;
    // A null target view means window coordinates. The menu is 70 wide, so starting 80 from the
    // right leaves 10 free beside a card that begins at the left edge.
    const CGPoint at = card->convertPointToView({view()->bounds().size.width - 80, 25}, nullptr);
    const CGSize content = listContentView->frame().size;
    listView = make<BlackCornerPopView>(CGRect{at.x, at.y, content.width, content.height + 5}, 0.8);
    listContentView->setBackgroundColor(UIColor::clearColor());
    listView->setContentView(listContentView);
    listView->show();
}

// Rebuilt for each opening, because the entries depend on the model's can_modify and can_addition,
// and the latter changes once a text is appended.
void MyGiveEvaluationViewController::setupBlackCornerContentView() {
    if (listContentView) listContentView->removeFromSuperview();
    listContentView = make<UIView>(CGRect{0, 0, 70, 0});
    auto button = [this](const char* title, long tag) {
        auto b = UIButton::buttonWithType(UIButtonTypeCustom);
        b->setTitle(title, UIControlStateNormal);
        b->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        b->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        b->tag = tag;
        b->addTarget(self<MyGiveEvaluationViewController>(), &MyGiveEvaluationViewController::gotoManageComment,
                     UIControlEventTouchUpInside);
        return b;
    };
    const bool modify = selectCommmentModel && selectCommmentModel->can_modify;
    const bool append = selectCommmentModel && selectCommmentModel->can_addition;
    CGFloat h = 10;
    // Top of the append entry: 7.5 when it stands alone, 37.5 when the modify entry sits above it.
    CGFloat modifyBottom = 7.5;
    if (modify) {
        auto b = button("修改评价", kModifyTag);
        b->setFrame({0, 7.5, 70, 30});
        listContentView->addSubview(b);
        modifyBottom = 37.5;
        h = 45;
    }
    if (append) {
        auto b = button("追加评价", kAppendTag);
        b->setFrame({0, modifyBottom, 70, 30});
        listContentView->addSubview(b);
        h += 35;
    }
    // With both entries the height is 45 + 35 = 80. One entry gives 50 either way: 45 + 5 for
    // modify, or 10 + 35 + 5 for append.
    if (!(modify && append)) h += 5;
    listContentView->setFrame({0, 0, 70, h});
}

// Closes the menu and acts 0.25 seconds later, so the popup has time to go before a new screen or
// the keyboard comes up. The tag is copied first, so the delayed block does not depend on the
// button, and the weak reference covers a controller released during the wait.
void MyGiveEvaluationViewController::gotoManageComment(const Ref<UIButton>& sender) {
    if (listView) listView->dissmiss();
    if (!sender) return;
    const long tag = sender->tag;
    Weak<MyGiveEvaluationViewController> weak = weakSelf<MyGiveEvaluationViewController>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(0.25 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak, tag] {
        auto me = weak.lock();
        if (!me) return;
        if (tag == kAppendTag) return me->writeComment();
        // The cast gives null if the card has been released or is of another type; the model
        // remembered when the menu opened is used then.
        auto card = std::dynamic_pointer_cast<BaseCommentListCellContentView>(me->currentCell.lock());
        auto edit = make<UpdateCommentViewController>();
        edit->model = card ? card->data() : me->selectCommmentModel;
        // Redraws from the models already in memory; no page is requested.
        edit->reloadDataBlock = [weak] {
            if (auto list = weak.lock()) list->tableView()->reloadData();
        };
        edit->hidesBottomBarWhenPushed = true;
        auto nav = me->navigationController();
        if (!nav && me->parentViewController()) nav = me->parentViewController()->navigationController();
        if (nav) nav->pushViewController(edit, true);
    });
}

// --- appending

void MyGiveEvaluationViewController::writeComment() {
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        Weak<MyGiveEvaluationViewController> weak = weakSelf<MyGiveEvaluationViewController>();
        return loginAction([weak] {
            if (auto me = weak.lock()) me->writeComment();
        });
    }
    if (textView->text().empty()) textView->setPlaceholder(std::string(kAppendPlaceholder));
    // Focus brings up the keyboard, and its notification raises the bar; nothing here moves it
    // directly.
    textView->becomeFirstResponder();
}

void MyGiveEvaluationViewController::senderBtnPressed() {
    if (senderBtn->isSelected()) requestAddCommentWith(selectCommmentModel);
}

// Sends the text as an addition to the given evaluation. Blank input is turned away with a message
// before any request, and the model is updated only after the server reports success.
void MyGiveEvaluationViewController::requestAddCommentWith(const Ref<CommentModel>& model) {
    const std::string text = textView->text();
    if (NSString_utils::isBlankString(std::optional<std::string>(text))) {
        view()->endEditing(true);
        HUDView::showMessage("不能发送空白信息", nullptr);
        // UIKit does not report text set from code as an edit, so the button's selected state is
        // reset by hand on the next line.
        textView->setText("");
        senderBtn->setSelected(false);
        return;
    }
    if (!model) return;
    CustomProgressHUD::showInView(view());
    Weak<MyGiveEvaluationViewController> weak = weakSelf<MyGiveEvaluationViewController>();
    APIClient::networkStudentAddCommentAddition(
        model->comment_id ? Json(*model->comment_id) : Json(), Json(text),
        [weak, model, text](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            HUDView::showMessage(response->message, me->view());
            // The server's message has been shown by now for success and refusal alike. After a
            // refusal the field keeps its text, so the user can try again.
            if (response->code != ResponseCodeSuccess) return;
            // Builds the addition locally, with a fixed phrase in place of a time, so the card can
            // show it at once. Clearing can_addition removes the append entry the next time the
            // menu is built.
            auto appended = make<AdditionalModel>();
            appended->info = text;
            appended->create_time = "刚刚追评";
            model->additional = make<AdditionalTypeModel>();
            model->additional->student = appended;
            model->can_addition = false;
            // Leads to keyboardWillHide, which lowers the bar and empties the field. The reload
            // then redraws the card and asks for its height again, now with the addition.
            me->textView->resignFirstResponder();
            me->tableView_->reloadData();
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}

// Observes the keyboard only between appearing and disappearing; otherwise typing on a screen
// pushed on top, such as the editing screen, would move this bar too.
void MyGiveEvaluationViewController::viewWillAppear(bool animated) {
    StudentCommentListViewController::viewWillAppear(animated);
    auto center = NSNotificationCenter::defaultCenter();
    center->addObserver(self<MyGiveEvaluationViewController>(), &MyGiveEvaluationViewController::keyboardWillShow,
                        UIKeyboardWillShowNotification);
    center->addObserver(self<MyGiveEvaluationViewController>(), &MyGiveEvaluationViewController::keyboardWillHide,
                        UIKeyboardWillHideNotification);
}

void MyGiveEvaluationViewController::viewWillDisappear(bool animated) {
    StudentCommentListViewController::viewWillDisappear(animated);
    auto center = NSNotificationCenter::defaultCenter();
    center->removeObserver(this, UIKeyboardWillShowNotification);
    center->removeObserver(this, UIKeyboardWillHideNotification);
}

// Raises the bar until it rests on the keyboard, in step with the keyboard's own animation time,
// or 0.25 seconds when the notification carries no number.
void MyGiveEvaluationViewController::keyboardWillShow(const NSNotification& note) {
    const CGRect keyboard = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey);
    const double duration = jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey).is_number()
                                ? jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey).get<double>()
                                : 0.25;
    textBgView->setHidden(false);
    textBgView->setAlpha(1);
    // This order puts the bar above bgView; the other way round bgView would cover the field and
    // the send button and take their taps.
    view()->bringSubviewToFront(bgView);
    view()->bringSubviewToFront(textBgView);
    const CGRect b = view()->bounds();
    const CGPoint viewBottom = view()->convertPointToView({0, b.size.height}, nullptr);
    // The keyboard's height counts from the screen's bottom, but y is in this view, so the space
    // below the view is added back. For a 667-high screen, a 216-high keyboard and a view 554 high
    // that ends 49 above the bottom, y = 554 - 60 - 216 + 49 = 327.
    const CGFloat below = UIScreen::mainScreen()->bounds().size.height - viewBottom.y;
    const CGFloat y = b.size.height - kBarHeight - keyboard.size.height + below;
    auto me = self<MyGiveEvaluationViewController>();
    UIView::animateWithDuration(duration, [me, y, b] {
        me->bgView->setHidden(false);
        me->textBgView->setFrame({0, y, b.size.width, kBarHeight});
    });
}

// Lowers the bar and empties the field however the keyboard was closed, so an unsent text is not
// kept for the next card.
void MyGiveEvaluationViewController::keyboardWillHide(const NSNotification& note) {
    const double duration = jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey).is_number()
                                ? jsonValue(note.userInfo, UIKeyboardAnimationDurationUserInfoKey).get<double>()
                                : 0.25;
    const CGRect b = view()->bounds();
    auto me = self<MyGiveEvaluationViewController>();
    Weak<MyGiveEvaluationViewController> weak = me;
    UIView::animateWithDuration(
        duration,
        [me, b] {
            me->textBgView->setFrame({0, b.size.height, b.size.width, kBarHeight});
            // Hiding takes effect at once, so the list can be touched again while the bar is still
            // sliding down.
            me->bgView->setHidden(true);
            me->textBgView->setAlpha(0);
            me->textView->setText("");
        },
        [weak](bool) {
            // The bar is hidden only after the slide, as hiding it earlier would cut the animation
            // short. The weak reference allows for the controller being gone by then.
            if (auto again = weak.lock()) again->textBgView->setHidden(true);
        });
}

void MyGiveEvaluationViewController::textViewDidChange(const Ref<UITextView>& tv) {
    // Any character counts here, even a space; the blank test comes later, in
    // requestAddCommentWith.
    senderBtn->setSelected(tv && !tv->text().empty());
}

// Refuses a replacement that is exactly one line break, which is what the return key produces.
// Pasted text that contains a break among other characters is accepted.
bool MyGiveEvaluationViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange,
                                                                                      const std::string& text) {
    return text != "\n";
}

// A touch outside the bar closes the keyboard. If one of the touches is on the bar itself or on a
// control, the method returns early and the text being typed stays.
void MyGiveEvaluationViewController::touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) {
    StudentCommentListViewController::touchesBegan(touches, event);
    for (const auto& touch : touches) {
        auto v = touch ? touch->view.lock() : nullptr;
        if (v == textBgView || std::dynamic_pointer_cast<UIControl>(v)) return;
    }
    if (textView->textView()->isFirstResponder()) view()->endEditing(true);
}
