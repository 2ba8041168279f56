#pragma once

#include <QtGlobal>

// The version data of this program, kept in one place: the version record of
// the running program, the "Version" line of the preferences file, the about
// box and the update check all take it from here.
namespace ProgramVersion {
inline constexpr qint64 kMajor = 11;
inline constexpr qint64 kMinor = 5;
inline constexpr qint64 kBugFix = 5;
inline constexpr qint64 kBuild = 70;
inline constexpr int kStageFinal = 3;
inline constexpr char kShortVersion[] = "11.5.5";
inline constexpr char kLongVersion[] = "11.5.5 (Build 70)";
inline constexpr char kPackageName[] = "Kelvaro";
} // namespace ProgramVersion
