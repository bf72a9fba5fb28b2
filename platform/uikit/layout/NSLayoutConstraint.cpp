/*
 * Stores constraints on views and turns them into subview geometry. Creating a constraint installs
 * a layout hook, and activating it places it on the nearest common ancestor of its items. When the
 * hook runs for a view, solveSubviewsOf gathers the relevant constraints, gives each constrained
 * subview four unknowns, passes the rows to LayoutSolver and writes back bounds and centres.
 * systemLayoutSizeFittingSize shares these helpers but also leaves the view's own size unknown,
 * and returns a size without moving anything. Content priorities live in a shared table beside the
 * views.
 */
#include "platform/uikit/layout/NSLayoutConstraint.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/uikit/layout/LayoutSolver.h"
#include "platform/uikit/views/UIView.h"

namespace {
// Index 0 is horizontal and 1 vertical. The weak reference shows whether the address used as the
// key still belongs to the same view.
struct Priorities {
    Weak<const NSObject> view;
    UILayoutPriority hugging[2] = {UILayoutPriorityDefaultLow, UILayoutPriorityDefaultLow};
    UILayoutPriority compression[2] = {UILayoutPriorityDefaultHigh, UILayoutPriorityDefaultHigh};
};

struct PriorityTable : NSObject {
    std::map<const UIView*, Priorities> entries;
    Priorities* find(const UIView& view) {
        auto it = entries.find(&view);
        if (it == entries.end()) return nullptr;
        // An entry of a view that has gone (its address reused) does not count.
        if (it->second.view.expired()) {
            entries.erase(it);
            return nullptr;
        }
        return &it->second;
    }
    // A new entry starts with the default priorities, so setting one value leaves the other three
    // as they were reported before.
    Priorities& at(const UIView& view) {
        if (auto p = find(view)) return *p;
        Priorities p;
        p.view = view.weak_from_this();
        return entries[&view] = p;
    }
};

PriorityTable& priorities() { return *Singletons::shared<PriorityTable>(); }

// Climbs from the first view and stops at the first one that is, or contains, the second, which
// makes the result the nearest shared ancestor. Without a second view the first is its own holder,
// so a fixed width is installed on the view itself. Views in separate trees give null.
Ref<UIView> commonAncestor(const Ref<UIView>& a, const Ref<UIView>& b) {
    if (!b) return a;
    for (Ref<UIView> v = a; v; v = v->superview())
        if (v == b || b->isDescendantOfView(v)) return v;
    return nullptr;
}

// Finds where a constraint is installed by looking for the very same object in the lists of both
// items and their ancestors. Starting from the second item too can still reach the holder after
// the first has been moved elsewhere. The cost grows with the depth of the tree and the number of
// constraints on the way.
Ref<UIView> holderOf(const NSLayoutConstraint& c) {
    for (const Ref<UIView>& start : {c.firstItem(), c.secondItem()})
        for (Ref<UIView> v = start; v; v = v->superview())
            for (const auto& installed : v->constraints())
                if (installed.get() == &c) return v;
    return nullptr;
}

// The attribute as terms over a view's unknowns (x, y, width, height), or as a number for a
// view whose frame is known.
struct Expression {
    std::vector<LayoutSolver::Term> terms;
    double constant = 0;
};

// The offsets 0 to 3 must match the order in which addViewUnknowns creates its variables. The
// right edge of a view with base 4 becomes variable 4 plus variable 6, while for a known view with
// x 10 and width 50 it is the constant 60. Leading is treated as left, trailing as right, and
// baseline as bottom.
Expression expressionFor(NSLayoutAttribute a, int base, CGRect known, bool unknown) {
    Expression e;
    auto term = [&](int offset, double k) {
        if (unknown) e.terms.push_back({base + offset, k});
    };
    CGFloat x = known.origin.x, y = known.origin.y, w = known.size.width, h = known.size.height;
    switch (a) {
        case NSLayoutAttributeLeft:
        case NSLayoutAttributeLeading: unknown ? term(0, 1) : void(e.constant = x); break;
        case NSLayoutAttributeRight:
        case NSLayoutAttributeTrailing: unknown ? (term(0, 1), term(2, 1)) : void(e.constant = x + w); break;
        case NSLayoutAttributeCenterX: unknown ? (term(0, 1), term(2, 0.5)) : void(e.constant = x + w / 2); break;
        case NSLayoutAttributeWidth: unknown ? term(2, 1) : void(e.constant = w); break;
        case NSLayoutAttributeTop: unknown ? term(1, 1) : void(e.constant = y); break;
        case NSLayoutAttributeBottom:
        case NSLayoutAttributeBaseline: unknown ? (term(1, 1), term(3, 1)) : void(e.constant = y + h); break;
        case NSLayoutAttributeCenterY: unknown ? (term(1, 1), term(3, 0.5)) : void(e.constant = y + h / 2); break;
        case NSLayoutAttributeHeight: unknown ? term(3, 1) : void(e.constant = h); break;
        case NSLayoutAttributeNotAnAttribute: break;
    }
    return e;
}

// Adapts the solver call to the hook's signature; the list of broken constraints is dropped here.
void constraintHook(UIView& view) { NSLayoutConstraint::solveSubviewsOf(view); }
}  // namespace

NSLayoutConstraint::NSLayoutConstraint(const Ref<UIView>& view1, NSLayoutAttribute attr1, NSLayoutRelation relation,
                                       const Ref<UIView>& view2, NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant)
    : firstItem_(view1),
      secondItem_(view2),
      firstAttribute_(attr1),
      secondAttribute_(view2 ? attr2 : NSLayoutAttributeNotAnAttribute),
      relation_(relation),
      multiplier_(multiplier),
      constant_(constant) {
    installLayoutHook();
}

Ref<NSLayoutConstraint> NSLayoutConstraint::constraintWithItem(const Ref<UIView>& view1, NSLayoutAttribute attr1,
                                                               NSLayoutRelation relation, const Ref<UIView>& view2,
                                                               NSLayoutAttribute attr2, CGFloat multiplier, CGFloat constant) {
    return make<NSLayoutConstraint>(view1, attr1, relation, view2, attr2, multiplier, constant);
}

// The hook is one static pointer, so setting it again for each new constraint changes nothing.
void NSLayoutConstraint::installLayoutHook() { UIView::constraintLayoutHook = &constraintHook; }

void NSLayoutConstraint::setConstant(CGFloat constant) {
    constant_ = constant;
    // The holder may lie well above the view being placed, whereas the first item's frame is
    // written during its superview's pass. Both are therefore marked.
    if (auto holder = holderOf(*this)) holder->setNeedsLayout();
    if (auto first = firstItem())
        if (auto parent = first->superview()) parent->setNeedsLayout();
}

// The answer comes from the views' lists and not from a stored flag, so a constraint removed
// directly from its holder also reads as inactive.
bool NSLayoutConstraint::isActive() const { return holderOf(*this) != nullptr; }

void NSLayoutConstraint::setActive(bool active) {
    if (active == isActive()) return;
    auto self = this->self<NSLayoutConstraint>();
    if (active) {
        // The ancestor is looked up at activation, so the items must already be in the same tree;
        // otherwise a message is printed and the constraint stays inactive.
        Ref<UIView> holder = commonAncestor(firstItem(), secondItem());
        if (!holder) {
            std::fprintf(stderr, "Unable to activate constraint: its items have no common ancestor\n");
            return;
        }
        holder->addConstraint(self);
        installedOn_ = holder;
        holder->setNeedsLayout();
        // A size constraint is installed on the view itself, but that view's frame is solved in
        // its superview's pass, so marking the holder alone would not be enough.
        if (auto parent = holder->superview()) parent->setNeedsLayout();
    } else if (auto holder = holderOf(*this)) {
        holder->removeConstraint(self);
        installedOn_.reset();
        holder->setNeedsLayout();
    }
}

void NSLayoutConstraint::activateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c) c->setActive(true);
}

void NSLayoutConstraint::deactivateConstraints(const std::vector<Ref<NSLayoutConstraint>>& constraints) {
    for (const auto& c : constraints)
        if (c) c->setActive(false);
}

// Compares identity only: a constraint on a child or parent of the view does not count. A null
// view gives false, which keeps it from matching a constraint that has no second item.
bool NSLayoutConstraint::affects(const UIView* view) const {
    return view && (firstItem().get() == view || secondItem().get() == view);
}

// Reading a priority creates no entry; a view that was never configured gets the default.
UILayoutPriority NSLayoutConstraint::contentHuggingPriority(const UIView& view, UILayoutConstraintAxis axis) {
    auto p = priorities().find(view);
    return p ? p->hugging[axis] : UILayoutPriorityDefaultLow;
}

void NSLayoutConstraint::setContentHuggingPriority(const UIView& view, UILayoutPriority priority, UILayoutConstraintAxis axis) {
    priorities().at(view).hugging[axis] = priority;
}

UILayoutPriority NSLayoutConstraint::contentCompressionResistancePriority(const UIView& view, UILayoutConstraintAxis axis) {
    auto p = priorities().find(view);
    return p ? p->compression[axis] : UILayoutPriorityDefaultHigh;
}

void NSLayoutConstraint::setContentCompressionResistancePriority(const UIView& view, UILayoutPriority priority,
                                                                 UILayoutConstraintAxis axis) {
    priorities().at(view).compression[axis] = priority;
}

// UIView's own spelling of the priorities.
float UIView::contentHuggingPriorityForAxis(int axis) const {
    // A non-zero axis becomes 1, which keeps the index inside the two-element arrays.
    return NSLayoutConstraint::contentHuggingPriority(*this, static_cast<UILayoutConstraintAxis>(axis != 0));
}
void UIView::setContentHuggingPriority(float priority, int axis) {
    NSLayoutConstraint::setContentHuggingPriority(*this, priority, static_cast<UILayoutConstraintAxis>(axis != 0));
}
float UIView::contentCompressionResistancePriorityForAxis(int axis) const {
    return NSLayoutConstraint::contentCompressionResistancePriority(*this, static_cast<UILayoutConstraintAxis>(axis != 0));
}
void UIView::setContentCompressionResistancePriority(float priority, int axis) {
    NSLayoutConstraint::setContentCompressionResistancePriority(*this, priority, static_cast<UILayoutConstraintAxis>(axis != 0));
}

namespace {
// The four unknowns (x, y, width, height) of a view starting at `start`, with its intrinsic
// size's wishes and sizes that never go negative. Returns the first unknown's number.
int addViewUnknowns(LayoutSolver& solver, UIView& v, CGRect start) {
    // The four variables must be added one after another, because other code reaches them as b to
    // b + 3. The start values are what the solver falls back on for whatever the constraints leave
    // open.
    int b = solver.addVariable(start.origin.x);
    solver.addVariable(start.origin.y);
    solver.addVariable(start.size.width);
    solver.addVariable(start.size.height);
    CGSize intrinsic = v.intrinsicContentSize();
    for (int axis = 0; axis < 2; ++axis) {
        CGFloat value = axis == 0 ? intrinsic.width : intrinsic.height;
        // No wish is added for an axis without an intrinsic size, so other constraints or the
        // start value decide it.
        if (value == UIView::UIViewNoIntrinsicMetric) continue;
        auto a = static_cast<UILayoutConstraintAxis>(axis);
        int var = b + 2 + axis;
        // The intrinsic size becomes two inequalities and not one equality, so growing and
        // shrinking can be resisted with different strength. An intrinsic width of 80 gives width
        // >= 80 at the compression priority and width <= 80 at the hugging priority.
        solver.add({{{var, 1}},
                    LayoutSolver::Relation::GreaterThanOrEqual,
                    value,
                    NSLayoutConstraint::contentCompressionResistancePriority(v, a),
                    "compression"});
        solver.add({{{var, 1}},
                    LayoutSolver::Relation::LessThanOrEqual,
                    value,
                    NSLayoutConstraint::contentHuggingPriority(v, a),
                    "hugging"});
    }
    solver.add({{{b + 2, 1}}, LayoutSolver::Relation::GreaterThanOrEqual, 0, UILayoutPriorityRequired, "width"});
    solver.add({{{b + 3, 1}}, LayoutSolver::Relation::GreaterThanOrEqual, 0, UILayoutPriorityRequired, "height"});
    return b;
}

// The constraints installed on `holders` that are about any of `subjects`, each once.
std::vector<Ref<NSLayoutConstraint>> constraintsAbout(const std::vector<const UIView*>& holders,
                                                      const std::vector<const UIView*>& subjects) {
    // The order of discovery carries meaning: the solver settles equal priorities in the order the
    // rows arrive, so changing the order of the holders can change which of two conflicting
    // constraints wins.
    std::vector<Ref<NSLayoutConstraint>> relevant;
    for (const UIView* holder : holders)
        for (const auto& c : holder->constraints()) {
            if (std::find(relevant.begin(), relevant.end(), c) != relevant.end()) continue;
            for (const UIView* subject : subjects)
                if (c->affects(subject)) {
                    relevant.push_back(c);
                    break;
                }
        }
    return relevant;
}

// Each constraint as a row of the solver. `unknownBase` gives the first unknown of a view
// being solved (or −1), `knownRect` the rectangle of any other view in the solved frame.
// Returns the constraints in the order of their rows' labels.
std::vector<Ref<NSLayoutConstraint>> addConstraintRows(LayoutSolver& solver, const std::vector<Ref<NSLayoutConstraint>>& relevant,
                                                       const std::map<const UIView*, int>& unknownBase,
                                                       const std::function<CGRect(const Ref<UIView>&)>& knownRect) {
    std::vector<Ref<NSLayoutConstraint>> used;
    for (const auto& c : relevant) {
        Ref<UIView> a = c->firstItem(), b = c->secondItem();
        if (!a) continue;
        auto side = [&](const Ref<UIView>& v, NSLayoutAttribute attr) {
            // Views being solved contribute variables and no constant; other views contribute only
            // a number taken from their current rectangle.
            auto it = unknownBase.find(v.get());
            bool unknown = it != unknownBase.end();
            return expressionFor(attr, unknown ? it->second : 0, unknown ? CGRectZero : knownRect(v), unknown);
        };
        Expression left = side(a, c->firstAttribute());
        LayoutSolver::Row row;
        row.terms = left.terms;
        // Variables are collected on the left and numbers on the right, so the first item's
        // constant is subtracted here and the second's is added below. For right = superview right
        // - 10 in a superview 320 wide, the row becomes x + width = -10 - 0 + 320 = 310.
        row.constant = c->constant() - left.constant;
        if (b && c->secondAttribute() != NSLayoutAttributeNotAnAttribute) {
            Expression right = side(b, c->secondAttribute());
            for (auto t : right.terms) row.terms.push_back({t.variable, -c->multiplier() * t.coefficient});
            row.constant += c->multiplier() * right.constant;
        }
        if (row.terms.empty()) continue;  // about known views only
        // The cast relies on both enums using -1, 0 and 1 for less, equal and greater.
        row.relation = static_cast<LayoutSolver::Relation>(c->relation());
        row.priority = c->priority;
        // The label is the constraint's index in the returned list, so it has to be taken before
        // the push. Skipped constraints use up no number.
        row.label = std::to_string(used.size());
        used.push_back(c);
        solver.add(std::move(row));
    }
    return used;
}

std::vector<Ref<UIView>> constrainedSubviews(UIView& view) {
    std::vector<Ref<UIView>> placed;
    for (const auto& sub : view.subviews())
        if (!sub->translatesAutoresizingMaskIntoConstraints) placed.push_back(sub);
    // Updating may add or change constraints, so it has to finish before the callers collect them.
    // It runs over the finished list of strong references, not over the live subviews.
    for (const auto& sub : placed) sub->updateConstraintsIfNeeded();
    return placed;
}
}  // namespace

// Returns the required constraints that could not be met, or an empty list when none are broken or
// no subview is placed by constraints.
std::vector<Ref<NSLayoutConstraint>> NSLayoutConstraint::solveSubviewsOf(UIView& view) {
    // The unknowns: subviews placed by constraints.
    std::vector<Ref<UIView>> placed = constrainedSubviews(view);
    if (placed.empty()) return {};

    // The constraints about them: installed here, on them, or above.
    std::vector<const UIView*> holders{&view}, subjects;
    for (const auto& sub : placed) {
        holders.push_back(sub.get());
        subjects.push_back(sub.get());
    }
    // A constraint between a subview and a view outside this one is installed on a higher
    // ancestor, so the search has to include the whole chain above.
    for (Ref<UIView> up = view.superview(); up; up = up->superview()) holders.push_back(up.get());
    std::vector<Ref<NSLayoutConstraint>> relevant = constraintsAbout(holders, subjects);
    Ref<UIView> viewRef = std::static_pointer_cast<UIView>(view.shared_from_this());

    // A constrained descendant that a constraint ties to an unknown view is solved with it, in
    // this view's coordinates: its frame is not laid out yet (its parent's pass comes later), so
    // read as known it would push its parent back to where it was. Only the subviews' frames are
    // set here; each descendant gets the same answer in its parent's own pass.
    std::vector<Ref<UIView>> inner;
    // Each round can bring in constraints that reach one level deeper, so the search repeats until
    // nothing is added. A view joins only if its parent is already being solved, and only once,
    // which bounds the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& c : relevant)
            for (const Ref<UIView>& item : {c->firstItem(), c->secondItem()}) {
                if (!item || item->translatesAutoresizingMaskIntoConstraints) continue;
                if (std::find(subjects.begin(), subjects.end(), item.get()) != subjects.end()) continue;
                Ref<UIView> parent = item->superview();
                if (!parent || std::find(subjects.begin(), subjects.end(), parent.get()) == subjects.end()) continue;
                item->updateConstraintsIfNeeded();
                inner.push_back(item);
                holders.push_back(item.get());
                subjects.push_back(item.get());
                grew = true;
            }
        // The list is rebuilt only after the walk over it has ended. New subjects make more
        // constraints relevant, and new holders add the ones installed on them.
        if (grew) relevant = constraintsAbout(holders, subjects);
    }

    LayoutSolver solver;
    std::map<const UIView*, int> base;
    for (const auto& sub : placed) base[sub.get()] = addViewUnknowns(solver, *sub, sub->frame());
    // Deeper views start from frames converted to this view's coordinates, because the rows of one
    // solve must share a single coordinate system.
    for (const auto& sub : inner)
        base[sub.get()] = addViewUnknowns(solver, *sub, sub->superview()->convertRectToView(sub->frame(), viewRef));
    // A view's rectangle in this view's coordinates: its own bounds for this view.
    auto knownRect = [&](const Ref<UIView>& v) -> CGRect {
        // The origin is 0 even if the bounds have been scrolled, so subviews pinned to this view
        // stay fixed in its content and do not follow the scroll offset.
        if (v.get() == &view) return CGRectMake(0, 0, view.bounds().size.width, view.bounds().size.height);
        return v->convertRectToView(v->bounds(), viewRef);
    };
    std::vector<Ref<NSLayoutConstraint>> used = addConstraintRows(solver, relevant, base, knownRect);
    std::vector<double> values = solver.solve();
    for (const auto& sub : placed) {
        int b = base[sub.get()];
        // The solver accepts a relation that misses by less than 1e-7, so a size can come back
        // very slightly negative; the clamp keeps that out of the geometry.
        CGRect f = CGRectMake(values[b], values[b + 1], std::max(0.0, values[b + 2]), std::max(0.0, values[b + 3]));
        // The solved rectangle is the untransformed one: it sets the bounds' size and the
        // centre, so a turned or scaled view keeps its transform.
        CGRect bounds = sub->bounds();
        // Only changed values are written, so a layout that has settled calls no setters. The
        // bounds origin is left as it was.
        if (bounds.size != f.size) {
            bounds.size = f.size;
            sub->setBounds(bounds);
        }
        const CGPoint center{CGRectGetMidX(f), CGRectGetMidY(f)};
        if (sub->center() != center) sub->setCenter(center);
    }
    std::vector<Ref<NSLayoutConstraint>> broken;
    for (const auto& label : solver.conflicts()) {
        // Numeric labels belong to real constraints, so "7" leads to used[7]. Words such as
        // "width" or "compression" mark rows made for the views themselves and have no constraint
        // to report.
        if (label.empty() || !std::isdigit(static_cast<unsigned char>(label[0]))) continue;
        broken.push_back(used[std::stoul(label)]);
    }
    if (!broken.empty())
        std::fprintf(stderr, "Unable to simultaneously satisfy constraints (%zu broken) in %s\n", broken.size(),
                     view.className().c_str());
    return broken;
}

CGSize UIView::systemLayoutSizeFittingSize(CGSize targetSize) {
    // Both axes use the weak fitting level, so the target size is a wish that content and stronger
    // constraints override.
    return systemLayoutSizeFittingSize(targetSize, UILayoutPriorityFittingSizeLevel, UILayoutPriorityFittingSizeLevel);
}

CGSize UIView::systemLayoutSizeFittingSize(CGSize targetSize, float horizontalFittingPriority, float verticalFittingPriority) {
    // This view's rectangle is unknown too, its origin held at its own (0, 0); the
    // constraints that hold it to its superview are not asked.
    std::vector<Ref<UIView>> placed = constrainedSubviews(*this);
    std::vector<const UIView*> holders{this}, subjects{this};
    for (const auto& sub : placed) {
        holders.push_back(sub.get());
        subjects.push_back(sub.get());
    }
    std::vector<Ref<NSLayoutConstraint>> relevant = constraintsAbout(holders, subjects);
    Ref<UIView> me = std::static_pointer_cast<UIView>(shared_from_this());

    LayoutSolver solver;
    std::map<const UIView*, int> base;
    // Taking the target as the start value means that an axis nothing else decides keeps the
    // target size.
    int own = addViewUnknowns(solver, *this, CGRectMake(0, 0, targetSize.width, targetSize.height));
    base[this] = own;
    // Fixing the origin leaves only the size to be found and lets the subviews' edges be measured
    // from 0.
    solver.add({{{own, 1}}, LayoutSolver::Relation::Equal, 0, UILayoutPriorityRequired, "origin"});
    solver.add({{{own + 1, 1}}, LayoutSolver::Relation::Equal, 0, UILayoutPriorityRequired, "origin"});
    // The target competes as an ordinary row at the given priority. With target width 0 at the
    // fitting level and a child of intrinsic width 80 pinned 10 inside both sides, the child's
    // compression wish wins and the width comes out as 10 + 80 + 10 = 100. At required priority
    // the target would compete on equal terms with the pins.
    solver.add({{{own + 2, 1}}, LayoutSolver::Relation::Equal, targetSize.width, horizontalFittingPriority, "target"});
    solver.add({{{own + 3, 1}}, LayoutSolver::Relation::Equal, targetSize.height, verticalFittingPriority, "target"});
    for (const auto& sub : placed) base[sub.get()] = addViewUnknowns(solver, *sub, sub->frame());
    // Only views outside the solved set get here, and they count with the place and size they have
    // now.
    auto knownRect = [&](const Ref<UIView>& v) -> CGRect { return v->convertRectToView(v->bounds(), me); };
    addConstraintRows(solver, relevant, base, knownRect);
    std::vector<double> values = solver.solve();
    // Just the size is read out: subviews keep their present frames, and conflicts are not
    // reported.
    return {std::max(0.0, values[own + 2]), std::max(0.0, values[own + 3])};
}
