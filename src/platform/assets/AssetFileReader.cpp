/*
 * Loads one bundle file in two steps: the whole text is read first, then the lower-cased extension
 * picks a reader from a table, with plain text as the fallback. The readers for small JSON records
 * share one path that parses the text, requires an object and puts the file's path in front of
 * field errors. Template reads also go through a cache that is shared across calls and guarded by
 * a mutex, while the other readers build a new object each time.
 */
#include "platform/assets/AssetFileReader.h"

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetDataError.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/Material.h"
#include "platform/assets/PngHeader.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Template.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/InputFile.h"
#include "platform/core/JsonInput.h"
#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
using json = nlohmann::json;

struct Source {
    std::string file;  // the path, for messages
    std::string name;  // the object's short name
    std::string content;
};

std::string ReadAll(const std::filesystem::path& file) {
    try {
        return InputFile::Read(file);
    } catch (const InputFileError& e) {
        throw AssetDataError(e.what());
    }
}

json Record(const Source& source) {
    json record;
    try {
        record = JsonInput::Parse(source.content);
    } catch (const JsonSyntaxError& e) {
        throw AssetDataError(source.file + ": " + e.what());
    }
    // Valid JSON such as a list or a number stops here, because the readers call value(), which
    // nlohmann::json allows on objects alone.
    if (!record.is_object()) throw AssetDataError(source.file + ": expected an object");
    return record;
}

// A record field of the wrong type is reported with the file's name.
template <typename Fill>
void Fields(const Source& source, Fill fill) {
    try {
        fill(Record(source));
    } catch (const json::exception& e) {
        throw AssetDataError(source.file + ": " + e.what());
    } catch (const JsonFieldError& e) {
        throw AssetDataError(source.file + e.Located());
    }
}

std::shared_ptr<AssetObject> ReadImage(const Source& source) {
    // Only the header is looked at, whatever the extension, so a .jpg or .tga file must also begin
    // with PNG bytes.
    auto size = PngHeader::ReadSize(source.content);
    if (!size) throw AssetDataError(source.file + ": not a PNG image");
    auto texture = std::make_shared<Texture2D>(source.name);
    texture->width = size->width;
    texture->height = size->height;
    return std::make_shared<Sprite>(source.name, texture);
}

std::shared_ptr<AssetObject> ReadMaterial(const Source& source) {
    auto material = std::make_shared<Material>(source.name);
    Fields(source, [&](const json& r) {
        material->shader = r.value("shader", std::string());
        material->properties = r.value("properties", json::object());
    });
    return material;
}

std::shared_ptr<AssetObject> ReadShader(const Source& source) {
    auto shader = std::make_shared<Shader>(source.name);
    Fields(source, [&](const json& r) {
        shader->shaderName = r.value("name", source.name);
        shader->properties = r.value("properties", json::object());
    });
    return shader;
}

std::shared_ptr<AssetObject> ReadDataAsset(const Source& source) {
    std::shared_ptr<ScriptableObject> asset;
    Fields(source, [&](const json& r) {
        std::string kind = r.value("kind", std::string());
        // A record without a kind becomes a plain ScriptableObject, which keeps the whole record
        // in data.
        asset = kind.empty() ? std::make_shared<ScriptableObject>() : ScriptableObject::Create(kind);
        if (!asset) throw AssetDataError(source.file + ": unknown data asset kind " + kind);
        asset->Read(r);
    });
    // Factories take no name, so it is set here; asset is not null, since Fields either ran the
    // lambda to its end or threw.
    asset->name = source.name;
    return asset;
}

// Bundles are opened again for every request that needs them, so each template file is parsed once
// per text it holds: a file read again with the same text yields a template of its own over the
// tree parsed before. The text read is kept for that comparison.
std::shared_ptr<AssetObject> ReadTemplate(Source& source) {
    struct Parsed {
        std::string content;
        std::shared_ptr<Template> tree;
    };
    struct Cache {
        std::mutex guard;
        std::map<std::string, Parsed, std::less<>> parsed;
    };
    auto& cache = ServiceRegistry::FindOrMake<Cache>();
    // The lock is held through the parse, so two threads asking for the same new file parse it
    // once.
    std::lock_guard lock(cache.guard);
    auto& known = cache.parsed[source.file];
    if (!known.tree || known.content != source.content) {
        // The old tree is dropped before parsing: if Parse throws, the entry has no tree and the
        // next read tries again instead of reusing old nodes. Templates handed out earlier keep
        // their nodes through their own shared pointer.
        known.tree.reset();
        known.tree = Template::Parse(source.content, source.file, source.name);
        known.content = std::move(source.content);
    }
    return known.tree->Alias(source.name);
}

std::shared_ptr<AssetObject> ReadText(const Source& source) {
    return std::make_shared<TextAsset>(source.name, source.content);
}

using Reader = std::function<std::shared_ptr<AssetObject>(Source&)>;
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers{
        {".prefab", ReadTemplate}, {".png", ReadImage},     {".jpg", ReadImage},      {".tga", ReadImage},
        {".mat", ReadMaterial},    {".shader", ReadShader}, {".asset", ReadDataAsset}};
    return readers;
}
}  // namespace

std::shared_ptr<AssetObject> AssetFileReader::Read(const std::filesystem::path& file) {
    Source source{file.string(), file.stem().string(), ReadAll(file)};
    // The table's keys are lower case, so "Icon.PNG" is looked up as ".png"; a file with no
    // extension finds nothing and becomes text.
    auto it = Readers().find(AssetPath::ToLower(file.extension().string()));
    return it == Readers().end() ? ReadText(source) : it->second(source);
}

}  // namespace platform
