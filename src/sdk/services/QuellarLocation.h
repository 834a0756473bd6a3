#pragma once

/// Knows the country: from the last run, or else from one request to the country service.
namespace QuellarLocation {

void EarlyBind();

}  // namespace QuellarLocation
