/*
 * Serves a JSON tree over HTTP from a Storage, with reads answered through a cache and writes
 * applied in one transaction each. A request passes through Route, which turns exceptions into
 * answers, then its path is parsed, its sender identified from a bearer token and its right to the
 * path checked before the store is changed. Cached answers carry the store's generation, so a
 * write makes them stale without touching the cache. The worker threads share the cache and the
 * claim counters, each under its own mutex. Bind must succeed before Run, which blocks until Stop.
 */
#include "server/Service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "platform/json/Node.h"
#include "platform/json/Writer.h"
#include "server/Gzip.h"
#include "server/Limits.h"
#include "server/Path.h"
#include "server/Rules.h"
#include "server/Secrets.h"
#include "server/Tree.h"
#include "server/Writes.h"

namespace cloud {

namespace {

// Who sent a request.
struct Identity {
    // None means that no credential was sent; a wrong one is refused in Identify and never becomes
    // an Identity.
    enum Kind { None, Admin, Player } kind = None;
    // Set for Player alone; Authorize compares it with the owner of the path.
    std::string playerId;
};

// A text fit for one log line: control characters and quotes escaped, long texts cut.
std::string Printable(std::string_view text) {
    std::string out;
    // The unsigned type matters: as a signed char, a byte of 0x80 or above would be negative, pass
    // the test below 0x20 and be escaped. A line feed comes out as \x0a, so one request cannot
    // spread over several log lines.
    for (unsigned char c : text.substr(0, 200)) {
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
            // An escape takes four characters and the closing zero, so eight bytes are enough.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > 200)
        out += "...";
    return out;
}

// The Writer escapes the reason, which may quote parts of the request, so the body stays valid
// JSON.
std::string ErrorBody(const std::string& reason) {
    tw::json::Writer w;
    w.BeginObject().Key("error").String(reason).EndObject();
    return w.Take();
}

// The tag depends on the content and not on the generation, so a write elsewhere in the tree
// leaves it unchanged. It is the first 32 of the hash's 64 digits, inside the quotes that HTTP
// requires.
std::string ETagOf(std::string_view json) {
    return '"' + HashHex(json).substr(0, 32) + '"';
}

// An answer kept for one path as of one generation of the store.
struct Cached {
    // The generation of the snapshot that the body was built from; the entry is used only while
    // the store still reports this number.
    int64_t generation;
    // Shared, so that an answer still being sent keeps its text after the cache is emptied.
    std::shared_ptr<const std::string> body;
    std::string etag;
    // The body packed once in gzip, for the clients that take it (none when it is small).
    std::shared_ptr<const std::string> gzipped;
};

}  // namespace

// Route's handlers and the callbacks set in Install hold a pointer to this object, so it must stay
// at one address and outlive the serving.
struct Service::Impl {
    Storage& storage;
    ServiceOptions options;
    httplib::Server http;
    // Stays -1 until a bind succeeds, which is what Bind returns on failure.
    int port = -1;
    int listening = -1;  // the socket last made to listen on
    // The library listens with a queue of 5: of a burst of players connecting at once, the
    // rest would be turned away and try again a second later.
    static constexpr int kListenQueue = 1024;

    // Guards cache and cacheBytes: lookups share it, changes take it alone.
    std::shared_mutex cacheMutex;
    std::unordered_map<std::string, Cached> cache;  // answers by path; emptied when full
    // The sum of the plain and packed body sizes in the cache; keys and tags are not counted.
    size_t cacheBytes = 0;
    static constexpr size_t kCacheEntries = 256;
    static constexpr size_t kCacheBytes = 64u << 20;

    // Guards claimsByAddress, which the worker threads share.
    std::mutex claimMutex;
    // For an address, when its current minute began and how many claims it has made since.
    std::map<std::string, std::pair<std::chrono::steady_clock::time_point, int>> claimsByAddress;

    Impl(Storage& s, ServiceOptions o) : storage(s), options(std::move(o)) {}

    void Log(const std::string& line) {
        std::fprintf(stderr, "tarnwick-cloud: %s\n", line.c_str());
        std::fflush(stderr);
    }

    // The reason goes to the log through Printable and to the client in full.
    void Refuse(const httplib::Request& req, httplib::Response& res, int status,
                const std::string& reason) {
        Log("refused " + std::to_string(status) + " " + req.method + " \"" + Printable(req.path) +
            "\" from " + req.remote_addr + ": " + Printable(reason));
        res.status = status;
        res.set_content(ErrorBody(reason), "application/json");
    }

    Identity Identify(const httplib::Request& req) {
        std::string header = req.get_header_value("Authorization");
        // No header is not an error here, since the caller decides whether an anonymous request
        // may go on.
        if (header.empty())
            return {};
        const std::string scheme = "Bearer ";
        // A header shorter than the scheme also compares unequal, so the substr below never starts
        // past the end.
        if (header.compare(0, scheme.size(), scheme) != 0)
            throw Refusal(401, "the credential must be a bearer token");
        std::string hash = HashHex(std::string_view(header).substr(scheme.size()));
        // An empty hash in the options means that there is no administrator. The key is tried
        // first, so an administrator's request needs no claim lookup.
        if (!options.adminKeyHash.empty() && SameText(hash, options.adminKeyHash))
            return {Identity::Admin, {}};
        if (auto id = storage.ClaimOf(hash))
            return {Identity::Player, *id};
        throw Refusal(401, "unknown credential");
    }

    // Refuses unless `who` may write at `path`.
    static void Authorize(const Identity& who, const Segments& path) {
        // The order decides the status: 401 tells an anonymous sender that a credential is needed,
        // 403 tells a known player that its credential does not reach this path.
        if (who.kind == Identity::Admin)
            return;
        std::optional<std::string> owner = OwnerOf(path);
        if (who.kind == Identity::None)
            throw Refusal(401, owner ? "writing a player's record needs its secret"
                                     : "writing here needs the administrator key");
        if (!owner)
            throw Refusal(403, "only the administrator may write here");
        if (*owner != who.playerId)
            throw Refusal(403, "a player may write only its own record");
    }

    Cached ReadCached(const std::string& path, bool shallow) {
        // The prefix keeps the shallow and the full answer for one path apart.
        std::string key = (shallow ? "s:" : "v:") + path;
        // Asked on each call, hit or miss, because an entry can only be trusted for the generation
        // it was built from.
        int64_t generation = storage.Generation();
        {
            std::shared_lock lock(cacheMutex);
            auto it = cache.find(key);
            if (it != cache.end() && it->second.generation == generation)
                return it->second;
        }
        // Read and built without the lock, so a slow path does not hold up others; two requests
        // that miss together may both do this work.
        Snapshot snap = storage.Read(path);
        auto body = std::make_shared<const std::string>(shallow ? BuildShallowJson(path, snap.rows)
                                                                : BuildJson(path, snap.rows));
        // Tagged with the snapshot's own generation, not the one asked above. If that was 7 and a
        // write came in between, the rows belong to 8 and the entry serves the requests that see
        // 8.
        Cached fresh{snap.generation, body, ETagOf(*body), nullptr};
        if (body->size() >= kGzipFrom)
            if (std::string packed = Gzip(*body); !packed.empty())
                fresh.gzipped = std::make_shared<const std::string>(std::move(packed));
        auto size = [](const Cached& c) {
            return (c.body ? c.body->size() : 0) + (c.gzipped ? c.gzipped->size() : 0);
        };
        std::unique_lock lock(cacheMutex);
        // Everything goes at once instead of by age; entries of past generations are useless
        // anyway and would otherwise stay until their path is read again.
        if (cache.size() >= kCacheEntries || cacheBytes + size(fresh) > kCacheBytes) {
            cache.clear();
            cacheBytes = 0;
        }
        auto& slot = cache[key];
        // Another thread may have filled the slot meanwhile. An entry of generation 8 is not
        // replaced by a slower read of 7, and an equal one is kept. The old size comes off the
        // total before the new one counts; for a new slot it is 0.
        if (!slot.body || slot.generation < fresh.generation) {
            cacheBytes = cacheBytes + size(fresh) - size(slot);
            slot = fresh;
        }
        return fresh;
    }

    void Get(const httplib::Request& req, httplib::Response& res) {
        Segments path = ParsePath(req.matches[1].str());
        // Open paths skip Identify, so a bad credential does not get in the way of a public read.
        if (!ReadIsOpen(path)) {
            Identity who = Identify(req);
            if (who.kind == Identity::None)
                throw Refusal(401, "reading here needs the administrator key");
            if (who.kind != Identity::Admin)
                throw Refusal(403, "only the administrator may read here");
        }
        bool shallow = req.get_param_value("shallow") == "true";
        // JoinPath gives the path its one spelling, so the cache key does not depend on how the
        // URL was written.
        Cached answer = ReadCached(JoinPath(path), shallow);
        res.status = 200;
        res.set_header("ETag", answer.etag);
        auto body = answer.body;
        if (answer.gzipped) {
            // Sent with the plain form too, so that a cache in between does not give one client's
            // encoding to another.
            res.set_header("Vary", "Accept-Encoding");
            if (AcceptsGzip(req.get_header_value("Accept-Encoding"))) {
                res.set_header("Content-Encoding", "gzip");
                body = answer.gzipped;
            }
        }
        // The lambda holds its own reference to the body, because the sending happens after this
        // method returns, when the cache may have dropped the entry. The text is sent without a
        // copy into the response.
        res.set_content_provider(body->size(), "application/json",
                                 [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                     return sink.write(body->data() + offset, length);
                                 });
    }

    enum class Method { Put, Patch, Delete };

    void Write(const httplib::Request& req, httplib::Response& res, Method method) {
        Segments base = ParsePath(req.matches[1].str());
        Identity who = Identify(req);
        // A PATCH at a base without an owner can still reach a player's own record through its
        // keys, so it is judged change by change once the body is parsed.
        if (OwnerOf(base) || method != Method::Patch)
            Authorize(who, base);  // before the body is looked at

        tw::json::Document doc;
        std::vector<Change> changes;
        if (method == Method::Delete) {
            // A deletion is a change with an empty node, so it shares the checks and the
            // ApplyChanges call with the other methods.
            changes.push_back({base, tw::json::Node()});
        } else {
            if (!doc.Parse(req.body))
                throw Refusal(400, "bad JSON: " + doc.error());
            if (method == Method::Put) {
                changes.push_back({base, doc.root()});
            } else {
                if (!doc.root().IsObject())
                    throw Refusal(400, "a PATCH body is an object of relative paths");
                for (auto m = doc.root().Members(); !m.done(); m.next()) {
                    Segments full = base;
                    for (auto& key : ParsePath(m.key()))
                        full.push_back(std::move(key));
                    // A key that parses to no segments would replace the base itself, which is
                    // PUT's work.
                    if (full.size() == base.size())
                        throw Refusal(400, "a PATCH path names no child");
                    // Base and key can each be short enough while together they are too deep, so
                    // the joined length is what counts.
                    if (full.size() > kMaxDepth)
                        throw Refusal(400,
                                      "path deeper than " + std::to_string(kMaxDepth) + " levels");
                    changes.push_back({std::move(full), m.value()});
                }
            }
        }
        // Done for the whole list before the transaction begins, so one forbidden path refuses the
        // request with nothing applied and no write lock taken.
        for (const Change& change : changes)
            Authorize(who, change.path);

        const std::string basePath = JoinPath(base);
        const bool silent = req.get_param_value("print") == "silent";
        std::unique_ptr<WriteTransaction> tx = storage.Begin();
        if (req.has_header("If-Match")) {
            // Compared inside the write transaction, so no other write can slip in between the
            // check and the changes. The text is built as for a full GET, so its ETag is the one
            // to send back; a shallow GET's tag is the hash of a different body.
            std::string current = BuildJson(basePath, tx->Subtree(basePath));
            std::string etag = ETagOf(current);
            if (req.get_header_value("If-Match") != etag) {
                // The current value and tag go back, so the client can redo its change without
                // another read. Leaving here drops the transaction uncommitted.
                res.status = 412;
                res.set_header("ETag", etag);
                res.set_content(current, "application/json");
                return;
            }
        }
        ApplyChanges(*tx, changes);
        std::string answer;
        if (!silent) {
            // PUT reads the result back through the open transaction, so this must come before the
            // commit. PATCH echoes its body and DELETE answers null.
            if (method == Method::Put)
                answer = BuildJson(basePath, tx->Subtree(basePath));
            else if (method == Method::Patch)
                answer = req.body;
            else
                answer = "null";
        }
        // The success status is set only afterwards, so a failed commit reaches Route as an
        // exception.
        tx->Commit();
        if (silent) {
            res.status = 204;
            return;
        }
        res.status = 200;
        // Only PUT's answer is the full value at the base, so only its hash is a tag for that
        // path.
        if (method == Method::Put)
            res.set_header("ETag", ETagOf(answer));
        res.set_content(answer, "application/json");
    }

    void Claim(const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(claimMutex);
            auto now = std::chrono::steady_clock::now();
            // Forgets addresses whose minute is over, and only once the map is large, so an
            // ordinary claim does not pay for a walk through it.
            if (claimsByAddress.size() > 10000)
                std::erase_if(claimsByAddress, [&](const auto& entry) {
                    return now - entry.second.first > std::chrono::minutes(1);
                });
            auto& [since, count] = claimsByAddress[req.remote_addr];
            // The minute runs from the first claim counted in it and does not slide.
            if (now - since > std::chrono::minutes(1)) {
                since = now;
                count = 0;
            }
            // Counted before the body is read, so malformed and refused claims use up the
            // allowance too. With a limit of 60, the 61st in a minute gets 429.
            if (++count > options.claimsPerMinute)
                throw Refusal(429, "too many claims; try again in a minute");
        }
        tw::json::Document doc;
        if (!doc.Parse(req.body))
            throw Refusal(400, "bad JSON: " + doc.error());
        tw::json::Node id;
        for (auto m = doc.root().Members(); !m.done(); m.next())
            if (m.key() == "userId")
                id = m.value();
        if (!id.IsString())
            throw Refusal(400, "a claim is {\"userId\": \"<player id>\"}");
        std::string userId(id.GetString());
        if (std::string problem = KeyProblem(userId); !problem.empty())
            throw Refusal(400, "bad player id: " + problem);
        // The plain secret leaves in this one answer and the store gets only its hash, so a lost
        // secret cannot be looked up again.
        std::string secret = NewSecret();
        if (!storage.AddClaim(userId, HashHex(secret)))
            throw Refusal(403, "this player id is already claimed");
        Log("claimed \"" + userId + "\" from " + req.remote_addr);
        tw::json::Writer w;
        w.BeginObject().Key("userId").String(userId).Key("secret").String(secret).EndObject();
        res.status = 200;
        res.set_content(w.Take(), "application/json");
    }

    // Runs a route, turning refusals and storage failures into their answers.
    template <class F>
    httplib::Server::Handler Route(F f) {
        // Exceptions of other types pass through to the handler set in Install.
        return [this, f](const httplib::Request& req, httplib::Response& res) {
            try {
                f(req, res);
            } catch (const Refusal& r) {
                Refuse(req, res, r.status, r.what());
            } catch (const StorageError& e) {
                Log("storage failure on " + req.method + " \"" + Printable(req.path) +
                    "\": " + e.what());
                res.status = 500;
                res.set_content(ErrorBody("storage failure: nothing was written"),
                                "application/json");
            }
        };
    }

    void Install() {
        // The group takes the path without its ending: "/a/b.json" gives "/a/b", and "/.json"
        // gives "/", the root.
        const std::string tree = R"((/.*)\.json)";
        http.Get(tree, Route([this](auto& q, auto& s) { Get(q, s); }));
        http.Put(tree, Route([this](auto& q, auto& s) { Write(q, s, Method::Put); }));
        http.Patch(tree, Route([this](auto& q, auto& s) { Write(q, s, Method::Patch); }));
        http.Delete(tree, Route([this](auto& q, auto& s) { Write(q, s, Method::Delete); }));
        http.Post("/.auth/claim", Route([this](auto& q, auto& s) { Claim(q, s); }));
        http.set_payload_max_length(kMaxBodyBytes);
        http.set_tcp_nodelay(true);  // small answers leave at once
        // The library does not hand out its listening socket, so its number is noted here for
        // Bind.
        http.set_socket_options([this](int sock) {
            httplib::default_socket_options(sock);
            listening = sock;
        });
        http.set_keep_alive_max_count(1000);
        http.set_keep_alive_timeout(10);
        size_t threads = options.threads;
        // The server takes ownership of the pool and deletes it. A kept connection occupies one of
        // its threads, which the keep-alive limits above bound.
        http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        http.set_error_handler(httplib::Server::HandlerWithResponse(
            [this](const httplib::Request& req, httplib::Response& res) {
                // The library also calls this for error statuses set by the routes; those already
                // have a body, which must stay.
                if (!res.body.empty())
                    return httplib::Server::HandlerResponse::Unhandled;
                std::string reason = res.status == 404   ? "unknown route"
                                     : res.status == 413 ? "body larger than 16 MB"
                                                         : "bad request";
                Log("refused " + std::to_string(res.status) + " " + req.method + " \"" +
                    Printable(req.path) + "\" from " + req.remote_addr + ": " + reason);
                res.set_content(ErrorBody(reason), "application/json");
                return httplib::Server::HandlerResponse::Handled;
            }));
        http.set_exception_handler([this](const httplib::Request& req, httplib::Response& res,
                                          std::exception_ptr ep) {
            std::string what = "unknown";
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            Log("failure on " + req.method + " \"" + Printable(req.path) + "\": " + what);
            res.status = 500;
            res.set_content(ErrorBody("internal failure: nothing was written"), "application/json");
        });
    }
};

Service::Service(Storage& storage, ServiceOptions options)
    : impl_(std::make_unique<Impl>(storage, std::move(options))) {
    impl_->Install();
}

// Defined here because the header only declares Impl, and unique_ptr needs the full type to delete
// it.
Service::~Service() = default;

int Service::Bind() {
    if (impl_->options.port == 0)
        impl_->port = impl_->http.bind_to_any_port(impl_->options.host);
    else if (impl_->http.bind_to_port(impl_->options.host, impl_->options.port))
        impl_->port = impl_->options.port;
    // The library is already listening by now; calling listen again on the same socket replaces
    // the queue length, which the system may cap.
    if (impl_->port > 0 && impl_->listening >= 0)
        ::listen(impl_->listening, Impl::kListenQueue);
    return impl_->port;
}

bool Service::Run() {
    return impl_->http.listen_after_bind();
}

// Meant to be called from another thread, since Run blocks its own.
void Service::Stop() {
    impl_->http.stop();
}

}  // namespace cloud
