#include "platform/services/Analytics.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/engine/World.h"
#include "platform/io/AppSettings.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/json/Writer.h"

namespace tw {
namespace {

// Lines waiting for the writer, a bounded number: past it, a sender waits for room.
constexpr size_t kMostWaiting = 1024;

class LineWriter {
public:
    ~LineWriter() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    void Add(std::string path, std::string line) {
        std::unique_lock lock(mutex_);
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
        room_.wait(lock, [&] { return waiting_.size() < kMostWaiting; });
        waiting_.push_back({std::move(path), std::move(line)});
        wake_.notify_all();
    }

    void Flush() {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return waiting_.empty() && !writing_; });
    }

private:
    struct Line {
        std::string path, text;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty())
                return;
            std::deque<Line> batch;
            batch.swap(waiting_);
            writing_ = true;
            room_.notify_all();
            lock.unlock();
            // Lines for the same file, one after another, go in one write.
            std::string bytes;
            for (size_t i = 0; i < batch.size(); ++i) {
                bytes += batch[i].text;
                if (i + 1 == batch.size() || batch[i + 1].path != batch[i].path) {
                    Files::Append(batch[i].path, bytes);
                    bytes.clear();
                }
            }
            lock.lock();
            writing_ = false;
            room_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, room_;
    std::deque<Line> waiting_;
    bool writing_ = false, stopping_ = false;
    std::thread thread_;
};

LineWriter& Writer() {
    static LineWriter writer;
    return writer;
}

std::deque<AnalyticsEvent>& Recent() {
    static std::deque<AnalyticsEvent> recent;
    return recent;
}

void Send(AnalyticsEvent e) {
    e.time = World::HasCurrent() ? World::Current().time() : 0;
    json::Writer w;
    w.BeginObject();
    w.Key("time").Double(e.time);
    w.Key("service").String(e.service);
    w.Key("name").String(e.name);
    w.Key("properties").BeginObject();
    for (auto& [k, v] : e.properties)
        w.Key(k).String(v);
    for (auto& [k, v] : e.numbers)
        w.Key(k).Int(v);
    w.EndObject();
    w.EndObject();
    Writer().Add(Analytics::FilePath(), w.Take() + "\n");
    Recent().push_back(std::move(e));
    if (Recent().size() > Analytics::kRecent)
        Recent().pop_front();
}

}  // namespace

std::string Analytics::FilePath() {
    return Paths::DataFolder() + "/" + AppSettings::Get("analytics.file", "analytics.jsonl");
}

void Analytics::Track(const std::string& name,
                      std::vector<std::pair<std::string, std::string>> properties) {
    Send({0, "events", name, std::move(properties), {}});
}

void Analytics::LogAppOpen() {
    Send({0, "cloud", "app_open", {}, {}});
}

void Analytics::LogLevelStart(long long levelNumber) {
    Send({0, "cloud", "level_start", {}, {{"level_number", levelNumber}}});
}

void Analytics::LogEarnVirtualCurrency(const std::string& place, long long before,
                                       long long after) {
    Send({0,
          "cloud",
          "earn_virtual_currency",
          {{"place", place}},
          {{"amount_before", before}, {"new_amount", after}}});
}

void Analytics::LogSpendVirtualCurrency(const std::string& place, long long before,
                                        long long after) {
    Send({0,
          "cloud",
          "spend_virtual_currency",
          {{"place", place}},
          {{"amount_before", before}, {"new_amount", after}}});
}

const std::deque<AnalyticsEvent>& Analytics::Sent() {
    return Recent();
}

void Analytics::Flush() {
    Writer().Flush();
}

void Analytics::Reset() {
    Flush();
    Recent().clear();
}

}  // namespace tw
