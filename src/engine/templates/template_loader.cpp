// Builds object trees from XML templates in asset packages.

#include "engine/templates/template_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <exception>
#include <pugixml.hpp>

#include "base/log.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_build.h"

namespace engine {

// Opens packages, keeps the theme and the list of shared packages, and gives each instantiation to
// a Build of its own. The overloads without an issue list call their counterparts and log what
// those collected. While a tree is built, waking is held back, and an exception ends the build as
// an issue and a null root. Check takes the same path to try out a template and its named blocks,
// then discards the results.
TemplateLoader::TemplateLoader(Application& app, AssetStore& assets) : m_app(app), m_assets(assets) {}

bool TemplateLoader::AddSharedPackage(std::string_view package) {
    std::string error;
    if (!m_assets.Open(package, error)) {
        base::Error("{}", error);
        return false;
    }
    std::string key = AssetStore::PackageKey(package);
    // Comparing keys rather than the given text lists a package once even if it is added under two
    // spellings with the same key. Adding it again still returns true.
    if (std::find(m_shared.begin(), m_shared.end(), key) == m_shared.end()) m_shared.push_back(std::move(key));
    return true;
}

bool TemplateLoader::LoadTheme(std::string_view package, std::string_view asset) {
    std::vector<TemplateIssue> issues;
    bool loaded = LoadTheme(package, asset, issues);
    for (const TemplateIssue& issue : issues) base::Error("{}", issue.Text());
    return loaded;
}

bool TemplateLoader::LoadTheme(std::string_view package, std::string_view asset, std::vector<TemplateIssue>& issues) {
    std::string error;
    AssetPackage* open = m_assets.Open(package, error);
    // If the package does not open, Xml is not called and `error` still holds the reason from
    // Open.
    std::shared_ptr<const XmlAsset> file = open ? open->Xml(asset, error) : nullptr;
    if (!file) {
        issues.push_back({fmt::format("{}/{}", AssetStore::PackageKey(package), asset), 0, error});
        return false;
    }
    // Cleared only once the new file is in hand, so a failed load leaves the previous theme in
    // use. Issues found while reading the entries do not change the result, which is true from
    // here on.
    m_theme.Clear();
    m_theme.Load(*file, issues);
    return true;
}

GameObject* TemplateLoader::Instantiate(std::string_view package, std::string_view name, GameObject* parent,
                                        const TemplateParams& params) {
    std::vector<TemplateIssue> issues;
    GameObject* root = Instantiate(package, name, parent, params, issues);
    for (const TemplateIssue& issue : issues) base::Error("{}", issue.Text());
    return root;
}

GameObject* TemplateLoader::Instantiate(std::string_view package, std::string_view name, GameObject* parent,
                                        const TemplateParams& params, std::vector<TemplateIssue>& issues) {
    // Nothing wakes until every field and reference of the tree is filled.
    Application::AwakeHold hold(m_app);
    // Declared after `hold` and therefore destroyed before it: the build and its queue are gone by
    // the time waking is allowed again.
    Build build(*this, issues);
    try {
        return build.Run(package, name, parent, params);
    } catch (const std::exception& failure) {
        // A component that refuses to be made (as during shutdown) ends the build, not the program.
        issues.push_back({fmt::format("{}/{}", AssetStore::PackageKey(package), name), 0,
                          fmt::format("building stopped: {}", failure.what())});
        return nullptr;
    }
}

GameObject* TemplateLoader::Instantiate(const ObjectTemplate& description, GameObject* parent,
                                        const TemplateParams& params) {
    std::vector<TemplateIssue> issues;
    GameObject* root = Instantiate(description, parent, params, issues);
    for (const TemplateIssue& issue : issues) base::Error("{}", issue.Text());
    return root;
}

GameObject* TemplateLoader::Instantiate(const ObjectTemplate& description, GameObject* parent,
                                        const TemplateParams& params, std::vector<TemplateIssue>& issues) {
    Application::AwakeHold hold(m_app);
    Build build(*this, issues);
    try {
        return build.Run(description, parent, params);
    } catch (const std::exception& failure) {
        issues.push_back({description.Describe(), 0, fmt::format("building stopped: {}", failure.what())});
        return nullptr;
    }
}

void TemplateLoader::DiscardWithout(GameObject* root, const std::type_info& component,
                                    const ObjectTemplate& description) {
    // A null root means there is nothing to remove. The lack of the component is not tested here;
    // the caller must have found that out.
    if (!root) return;
    base::Error("template {} has no {} on its root '{}'; it is removed", description.Describe(),
                boost::core::demangle(component.name()), root->Name());
    root->SetActive(false);
    root->Destroy();
}

TemplateLoader* TemplateLoader::Of(Application& app) { return app.FindService<TemplateLoader>(); }

TemplateLoader& TemplateLoader::Install(Application& app, AssetStore& assets) {
    auto loader = std::make_shared<TemplateLoader>(app, assets);
    // Taken before the move, which leaves `loader` empty. The reference is good for as long as the
    // application keeps the service.
    TemplateLoader& installed = *loader;
    app.ProvideService(std::move(loader));
    return installed;
}

std::vector<TemplateIssue> TemplateLoader::Check(std::string_view package, std::string_view name,
                                                 const TemplateParams& params) {
    std::vector<TemplateIssue> issues;
    // Instantiate's own hold ends when it returns, before `discard` can hide the root. This outer
    // one spans both steps, for the template and for each block.
    Application::AwakeHold hold(m_app);
    // Hidden before the hold ends, so nothing of it wakes; then it goes.
    auto discard = [](GameObject* root) {
        if (!root) return;
        root->SetActive(false);
        root->Destroy();
    };
    discard(Instantiate(package, name, nullptr, params, issues));
    // The file's blocks are built only through fields, so they are checked here on their own.
    std::string error;
    AssetPackage* open = m_assets.Open(package, error);
    std::shared_ptr<const XmlAsset> file = open ? open->Xml(name, error) : nullptr;
    // `error` is dropped here, as the Instantiate call above has already tried the same package
    // and name and its issues are in the list.
    if (!file) return issues;
    std::vector<std::string> seen;
    // The query finds blocks at any depth, including those nested in other blocks.
    for (const pugi::xpath_node& found : file->Document().select_nodes("//Template")) {
        pugi::xml_node node = found.node();
        // pugixml gives an empty string for a missing attribute, so a block with no name and one
        // with an empty name are reported alike.
        std::string block = node.attribute("name").value();
        int line = file->LineOf(node.offset_debug());
        if (block.empty()) {
            issues.push_back({file->File(), line, "a <Template> block without a name"});
            continue;
        }
        // For blocks A, B, A the third is reported at its own line and not built, while A and B
        // are each tried once.
        if (std::find(seen.begin(), seen.end(), block) != seen.end()) {
            issues.push_back({file->File(), line, fmt::format("template block '{}' is given twice", block)});
            continue;
        }
        seen.push_back(block);
        // `open` cannot be null here, since `file` was read through it. The block is built with no
        // parent and with the same parameters as the whole template, and its issues join the same
        // list.
        discard(Instantiate(ObjectTemplate(open->Name(), block, true, file), nullptr, params, issues));
    }
    return issues;
}

}  // namespace engine
