#pragma once
// The sandbox's find-a-teacher service, stateful: a posted request is listed by
// seek_teacher/orderList and answered over successive polls of seek_teacher/teacherList (one
// more applicant a poll, then a closing status); the teaching times and articles of a teacher,
// and the recommend-a-teacher form.

class SandboxServer;

void installFindTeacherRoutes(SandboxServer& server);
