#pragma once
// What view animations ran: each block (animate, spring, transition, begin/commit) with its
// timing and the view properties changed inside it, and how it ended. Tests read it; it
// never changes what runs.

#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class UIView;

struct UIViewAnimationRecord {
    std::string kind;         // "animate", "spring", "transition", "commit"
    std::string animationID;  // begin/commit form
    double start = 0;         // clock time the block was committed
    double delay = 0;
    double duration = 0;
    unsigned options = 0;
    double damping = 0, velocity = 0;
    struct Change {
        Weak<UIView> view;
        std::string key;  // "position", "bounds", "opacity", "transform", "backgroundColor"
    };
    std::vector<Change> changes;
    Weak<UIView> transitionView;
    bool completed = false;
    bool finished = false;

    double end() const { return start + delay + duration; }
    bool changed(const Ref<UIView>& view, const std::string& key) const;
};

class UIViewAnimationRecorder : public NSObject {
public:
    static Ref<UIViewAnimationRecorder> shared();
    const std::vector<Ref<UIViewAnimationRecord>>& records() const { return records_; }
    Ref<UIViewAnimationRecord> last() const { return records_.empty() ? nullptr : records_.back(); }
    // The blocks that animated `key` of `view` (any key when empty).
    std::vector<Ref<UIViewAnimationRecord>> recordsFor(const Ref<UIView>& view, const std::string& key = "") const;
    void add(const Ref<UIViewAnimationRecord>& record) { records_.push_back(record); }
    void clear() { records_.clear(); }

private:
    std::vector<Ref<UIViewAnimationRecord>> records_;
};
