#include "platform/uikit/UIResponder.h"

#include "platform/uikit/UICollectionView.h"
#include "platform/uikit/UICollectionViewCell.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITouch.h"
#include "platform/uikit/UIView.h"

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
// The nearest view of class V that holds `view`.
template <class V>
Ref<V> holderOf(const Ref<UIView>& view) {
    for (Ref<UIView> v = view->superview(); v; v = v->superview())
        if (auto found = std::dynamic_pointer_cast<V>(v)) return found;
    return nullptr;
}

// A touch that lifts inside a table or collection cell taps the cell's row or item, as a finger
// does: highlight, will-select, select, did-select. It is answered here, in the chain's default,
// so every cell class has it; a touch a recogniser took, a control or a view that keeps its
// touches, a cell that takes no touches and a finger lifted outside the cell tap nothing.
bool tapCell(UIResponder* responder, const UITouchSet& touches) {
    if (touches.empty()) return false;
    if (auto* cell = dynamic_cast<UITableViewCell*>(responder)) {
        auto me = cell->self<UITableViewCell>();
        if (!CGRectContainsPoint(cell->bounds(), touches.front()->locationInView(me))) return false;
        auto table = holderOf<UITableView>(me);
        auto path = table ? table->indexPathForCell(me) : std::nullopt;
        if (!path) return false;  // a cell used as some other view of the table
        table->userTapRowAtIndexPath(*path);
        return true;
    }
    if (auto* cell = dynamic_cast<UICollectionViewCell*>(responder)) {
        auto me = cell->self<UICollectionViewCell>();
        if (!CGRectContainsPoint(cell->bounds(), touches.front()->locationInView(me))) return false;
        auto collection = holderOf<UICollectionView>(me);
        auto path = collection ? collection->indexPathForCell(me) : std::nullopt;
        if (!path) return false;
        collection->userTapItemAtIndexPath(*path);
        return true;
    }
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
