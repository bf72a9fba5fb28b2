#pragma once
// The marketplace routes of the messages screens, answering by their inputs: the message
// centre's notices paged by the last shown id ("eid", "0" for the first page).

class SandboxServer;

// Notices the centre holds, newest (highest id) first, and the size of one page.
inline constexpr long kSandboxNoticeCount = 23;
inline constexpr long kSandboxNoticePage = 10;

void installContactsRoutes(SandboxServer& server);
