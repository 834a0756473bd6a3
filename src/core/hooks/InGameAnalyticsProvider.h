#pragma once

#include "base/Value.h"

namespace com::quellar::sdk {

/// Answers the SDK's questions about the current level. The two level getters throw before the first level.
class InGameAnalyticsProvider {
public:
    /// A start-up hook: hands the three getters to the SDK.
    static void Register();

    /// Counts from 1.
    static int GetCurrentLevelIndex();
    static std::string GetCurrentLevelTag();
    static DictionaryPtr GetAdditionalAnalytics();
};

}  // namespace com::quellar::sdk
