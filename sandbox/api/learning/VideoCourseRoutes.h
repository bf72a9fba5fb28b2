#pragma once
// The video course detail of the sandbox, answered by its input from
// sandbox/data/video/video-courses.json: video_course/detail (number) gives the course with
// its lessons and the student's state for it (free and joined, paid, bought, bought and
// expired, taken off sale, free and not joined yet) with its pay, order and share addresses;
// an unknown number gives code 0. video_course/addFree joins a free course for the signed-in
// user (by token), so that user's next detail reads it joined; anonymous tokens are refused.
// order/studentVideoCourse pages the signed-in student's bought courses by next_cursor;
// video/videorank gives the ranking of its type (1 free, 2 best-selling). video_history/getHistory,
// setHistory and delHistory keep one play history per user (by token), newest first;
// student_center/videoClass gives the channel's blocks (all empty for the cities listed empty).

#include "sandbox/SandboxServer.h"

void installVideoCourseRoutes(SandboxServer& server);
