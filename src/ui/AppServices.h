#pragma once

#include "AppContext.h"
#include "ErrorGuard.h"
#include "storage/ConfigStore.h"
#include "storage/DatabaseSession.h"

#include <random>

// Owns the services the windows share, and the context that hands them out. The program
// makes one; a test makes one over a temporary program directory with a fixed seed.
class AppServices {
public:
    AppServices(const QString& programDirectory, UserInteraction& interaction,
        std::uint32_t randomSeed = std::random_device {}())
        : guard_(interaction),
          config_(session_, programDirectory),
          random_(randomSeed),
          context_ { session_, config_, interaction, guard_, random_, programDirectory, 0, {}, nullptr, {} }
    {
    }
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    AppContext& context() { return context_; }

private:
    DatabaseSession session_;
    ErrorGuard guard_;
    ConfigStore config_;
    std::mt19937 random_;
    AppContext context_;
};
