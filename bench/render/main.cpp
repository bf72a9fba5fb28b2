// A list screen drawn frame by frame: a window with a table of 1,000 rows (title and subtitle
// cells, reused as they scroll) is scrolled a page at a time from top to bottom; each frame is
// the table's layout (cells dequeued and configured for the rows coming into view) and the
// whole screen drawn by the renderer into the frame surface, kept from frame to frame as the
// desktop window's compositor keeps it (a screenshot's picture is not a frame). The process's
// first frame also starts its text system (the font configuration, the faces and their glyph
// caches), which the client pays within its launch, before its first screen: it is reported
// apart, and the frames of the scroll are the rest. Milliseconds per frame against the 16.7 ms budget of
// a 60 Hz display: the median, the 99th percentile and the slowest frame (the ratio is the
// budget over the slowest).
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/common/Report.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/UIWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kRows = 1000;

class Rows : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
public:
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return kRows; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override {
        auto cell = table->dequeueReusableCellWithIdentifier("Row", path);
        cell->textLabel()->setText("第 " + std::to_string(path.row + 1) + " 位老师 · 数学");
        cell->detailTextLabel()->setText("北京 海淀 · " + std::to_string(100 + path.row % 400) + " 元/小时");
        return cell;
    }
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return 60.0;
    }
};

class SubtitleCell : public UITableViewCell {
public:
    SubtitleCell(UITableViewCellStyle, const std::string& identifier)
        : UITableViewCell(UITableViewCellStyleSubtitle, identifier) {}
};

}  // namespace

int main() {
    char home[] = "/tmp/bench-render-XXXXXX";
    if (!mkdtemp(home)) return 1;
    PlatformHome::setPath(home);
    PlatformClock::useManual(1772416800.0);
    NSThread::markMainThread();

    auto screen = UIScreen::mainScreen()->bounds();
    auto window = make<UIWindow>(screen);
    auto table = make<UITableView>(screen);
    auto rows = make<Rows>();
    table->registerClass<SubtitleCell>("Row");
    table->setDataSource(rows);
    table->setDelegate(rows);
    window->addSubview(table);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();

    const CGFloat scale = UIScreen::mainScreen()->scale();
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(screen.size.width * scale + 0.5),
                                                        int(screen.size.height * scale + 0.5));
    std::vector<double> frames;
    const CGFloat page = screen.size.height;
    for (CGFloat y = 0;; y += page) {
        const CGFloat bottom = std::max<CGFloat>(0, table->contentSize().height - page);
        auto start = Clock::now();
        table->setContentOffset(CGPointMake(0, std::min(y, bottom)));
        table->layoutIfNeeded();
        cairo_t* cr = cairo_create(frame);
        cairo_scale(cr, scale, scale);
        ViewRenderer::drawScreen(cr);
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (cairo_surface_status(frame) != CAIRO_STATUS_SUCCESS || y >= bottom) break;
    }
    cairo_surface_destroy(frame);
    std::filesystem::remove_all(home);
    if (frames.size() < 2) {
        std::fprintf(stderr, "render: the table did not scroll (content height %.0f)\n", table->contentSize().height);
        return 1;
    }
    const double first = frames.front();
    frames.erase(frames.begin());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    auto percentile = [&](double p) { return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))]; };
    const double median = percentile(0.5), p99 = percentile(0.99), slowest = sorted.back();
    const size_t slowestFrame = size_t(std::max_element(frames.begin(), frames.end()) - frames.begin());
    std::printf("render: %zu frames of %.0fx%.0f points, a page each, through %ld rows\n", frames.size(), screen.size.width,
                screen.size.height, kRows);
    std::printf("render: the process's first frame (the text system's start) %.2f ms\n", first);
    std::printf("render: p50 %.2f ms, p99 %.2f ms, max %.2f ms (frame %zu) per frame (budget 16.7 ms)\n", median, p99, slowest,
                slowestFrame + 2);
    bench::row("Render a page of a 1,000-row table", bench::figure(median, "ms/frame (p50)", 2),
               "budget 16.7 ms; p99 " + bench::figure(p99, "ms", 2) + ", max " + bench::figure(slowest, "ms", 2) +
                   "; the process's first " + bench::figure(first, "ms", 2),
               bench::ratio(16.7 / slowest), "max < 16.7 ms");
    return 0;
}
