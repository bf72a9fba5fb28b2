#pragma once
// The sandbox's search: teacher, course and institution results paged by next_cursor, with map
// groups near the asked position, the option lists and the keyword suggestions of the
// suggestion host ("/app").

#include "sandbox/SandboxServer.h"

void installSearchRoutes(SandboxServer& server);
