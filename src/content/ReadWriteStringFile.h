// Reading, appending to and checking text files by folder and file name.
#pragma once

#include <optional>
#include <string>

struct ReadWriteStringFile {
    // The whole text of folderLocation/fileName; nothing (and "File not found" logged) when
    // there is no such file.
    static std::optional<std::string> ReadFile(const std::string& folderLocation,
                                               const std::string& fileName);
    // Appends `content` and a line end to folderLocation/fileName, creating the folder and
    // the file when missing. False (and logged) when the file cannot be written.
    static bool WriteStringFile(const std::string& folderLocation, const std::string& fileName,
                                const std::string& content);
    static bool CheckFileExists(const std::string& fullFilePath);
    static bool CheckFolderExists(const std::string& fullFolderLocation);
};
