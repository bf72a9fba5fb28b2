#pragma once
// The arithmetic under constraint layout: linear relations over numbered unknowns, each
// with a priority, solved exactly by elimination. Relations are taken strongest first (ties
// in the order given); an equality that contradicts stronger ones is dropped, and an
// inequality that the current solution breaks is held at its bound from then on, so a
// weaker wish yields to it. "Stays" (every unknown near a given value at the weakest
// level) make every solution complete.

#include <map>
#include <string>
#include <vector>

class LayoutSolver {
public:
    enum class Relation { LessThanOrEqual = -1, Equal = 0, GreaterThanOrEqual = 1 };
    static constexpr double kRequired = 1000;

    struct Term {
        int variable;
        double coefficient;
    };
    struct Row {
        std::vector<Term> terms;  // sum(terms) relation constant
        Relation relation = Relation::Equal;
        double constant = 0;
        double priority = kRequired;
        std::string label;  // for the conflict log
    };

    int addVariable(double stayValue);
    int variableCount() const { return static_cast<int>(stays_.size()); }
    void add(Row row);

    // Solves and returns one value per unknown.
    std::vector<double> solve();
    // Labels of required relations that could not all hold in the last solve.
    const std::vector<std::string>& conflicts() const { return conflicts_; }

private:
    struct Dense {
        std::vector<double> a;
        double b = 0;
    };
    bool satisfied(const Row& row, const std::vector<double>& values) const;
    std::vector<int> score(const std::vector<double>& values, const std::vector<size_t>& order) const;
    std::vector<double> run(const std::vector<size_t>& order, std::vector<bool>& held);
    std::vector<double> eliminate(const std::vector<const Row*>& equalities, std::vector<bool>& accepted);

    std::vector<double> stays_;
    std::vector<Row> rows_;
    std::vector<std::string> conflicts_;
};
