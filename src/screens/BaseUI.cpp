/*
 * Takes a screen through opening and closing, flipping the flag before the hooks so that a
 * repeated call from inside one returns at once.
 */
#include "screens/BaseUI.h"

void BaseUI::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    OnInitialize();
}

void BaseUI::Open(const Value& parameters) {
    if (_isOpen) return;
    _isOpen = true;
    OnBeforeOpen(parameters);
    Object().SetActive(true);
    OnAfterOpen(parameters);
    Opened();
}

void BaseUI::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    OnBeforeClose();
    Object().SetActive(false);
    OnAfterClose();
    Closed();
}
