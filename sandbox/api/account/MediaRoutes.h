#pragma once
// The media routes of the sandbox: voice clip uploads (kept, and served back under
// /storage/audio/) and the scanner's code check.
//
// Code check ("student_center/QRcodeCheck", field "content"):
//   http(s)://…            type "2", the address
//   quorvel-teacher:<n>    type "4", the teacher number
//   quorvel-ad:<address>   type "5", the ad address ("ad/startPage" with a "content" answers one entry)
//   quorvel-expired        code 0, "该二维码已失效"
//   anything else          type "9", the text

#include "sandbox/SandboxServer.h"

void installMediaRoutes(SandboxServer& server);
