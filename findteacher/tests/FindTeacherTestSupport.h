#pragma once
// The fixture of the teacher-finding tests: the UIKit harness with fixed-advance text and the
// client in the custom environment against the loopback sandbox, whose API routes hold the
// feature's demo data.

#include <memory>
#include <string>

#include "network/testing/SandboxUIKitTest.h"

class FindTeacherTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        useFixedAdvanceText();
    }
};
