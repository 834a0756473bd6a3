#pragma once

/// Numbers every analytics event, applies its options and hands it to the back-ends.
namespace QuellarAnalytics {

void InitOnAssemblyLoad();
void Init();

}  // namespace QuellarAnalytics
