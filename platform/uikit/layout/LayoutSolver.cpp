#include "platform/uikit/layout/LayoutSolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr double kEpsilon = 1e-9;

// Values that are an integer or a half up to rounding noise come back exact.
double tidy(double v) {
    double r = std::round(v * 1024) / 1024;
    return std::fabs(r - v) < 1e-7 ? r : v;
}
}  // namespace

int LayoutSolver::addVariable(double stayValue) {
    stays_.push_back(stayValue);
    return static_cast<int>(stays_.size()) - 1;
}

void LayoutSolver::add(Row row) { rows_.push_back(std::move(row)); }

bool LayoutSolver::satisfied(const Row& row, const std::vector<double>& values) const {
    double lhs = 0;
    for (const auto& t : row.terms) lhs += t.coefficient * values[t.variable];
    double d = lhs - row.constant;
    switch (row.relation) {
        case Relation::Equal: return std::fabs(d) < 1e-7;
        case Relation::LessThanOrEqual: return d < 1e-7;
        case Relation::GreaterThanOrEqual: return d > -1e-7;
    }
    return true;
}

// Gaussian elimination taking rows in the given order; a row dependent on those before it
// is skipped (and reported as not accepted when it contradicts them). Unknowns left free
// take their stay value.
std::vector<double> LayoutSolver::eliminate(const std::vector<const Row*>& equalities, std::vector<bool>& accepted) {
    const size_t n = stays_.size();
    std::vector<Dense> basis;  // reduced rows, each with a pivot
    std::vector<size_t> pivots;
    accepted.assign(equalities.size(), false);

    auto reduce = [&](Dense& r) {
        for (size_t k = 0; k < basis.size(); ++k) {
            double f = r.a[pivots[k]];
            if (f == 0) continue;
            for (size_t j = 0; j < n; ++j) r.a[j] -= f * basis[k].a[j];
            r.b -= f * basis[k].b;
        }
    };
    auto insert = [&](Dense r) -> bool {
        reduce(r);
        size_t pivot = n;
        double best = kEpsilon;
        for (size_t j = 0; j < n; ++j)
            if (std::fabs(r.a[j]) > best) best = std::fabs(r.a[j]), pivot = j;
        if (pivot == n) return false;
        double p = r.a[pivot];
        for (auto& v : r.a) v /= p;
        r.b /= p;
        r.a[pivot] = 1;
        // keep the basis fully reduced so back substitution is a read-out
        for (size_t k = 0; k < basis.size(); ++k) {
            double f = basis[k].a[pivot];
            if (f == 0) continue;
            for (size_t j = 0; j < n; ++j) basis[k].a[j] -= f * r.a[j];
            basis[k].b -= f * r.b;
        }
        basis.push_back(std::move(r));
        pivots.push_back(pivot);
        return true;
    };

    for (size_t i = 0; i < equalities.size(); ++i) {
        Dense d{std::vector<double>(n, 0.0), equalities[i]->constant};
        for (const auto& t : equalities[i]->terms) d.a[t.variable] += t.coefficient;
        Dense probe = d;
        reduce(probe);
        bool independent = std::any_of(probe.a.begin(), probe.a.end(), [](double v) { return std::fabs(v) > kEpsilon; });
        if (independent) {
            accepted[i] = insert(std::move(d));
        } else {
            accepted[i] = std::fabs(probe.b) < 1e-7;  // redundant but consistent
        }
    }
    for (size_t j = 0; j < n; ++j) {
        if (std::find(pivots.begin(), pivots.end(), j) != pivots.end()) continue;
        Dense stay{std::vector<double>(n, 0.0), stays_[j]};
        stay.a[j] = 1;
        insert(std::move(stay));
    }
    std::vector<double> values(n, 0.0);
    for (size_t k = 0; k < basis.size(); ++k) values[pivots[k]] = tidy(basis[k].b);
    return values;
}

// Breaks per priority, strongest first: a smaller vector is a better solution.
std::vector<int> LayoutSolver::score(const std::vector<double>& values, const std::vector<size_t>& order) const {
    std::vector<int> out;
    double level = -1;
    for (size_t i : order) {
        if (out.empty() || rows_[i].priority != level) out.push_back(0), level = rows_[i].priority;
        if (!satisfied(rows_[i], values)) ++out.back();
    }
    return out;
}

std::vector<double> LayoutSolver::run(const std::vector<size_t>& order, std::vector<bool>& held) {
    std::vector<double> values;
    std::vector<bool> accepted;
    // Each round holds one more inequality, so this ends.
    for (size_t round = 0; round <= rows_.size(); ++round) {
        std::vector<const Row*> equalities;
        for (size_t i : order)
            if (rows_[i].relation == Relation::Equal || held[i]) equalities.push_back(&rows_[i]);
        values = eliminate(equalities, accepted);
        bool changed = false;
        for (size_t i : order) {
            if (rows_[i].relation == Relation::Equal || held[i]) continue;
            if (!satisfied(rows_[i], values)) {
                held[i] = true;
                changed = true;
                break;
            }
        }
        if (!changed) break;
    }
    return values;
}

std::vector<double> LayoutSolver::solve() {
    conflicts_.clear();
    std::vector<size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rows_[a].priority > rows_[b].priority; });

    std::vector<bool> held(rows_.size(), false);  // inequalities held at their bound
    std::vector<double> values = run(order, held);
    // An inequality held early may stand in the way of a stronger one held later: let go of
    // each held one, weakest first, where the solution is no worse without it.
    auto best = score(values, order);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (!held[*it]) continue;
        std::vector<bool> trial = held;
        trial[*it] = false;
        auto v = run(order, trial);
        auto s = score(v, order);
        if (!trial[*it] && s <= best) {
            held = std::move(trial);
            values = std::move(v);
            best = std::move(s);
        }
    }
    for (size_t i : order)
        if (rows_[i].priority >= kRequired && !satisfied(rows_[i], values)) conflicts_.push_back(rows_[i].label);
    return values;
}
