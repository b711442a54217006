// A few words for the server tests: requests to a running cloud server, and JSON compared by
// value (key order aside).
#pragma once

#include <httplib.h>

#include <string>

#include "platform/json/Node.h"

namespace test {

struct Answer {
    int status = 0;  // 0: no answer
    std::string body;
    std::string etag;
};

inline Answer Send(const std::string& host, int port, const std::string& method,
                   const std::string& path, const std::string& body = "",
                   const std::string& credential = "", httplib::Headers headers = {}) {
    httplib::Client client(host, port);
    client.set_read_timeout(30, 0);
    if (!credential.empty())
        headers.emplace("Authorization", "Bearer " + credential);
    httplib::Request req;
    req.method = method;
    req.path = path;
    req.headers = headers;
    req.body = body;
    if (!body.empty() || method == "PUT" || method == "PATCH" || method == "POST")
        req.set_header("Content-Type", "application/json");
    auto res = client.send(req);
    if (!res)
        return {};
    return {res->status, res->body, res->get_header_value("ETag")};
}

// Whether two JSON texts hold the same value: objects compare member by member whatever
// their order, arrays element by element, numbers by value.
inline bool SameNode(const tw::json::Node& a, const tw::json::Node& b) {
    using tw::json::Kind;
    auto number = [](Kind k) { return k == Kind::Int || k == Kind::UInt || k == Kind::Double; };
    if (number(a.kind()) && number(b.kind())) {
        if (a.kind() == Kind::Double || b.kind() == Kind::Double)
            return a.GetDouble() == b.GetDouble();
        return a.GetUInt() == b.GetUInt() && a.GetInt() == b.GetInt();
    }
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
        case Kind::Bool:
            return a.GetBool() == b.GetBool();
        case Kind::String:
            return a.GetString() == b.GetString();
        case Kind::Array: {
            if (a.Size() != b.Size())
                return false;
            std::vector<tw::json::Node> x, y;
            a.ForEachElement([&](tw::json::Node n) { x.push_back(n); });
            b.ForEachElement([&](tw::json::Node n) { y.push_back(n); });
            for (size_t i = 0; i < x.size(); ++i)
                if (!SameNode(x[i], y[i]))
                    return false;
            return true;
        }
        case Kind::Object: {
            if (a.Size() != b.Size())
                return false;
            for (auto m = a.Members(); !m.done(); m.next()) {
                bool found = false;
                for (auto n = b.Members(); !n.done(); n.next())
                    if (n.key() == m.key()) {
                        found = SameNode(m.value(), n.value());
                        break;
                    }
                if (!found)
                    return false;
            }
            return true;
        }
        default:
            return true;
    }
}

inline bool SameJson(const std::string& a, const std::string& b) {
    tw::json::Document x, y;
    return x.Parse(a) && y.Parse(b) && SameNode(x.root(), y.root());
}

}  // namespace test
