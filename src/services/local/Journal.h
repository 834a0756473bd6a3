#pragma once

#include "services/local/LocalServices.h"

namespace Services::Local {

/// Raises `Recorded` and nothing more.
void Announce(std::string service, std::string event, Dictionary params = {});

/// Also appends a line to "analytics.jsonl" in the data folder, if there is one. A file that would pass 4 MiB first
/// becomes "analytics.jsonl.1", replacing the one before it.
void Journal(std::string service, std::string event, Dictionary params = {});

}  // namespace Services::Local
