#include <gtest/gtest.h>

#include "platform/sdk/countdown/CountdownView.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class Finished : public CountdownViewDelegate {
public:
    int calls = 0;
    void countdownFinished(const Ref<CountdownView>&) override { ++calls; }
};

using CountdownViewTest = UIKitTest;

TEST_F(CountdownViewTest, CountsOncePerSecondToTheFinishTextThenTellsTheDelegate) {
    auto view = make<CountdownView>(CGRect{0, 0, 320, 480});
    auto finished = std::make_shared<Finished>();
    view->countdownFrom = 3;
    view->finishText = "上线啦";
    view->delegate = finished;
    view->start();
    std::vector<std::string> shown{view->countdownLabel()->text()};
    for (int i = 0; i < 3; ++i) {
        advance(1);
        shown.push_back(view->countdownLabel()->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "上线啦"}));
    EXPECT_EQ(finished->calls, 0);
    advance(1);
    EXPECT_EQ(finished->calls, 1);
    EXPECT_FALSE(view->isRunning());
    advance(5);
    EXPECT_EQ(finished->calls, 1);
    // A second start begins again from the start value.
    view->start();
    advance(1.5);
    EXPECT_EQ(view->countdownLabel()->text(), "2");
}

}  // namespace
