// A cloud server for a test on either store: SQLite in a data folder, or PostgreSQL in a
// cluster that the test starts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/CloudClient.h"
#include "support/CloudServer.h"

namespace test {

class CloudBackendTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        CloudServerOptions options;
        if (GetParam() == "postgres") {
            cluster = std::make_unique<PostgresCluster>();
            ASSERT_TRUE(cluster->running()) << cluster->error();
            options.postgres = cluster->url();
        }
        server = std::make_unique<CloudServer>(options);
        ASSERT_TRUE(server->running()) << server->log();
    }

    Answer Call(const std::string& method, const std::string& path, const std::string& body = "",
                const std::string& credential = "", httplib::Headers headers = {}) {
        return Send(server->host(), server->port(), method, path, body, credential, headers);
    }
    Answer Admin(const std::string& method, const std::string& path, const std::string& body = "") {
        return Call(method, path, body, server->adminKey());
    }
    // Claims `id` and returns its secret.
    std::string Claim(const std::string& id) {
        Answer a = Call("POST", "/.auth/claim", "{\"userId\":\"" + id + "\"}");
        tw::json::Document doc;
        if (a.status != 200 || !doc.Parse(a.body))
            return {};
        for (auto m = doc.root().Members(); !m.done(); m.next())
            if (m.key() == "secret")
                return std::string(m.value().GetString());
        return {};
    }

    std::unique_ptr<PostgresCluster> cluster;
    std::unique_ptr<CloudServer> server;
};

inline std::string BackendName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

}  // namespace test
