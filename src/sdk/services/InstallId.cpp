#include "sdk/services/InstallId.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "engine/Random.h"
#include "sdk/userdata/UserData.h"
#include "sdk/utilities/DateTime.h"
#include "sdk/utilities/StringUtilities.h"
#include "services/PlatformBridge.h"
#include "services/Services.h"

namespace InstallId {
namespace {

constexpr size_t Length = 64;

/// Ticks of 100 ns since the year 1, with bit 62 marking the time as UTC.
int64_t EncodedUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    constexpr int64_t TicksBeforeUnixEpoch = 621'355'968'000'000'000;
    return (TicksBeforeUnixEpoch + std::chrono::floor<Ticks>(UtcNow().time_since_epoch()).count()) | int64_t(1) << 62;
}

std::string MillisecondsSinceBoot() {
    const auto uptime = std::chrono::steady_clock::now().time_since_epoch();
    return std::to_string(std::chrono::floor<std::chrono::milliseconds>(uptime).count());
}

/// For the six marks that lie between 'Z' and 'a'.
char16_t ToLetter(char16_t mark) {
    return char16_t((mark - 'Z' > 'a' - mark ? 'a' : 'A') + mark % 25);
}

std::string Create() {
    const Services::PlatformBridge& platform = Services::GetPlatform();
    std::string id = fmt::format("{:0{}}", EncodedUtcNow(), Length);
    for (const std::string& scrambler :
         {platform.UserName(), platform.ApplicationId(), MillisecondsSinceBoot(), platform.MachineName(),
          platform.ApplicationId(), Strings::Number(Random::Value())}) {
        id = StringUtilities::ScrambleBy(id, scrambler);
    }
    return StringUtilities::DoForAllCharsInRange(StringUtilities::ShrinkWithBlending(id, Length), 'Z', 'a', &ToLetter);
}

}  // namespace

std::string LoadOrCreate() {
    // A stored value that reads as no text, or as an empty one, is no id: it is replaced as a missing one would be.
    if (std::string stored = UserData::Load(UserDataKey, ""); !stored.empty()) return stored;
    std::string id = Create();
    UserData::Save(UserDataKey, id);
    return id;
}

}  // namespace InstallId
