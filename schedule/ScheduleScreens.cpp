/*
 * Ties the schedule's screen keys to makers, so that a screen can be opened by key without its
 * class being known to the opener. registerScheduleScreens has to run before the makers can be
 * found under their keys. Two makers return a screen to be pushed with the bottom bar hidden,
 * while the third puts a card into a given view and returns null.
 */
#include "schedule/ScheduleScreens.h"

#include "schedule/booking/ReserveCourseSelectDateViewController.h"
#include "schedule/cards/SysScheduleContentView.h"
#include "schedule/timetable/MyScheduleViewController.h"
#include "ui/base/ScreenKeys.h"

void registerScheduleScreens() {
    kMyScheduleViewController.registerMaker([](ScreenArgs::ScheduleStart start) -> Ref<UIViewController> {
        auto screen = make<MyScheduleViewController>();
        // Without a start pair the screen keeps its own initial type and group.
        if (start) screen->setInitTypeIndex_groupIndex(start->first, start->second);
        screen->hidesBottomBarWhenPushed = true;
        return screen;
    });
    // Shows the card itself and hands back no screen.
    kSysScheduleContentView.registerMaker(
        [](Ref<UIView> view, ScreenArgs::Text serial, Ref<UIViewController> parent) -> Ref<UIViewController> {
            auto shown = SysScheduleContentView::showInView(view);
            shown->setScheduleId(serial);
            shown->setParentViewController(parent);
            return nullptr;
        });
    kReserveCourseSelectDateViewController.registerMaker([](ScreenArgs::Text purchase, long state) -> Ref<UIViewController> {
        auto screen = make<ReserveCourseSelectDateViewController>();
        screen->purchase_id = std::move(purchase);
        // An opener that names no state (0) leaves the new-booking default.
        if (state != 0) screen->state = state;
        screen->hidesBottomBarWhenPushed = true;
        return screen;
    });
}
