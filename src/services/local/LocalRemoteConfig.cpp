/*
 * Plays the remote configuration in two steps. A fetch reads the file after a delay and holds the
 * result in memory; an activation turns the held values into texts and writes them to the
 * preferences. Readers see only what was last activated, so a fetch alone changes nothing for
 * them.
 */
#include <utility>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/Preferences.h"
#include "services/RemoteConfig.h"
#include "services/local/Later.h"
#include "services/local/StandIns.h"

namespace Services::Local {
namespace {

constexpr const char* ActiveValuesKey = "LocalRemoteConfig_Active";

/// A server hands out texts: anything else in the file stands for its JSON form, and null for no value.
Dictionary AsTexts(const Dictionary& members) {
    Dictionary texts;
    for (const auto& [key, value] : members) {
        // The number 5 becomes the text "5", while a text is kept as it is, without added quotes.
        // That makes a second pass over the result harmless.
        if (!value.IsEmpty()) texts[key] = value.Is<std::string>() ? value : Json::Write(value);
    }
    return texts;
}

/// The "server" is a file, read anew by every fetch.
class LocalRemoteConfig final : public RemoteConfig, public Tracked {
public:
    explicit LocalRemoteConfig(std::string path) : _path(std::move(path)) {}

    void Fetch(double /*cacheExpirationSeconds*/, std::function<void(bool)> done) override {
        const auto answer = [this, done] {
            const DictionaryPtr values = Download();
            // A failed download leaves the values of an earlier fetch in place, and they can still
            // be activated.
            if (values) _fetched = values;
            done(values != nullptr);
        };
        After(CurrentFaults().fetchSeconds, {this, answer});
    }

    void Activate(std::function<void(std::optional<bool>)> done) override {
        if (CurrentFaults().failedActivation) return NextFrame([done] { done(std::nullopt); });
        // Takes the held values away, so a second activation without a new fetch reports false. An
        // empty object still counts as fetched and replaces the active values with none.
        const DictionaryPtr fetched = std::exchange(_fetched, nullptr);
        if (fetched) Preferences::SetString(ActiveValuesKey, Json::Write(AsTexts(*fetched)));
        NextFrame([done, activated = fetched != nullptr] { done(activated); });
    }

    Dictionary ActiveValues() const override {
        const DictionaryPtr active = Json::ParseObject(Preferences::GetString(ActiveValuesKey, "{}"));
        return active ? AsTexts(*active) : Dictionary();
    }

private:
    DictionaryPtr Download() const {
        if (CurrentFaults().offline || CurrentFaults().failedFetch) return nullptr;
        if (_path.empty()) return MakeDictionary();
        const DictionaryPtr values = Json::ParseObject(Files::Read(_path).value_or(""));
        if (!values) Log::Trouble("The remote configuration " + _path + " is missing or not a JSON object");
        return values;
    }

    std::string _path;
    DictionaryPtr _fetched;
};

}  // namespace

std::shared_ptr<RemoteConfig> MakeRemoteConfig(std::string path) {
    return std::make_shared<LocalRemoteConfig>(std::move(path));
}

}  // namespace Services::Local
