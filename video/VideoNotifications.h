/*
 * Names the notifications through which the movie player reports a known duration, changes of load
 * and playback state and the end of playback; each text equals its constant's name.
 */
#pragma once
// The movie player's notification names.

inline constexpr const char* PKMovieDurationAvailableNotification = "PKMovieDurationAvailableNotification";
inline constexpr const char* PKMoviePlayerLoadStateDidChangeNotification = "PKMoviePlayerLoadStateDidChangeNotification";
inline constexpr const char* PKMoviePlayerPlaybackStateDidChangeNotification =
    "PKMoviePlayerPlaybackStateDidChangeNotification";
inline constexpr const char* PKMoviePlayerPlaybackDidFinishNotification = "PKMoviePlayerPlaybackDidFinishNotification";
