#include "content/ReadWriteStringFile.h"

#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/io/Files.h"

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& folder, const std::string& file) {
    return (fs::path(folder) / file).string();
}

}  // namespace

std::optional<std::string> ReadWriteStringFile::ReadFile(const std::string& folderLocation,
                                                         const std::string& fileName) {
    std::string path = Join(folderLocation, fileName);
    if (!CheckFileExists(path)) {
        tw::Debug::Log("File not found " + fileName);
        return std::nullopt;
    }
    auto text = tw::Files::Read(path);
    if (!text)
        tw::Debug::LogError("Cannot read " + path);
    return text;
}

bool ReadWriteStringFile::WriteStringFile(const std::string& folderLocation,
                                          const std::string& fileName, const std::string& content) {
    if (!CheckFolderExists(folderLocation))
        tw::Files::MakeDirectories(folderLocation);
    std::string error;
    if (!tw::Files::Append(Join(folderLocation, fileName), content + "\n", &error)) {
        tw::Debug::LogError(error);
        return false;
    }
    return true;
}

bool ReadWriteStringFile::CheckFileExists(const std::string& fullFilePath) {
    std::error_code ec;
    return fs::is_regular_file(fullFilePath, ec);
}

bool ReadWriteStringFile::CheckFolderExists(const std::string& fullFolderLocation) {
    std::error_code ec;
    return fs::is_directory(fullFolderLocation, ec);
}
