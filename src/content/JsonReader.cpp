#include "content/JsonReader.h"

#include "content/ContentDocument.h"
#include "content/StartupState.h"
#include "platform/engine/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PlayerPrefs.h"

tw::Ref<JsonReader> JsonReader::Instance;

namespace {
constexpr const char* kContentFile = "gameData";
}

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
    auto text = tw::Files::Read(path);
    if (!text) {
        FallBackToBuiltIn(kContentFile, "it cannot be read");
        return;
    }
    gameDataJson = std::move(*text);
    origin_ = "stored file";
    if (auto status = JsonInterpreter(); !status.ok())
        FallBackToBuiltIn(kContentFile, status.message());
}

tw::json::Status JsonReader::WriteJson(const std::string& fileName) {
    if (gameDataJson.empty())
        gameDataJson = BuiltInText();
    std::string path = ContentFilePath(fileName);
    if (gameDataJson.empty()) {
        tw::Debug::LogError("No content document to store in " + path);
    } else if (std::string error; !tw::Files::WriteAtomic(path, gameDataJson, &error)) {
        tw::Debug::LogError(error);
    }
    return ReadJson(fileName);
}

tw::json::Status JsonReader::ReadJson(const std::string& fileName) {
    std::string path = ContentFilePath(fileName);
    if (!tw::Files::Exists(path))
        return tw::json::Status::Error("no content file " + path);
    if (!gameDataJson.empty()) {
        tw::json::Status status = JsonInterpreter();
        if (!status.ok())
            FallBackToBuiltIn(fileName, status.message());
        return status;
    }
    auto text = tw::Files::Read(path);
    if (!text) {
        FallBackToBuiltIn(fileName, "it cannot be read");
        return tw::json::Status::Error("cannot read " + path);
    }
    gameDataJson = std::move(*text);
    origin_ = "stored file";
    tw::json::Status status = JsonInterpreter();
    if (status.ok())
        tw::Debug::Log("All data read");
    else
        FallBackToBuiltIn(fileName, status.message());
    return status;
}

tw::json::Status JsonReader::JsonInterpreter() {
    if (!al)
        return tw::json::Status::Error("there is no content catalogue");
    if (!isReadJsonCalled) {
        tw::json::Status status = InterpretContentDocument(gameDataJson, *al);
        if (!status.ok())
            return status;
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
    TakeBuiltIn();
    WriteJson(fileName);
}
