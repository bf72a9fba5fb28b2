/*
 * Turns the inherited writing form into one for changing an existing evaluation. setUpView copies
 * the model into the controls and into the inherited photo lists, star number and anonymity flag;
 * the star and text handlers then limit the user's edits, and send gathers the result into one
 * request. The model must be set before the view loads, because the form is filled from it there,
 * and this class writes to it only after a successful reply. Replies and the delayed return hold
 * the screen weakly, so a screen already gone gets neither the model update nor the reload
 * callback.
 */
#include "evaluation/Write/UpdateCommentViewController.h"

#include <cstdlib>

#include "network/api/APIClient+Course.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"

void UpdateCommentViewController::viewDidLoad() {
    // Calls ScrollableBaseViewController directly, past NewCommentViewController, so the title and
    // setUpView have to be handled here.
    ScrollableBaseViewController::viewDidLoad();
    setTitle("修改评价");
    setUpView();
}

void UpdateCommentViewController::setUpView() {
    NewCommentViewController::setUpView();
    doneBtn->setTitle("修改评价", UIControlStateNormal);
    // The course line names the evaluated lesson; it opens no drop-down here.
    for (const auto& g : std::vector<Ref<UIGestureRecognizer>>(classInfoView->gestureRecognizers()))
        classInfoView->removeGestureRecognizer(g);
    // Walks a copy, because removeFromSuperview changes the list of subviews during the loop.
    for (const auto& v : std::vector<Ref<UIView>>(classInfoView->subviews()))
        if (std::dynamic_pointer_cast<UIImageView>(v)) v->removeFromSuperview();
    if (!model) return;
    const auto& m = *model;
    if (std::atol(m.course_type.value_or("0").c_str()) == 3) {
        photoBtn->superview()->setHidden(true);
        imageCommentView->setHidden(true);
    }
    className->setText(m.course ? m.course->course_name.value_or("") : "");
    mainTeachersLabel->setText("老师：" + (m.user ? m.user->realname.value_or("") : std::string()));
    classTypeLabel->setText(m.course ? m.course->display_title.value_or("") : "");
    // The cast drops the fraction, so "4.5" gives 4. A missing or unreadable score gives 0, which
    // turns off the higher-only rule in gotoCommentViewWith.
    defaultStarNumber = long(std::atof(m.comprehensive_score.value_or("0").c_str()));
    allStarBar->setStarNumber(defaultStarNumber);
    // The inner view takes the text at once, so the count line is right from the start.
    textView->setText(m.info.value_or(""));
    textView->textView()->setText(m.info.value_or(""));
    textViewDidChange(textView->textView());
    if (m.photo_list.is_array() && !m.photo_list.empty()) {
        photoCount = VXPhotoWall::kMaxPhotos - long(m.photo_list.size());
        // Ids and urls are pushed in pairs and must keep the same index, since send joins the ids
        // and later pairs both lists again.
        photoImages.clear();
        imageURLS.clear();
        for (const auto& photo : m.photo_list) {
            const std::string id = jsonText(photo, "id"), url = jsonText(photo, "url");
            photoImages.push_back(id);
            imageURLS.push_back(url);
            photoWall->addPhotoWithURL(url, id);
        }
        if (m.photo_list.size() < size_t(VXPhotoWall::kMaxPhotos)) photoWall->setEditModel(true);
        const CGRect f = imageCommentView->frame();
        // The height is taken after the photos are added, and layoutContent follows so that the
        // rest of the form uses the new frame.
        imageCommentView->setFrame({f.origin.x, f.origin.y, f.size.width, photoWall->frame().size.height + 10});
        layoutContent();
    }
    anonymityBtn->setSelected(m.anonymous);
    anonymity = m.anonymous ? 1 : 0;
    starNumber = allStarBar->starNumber();
    updateStarInfoLabelText();
    updateTextViewPlaceHolder();
}

void UpdateCommentViewController::gotoCommentViewWith(const Ref<RatingBar>& bar) {
    // With a default of 4, choosing 3 puts the bar back to 4 and shows the toast, while 5 passes.
    // The inherited handler runs afterwards in both cases and so sees the corrected bar.
    if (bar && defaultStarNumber >= 1 && bar->starNumber() < defaultStarNumber) {
        bar->setStarNumber(defaultStarNumber);
        HUDView::showMessage(kHigherOnlyToast, view(), 2.0);
    }
    NewCommentViewController::gotoCommentViewWith(bar);
}

void UpdateCommentViewController::textViewDidChange(const Ref<UITextView>& tv) {
    if (!tv) return;
    const std::string text = tv->text();
    const unsigned long length = TextUTF16::length(text);
    limitLabel->setText(countLine(length));
    auto mode = UITextInputMode::currentInputMode();
    const bool chinese = mode && mode->primaryLanguage == "zh-Hans";
    // Marked text is still being composed; cutting it now would break the input, so the limit
    // waits until the composition ends.
    if (chinese && tv->markedTextRange()) return;
    if (length > kMaxLength) {
        auto units = TextUTF16::fromUTF8(text);
        // Length is counted in UTF-16 units. If the limit falls inside a surrogate pair, one unit
        // less is kept, and the label still says 0 remain.
        unsigned long cut = kMaxLength;
        if (TextUTF16::splitsPair(units, cut)) --cut;  // never half a character
        tv->setText(TextUTF16::toUTF8(units.substr(0, cut)));
        limitLabel->setText(chinese ? "还可输入0字" : "还可以输入0字");
        return;
    }
    if (chinese || length < kMinLength) return limitLabel->setText(countLine(length));
    limitLabel->setText("还可以输入" + std::to_string(kMaxLength - length) + "字");
}

void UpdateCommentViewController::backAction(const Ref<NSObject>& sender) { ScrollableBaseViewController::backAction(sender); }

void UpdateCommentViewController::send() {
    // Rebuilt on each send, so a second attempt doesn't append to the first; ids "p1" and "p2"
    // give "p1,p2", and no photos give an empty string.
    imageIdStr.clear();
    for (size_t i = 0; i < photoImages.size(); ++i) imageIdStr += (i ? "," : "") + photoImages[i];
    const std::string text = textView->text();
    const long stars = allStarBar->starNumber();
    Weak<UpdateCommentViewController> weak = weakSelf<UpdateCommentViewController>();
    APIClient::networkmodifyCommentWithCommentID(
        model && model->comment_id ? Json(*model->comment_id) : Json(), Json(text), Json(stars), Json(imageIdStr),
        Json(anonymity),
        [weak, text, stars](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (!me) return;
            CustomProgressHUD::hideViewForView(me->view());
            // This code has its own notice and returns before the toast, leaving the model and the
            // screen as they were.
            if (response->code == 7003) return me->contentIllegalNotice();
            HUDView::showMessage(response->message, me->view(), 1.5);
            if (response->code != ResponseCodeSuccess || !me->model) return;
            auto& m = *me->model;
            m.info = text;
            m.anonymous = me->anonymity != 0;
            m.comprehensive_score = std::to_string(stars);
            // Every photo removed: the evaluation has none any more.
            m.has_photo = me->photoImages.empty() ? std::string("0") : std::string("1");
            m.photo_list = Json::array();
            for (size_t i = 0; i < me->photoImages.size(); ++i)
                m.photo_list.push_back({{"id", me->photoImages[i]}, {"url", i < me->imageURLS.size() ? me->imageURLS[i] : ""}});
            m.can_modify = false;
            // Waits as long as the toast is shown. The opener's reload block runs before the
            // screen goes back, when the model already holds the new values.
            dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(1.5 * NSEC_PER_SEC)), dispatch_get_main_queue(), [weak] {
                auto screen = weak.lock();
                if (!screen) return;
                if (screen->reloadDataBlock) screen->reloadDataBlock();
                screen->backAction(nullptr);
            });
        },
        [weak](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
            // A failed request only removes the HUD; the form keeps its input and can be sent
            // again.
            if (auto me = weak.lock()) CustomProgressHUD::hideViewForView(me->view());
        });
}
