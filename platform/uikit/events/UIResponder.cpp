#include "platform/uikit/events/UIResponder.h"

#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/views/UIView.h"

namespace {
Weak<UIResponder>& firstSlot() {
    static Weak<UIResponder> slot;
    return slot;
}
}  // namespace

Ref<UIResponder> UIResponder::currentFirstResponder() { return firstSlot().lock(); }
void UIResponder::resetFirstResponder() { firstSlot().reset(); }
bool UIResponder::isFirstResponder() const { return firstSlot().lock().get() == this; }

bool UIResponder::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    if (auto current = currentFirstResponder()) {
        if (!current->resignFirstResponder()) return false;
    }
    firstSlot() = self<UIResponder>();
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    if (!canResignFirstResponder()) return false;
    firstSlot().reset();
    return true;
}

namespace {
// A touch lifted inside `cell` taps its place in the nearest `Holder` above it that lists it.
template <class Holder, class Cell, class Tap> bool tapInHolder(Cell& cell, const UITouchSet& touches, Tap tap) {
    auto me = cell.template self<Cell>();
    if (!CGRectContainsPoint(cell.bounds(), touches.front()->locationInView(me))) return false;
    Ref<Holder> holder;
    for (Ref<UIView> v = cell.superview(); v && !holder; v = v->superview()) holder = std::dynamic_pointer_cast<Holder>(v);
    auto path = holder ? holder->indexPathForCell(me) : std::nullopt;
    if (!path) return false;  // a cell used as some other view of its holder
    tap(*holder, *path);
    return true;
}

// A touch that lifts inside a table or collection cell taps the cell's row or item, as a finger
// does: highlight, will-select, select, did-select. It is answered here, in the chain's default,
// so every cell class has it; a touch a recogniser took, a control or a view that keeps its
// touches, a cell that takes no touches and a finger lifted outside the cell tap nothing.
bool tapCell(UIResponder* responder, const UITouchSet& touches) {
    if (touches.empty()) return false;
    if (auto* cell = dynamic_cast<UITableViewCell*>(responder))
        return tapInHolder<UITableView>(*cell, touches, [](UITableView& t, const NSIndexPath& p) { t.userTapRowAtIndexPath(p); });
    if (auto* cell = dynamic_cast<UICollectionViewCell*>(responder))
        return tapInHolder<UICollectionView>(*cell, touches,
                                             [](UICollectionView& c, const NSIndexPath& p) { c.userTapItemAtIndexPath(p); });
    return false;
}
}  // namespace

void UIResponder::touchesBegan(const UITouchSet& t, const Ref<UIEvent>& e) {
    if (auto n = nextResponder()) n->touchesBegan(t, e);
}
void UIResponder::touchesMoved(const UITouchSet& t, const Ref<UIEvent>& e) {
    if (auto n = nextResponder()) n->touchesMoved(t, e);
}
void UIResponder::touchesEnded(const UITouchSet& t, const Ref<UIEvent>& e) {
    if (tapCell(this, t)) return;
    if (auto n = nextResponder()) n->touchesEnded(t, e);
}
void UIResponder::touchesCancelled(const UITouchSet& t, const Ref<UIEvent>& e) {
    if (auto n = nextResponder()) n->touchesCancelled(t, e);
}
void UIResponder::motionBegan(UIEventSubtype m, const Ref<UIEvent>& e) {
    if (auto n = nextResponder()) n->motionBegan(m, e);
}
void UIResponder::motionEnded(UIEventSubtype m, const Ref<UIEvent>& e) {
    if (auto n = nextResponder()) n->motionEnded(m, e);
}
void UIResponder::motionCancelled(UIEventSubtype m, const Ref<UIEvent>& e) {
    if (auto n = nextResponder()) n->motionCancelled(m, e);
}
bool UIResponder::canPerformAction(const std::string& action, const Ref<NSObject>& sender) const {
    auto n = nextResponder();
    return n ? n->canPerformAction(action, sender) : false;
}

void UIResponder::performEditAction(const std::string& action, const Ref<NSObject>& sender) {
    if (auto n = nextResponder()) n->performEditAction(action, sender);
}
