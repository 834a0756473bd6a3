#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/HttpClient.h"

namespace host {

struct HttpOptions {
    /// For the whole request, in wall-clock seconds.
    double timeoutSeconds = 10;
    /// A PEM file of the authorities to trust in place of the system's.
    std::string certificateAuthorities;
};

/// HTTP and HTTPS over libcurl, each request on a thread of its own. Certificates are verified, redirects are not
/// followed and a body may hold at most 64 KiB. Destroying the client abandons its requests without waiting for them.
class Http final : public Services::HttpClient {
public:
    explicit Http(HttpOptions options = {});
    ~Http() override;

    void Get(const std::string& url, std::function<void(const Services::HttpResponse&)> done) override;

private:
    class Transfer;

    HttpOptions _options;
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

}  // namespace host
