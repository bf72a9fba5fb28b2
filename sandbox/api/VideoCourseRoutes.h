#pragma once
// The video course detail of the sandbox, answered by its input from
// sandbox/data/video/video-courses.json: video_course/detail (number) gives the course with
// its lessons and the student's state for it (free and joined, paid, bought, bought and
// expired, taken off sale); an unknown number gives code 0.

#include "sandbox/SandboxServer.h"

void installVideoCourseRoutes(SandboxServer& server);
