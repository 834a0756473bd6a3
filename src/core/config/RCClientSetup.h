#pragma once

/// Copies remote configuration into `GameConfig` before any other part of the game hears that it has arrived.
class RCClientSetup {
public:
    /// A start-up hook: runs once, before the first scene.
    static void OnInit();
    static void ApplySettingsOnApplicationStart();
};
