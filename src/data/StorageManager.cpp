#include "data/StorageManager.h"

#include "engine/TextFormat.h"

namespace Framework::Storage {

void StorageManager::SetInitedForTest(bool inited) {
    _inited = inited;
    _account = inited ? std::make_unique<StorageAccountInfo>() : nullptr;
}

std::string StorageManager::MissingRecordText(const std::string& typeName) {
    auto cut = typeName.rfind("::");
    std::string simple = cut == std::string::npos ? typeName : typeName.substr(cut + 2);
    return engine::FormatText("Storage: ={0}= has not been initialised,You should init it before use it",
                              {engine::FormatArg(simple)});
}

}  // namespace Framework::Storage
