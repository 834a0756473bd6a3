#pragma once

#include <memory>
#include <string>

#include "base/Event.h"

namespace QuellarSDK {

/// Conditions and the callbacks that follow from them, evaluated on demand or every frame.
/// A new pipeline evaluates once, whatever the outcome: one that must wait is set to run repeatedly.
class Pipeline : public Tracked, public std::enable_shared_from_this<Pipeline> {
public:
    using Condition = std::function<bool()>;
    using TextCondition = std::function<bool(const std::string&)>;

    static std::shared_ptr<Pipeline> Create();

    /// All of these must hold for success.
    Pipeline& AddSuccessCondition(Condition condition);
    /// Kept, but never asked.
    Pipeline& AddSuccessCondition(TextCondition condition);
    /// Any one of these means failure.
    Pipeline& AddFailCondition(Condition condition);
    Pipeline& AddSuccessCallback(Action callback);
    /// Runs on every evaluation that is no success.
    Pipeline& AddFailCallback(Action callback);
    Pipeline& SetRunOnce();
    Pipeline& SetRunRepeatedly();
    /// A bound pipeline keeps itself alive, and may unbind itself from a callback.
    Pipeline& BindEvaluationToFrameUpdate();
    Pipeline& UnbindEvaluationFromFrameUpdate();

    void Evaluate();
    bool CheckIfAllSuccessPreconditionsTrue() const;
    bool CheckIfAnyFailPreconditionsTrue() const;
    void CallSuccessCallbacks() const;
    void CallFailCallbacks() const;

private:
    Pipeline() = default;

    std::vector<Condition> _successPreconditions, _failPreconditions;
    std::vector<TextCondition> _successStringInputPreconditions;
    ::Event<> _successCallbacks, _failCallbacks;
    bool _runOnce = true, _evaluated = false;
};

}  // namespace QuellarSDK
