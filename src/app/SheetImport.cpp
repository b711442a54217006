#include "app/SheetImport.h"

#include <iostream>

#include "content/CsvReader.h"
#include "platform/engine/Debug.h"
#include "platform/io/Paths.h"

int RunSheetImport(const std::vector<std::string>& sheets, bool verbose) {
    tw::Debug::SetEcho(verbose);
    tw::World world;
    auto* reader = tw::NewObject("CsvReader")->AddComponent<CsvReader>();
    int code = 0;
    for (const std::string& sheet : sheets) {
        const size_t before = reader->PlayerDatas.size();
        if (!reader->LoadCsvFile(sheet)) {
            std::cerr << "sheet not imported: " << sheet << "\n";
            code = 1;
            continue;
        }
        const size_t imported = reader->PlayerDatas.size() - before;
        std::cout << sheet << ": " << imported << (imported == 1 ? " statement" : " statements")
                  << std::endl;
    }
    std::cout << "written to " << tw::Paths::StreamingAssets() << "/newItem.txt" << std::endl;
    return code;
}
