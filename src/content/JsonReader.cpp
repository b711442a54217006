#include "content/JsonReader.h"

#include <algorithm>

#include "content/ContentDocument.h"
#include "content/StartupState.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/io/Storage.h"

tw::Ref<JsonReader> JsonReader::Instance;

namespace {

constexpr const char* kContentFile = "gameData";
// Far above any content document; a larger file is refused rather than read into memory.
constexpr size_t kMaxContentBytes = 256u << 20;

// Why a well-formed document cannot serve the game: no default language to show texts in, no
// countries, or no statements to deal a match from (a class short of statements is dealt from
// its neighbours). Empty when it can.
std::string WhyUnplayable(const AllLists& all) {
    const auto& languages = all._supportedLanguages;
    if (!languages || std::none_of(languages->begin(), languages->end(),
                                   [&](const auto& l) { return l.name == all.defaultLanguage; }))
        return "it lacks the default language " + all.defaultLanguage;
    if (!all._countryData || all._countryData->empty())
        return "it holds no countries";
    if (!all._statementsMode || all._statementsMode->empty())
        return "it holds no statements";
    return "";
}

}  // namespace

void JsonReader::Awake() {
    tw::KeepSingleInstance(this, Instance);
}

std::string JsonReader::ContentFilePath(const std::string& fileName) {
    return tw::Paths::DataFolder() + "/" + fileName + ".data";
}

void JsonReader::Init() {
    if (auto* obj = tw::Find("AllList"))
        al = obj->GetComponent<AllLists>();
    if (auto* obj = tw::Find("ImageHolder"))
        ih = obj->GetComponent<ImageHolder>();
    isReadJsonCalled = false;
}

const std::string& JsonReader::BuiltInText() {
    static const std::string none;
    return gameDataJsonTA ? gameDataJsonTA->text() : none;
}

void JsonReader::TakeBuiltIn() {
    gameDataJson = BuiltInText();
    origin_ = "built-in copy";
}

void JsonReader::LoadInternalJson() {
    std::string path = ContentFilePath(kContentFile);
    if (!tw::Files::Exists(path)) {
        TakeBuiltIn();
        WriteJson(kContentFile);
        return;
    }
    if (!gameDataJson.empty())
        return;
    std::string error;
    auto text = tw::Files::Read(path, kMaxContentBytes, &error);
    if (!text) {
        FallBackToBuiltIn(kContentFile, "it cannot be read: " + error);
        return;
    }
    gameDataJson = std::move(*text);
    origin_ = "stored file";
    if (auto status = Interpret(true); !status.ok())
        FallBackToBuiltIn(kContentFile, status.message());
}

tw::json::Status JsonReader::WriteJson(const std::string& fileName) {
    if (gameDataJson.empty())
        gameDataJson = BuiltInText();
    std::string path = ContentFilePath(fileName);
    if (gameDataJson.empty()) {
        tw::Debug::LogError("No content document to store in " + path);
    } else if (std::string error; !tw::Files::WriteAtomic(path, gameDataJson, &error)) {
        // A data folder that cannot be written: the game runs on the document in memory.
        tw::Debug::LogError(error);
        return InterpretInMemory(fileName);
    }
    return ReadJson(fileName);
}

tw::json::Status JsonReader::ReadJson(const std::string& fileName) {
    std::string path = ContentFilePath(fileName);
    if (!tw::Files::Exists(path))
        return tw::json::Status::Error("no content file " + path);
    if (!gameDataJson.empty())
        return InterpretInMemory(fileName);
    std::string error;
    auto text = tw::Files::Read(path, kMaxContentBytes, &error);
    if (!text) {
        FallBackToBuiltIn(fileName, "it cannot be read: " + error);
        return tw::json::Status::Error(error);
    }
    gameDataJson = std::move(*text);
    origin_ = "stored file";
    tw::json::Status status = Interpret(true);
    if (status.ok())
        tw::Debug::Log("All data read");
    else
        FallBackToBuiltIn(fileName, status.message());
    return status;
}

tw::json::Status JsonReader::InterpretInMemory(const std::string& fileName) {
    tw::json::Status status = Interpret(true);
    if (!status.ok())
        FallBackToBuiltIn(fileName, status.message());
    return status;
}

tw::json::Status JsonReader::JsonInterpreter() {
    return Interpret(false);
}

tw::json::Status JsonReader::Interpret(bool toPlay) {
    if (!al)
        return tw::json::Status::Error("there is no content catalogue");
    if (!isReadJsonCalled) {
        tw::json::Status status = InterpretContentDocument(gameDataJson, *al);
        if (!status.ok())
            return status;
        if (std::string why = toPlay ? WhyUnplayable(*al) : ""; !why.empty())
            return tw::json::Status::Error(why);
        isReadJsonCalled = true;
        StartupState::Current().contentSource = origin_.empty() ? "given text" : origin_;
    }
    al->isFirstLoaded = true;
    return {};
}

void JsonReader::FallBackToBuiltIn(const std::string& fileName, const std::string& reason) {
    const std::string& builtIn = BuiltInText();
    if (gameDataJson == builtIn) {
        tw::Debug::LogError("The built-in content document is unusable: " + reason);
        return;
    }
    tw::Debug::LogWarning("The content document " + ContentFilePath(fileName) + " is unusable (" +
                          reason + "); it is replaced by the built-in copy");
    // The stored cloud content version no longer describes the stored document.
    tw::PlayerPrefs::DeleteKey("dbVersion");
    StartupState::Current().contentProblem = reason;
    // The bad file is kept for whoever wants to see what went wrong.
    const std::string path = ContentFilePath(fileName);
    if (tw::Files::Exists(path))
        if (std::string keptAs = tw::Storage::SetAside(path, "unusable"); !keptAs.empty())
            tw::Debug::Log("The unusable content document is kept as " + keptAs);
    TakeBuiltIn();
    WriteJson(fileName);
}
