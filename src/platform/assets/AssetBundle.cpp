/*
 * Opens what lies at an address as a bundle: an index from lower-case asset names to files, each
 * read when it is first loaded. Open picks the path by what it finds: OpenFolder indexes a folder,
 * while OpenManifest parses a regular file at once. Every load, whether typed, asynchronous or of
 * the whole bundle, ends in Natural, which keeps the object it read in the entry for later loads.
 * Unload empties the index and sets a flag, after which lookups come back empty.
 */
#include "platform/assets/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/AssetFileReader.h"
#include "platform/assets/AssetPath.h"
#include "platform/async/Scheduler.h"
#include "platform/core/InputFile.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Lower case, because lookups lower-case the asked name before comparing it with the keys built
// from this prefix.
constexpr std::string_view kAssetRoot = "assets/gameresources/";

// The part of the address below AssetBundles/<platform folder>/, or its last segment.
std::string BundleNameOf(const std::string& address) {
    std::vector<std::string> segments;
    std::stringstream in(address);
    for (std::string segment; std::getline(in, segment, '/');)
        if (!segment.empty()) segments.push_back(segment);
    // Falls back to the last segment. With "data/AssetBundles/pc/Sprites/Common", the match at
    // segment 1 moves the start to 3 and gives "sprites/common"; "data/AssetBundles/pc" has
    // nothing below the platform folder, so it stays "pc".
    size_t start = segments.empty() ? 0 : segments.size() - 1;
    for (size_t i = 0; i + 2 < segments.size(); ++i)
        if (segments[i] == "AssetBundles") start = i + 2;
    std::string name;
    for (size_t i = start; i < segments.size(); ++i) name += (name.empty() ? "" : "/") + segments[i];
    return AssetPath::ToLower(name);
}

bool IsHidden(const fs::path& file) {
    return file.filename().string().starts_with(".");
}

// The child folder whose name is `lowerName` in any case, or an empty path.
fs::path ChildFolder(const fs::path& folder, std::string_view lowerName) {
    // Only the entry's name is lower-cased here, so the caller must pass a lower-case name.
    for (auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() && AssetPath::ToLower(entry.path().filename().string()) == lowerName)
            return entry.path();
    return {};
}

// The real path of the data folder that holds the bundle: the folder above "AssetBundles" in the
// address, or the bundle folder itself when the address has no such part.
fs::path DataRoot(const std::string& address) {
    const fs::path real = fs::canonical(address);
    // Walks up the resolved path, so the nearest "AssetBundles" above the real folder counts, even
    // when the address reached it through a link. The match is case-sensitive, and the loop ends
    // at the filesystem root.
    for (fs::path folder = real; folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "AssetBundles") return folder.parent_path();
    return real;
}

// Whether the file, its links followed, lies below `root`.
bool Inside(const fs::path& root, const fs::path& file) {
    std::error_code error;
    const fs::path real = fs::canonical(file, error);
    // A path that cannot be resolved counts as outside, so its file is left out instead of failing
    // the whole bundle.
    if (error) return false;
    // Compares whole path components, not characters: for root /data/app, the file /data/app2/x
    // differs at "app" and is outside, though its text starts the same. The root must already be
    // canonical, as DataRoot returns it.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    return rootEnd == root.end();
}

WebRequestError Unreadable(const std::string& address, const std::string& detail) {
    return WebRequestError(WebRequestResult::DataProcessingError, "bundle unreadable", detail, address);
}
}  // namespace

Task<std::shared_ptr<AssetBundle>> AssetBundle::Fetch(std::string address) {
    // The address is taken by value because it must outlive the caller's argument across this
    // wait.
    co_await NextFrame();
    co_return Open(address);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& address) {
    std::error_code error;
    // With an error code this does not throw on filesystem errors. A status that cannot be
    // determined counts as not existing, so it is reported as "bundle not found". Links are
    // followed, so a link to a folder opens as a folder.
    auto status = fs::status(address, error);
    if (!fs::exists(status))
        throw WebRequestError(WebRequestResult::ConnectionError, "bundle not found", "no such file or folder",
                              address);
    if (fs::is_directory(status)) return OpenFolder(address);
    if (fs::is_regular_file(status)) return OpenManifest(address);
    throw Unreadable(address, "neither a folder nor a file");
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    try {
        // Missing and unreadable bundles both become null; exceptions of other types still reach
        // the caller.
        return Open(path);
    } catch (const WebRequestError&) {
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> AssetBundle::OpenFolder(const std::string& address) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = BundleNameOf(address);
    try {
        // Inside the try because resolving the address can throw a filesystem_error, which has to
        // leave here as a WebRequestError.
        const fs::path root = DataRoot(address);
        // The folders are walked without following links, and the bundle folder lies in the data
        // folder: only a link, or any file of a tree that itself leads elsewhere, can lie outside.
        auto add = [&](const fs::directory_entry& entry, const std::string& name, bool checkEach) {
            // The regular-file test follows links, so a link to a file gets past it and is caught
            // by the check below; folders stop here.
            if (!entry.is_regular_file() || IsHidden(entry.path())) return;
            if ((checkEach || entry.is_symlink()) && !Inside(root, entry.path())) {
                GAME_LOG_WARNING("AssetBundle " + bundle->name_ + ": " + entry.path().string() +
                                 " leads outside the data folder " + root.string() + ", left out");
                return;
            }
            // The last file added under a name wins. In bundle "sprites/common", a direct x.png
            // and Assets/GameResources/Sprites/Common/x.png share one key, and the tree's file
            // replaces the direct one because the tree is walked afterwards. The object starts out
            // null, so nothing is read yet.
            bundle->entries_[name] = {entry.path().string(), {}};
        };
        std::string own = std::string(kAssetRoot) + bundle->name_ + "/";
        fs::path assets;
        for (auto& entry : fs::directory_iterator(address)) {
            std::string lowerName = AssetPath::ToLower(entry.path().filename().string());
            if (assets.empty() && lowerName == "assets" && entry.is_directory()) assets = entry.path();
            add(entry, own + lowerName, false);
        }
        fs::path tree = assets.empty() ? fs::path() : ChildFolder(assets, "gameresources");
        if (tree.empty()) return bundle;
        // Checked once for the whole tree: when its folder resolves inside the root, only links
        // below it need their own check.
        const bool treeOutside = !Inside(root, tree);
        // Named by the path as listed, never through links, so no name holds "..".
        for (auto& entry : fs::recursive_directory_iterator(tree))
            add(entry,
                std::string(kAssetRoot) +
                    AssetPath::ToLower(entry.path().lexically_relative(tree).generic_string()),
                treeOutside);
    } catch (const fs::filesystem_error& e) {
        throw Unreadable(address, e.what());
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::OpenManifest(const std::string& address) {
    nlohmann::json record;
    try {
        record = JsonInput::ReadFile(address);
    } catch (const InputFileError& e) {
        throw Unreadable(address, e.what());
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = BundleNameOf(address);
    try {
        // The parsed manifest is stored as already loaded, so Natural returns it without reading
        // the file again. The key is lower case, so asking for "AssetBundleManifest" finds it.
        bundle->entries_["assetbundlemanifest"] = {address, AssetBundleManifest::FromJson(record)};
    } catch (const JsonFieldError& e) {
        throw Unreadable(address, address + e.Located());
    }
    return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (unloaded_) return names;
    for (auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !unloaded_ && entries_.find(AssetPath::ToLower(assetName)) != entries_.end();
}

std::shared_ptr<AssetObject> AssetBundle::Natural(std::string_view assetName) {
    if (unloaded_) return nullptr;
    auto it = entries_.find(AssetPath::ToLower(assetName));
    if (it == entries_.end()) return nullptr;
    // Only a non-null result is kept; after a null one the next load reads the file again.
    if (!it->second.loaded) it->second.loaded = AssetFileReader::Read(it->second.file);
    return it->second.loaded;
}

std::shared_ptr<AssetObject> AssetBundle::LoadAsset(std::string_view assetName, const AssetKind& kind) {
    // Take is also handed null, when the name is missing or the bundle is unloaded.
    return kind.Take(Natural(assetName));
}

Task<std::shared_ptr<AssetObject>> AssetBundle::LoadAssetAsync(std::string assetName, const AssetKind& kind) {
    // Keeps the bundle alive during the wait, which requires that a shared_ptr already owns it.
    // The kind is held by reference and must outlive the task. If Unload runs in between, the load
    // finds nothing.
    auto self = shared_from_this();
    co_await NextFrame();
    co_return LoadAsset(assetName, kind);
}

std::vector<std::shared_ptr<AssetObject>> AssetBundle::LoadAllAssets(const AssetKind& kind) {
    std::vector<std::shared_ptr<AssetObject>> all;
    // Goes over a copy of the names. Each file not yet loaded is read before its kind is checked,
    // so asking for one kind still reads the others and keeps them in their entries.
    for (auto& name : GetAllAssetNames())
        if (auto object = LoadAsset(name, kind)) all.push_back(std::move(object));
    return all;
}

void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    unloaded_ = true;
    // Drops the bundle's own references, so an object that nobody else holds is freed here.
    entries_.clear();
}

}  // namespace platform
