#pragma once

#include "ErrorGuard.h"
#include "storage/ConfigStore.h"
#include "storage/DatabaseSession.h"
#include "storage/LanguageFolder.h"

#include <random>

class UserInteraction;

// Owns the services the windows share: the one database session, the configuration, the
// error guard over the dialogs and desktop services, the random generator and the folder of
// the language files (the program directory, ending in "/", that holds every file). The
// program makes one and hands each window the services it uses; a test makes one over a
// temporary program directory with a fixed seed.
class AppServices {
public:
    AppServices(const QString& programDirectory, UserInteraction& interaction,
        std::uint32_t randomSeed = std::random_device {}())
        : interaction_(interaction),
          guard_(interaction),
          config_(session_, programDirectory),
          random_(randomSeed),
          folder_(programDirectory)
    {
    }
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    DatabaseSession& session() { return session_; }
    ConfigStore& config() { return config_; }
    UserInteraction& interaction() { return interaction_; }
    ErrorGuard& guard() { return guard_; }
    std::mt19937& random() { return random_; }
    LanguageFolder& folder() { return folder_; }
    const QString& programDirectory() const { return folder_.directory(); }

private:
    UserInteraction& interaction_;
    DatabaseSession session_;
    ErrorGuard guard_;
    ConfigStore config_;
    std::mt19937 random_;
    LanguageFolder folder_;
};
