// The content reader: brings the content document from the data folder (or the built-in
// copy) into memory and has it interpreted into the catalogue. One instance for the run.
#pragma once

#include <memory>
#include <string>

#include "content/AllLists.h"
#include "content/ImageHolder.h"
#include "platform/io/TextAsset.h"
#include "platform/json/Status.h"

class JsonReader : public tw::Component {
public:
    static tw::Ref<JsonReader> Instance;

    tw::Ref<AllLists> al;
    tw::Ref<ImageHolder> ih;
    std::string gameDataJson;                       // the document text in memory
    std::shared_ptr<tw::TextAsset> gameDataJsonTA;  // the built-in copy
    bool isReadJsonCalled = false;                  // interpreted since the last Init

    // Finds the catalogues and allows a new interpretation.
    void Init();
    // Makes the catalogue from the stored document, or from the built-in copy (which is then
    // stored) when there is none. A stored document that cannot be read, is not JSON, holds a
    // value of the wrong type or cannot serve the game (no default language, no countries, no
    // statements) is set aside and replaced by the built-in copy; the reason is logged.
    void LoadInternalJson();
    // Stores gameDataJson (the built-in copy when empty) as <data folder>/<fileName>.data,
    // then ReadJson(fileName); when it cannot be stored, interprets it from memory.
    tw::json::Status WriteJson(const std::string& fileName);
    // Interprets gameDataJson, or the stored file when gameDataJson is empty. Nothing happens
    // when the file does not exist. A document that fails is replaced by the built-in copy,
    // and the failure is returned.
    tw::json::Status ReadJson(const std::string& fileName);
    // Fills the catalogue from gameDataJson, once per Init, and sets isFirstLoaded. A failing
    // document leaves the catalogue as it was.
    tw::json::Status JsonInterpreter();

    static std::string ContentFilePath(const std::string& fileName);

protected:
    void Awake() override;

private:
    const std::string& BuiltInText();
    void TakeBuiltIn();
    // JsonInterpreter(); with `toPlay` a document that cannot serve the game (no default
    // language, no countries, no statements) fails as well, before isFirstLoaded is set.
    tw::json::Status Interpret(bool toPlay);
    // Interprets gameDataJson to play; a failing document is replaced by the built-in copy.
    tw::json::Status InterpretInMemory(const std::string& fileName);
    void FallBackToBuiltIn(const std::string& fileName, const std::string& reason);

    std::string origin_;  // where gameDataJson came from, for the state dump
};
