/*
 * Decides between success and failure from lists of conditions, then runs the matching callbacks.
 * Evaluate does the work, either called directly or as a listener of the Update event. While a
 * pipeline is bound to that event, a shared set here owns it, so its creator may drop its own
 * pointer.
 */
#include "sdk/bus/Pipeline.h"

#include <set>

#include "sdk/bus/EventBus.h"
#include "sdk/bus/RuntimeEvents.h"

namespace QuellarSDK {
namespace {

std::set<std::shared_ptr<Pipeline>>& _eventCache() {
    static std::set<std::shared_ptr<Pipeline>> pipelines;
    return pipelines;
}

bool Holds(const Pipeline::Condition& condition) {
    return condition();
}

}  // namespace

std::shared_ptr<Pipeline> Pipeline::Create() {
    return std::shared_ptr<Pipeline>(new Pipeline);
}

Pipeline& Pipeline::AddSuccessCondition(Condition condition) {
    _successPreconditions.push_back(std::move(condition));
    return *this;
}

Pipeline& Pipeline::AddSuccessCondition(TextCondition condition) {
    _successStringInputPreconditions.push_back(std::move(condition));
    return *this;
}

Pipeline& Pipeline::AddFailCondition(Condition condition) {
    _failPreconditions.push_back(std::move(condition));
    return *this;
}

Pipeline& Pipeline::AddSuccessCallback(Action callback) {
    _successCallbacks.Add(std::move(callback));
    return *this;
}

Pipeline& Pipeline::AddFailCallback(Action callback) {
    _failCallbacks.Add(std::move(callback));
    return *this;
}

Pipeline& Pipeline::SetRunOnce() {
    _runOnce = true;
    return *this;
}

Pipeline& Pipeline::SetRunRepeatedly() {
    _runOnce = false;
    return *this;
}

Pipeline& Pipeline::BindEvaluationToFrameUpdate() {
    _eventCache().insert(shared_from_this());
    AddListener(RuntimeEvents::Update, this, &Pipeline::Evaluate);
    return *this;
}

Pipeline& Pipeline::UnbindEvaluationFromFrameUpdate() {
    // The listener goes first, because erasing the set's entry may release the last owner of this
    // object.
    RemoveListener(RuntimeEvents::Update, this, &Pipeline::Evaluate);
    _eventCache().erase(shared_from_this());
    return *this;
}

void Pipeline::Evaluate() {
    if (_runOnce && _evaluated) return;
    // A callback may unbind the pipeline and so drop the set's ownership; this copy keeps the
    // object alive until the callbacks have returned.
    const auto keepAlive = shared_from_this();
    // Fail conditions are asked first, and one that holds leaves the success conditions unasked.
    // With no conditions at all the result is success.
    if (!CheckIfAnyFailPreconditionsTrue() && CheckIfAllSuccessPreconditionsTrue()) {
        // Set before the callbacks, so that a success callback that calls Evaluate on a run-once
        // pipeline returns at once instead of recursing.
        _evaluated = true;
        CallSuccessCallbacks();
    } else {
        CallFailCallbacks();
        _evaluated = true;
    }
}

bool Pipeline::CheckIfAllSuccessPreconditionsTrue() const {
    return std::ranges::all_of(_successPreconditions, Holds);
}

bool Pipeline::CheckIfAnyFailPreconditionsTrue() const {
    return std::ranges::any_of(_failPreconditions, Holds);
}

void Pipeline::CallSuccessCallbacks() const {
    _successCallbacks();
}

void Pipeline::CallFailCallbacks() const {
    _failCallbacks();
}

}  // namespace QuellarSDK
