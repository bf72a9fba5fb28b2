/*
 * Holds only compile-time strings, each spelled like its constant, and inline so that the files
 * including it share one definition.
 */
#pragma once
// The movie player's notification names, posted with the controller as object.

inline constexpr const char* PKMovieDurationAvailableNotification = "PKMovieDurationAvailableNotification";
inline constexpr const char* PKMoviePlayerLoadStateDidChangeNotification = "PKMoviePlayerLoadStateDidChangeNotification";
inline constexpr const char* PKMoviePlayerPlaybackStateDidChangeNotification = "PKMoviePlayerPlaybackStateDidChangeNotification";
// The reason for the finish travels in the notification's userInfo, so one name serves a normal
// end, an error and a user's exit.
inline constexpr const char* PKMoviePlayerPlaybackDidFinishNotification = "PKMoviePlayerPlaybackDidFinishNotification";
inline constexpr const char* PKMoviePlayerNowPlayingMovieDidChangeNotification =
    "PKMoviePlayerNowPlayingMovieDidChangeNotification";
inline constexpr const char* PKMoviePlayerIsAirPlayVideoActiveDidChangeNotification =
    "PKMoviePlayerIsAirPlayVideoActiveDidChangeNotification";
inline constexpr const char* PKMediaPlaybackIsPreparedToPlayDidChangeNotification =
    "PKMediaPlaybackIsPreparedToPlayDidChangeNotification";
inline constexpr const char* PKMoviePlayerReadyForDisplayDidChangeNotification =
    "PKMoviePlayerReadyForDisplayDidChangeNotification";
inline constexpr const char* PKMoviePlayerScalingModeDidChangeNotification = "PKMoviePlayerScalingModeDidChangeNotification";
// When advertisements play through, will-load comes as soon as play is asked for, and will-play
// and did-finish follow for each clip.
inline constexpr const char* ADPlayerPlayWillLoadNotification = "ADPlayerPlayWillLoadNotification";
inline constexpr const char* ADPlayerPlayWillPlayNotification = "ADPlayerPlayWillPlayNotification";
inline constexpr const char* ADPlayerPlaybackDidFinishNotification = "ADPlayerPlaybackDidFinishNotification";
// Comes in place of did-finish: a clip that cannot be loaded posts neither will-play nor
// did-finish.
inline constexpr const char* ADPlayerPlaybackDidFailedNotification = "ADPlayerPlaybackDidFailedNotification";
