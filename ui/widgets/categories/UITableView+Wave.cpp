/*
 * Reloads or inserts table rows and slides them in one after another. Each entry point ends in the
 * same helper, which hides the cells at the given paths and schedules a delayed start per row;
 * that start shows the cell and runs its slide and fade. The direction is passed along unchanged
 * and multiplies the horizontal distances, so its sign picks the side.
 */
#include "ui/widgets/categories/UITableView+Wave.h"

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

namespace UITableView_Wave {
namespace {
constexpr double kTransition = 0.1;
constexpr double kStagger = 0.08;
constexpr double kEntrance = 0.5;

void beginAnimation(const Ref<UITableView>& table, const std::vector<NSIndexPath>& indexPaths, long direction) {
    Weak<UITableView> weakTable = table;
    for (size_t i = 0; i < indexPaths.size(); ++i) {
        const NSIndexPath& path = indexPaths[i];
        if (auto cell = table->cellForRowAtIndexPath(path)) {
            cell->setFrame(table->rectForRowAtIndexPath(path));
            // Hidden until the row's own start shows it. Earlier animations are removed because
            // the entrance group stays on the layer after it ends.
            cell->setHidden(true);
            cell->layer()->removeAllAnimations();
        }
        // Starts are 0.08 s apart, so the third row waits 0.16 s.
        table->performSelector("animationStart:", static_cast<double>(i) * kStagger, [weakTable, path, direction] {
            if (auto t = weakTable.lock()) animationStart(t, path, direction);
        });
    }
}
}  // namespace

void reloadDataAnimateWithWave(const Ref<UITableView>& table, long direction) {
    if (!table) return;
    // Setting the current offset without animation stops a scroll in progress.
    table->setContentOffset(table->contentOffset(), false);
    // Starts still pending from an earlier wave would otherwise run on the reloaded rows.
    NSObject::cancelPreviousPerformRequestsWithTarget(table.get());
    Weak<UITableView> weakTable = table;
    UIView::transitionWithView(
        table, kTransition, 0,
        [table] {
            table->setHidden(true);
            table->reloadData();
        },
        [weakTable, direction](bool) {
            auto t = weakTable.lock();
            if (!t) return;
            t->setHidden(false);
            visibleRowsBeginAnimation(t, direction);
        });
}

void insertRowsAtIndexPaths(const Ref<UITableView>& table, const std::vector<NSIndexPath>& indexPaths, long direction) {
    if (!table) return;
    // The rows must exist before their cells can be looked up; the table's own animation is off
    // because the wave supplies the motion.
    table->insertRowsAtIndexPaths(indexPaths, UITableViewRowAnimationNone);
    beginAnimation(table, indexPaths, direction);
}

void visibleRowsBeginAnimation(const Ref<UITableView>& table, long direction) {
    if (table) beginAnimation(table, table->indexPathsForVisibleRows(), direction);
}

void animationStart(const Ref<UITableView>& table, const NSIndexPath& indexPath, long direction) {
    if (!table) return;
    // Looked up again by path, since the row may have scrolled away during the delay and then has
    // no cell.
    auto cell = table->cellForRowAtIndexPath(indexPath);
    if (!cell) return;
    CGPoint c = cell->center();
    CGFloat w = cell->frame().size.width;
    CGFloat d = static_cast<CGFloat>(direction);
    cell->setHidden(false);

    // The first x is a coordinate of its own (d × w), not an offset from the centre.
    auto slide = CAKeyframeAnimation::animationWithKeyPath("position");
    slide->keyTimes = {0, 0.8, 0.9, 1.0};
    // For direction -1, width 320 and centre 160, x runs -320, 168, 156, 160: past the centre by
    // 8, back by 4, then to rest, reached at 0, 0.4, 0.45 and 0.5 s.
    slide->values = {CGPoint{d * w, c.y}, CGPoint{c.x - 8 * d, c.y}, CGPoint{c.x + 4 * d, c.y}, c};
    slide->timingFunction = kCAMediaTimingFunctionEaseInEaseOut;

    auto fade = CABasicAnimation::animationWithKeyPath("opacity");
    fade->fromValue = 0.0;
    fade->toValue = 1.0;
    fade->autoreverses = false;

    auto group = CAAnimationGroup::animation();
    group->animations = {slide, fade};
    group->duration = kEntrance;
    group->removedOnCompletion = false;
    group->fillMode = kCAFillModeForwards;
    cell->layer()->addAnimation(group, "");
}
}  // namespace UITableView_Wave
