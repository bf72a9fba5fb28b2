#pragma once
// The answers of an outside party (the user in another app, the store's sheet) to requests
// that wait for them: an answer ends the oldest waiting request, or, with none waiting, is kept
// for the next one. One per stand-in; answers are delivered by tests and the driver.

#include <deque>
#include <functional>
#include <utility>

template <class Answer> class AnswerQueue {
public:
    using Waiter = std::function<void(const Answer&)>;

    // A request starts waiting; an answer scripted before it ends it at once.
    void wait(Waiter waiter) {
        if (scripted_.empty()) {
            waiting_.push_back(std::move(waiter));
            return;
        }
        Answer answer = std::move(scripted_.front());
        scripted_.pop_front();
        waiter(answer);
    }
    // Ends the oldest waiting request, else keeps the answer for the next.
    void deliver(Answer answer) {
        if (waiting_.empty()) {
            scripted_.push_back(std::move(answer));
            return;
        }
        Waiter waiter = std::move(waiting_.front());
        waiting_.pop_front();
        waiter(answer);
    }
    size_t waiting() const { return waiting_.size(); }
    size_t scripted() const { return scripted_.size(); }
    void clear() {
        waiting_.clear();
        scripted_.clear();
    }

private:
    std::deque<Waiter> waiting_;
    std::deque<Answer> scripted_;
};
