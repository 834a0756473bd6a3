/*
 * Does the work behind the SDK's debug tools: on-screen drawers, configuration pages, ad and
 * resolution switches, the mediation test suite and the table of git revisions. Overlays are built
 * on `OnGUIDrawer`, which ties a drawing function to a game object and keeps named drawers unique
 * through a shared table. Toggles keep their state in the flags and pointers of this file, and
 * each undoes on the second call what it set up on the first. The mediation debugger spans two
 * runs of the app, linked by a saved flag that `HandleMediationDebug` reads.
 */
#include "sdk/debugging/Debugging.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "sdk/SDKConfig.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/bus/RuntimeEvents.h"
#include "sdk/userdata/UserData.h"
#include "sdk/utilities/InGamePopups.h"
#include "sdk/utilities/NativeUtilities.h"
#include "sdk/utilities/SerializingUtility.h"
#include "services/AdMediation.h"
#include "services/NativeAlerts.h"
#include "services/Services.h"

namespace com::quellar::sdk::Internal {

namespace Debugging {

// Named drawers

OnGUIDrawer::OnGUIDrawer(std::string identifier) {
    // A taken name ends the constructor here: no object is made and the first holder keeps its
    // place in the table. Callers can tell by `IsRegistered`.
    if (_guiDrawers.contains(identifier)) {
        QuellarSDK::LogError("Debugging", "OnGuiDrawer already Instantiated! " + identifier);
        return;
    }
    // The table holds this drawer's address, which `Destroy` takes out again.
    _guiDrawers[identifier] = this;
    this->identifier = identifier;
    _registered = true;
    _behaviourInstance = GameObject::Create("~OnGUIDrawer#" + identifier).Add<OnGUIDrawerBehaviour>();
}

// Without a name the drawer stays out of the table, so several can exist at once.
OnGUIDrawer::OnGUIDrawer() {
    _behaviourInstance = GameObject::Create("~OnGUIDrawer").Add<OnGUIDrawerBehaviour>();
}

void OnGUIDrawer::SetOnGUI(std::function<void()> action) {
    if (_behaviourInstance) _behaviourInstance->OnGUIAction = std::move(action);
}

void OnGUIDrawer::Destroy() {
    // Only the drawer that holds the name may erase it; a rejected duplicate would otherwise
    // remove the first holder's entry. A second call to `Destroy` finds nothing left to do.
    if (_registered) _guiDrawers.erase(identifier);
    _registered = false;
    if (_behaviourInstance) _behaviourInstance->Object().SetActive(false).Destroy();
    _behaviourInstance = nullptr;
}

namespace {

// Set at start-up from the saved flag, and decides which half of `ShowMediationDebugger` runs.
bool _mediationDebugSession = false;
bool _isAnalyticsOpen = false;
bool _timeScaleToggle = false;
std::unique_ptr<OnGUIDrawer> _timeScaleDrawer;
bool _fpsToggle = false;
QuellarSDK::Listener _fpsToggleOnUpdate;
std::unique_ptr<OnGUIDrawer> _fpsDrawer;
float _fpsAverage = 0;
std::unique_ptr<OnGUIDrawer> _restartNotice;

constexpr int KeysPerPage = 4;

/// Secrets that the pages must not show whole.
bool IsSecret(SDKConfig::SDKConfigKeys key) {
    using enum SDKConfig::SDKConfigKeys;
    return key == STR_GAMEANALYTICS_SECRET_KEY_ANDROID || key == STR_GAMEANALYTICS_SECRET_KEY_IOS ||
           key == STR_FACEBOOK_CLIENT_TOKEN;
}

/// A star for each character but the last four, which are shown whole.
std::string Masked(const std::string& secret) {
    constexpr size_t Shown = 4;
    // Counts characters, not bytes, so a character of several bytes is never cut in two.
    const std::u32string characters = Strings::DecodeUtf8(secret);
    // With four characters or fewer, the tail alone would be the whole secret, so all of it is
    // starred. "abcdefgh" becomes "****efgh".
    if (characters.size() <= Shown) return std::string(characters.size(), '*');
    const size_t hidden = characters.size() - Shown;
    return std::string(hidden, '*') + Strings::EncodeUtf8(std::u32string_view(characters).substr(hidden));
}

// An unset value gives an empty text, and the numbers 1 and 2 give "[1, 2]". The last branch takes
// whatever type remains and needs the fields r, g, b and a, so a new kind of value without them
// does not compile until it has its own branch.
std::string ValueText(const SDKConfig::ConfigValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(held);
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                std::string text;
                for (const int number : held) text += (text.empty() ? "" : ", ") + std::to_string(number);
                return "[" + text + "]";
            } else {
                return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", held.r, held.g, held.b, held.a);
            }
        },
        value);
}

// `page` counts from 0 and must lie within `pages`; the title counts from 1, so page 0 of 5 reads
// "[1/5]". The button actions run after this function has returned, so they hold copies of the
// pages.
void ShowConfigPage(std::vector<std::string> pages, int page) {
    std::vector<InGamePopup::ButtonInfo> buttons;
    const int count = int(pages.size());
    if (page < count - 1)
        buttons.push_back({"Next", [pages, page] { ShowConfigPage(pages, page + 1); }, nullptr, true});
    if (page > 0) buttons.push_back({"Prev", [pages, page] { ShowConfigPage(pages, page - 1); }, nullptr, true});
    InGamePopups::ShowPopup({fmt::format("SDK Configuration[{0}/{1}]", page + 1, count), nullptr},
                            {pages[size_t(page)],
                             [](Text& text) {
                                 text.Style.Wrap = true;
                                 text.BestFit(20);
                             }},
                            {"Close", nullptr, nullptr, true}, buttons);
}

/// Screen pixels per pixel of the current resolution; the two always agree here.
Vec2 Factors() {
    return {1, 1};
}

GuiStyle CornerStyle(Vec2 factors) {
    GuiStyle style = Gui::Skin().Box;
    style.BackgroundColor = {0, 0, 0, 0.75f};
    style.Background = nullptr;
    style.FontSize = 128;
    style.Align = Alignment::Center;
    style.FixedWidth = float(Screen::Width()) / 3 * factors.x;
    style.FixedHeight = 132 * factors.y;
    return style;
}

std::unique_ptr<OnGUIDrawer> CornerDisplay(std::string identifier, float y, std::function<std::string()> text) {
    auto drawer = std::make_unique<OnGUIDrawer>(std::move(identifier));
    const Vec2 factors = Factors();
    // Filled on the first draw. It sits behind a shared pointer because the lambda cannot change
    // its own captures, and copies of the lambda then share one style.
    auto style = std::make_shared<std::optional<GuiStyle>>();
    drawer->SetOnGUI([style, factors, y, text] {
        if (!*style) *style = CornerStyle(factors);
        const float width = float(Screen::Width()) / 3 * factors.x, height = 132 * factors.y;
        Gui::Box({0.625f * float(Screen::Width()) * factors.y, y * factors.y, width, height}, text(), **style);
    });
    return drawer;
}

void ScaleResolution(float factor) {
    // Starts from the size the screen reports now and cuts off fractions: a width of 1080 becomes
    // 1350 at 1.25 and 810 at 0.75.
    Screen::SetResolution(int(float(Screen::Width()) * factor), int(float(Screen::Height()) * factor));
}

}  // namespace

std::string AppVersion() {
    return NativeUtilities::AppVersion() + "(" + NativeUtilities::BuildNumber() + ")";
}

std::string Resolution() {
    return fmt::format("{} x {} @ {}Hz", Screen::Width(), Screen::Height(), Application::TargetFrameRate());
}

void IncrResolution() {
    ScaleResolution(1.25f);
}
void DecrResolution() {
    ScaleResolution(0.75f);
}

// `ConfigPages` takes its texts from here, so secrets are masked before they reach a page.
std::string ConfigText(int key) {
    const auto configKey = SDKConfig::SDKConfigKeys(key);
    const std::string text = ValueText(SDKConfig::GetConfigSafe(configKey));
    return IsSecret(configKey) ? Masked(text) : text;
}

std::vector<std::string> ConfigPages() {
    std::vector<std::string> pages;
    std::string text;
    const auto& keys = EnumEntries(SDKConfig::SDKConfigKeys{});
    for (size_t i = 0; i < keys.size(); ++i) {
        text += keys[i].name + " :\n" + ConfigText(keys[i].value);
        // Ten keys give pages of four, four and two. A full page is pushed without a trailing line
        // break, and `text` is emptied so that eight keys do not leave a blank third page.
        if ((i + 1) % KeysPerPage == 0) {
            pages.push_back(text);
            text.clear();
        } else {
            text += "\n";
        }
    }
    if (!text.empty()) pages.push_back(text);
    return pages;
}

void ShowConfigValues() {
    ShowConfigPage(ConfigPages(), 0);
}

std::string CopyUserId() {
    // With no saved id, an empty text is copied and returned.
    const std::string id = UserData::Load("USER_APP_WISE_UID", "");
    Application::CopyToClipboard(id);
    return id;
}

void ValidateIronSource() {
    Services::GetAds().ValidateIntegration();
}

// Takes two runs of the app. The first saves the flag and asks for a restart; in the next,
// `HandleMediationDebug` has seen the flag, and this opens the test suite once the mediation SDK
// is initialized. The flag is cleared only at that point, so a run that never gets there leaves it
// set for the following one.
void ShowMediationDebugger() {
    if (_mediationDebugSession) {
        QuellarSDK::DoIfOrWhenOccured("OnMediationSdkInitializedEvent", [] {
            Services::GetAds().LaunchTestSuite();
            UserData::Save("USER_MED_TEST_SUITE_STATUS", false);
            UserData::ForceSyncSaveData();
        });
        return;
    }
    UserData::Save("USER_MED_TEST_SUITE_STATUS", true);
    // The player is about to close the app, so the flag is written out at once.
    UserData::ForceSyncSaveData();
    auto notice = std::make_unique<OnGUIDrawer>("__PleaseRestartApp");
    // Asking again while the notice is up finds the name taken, and the first notice stays.
    if (!notice->IsRegistered()) return;
    notice->SetOnGUI([] {
        // Built once, on the first draw; the font is enlarged on a copy, so the skin keeps its own
        // size.
        static const GuiStyle style = [] {
            GuiStyle made = Gui::Skin().Box;
            made.FontSize *= 4;
            made.TextColor = {1, 0, 1, 1};
            made.BackgroundColor = Colors::Black;
            made.Background = nullptr;
            made.Align = Alignment::Center;
            made.WordWrap = true;
            return made;
        }();
        Gui::Box({0, 0, float(Screen::Width()), float(Screen::Height())}, "Please Re-Open The App", style);
    });
    _restartNotice = std::move(notice);
}

bool AreBannerAdsEnabled() {
    return !QuellarSDK::AreBannerAdsDisabled();
}
void SetAreBannerAdsEnabled(bool enabled) {
    enabled ? QuellarSDK::EnableBanner() : QuellarSDK::DisableBanner();
}
bool AreInterstitialAdsEnabled() {
    return !QuellarSDK::AreInterstitialAdsDisabled();
}
void SetAreInterstitialAdsEnabled(bool enabled) {
    enabled ? QuellarSDK::EnableInterstitial() : QuellarSDK::DisableInterstitial();
}

void TimeScale() {
    if (_timeScaleToggle) {
        // `Destroy` frees the drawer's name; without it the next switch-on would be refused as a
        // duplicate.
        if (_timeScaleDrawer) _timeScaleDrawer->Destroy();
        _timeScaleDrawer.reset();
        _timeScaleToggle = false;
        return;
    }
    _timeScaleToggle = true;
    // The FPS box is 132 high and starts at 0, so this one sits right below it and both can be
    // shown together.
    _timeScaleDrawer = CornerDisplay("TimeScaleDrawer", 132, [] { return fmt::format("{:.1f}", Time::Scale()); });
}

void ToggleFPSCounter() {
    if (_fpsToggle) {
        // Removal uses the stored listener, the same one that was added.
        QuellarSDK::RemoveListener(RuntimeEvents::Update, _fpsToggleOnUpdate);
        if (_fpsDrawer) _fpsDrawer->Destroy();
        _fpsDrawer.reset();
        _fpsToggle = false;
        return;
    }
    // Shared, so that copies of the listener count into the same totals.
    auto sum = std::make_shared<float>(0);
    auto frames = std::make_shared<int>(0);
    _fpsAverage = 0;
    _fpsToggleOnUpdate = [sum, frames] {
        // At time scale 0 the scaled frame time is 0 too, so the rate comes from real frame time then.
        const float scale = Time::Scale();
        // Dividing the scale by the scaled frame time cancels the scale out. At scale 2, a real
        // frame of 1/60 s counts as 1/30 s, and 2 / (1/30) is 60 again.
        const float rate = scale > 0 ? (Time::Delta() > 0 ? scale / Time::Delta() : 0)
                                     : (Time::UnscaledDelta() > 0 ? 1 / Time::UnscaledDelta() : 0);
        *sum += rate;
        // The shown number changes once in ten frames, which keeps it readable, and stays 0 until
        // the first ten have passed.
        if (++*frames == 10) {
            _fpsAverage = *sum / 10;
            *sum = 0;
            *frames = 0;
        }
    };
    QuellarSDK::AddListener(RuntimeEvents::Update, _fpsToggleOnUpdate);
    _fpsToggle = true;
    _fpsDrawer = CornerDisplay("FPS Counter", 0, [] { return fmt::format("{:.1f}", _fpsAverage); });
}

void SetFirebaseLogLevel(Services::AnalyticsLogLevel logLevel) {
    Services::GetAnalytics().SetLogLevel(logLevel);
}

void FakeCrash() {
    // Nothing here catches it, so it travels out through the caller.
    throw std::runtime_error("[IGNORE] CRASHLYTICS FAKE EXCEPTION");
}

void DeleteUserData() {
    UserData::DeleteUserData();
}

std::string GitHeadsText() {
    std::string text;
    // A project "core" at "a1b2" gives the lines "core:" and "a1b2:". The loop after this trims
    // the last line break; its cast is needed because `std::isspace` does not accept negative
    // values.
    for (const auto& [name, revision] : ProjectGitStatus::GitRevisions()) text += name + ":\n" + revision + ":\n";
    while (!text.empty() && std::isspace((unsigned char)text.back())) text.pop_back();
    return text;
}

void ShowGitHeads() {
    Services::GetAlerts().Show({"Git Revisions", GitHeadsText(), "OK", ""}, [](int) {});
}

void HandleMediationDebug() {
    // Must run before `ShowMediationDebugger` is used, or the saved request is not seen. It only
    // sets the session flag, which then holds until the app ends.
    if (UserData::Load("USER_MED_TEST_SUITE_STATUS", false)) _mediationDebugSession = true;
}

bool IsAnalyticsOpen() {
    return _isAnalyticsOpen;
}
bool IsTimeScaleShown() {
    return _timeScaleToggle;
}
bool IsFPSCounterShown() {
    return _fpsToggle;
}
float FPSAverage() {
    return _fpsAverage;
}

// Exposed to the events window, which lives in its own file.
void SetAnalyticsOpen(bool open) {
    _isAnalyticsOpen = open;
}

}  // namespace Debugging

// Revisions

const std::vector<std::pair<std::string, std::string>>& ProjectGitStatus::GitRevisions() {
    // Loaded on the first call and kept, so later calls return the same table.
    static const std::vector<std::pair<std::string, std::string>> revisions = [] {
        std::vector<std::pair<std::string, std::string>> table;
        const auto text = Resources::LoadText(RESOURCE_PATH);
        const DictionaryPtr object = text ? Json::ParseObject(*text) : nullptr;
        if (object) {
            for (const auto& [name, revision] : *object) table.emplace_back(name, revision.ToString());
        }
        // A missing or unreadable resource gives one "ERROR" row, so callers need no failure path.
        // An empty object gives an empty table.
        if (!object) table.emplace_back("ERROR", "ERROR");
        return table;
    }();
    return revisions;
}

void ProjectGitStatus::Test() {
    Dictionary table;
    for (const auto& [name, revision] : GitRevisions()) table[name] = revision;
    ::Log::Error(SerializingUtility::ToJson(Value(table)));
}

}  // namespace com::quellar::sdk::Internal
