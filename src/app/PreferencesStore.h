#pragma once

#include "app/PreferencesClass.h"

#include <QString>

#include <memory>

class VersionInfo;

struct PreferencesLoad {
    std::unique_ptr<PreferencesClass> prefs;
    // True when this version runs for the first time: its preferences file
    // is missing or was last saved by another major.minor version.
    bool firstLaunchNewVersion = false;
};

// Reading and writing the preferences file in a home folder. The application
// object passes its home folder and version record, so this needs no App.
class PreferencesStore {
public:
    // An empty homeFolder means there is none: the defaults, and no first
    // launch (nothing could be remembered anyway). Otherwise reads this
    // version's file, else the previous version's; when neither exists the
    // previous version's is created empty, so the next start finds it.
    static PreferencesLoad ReadPrefs(const QString &homeFolder, const VersionInfo &running);

    // This version's file in a home folder; empty when there is none.
    static QString prefsFile(const QString &homeFolder);

    // Writes this version's file as a whole, atomically: a crash or a full
    // disk leaves the old file as it was. False when nothing could be written
    // (no home folder, file or folder not writable).
    static bool SavePrefs(const QString &homeFolder, const PreferencesClass &prefs, const VersionInfo &running);
};
