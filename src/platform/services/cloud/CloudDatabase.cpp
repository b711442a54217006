#include "platform/services/cloud/CloudDatabase.h"

#include <curl/curl.h>

#include <chrono>

#include "platform/io/AppSettings.h"
#include "platform/json/Writer.h"

namespace tw {
namespace {

// libcurl's global set-up, once for the process, before the first handle.
void GlobalInit() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

size_t Collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Errors after which the request surely never reached the server: a write may be sent again.
bool NeverSent(CURLcode code) {
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT ||
           code == CURLE_COULDNT_RESOLVE_PROXY;
}

std::string Trimmed(std::string endpoint) {
    while (!endpoint.empty() && endpoint.back() == '/')
        endpoint.pop_back();
    return endpoint;
}

}  // namespace

CloudAppOptions CloudAppOptions::FromSettings() {
    CloudAppOptions o;
    o.apiKey = AppSettings::Get("cloud.apiKey");
    o.applicationId = AppSettings::Get("cloud.applicationId");
    o.databaseUrl = AppSettings::Get("cloud.endpoint");
    o.projectId = AppSettings::Get("cloud.projectId");
    o.connectTimeout = AppSettings::GetNumber("cloud.connectTimeout", o.connectTimeout);
    o.requestTimeout = AppSettings::GetNumber("cloud.requestTimeout", o.requestTimeout);
    o.readRetries = static_cast<int>(AppSettings::GetNumber("cloud.readRetries", o.readRetries));
    o.retryDelay = AppSettings::GetNumber("cloud.retryDelay", o.retryDelay);
    return o;
}

bool CloudAppOptions::HasUsableEndpoint() const {
    return databaseUrl.rfind("http://", 0) == 0 || databaseUrl.rfind("https://", 0) == 0;
}

std::string CloudDatabase::ValueUrl(const std::string& endpoint, const std::string& path) {
    GlobalInit();
    std::string url = Trimmed(endpoint);
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view segment(path.data() + start, end - start);
        if (segment == "." || segment == "..") {
            // A dot segment would be folded into its parent on the way: sent escaped.
            url += '/';
            for (size_t i = 0; i < segment.size(); ++i)
                url += "%2E";
        } else if (!segment.empty()) {
            char* escaped =
                curl_easy_escape(nullptr, segment.data(), static_cast<int>(segment.size()));
            url += '/';
            url += escaped ? escaped : "";
            curl_free(escaped);
        }
        start = end + 1;
    }
    return url + ".json";
}

CloudDatabase::CloudDatabase(CloudAppOptions options) : options_(std::move(options)) {
    GlobalInit();
}

CloudDatabase::~CloudDatabase() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    stopping_ = true;
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void CloudDatabase::SetCredential(std::string credential) {
    std::lock_guard lock(mutex_);
    credential_ = std::move(credential);
}

void CloudDatabase::Read(const std::string& path, Done done) {
    Enqueue({"GET", ValueUrl(options_.databaseUrl, path), "", true, std::move(done)});
}

void CloudDatabase::SetRawJson(const std::string& path, std::string json, Done done) {
    Enqueue({"PUT", ValueUrl(options_.databaseUrl, path), std::move(json), false, std::move(done)});
}

void CloudDatabase::UpdateChildren(const std::string& path,
                                   const std::vector<std::pair<std::string, std::string>>& children,
                                   Done done) {
    json::Writer w;
    w.BeginObject();
    for (const auto& [child, value] : children) {
        // Relative paths are written without their leading "/".
        std::string_view key = child;
        while (!key.empty() && key.front() == '/')
            key.remove_prefix(1);
        w.Key(key).Raw(value);
    }
    w.EndObject();
    Enqueue({"PATCH", ValueUrl(options_.databaseUrl, path), w.Take(), false, std::move(done)});
}

void CloudDatabase::Remove(const std::string& path, Done done) {
    Enqueue({"DELETE", ValueUrl(options_.databaseUrl, path), "", false, std::move(done)});
}

void CloudDatabase::ClaimPlayer(const std::string& playerId, Done done) {
    json::Writer w;
    w.BeginObject().Key("userId").String(playerId).EndObject();
    Enqueue(
        {"POST", Trimmed(options_.databaseUrl) + "/.auth/claim", w.Take(), false, std::move(done)});
}

void CloudDatabase::Enqueue(Request request) {
    {
        std::lock_guard lock(mutex_);
        if (stop_)
            return;
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
        queue_.push_back(std::move(request));
        ++busy_;
    }
    wake_.notify_all();
}

bool CloudDatabase::WaitIdle(double seconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [&] { return busy_ == 0 || stop_; });
}

namespace {
std::atomic<bool> g_answersWithinFrame{false};
}

void CloudDatabase::SetAnswersWithinFrame(bool on) {
    g_answersWithinFrame = on;
}

bool CloudDatabase::AnswersWithinFrame() {
    return g_answersWithinFrame;
}

bool CloudDatabase::Pause(double seconds) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return stop_; });
}

void CloudDatabase::Run() {
    // One handle for the thread's life: its connection is kept alive between requests.
    CURL* curl = curl_easy_init();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_)
            break;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        CloudResponse response;
        if (!curl)
            response.error = "the HTTP client could not be created";
        else
            response = PerformWithRetries(curl, request);
        if (request.done && !stopping_)
            request.done(response);
        lock.lock();
        --busy_;
        idle_.notify_all();
    }
    lock.unlock();
    if (curl)
        curl_easy_cleanup(curl);
}

CloudResponse CloudDatabase::PerformWithRetries(void* curl, const Request& request) {
    double delay = options_.retryDelay;
    for (int attempt = 0;; ++attempt) {
        CloudResponse response = Perform(curl, request);
        const bool serverFault = response.status >= 500;
        const bool noAnswer = response.status == 0;
        const bool mayRetry = request.retryable
                                  ? (serverFault || noAnswer)
                                  : (noAnswer && response.error.rfind("unsent", 0) == 0);
        const int retries = request.retryable ? options_.readRetries : 1;
        if (response.ok || !mayRetry || attempt >= retries || stopping_)
            return response;
        if (!Pause(delay))
            return response;
        delay *= 2;
    }
}

namespace {
int Abort(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}
}  // namespace

CloudResponse CloudDatabase::Perform(void* handle, const Request& request) {
    CURL* curl = static_cast<CURL*>(handle);
    curl_easy_reset(curl);
    CloudResponse response;
    std::string credential;
    {
        std::lock_guard lock(mutex_);
        credential = credential_;
    }
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Accept: application/json");
    if (!credential.empty())
        headers = curl_slist_append(headers, ("Authorization: Bearer " + credential).c_str());
    if (!options_.apiKey.empty())
        headers = curl_slist_append(headers, ("X-Api-Key: " + options_.apiKey).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Answers may come packed (the leaderboard's user list is the big one); curl unpacks them.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options_.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.requestTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Abort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping_);
    if (request.method != "GET" && request.method != "DELETE") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        response.body.clear();
        response.error = std::string(NeverSent(code) ? "unsent: " : "") + curl_easy_strerror(code);
        return response;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = response.status >= 200 && response.status < 300;
    if (!response.ok)
        response.error = request.method + " answered " + std::to_string(response.status) + ": " +
                         response.body.substr(0, 200);
    return response;
}

}  // namespace tw
