#pragma once
// The video routes of the sandbox, answered by their inputs from sandbox/data/video/videos.json:
//   video/fetchInfo (section_id, number, video_type "1" download / "2" play): the lesson's
//     play information, its files' real sizes and URLs on the file host ("localhost", not the
//     API's address, so a client can tell the two apart); an unknown lesson gives code 0;
//   video_course/getVideoItems (number): the course's lessons.
// The lesson files are made at build time under /media/video/; lesson-slow.mp4 (the test
// lesson's high definition) is served at 100 000 bytes a second.

#include "sandbox/SandboxServer.h"

void installVideoRoutes(SandboxServer& server);
