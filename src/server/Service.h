// The cloud database's HTTP service: the JSON tree on "<path>.json" with GET, PUT, PATCH and
// DELETE, player id claims on "/.auth/claim", and the access rules.
#pragma once

#include <memory>
#include <string>

#include "server/Storage.h"

namespace cloud {

struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = 0;              // 0: any free port
    size_t threads = 64;       // requests served at once (each keeps its connection)
    std::string adminKeyHash;  // SHA-256 of the administrator key; empty: no administrator
    int claimsPerMinute = 60;  // from one address
};

class Service {
public:
    Service(Storage& storage, ServiceOptions options);
    ~Service();
    // Binds the port; returns it, or -1 when it cannot be bound.
    int Bind();
    // Serves until Stop().
    bool Run();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace cloud
