#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/save/DurableFile.h"

namespace simdjson::dom {
class element;
}

namespace platform {

// A key-value save file held in memory: opening loads every key, Save replaces a key's value in
// memory (the caller's value is copied), and only Flush writes the whole file to storage. The
// file's text is checked whole at opening and kept as the fast parser's tree; a key's value is
// built when it is first asked for, so a large list can be read from the tree without being built.
class SaveFile {
public:
    // Loads the file, or its backup when the file is damaged; starts empty when neither exists.
    explicit SaveFile(FileSystem::Path path, FileSystem& files = FileSystem::Posix());
    ~SaveFile();

    const FileSystem::Path& FilePath() const { return file_.FilePath(); }
    // Why the file and its backup could not be read at opening; empty when the file loaded or
    // did not exist. While it is not empty the file is never written, so nothing replaces what
    // was found.
    const std::string& ReadError() const { return file_.ReadError(); }
    bool HasKey(std::string_view key) const;
    // The value under the key, or nullptr when the key is absent.
    const nlohmann::json* Find(std::string_view key) const;
    // The value under the key as the parsed tree while it is not built (Find builds it), for a
    // reader that walks a large list itself; nullptr when the key is absent, built or saved, or
    // the file was read by the reference parser. Valid until the key is found, saved or flushed.
    const simdjson::dom::element* FindTree(std::string_view key) const;
    void Save(std::string_view key, nlohmann::json value);

    // Writes every key. A failure is logged and returned as false; the file on storage then stays
    // as it was and the next Flush writes everything again.
    bool Flush();
    // Why the last Flush wrote nothing (a full disk, a folder that cannot be written; "operation
    // not permitted" while the file could not be read); empty after a good one.
    const std::error_code& WriteError() const { return writeError_; }

    // The player gave up what could not be read: the file starts empty and its next Flush writes
    // it anew; the damaged copies stay set aside.
    void StartAnew();

private:
    struct Tree;
    // Takes the data of a text that passes the check; why it does not, else empty.
    std::string Take(std::string_view text);
    // Builds every value still in the tree.
    void BuildAll() const;
    // Drops the key's value from the tree, and the tree when it holds no more.
    void Forget(std::string_view key) const;

    DurableFile file_;
    std::error_code writeError_;
    // The values built or saved, and the parsed text holding those not yet built (none once all are).
    mutable nlohmann::json data_ = nlohmann::json::object();
    mutable std::unique_ptr<Tree> tree_;
};

}  // namespace platform
