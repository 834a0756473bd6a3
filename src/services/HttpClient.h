#pragma once

#include <functional>
#include <string>

namespace Services {

struct HttpResponse {
    /// True only for a complete answer with a 2xx status.
    bool ok = false;
    /// Unchanged; empty unless `ok`.
    std::string body;
    /// Why the request failed.
    std::string error;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Never blocks. Answers once, later, on the main thread, unless the client is destroyed first.
    virtual void Get(const std::string& url, std::function<void(const HttpResponse&)> done) = 0;
};

}  // namespace Services
