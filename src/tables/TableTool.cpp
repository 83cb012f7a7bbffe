/*
 * Loads a table file's text, preferring the variant for the account's advertising channel.
 * ChoosePath adds the channel's postfix when the storage is ready and the channel has a row;
 * GetTxt loads that path and falls back to the plain one.
 */
#include "tables/TableTool.h"

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "engine/TextAsset.h"
#include "tables/Table.h"

namespace Framework::Tables {

namespace {

// The channel's variant path, or the plain path.
std::string ChoosePath(const std::string& filePath) {
    // The postfix table is always read plain, so looking it up here never recurses.
    bool inited = TableTool::storageInited && TableTool::storageInited();
    if (!inited || filePath.find("AdChannelPostfix") != std::string::npos) {
        DebugUtil::LogWarning("StorageManager has not init, but read: " + filePath);
        return filePath;
    }
    auto channel = TableTool::accountAdChannel ? TableTool::accountAdChannel() : std::nullopt;
    if (!channel || channel->empty()) {
        DebugUtil::LogWarning("ad channel 为空或者null:" + channel.value_or(""));
        return filePath;
    }
    auto row = Table::AdChannelPostfix.Get(*channel);
    if (!row) {
        DebugUtil::LogWarning("TableAdChannelPostfix 为null:" + *channel);
        return filePath;
    }
    // With the postfix "_b", "Table/Store" becomes "Table/Store_b"; a row without a postfix leaves
    // the path unchanged.
    std::string newPath = filePath + row->Postfix.value_or("");
    DebugUtil::LogWarning("has new file path: " + filePath + "====>" + newPath);
    return newPath;
}

engine::TextAsset* LoadText(const std::string& path) {
    return Framework::Asset::Res::LoadResource<engine::TextAsset>(path, true);
}

}  // namespace

std::optional<std::string> TableTool::GetTxt(const std::string& filePath) {
    std::string path = ChoosePath(filePath);
    engine::TextAsset* asset = LoadText(path);
    // Equal paths mean the plain file has just been tried, so it isn't loaded a second time.
    if (!asset && path != filePath) asset = LoadText(filePath);
    if (!asset) return std::nullopt;
    // Copied before Recycle hands the asset back, so the result doesn't depend on it.
    std::string text = asset->text();
    Framework::Asset::Res::Recycle(asset);
    return text;
}

}  // namespace Framework::Tables
