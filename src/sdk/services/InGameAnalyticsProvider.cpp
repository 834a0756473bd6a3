/*
 * Describes the player's progress for analytics by combining what the game's hook reports with
 * what the fingers touched. Touch handlers record the object under each new finger and keep the
 * last element's name for when no finger is down. Ad opportunities shift the remembered level, so
 * a report can name the level of the one before. SetGameHook should come before the first level
 * begins, since reads without a getter yield the failure values.
 */
#include "sdk/services/InGameAnalyticsProvider.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "sdk/bus/EventBus.h"
#include "sdk/userdata/GlobalData.h"
#include "sdk/utilities/DictionaryUtilities.h"
#include "sdk/utilities/TouchTrackingUtility.h"

namespace InGameAnalyticsProvider {
namespace {

struct State {
    GameHook hook;
    std::string _manuallyTrackedName = "[NO_CLICKS_YET]";
    // The cache holds the level at the newest opportunity, the other the level at the one before
    // it.
    int _lastLevelIndex = -1, _lastLevelIndexCache = -1;
    /// What each finger landed on.
    std::map<int, Ref<GameObject>> pressed;
};

State& Data() {
    static State state;
    return state;
}

// Calling an empty std::function throws std::bad_function_call, a std::exception, so an unset
// getter takes the same path as one that fails. Exceptions of other types pass through.
template <class T>
T Read(const std::function<T()>& getter, T onFailure) {
    try {
        return getter();
    } catch (const std::exception&) {
        return onFailure;
    }
}

/// "Parent/Element" for the newest finger that pressed something which takes presses; else empty.
std::string TouchedElement() {
    const auto& touches = Input::Touches();
    for (auto touch = touches.rbegin(); touch != touches.rend(); ++touch) {
        // For a finger with no recorded press, the lookup adds a default entry to the map.
        const GameObject* target = Data().pressed[touch->fingerId].Get();
        if (!target) continue;
        // A Button is preferred over any other press handler. PointerHandler is no Component by
        // itself, so the cast crosses over to reach the object that carries it.
        const Component* element = target->GetInParents<Button>();
        if (!element) element = dynamic_cast<Component*>(target->GetInParents<PointerHandler>());
        if (!element) continue;
        const GameObject& object = element->Object();
        return (object.Parent() ? object.Parent()->Name + "/" : "") + object.Name;
    }
    return "";
}

void OnTouchDownTracked(int) {
    for (const Touch& touch : Input::Touches()) {
        // Only a new touch is probed, so a finger that slides away still counts for the element it
        // landed on.
        if (touch.phase == TouchPhase::Began) Data().pressed[touch.fingerId] = Input::Probe(touch.position).object;
    }
    const std::string name = TouchedElement();
    // A press that finds no element clears the name, so an older click is not credited with what
    // follows.
    Data()._manuallyTrackedName = name.empty() ? "" : "[CachedTrack(Down)]" + name;
}

void OnTouchUpTracked(int) {
    // Unlike a press, a release that finds no element leaves the name as it was.
    if (const std::string name = TouchedElement(); !name.empty())
        Data()._manuallyTrackedName = "[CachedTrack(Up)]" + name;
}

void UpdateLastLevelIndexLocal() {
    // If the first level is 1 and the next opportunity comes in level 4, the pair goes from -1 and
    // 1 to 1 and 4, and PrevOppLevelIndex is then 1.
    Data()._lastLevelIndex = std::exchange(Data()._lastLevelIndexCache, GetCurrentLevelIndex());
}

void OnFirstLevel() {
    QuellarSDK::RemoveListener("LT_BeginTracking", &OnFirstLevel);
    // These two results are dropped; the calls are made because each read also publishes its value
    // in GlobalData.
    GetCurrentLevelIndex();
    GetCurrentLevelTag();
    UpdateLastLevelIndexLocal();
}

}  // namespace

void SetGameHook(GameHook hook) {
    Data().hook = std::move(hook);
}

void Initialize() {
    QuellarSDK::AddListener("LT_BeginTracking", &OnFirstLevel, 0);
    QuellarSDK::AddListener("InternalAnalytic_OnAdIntOpp", &UpdateLastLevelIndexLocal);
    QuellarSDK::AddListener("InternalAnalytic_OnAdRewOPP", &UpdateLastLevelIndexLocal);
    TouchTrackingUtility::TouchDownTracked.Add(&OnTouchDownTracked);
    TouchTrackingUtility::TouchUpTracked.Add(&OnTouchUpTracked);
}

Dictionary GetGameProgressTracingParameters() {
    Dictionary parameters;
    std::string name = TouchedElement();
    // A finger still down wins over the remembered name, whose prefix marks it as cached.
    if (name.empty()) name = Data()._manuallyTrackedName;
    if (!name.empty()) parameters["TriggerAction"] = name;
    // A failed read gives -1 and leaves the key out, while PrevOppLevelIndex is written even when
    // it is still -1.
    if (const int index = GetCurrentLevelIndex(); index >= 0) parameters["LevelIndex"] = index;
    parameters["PrevOppLevelIndex"] = Data()._lastLevelIndex;
    if (const std::string tag = GetCurrentLevelTag(); !tag.empty()) parameters["LevelTag"] = tag;
    // Merged last and overwriting, so the game's own value wins where a key is already present.
    if (const DictionaryPtr more = GetAdditionalAnalytics())
        DictionaryUtilities::AddRange(parameters, *more, DictionaryUtilities::ConflictMode::OVERWRITE);
    return parameters;
}

int GetCurrentLevelIndex() {
    const int index = Read(Data().hook.GetCurrentLevelIndex, -1);
    GlobalData::Set("QuellarLT_LevelIndex", index);
    return index;
}

std::string GetCurrentLevelTag() {
    const auto tag = Read<std::string>(Data().hook.GetCurrentLevelTag, "-1");
    GlobalData::Set("QuellarLT_LevelTag", tag);
    return tag;
}

DictionaryPtr GetAdditionalAnalytics() {
    return Read<DictionaryPtr>(Data().hook.GetAdditionalAnalytics, nullptr);
}

}  // namespace InGameAnalyticsProvider
