#pragma once

#include "screens/BaseUI.h"
#include "screens/ScreenTypes.h"

/// A screen that plays once and closes itself. Only its subclasses can be opened.
class TransitionUI : public BaseUI {
public:
    TransitionParticleTypes _type = TransitionParticleTypes::PrimarySetParticles;

    TransitionParticleTypes TransitionType() const { return _type; }

protected:
    void OnBeforeOpen(const Value&) override { throw NotImplemented(); }
    void OnAfterOpen(const Value&) override { throw NotImplemented(); }
    void OnBeforeClose() override { throw NotImplemented(); }
    void OnAfterClose() override { throw NotImplemented(); }
};
