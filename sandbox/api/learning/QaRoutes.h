#pragma once
// The question-and-answer routes of the sandbox, with state: the subject tree and the credit
// balance ("wenda/allSubject"), asking ("wenda/askQuestion": a known subject, a text or a
// picture, a reward the balance covers; the question is listed at once and a teacher's answer
// follows), the student's list ("wenda/studentQuestionList", five a page, newest first, every
// state among the samples), replies ("wenda/answer", kept on their question), and the two web
// pages: the question page "/wenda/questionDetail?number=" and the answer page
// "/wenda/questionAnswer?number=&teacher_id=", both raising the client's bridge events.
// POST /sandbox/qa/clear empties the list (the demo's no-question state).

#include <string>
#include <vector>

#include "sandbox/SandboxServer.h"

struct QaReply {
    std::string questionNumber, teacherNumber, content, pic, audio, audioLength;
};

class QaRoutes {
public:
    static constexpr long kStartBalance = 149;
    static std::shared_ptr<QaRoutes> install(SandboxServer& server);
    std::vector<QaReply> replies() const;
    long balance() const;
    struct State;

private:
    std::shared_ptr<State> state_;
};
