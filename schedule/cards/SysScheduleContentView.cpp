/*
 * Loads one lesson from the server and puts it on a card. Setting a serial number sends the
 * request; the reply is kept in resultDic, parsed into a model on a background queue and shown on
 * the main queue. A reply that arrives after the overlay is gone leaves it alone.
 */
#include "schedule/cards/SysScheduleContentView.h"

#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/NSError.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "schedule/cards/CalenderContentView.h"
#include "ui/base/hud/HUDView.h"

Ref<SysScheduleContentView> SysScheduleContentView::showInView(const Ref<UIView>& view) {
    auto shown = make<SysScheduleContentView>();
    shown->showWithView(view);
    return shown;
}

void SysScheduleContentView::didInit() {
    LessonCardOverlay::didInit();
    // A tap on the backdrop closes; the card swallows its own taps.
    addGestureRecognizer(make<UITapGestureRecognizer>(std::static_pointer_cast<LessonCardOverlay>(self<SysScheduleContentView>()),
                                                      &LessonCardOverlay::dissmiss));
}

// A missing flag and "0" both get the short question; any other value, even an empty string, gets
// the one that mentions paying the teacher.
std::string SysScheduleContentView::confirmDoneQuestion(const MyScheduleModel& lesson) const {
    if (!lesson.use_plat_ensure || *lesson.use_plat_ensure == "0") return "您确认这节课已经上了吗?";
    return "确认上课后会支付相应课时费给老师,\n您确认这节课已经上了吗?";
}

// Size and centre come from the bounds at the first call; later calls return the same card without
// placing it again.
Ref<ScheduleContentCell> SysScheduleContentView::scheduleContentCell() {
    if (card_) return card_;
    const CGSize size = CalenderContentView::cardSize(bounds().size.width);
    card_ = make<ScheduleContentCell>(CGRectMake(0, 0, size.width, size.height));
    card_->setCenter({bounds().size.width / 2, bounds().size.height / 2});
    card_->setDelegate(self<SysScheduleContentView>());
    return card_;
}

void SysScheduleContentView::setScheduleId(const std::optional<std::string>& scheduleId) {
    if (!scheduleId) return;
    scheduleId_ = scheduleId;
    requestServerData();
}

// Needs scheduleId_ to hold a value, which setScheduleId stores before calling.
void SysScheduleContentView::requestServerData() {
    auto hud = HUDView::showMessag("", self<SysScheduleContentView>());
    // The callbacks hold the HUD strongly but the overlay weakly, so a pending request does not
    // keep the overlay alive and the HUD can still be closed.
    Weak<SysScheduleContentView> weak = self<SysScheduleContentView>();
    APIClient::networkScheduleDetailWithSerial_number(
        *scheduleId_,
        [hud, weak](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            auto me = weak.lock();
            if (response->code != 1) {
                hud->showError(response->message);
                if (me) me->dissmiss();
                return;
            }
            hud->hide(true, 0.25);
            if (!me) return;
            me->resultDic = response->result;
            me->handleDataToUpdateView();
        },
        [hud, weak](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            hud->showError(error ? error->localizedDescription : std::string());
            if (auto me = weak.lock()) me->dissmiss();
        });
}

void SysScheduleContentView::handleDataToUpdateView() {
    Weak<SysScheduleContentView> weak = self<SysScheduleContentView>();
    // Copied out here so that the background block works on its own copy and does not touch
    // resultDic.
    const Json content = jsonValue(resultDic, "content");
    dispatch_async(dispatch_get_global_queue(0, 0), [weak, content] {
        auto lesson = MyScheduleModel::initWithDic(content);
        dispatch_async(dispatch_get_main_queue(), [weak, lesson] {
            auto me = weak.lock();
            if (!me) return;
            auto card = me->scheduleContentCell();
            me->insertSubviewBelow(card, me->closeButton);
            const Json t = jsonValue(me->resultDic, "sys_time");
            // A sys_time that is missing or not a number counts as 0; it is set first so the card
            // has it when setData runs.
            card->sysTime = t.is_number() ? t.get<double>() : 0;
            card->setData(lesson);
        });
    });
}
