// Paging back through a 3,000-message chat: the message list, in a window, is given the history
// as the IM library hands it over, the newest 30 first, then 99 older pages of 30, each put in
// front with its time rows and the reading position kept. Each step is the list's own work (time
// rows, the rows put in, the table reloaded with every row's height, the cells of the screen laid
// out with the real text measurer). The first page is the list's first load, not a page back, and
// it also starts the process's text system (the font configuration, the faces), which the client
// pays within its launch: it is reported apart. Milliseconds per page back, the median and the
// slowest, against one frame of a 60 Hz display (the ratio is the frame over the slowest).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/Report.h"
#include "chat/list/VXChatViewController.h"
#include "im/core/Service/IMEnvironment.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kMessages = 3000, kPage = 30;
constexpr double kNow = 1772416800.0;

// Texts of one to several lines, from both sides, a few seconds to several minutes apart.
std::vector<Ref<IMMessage>> history() {
    const char* texts[] = {"好的", "王老师您好，请问周末还有空的课时吗？", "收到，周三晚上7点我们在线上课，记得提前预习第三章。",
                           "这道题的第二问我还是不太明白，为什么要先把方程两边同时乘以二，再移项合并同类项呢？老师能再讲一遍吗",
                           "明白了，谢谢老师！"};
    std::vector<Ref<IMMessage>> all;
    double at = kNow - 30 * 86400;
    for (long i = 0; i < kMessages; ++i) {
        auto m = make<IMMessage>();
        m->msgId = std::to_string(100000 + i);
        const bool mine = i % 3 == 0;
        m->sender = mine ? 1001 : 880001;
        m->senderRole = mine ? 2 : 0;
        m->receiver = mine ? 880001 : 1001;
        m->receiverRole = mine ? 0 : 2;
        m->status = 2;
        at += (i * 7919) % 11 == 0 ? 3600 : 5 + (i * 104729) % 420;
        m->createAt = static_cast<long>(at);
        auto body = make<IMTxtMessageBody>();
        body->content = texts[(i * 31) % 5];
        m->messageBody = body;
        all.push_back(m);
    }
    return all;
}

}  // namespace

int main() {
    char home[] = "/tmp/bench-chat-paging-XXXXXX";
    if (!mkdtemp(home)) return 1;
    PlatformHome::setPath(home);
    PlatformClock::useManual(kNow);
    NSThread::markMainThread();
    IMEnvironment::shareInstance()->loginWithOauthToken("bench", make<User>(1001, 2));

    const auto messages = history();
    auto screen = UIScreen::mainScreen()->bounds();
    auto window = make<UIWindow>(screen);
    auto list = make<VXChatViewController>(make<VXChatInfo>(make<User>(880001, 0)));
    // The list's own table, without the IM library's set-up of its view.
    list->tableView = make<UITableView>(screen, UITableViewStylePlain);
    list->tableView->separatorStyle = UITableViewCellSeparatorStyleNone;
    list->tableView->setDataSource(list);
    list->tableView->setDelegate(list);
    window->addSubview(list->tableView);
    window->makeKeyAndVisible();

    std::vector<double> pages;
    for (long end = kMessages; end > 0; end -= kPage) {
        const long begin = std::max(0L, end - kPage);
        const std::vector<Ref<IMMessage>> page(messages.begin() + begin, messages.begin() + end);
        auto start = Clock::now();
        const bool first = list->messageList.empty();
        const long added = list->addNewMessages(page, !first);
        if (!first)
            list->tableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(added, 0), UITableViewScrollPositionTop, false);
        list->tableView->layoutIfNeeded();
        pages.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    long timeRows = 0;
    for (const auto& row : list->messageList) timeRows += row.isTime() ? 1 : 0;
    const auto rows = list->messageList.size();
    window.reset();
    list.reset();
    std::filesystem::remove_all(home);
    if (rows != static_cast<size_t>(kMessages + timeRows)) {
        std::fprintf(stderr, "chat paging: %zu rows for %ld messages and %ld time rows\n", rows, kMessages, timeRows);
        return 1;
    }
    const double firstLoad = pages.front();
    const std::vector<double> back(pages.begin() + 1, pages.end());
    std::vector<double> sorted = back;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2], slowest = sorted.back();
    const size_t slowestPage = size_t(std::max_element(back.begin(), back.end()) - back.begin()) + 1;
    std::printf("chat paging: %zu pages of %ld, %ld messages with %ld time rows\n", pages.size(), kPage, kMessages, timeRows);
    std::printf("chat paging: the first load (and the text system's start) %.2f ms\n", firstLoad);
    std::printf("chat paging: pages back: median %.2f ms, slowest %.2f ms (page %zu of %zu; the last leaves %zu rows)\n", median,
                slowest, slowestPage + 1, pages.size(), rows);
    bench::row("Page back through a 3,000-message chat", bench::figure(median, "ms/page (median)", 2),
               "slowest " + bench::figure(slowest, "ms", 2) + "; the first load " + bench::figure(firstLoad, "ms", 2),
               bench::ratio(16.7 / slowest), "< 16.7 ms a page");
    return 0;
}
