#pragma once
// The named events chat cells raise up the responder chain (ui/base UIResponder+Router); the
// message list takes them all. Each carries the message (or the link or number text) as the
// event's object or under kVXRouterEventUserInfoObject.

inline constexpr const char* kVXRouterEventUserInfoObject = "kVXRouterEventUserInfoObject";
inline constexpr const char* kVXRouterEventChatCellHeadTapEventName = "kVXRouterEventChatCellHeadTapEventName";
inline constexpr const char* kVXRouterEventChatCellBubbleTapEventName = "kVXRouterEventChatCellBubbleTapEventName";
inline constexpr const char* kVXResendButtonTapEventName = "kVXResendButtonTapEventName";
inline constexpr const char* kVXRouterEventImageBubbleTapEventName = "kVXRouterEventImageBubbleTapEventName";
inline constexpr const char* kVXRouterEventAudioBubbleTapEventName = "kVXRouterEventAudioBubbleTapEventName";
inline constexpr const char* kRouterEventChatCellBubbleCardEventName = "kRouterEventChatCellBubbleCardEventName";
inline constexpr const char* kVXRouterEventLinkName = "kVXRouterEventLinkName";
inline constexpr const char* kVXRouterEventPhoneCall = "kVXRouterEventPhoneCall";
