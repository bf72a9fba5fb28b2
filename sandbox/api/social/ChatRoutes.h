#pragma once
// The marketplace routes the chat screens call, answering by their inputs: the chat permission
// by teacher (one teacher's students go to the institution's assistant), the customer-service
// greeting, a teacher's page address and the free call-back by callee number.

class SandboxServer;

// The teacher whose chats the institution's assistant takes, and that assistant.
inline constexpr const char* kSandboxForbiddenTeacher = "880003";
inline constexpr const char* kSandboxOrgAssistant = "890001";

void installChatRoutes(SandboxServer& server);
