// The cloud database client: a JSON tree on our server, addressed by "/"-separated paths, read
// and written over HTTP on a worker thread of its own. Completions run on that thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tw {

// The settings an app instance is made from. The database endpoint is the server's address
// ("http://127.0.0.1:8321"); the other three identify the app to the service.
struct CloudAppOptions {
    std::string apiKey;
    std::string applicationId;
    std::string databaseUrl;
    std::string projectId;
    double connectTimeout = 3;   // seconds
    double requestTimeout = 10;  // seconds, the whole request
    int readRetries = 3;         // further attempts of a read after a network error or a 5xx
    double retryDelay = 0.25;    // seconds before the first retry; doubled for each next one

    // From the app settings "cloud.apiKey", "cloud.applicationId", "cloud.endpoint",
    // "cloud.projectId" and the optional timing keys. Main thread only.
    static CloudAppOptions FromSettings();
    // A database endpoint the client can talk to: an http or https address.
    bool HasUsableEndpoint() const;
};

// What a request ended with. `ok` is a 2xx answer; `body` is the answer's text (for a read,
// the raw JSON of the value at the path: "null" when there is none).
struct CloudResponse {
    bool ok = false;
    long status = 0;  // the HTTP status; 0 when no answer came
    std::string body;
    std::string error;  // why it failed, for the log; never holds a credential
};

class CloudDatabase {
public:
    using Done = std::function<void(const CloudResponse&)>;

    explicit CloudDatabase(CloudAppOptions options);
    // Abandons the requests not yet answered and waits for the worker thread.
    ~CloudDatabase();
    CloudDatabase(const CloudDatabase&) = delete;
    CloudDatabase& operator=(const CloudDatabase&) = delete;

    // The credential sent with every later request (a player's secret or the administrator
    // key), or none when empty. Safe from any thread, completions included.
    void SetCredential(std::string credential);

    // Every operation returns at once; `done` (optional for writes) runs on the worker thread.
    // Requests go out one at a time in the order they were asked for.
    void Read(const std::string& path, Done done);
    void SetRawJson(const std::string& path, std::string json, Done done = {});
    // One all-or-nothing update of several children: `children` pairs a path relative to
    // `path` with the raw JSON of its new value.
    void UpdateChildren(const std::string& path,
                        const std::vector<std::pair<std::string, std::string>>& children,
                        Done done = {});
    void Remove(const std::string& path, Done done = {});
    // Claims a player id for this installation; the answer's body holds its secret.
    void ClaimPlayer(const std::string& playerId, Done done);

    // Returns once every request asked for so far has been answered and its completion has
    // run, or after `seconds`; false then.
    bool WaitIdle(double seconds);
    // Headless runs step time faster than a network answers: there every frame waits for the
    // answers to the requests made before it (see WaitIdle), so that a run plays the same way
    // on any machine. Off in a window, where frames never wait for the network.
    static void SetAnswersWithinFrame(bool on);
    static bool AnswersWithinFrame();

    // The address of the value at `path`: each segment escaped, so that no segment can leave
    // its place in the tree or start a query.
    static std::string ValueUrl(const std::string& endpoint, const std::string& path);

private:
    struct Request {
        std::string method;
        std::string url;
        std::string body;
        bool retryable = false;  // a read: safe to send again
        Done done;
    };

    void Enqueue(Request request);
    void Run();
    CloudResponse Perform(void* curl, const Request& request);
    CloudResponse PerformWithRetries(void* curl, const Request& request);
    // Waits `seconds` unless the database is being torn down; false then.
    bool Pause(double seconds);

    const CloudAppOptions options_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    int busy_ = 0;  // requests asked for whose completion has not run yet
    std::deque<Request> queue_;
    std::string credential_;
    bool stop_ = false;
    std::atomic<bool> stopping_{false};  // read by a transfer in flight, to end it early
    std::thread thread_;                 // started with the first request
};

}  // namespace tw
