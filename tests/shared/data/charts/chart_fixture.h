#pragma once
// Small helpers for the chart tests: a sprite source whose atlases know a few names, and error capture.

#include "base/log.h"
#include "data/charts/chart_error.h"
#include "data/charts/chart_source.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct NamedSprite : Varnholt::ChartSprite {
    explicit NamedSprite(std::string n) : name(std::move(n)) {}
    std::string name;
};

/// Every atlas it loads holds the sprites named in `names`, each tagged with its atlas.
class FakeSprites : public Varnholt::ChartSpriteSource {
public:
    explicit FakeSprites(std::set<std::string> names, std::set<std::string> missingAtlases = {})
        : m_names(std::move(names)), m_missing(std::move(missingAtlases)) {}

    std::shared_ptr<const Varnholt::ChartAtlas> LoadAtlas(std::string_view, std::string_view atlas) override {
        if (m_missing.count(std::string(atlas))) return nullptr;
        return std::make_shared<Atlas>(std::string(atlas), m_names);
    }

    static std::string NameOf(const Varnholt::ChartSpritePtr& sprite) {
        auto named = std::dynamic_pointer_cast<const NamedSprite>(sprite);
        return named ? named->name : "";
    }

private:
    struct Atlas : Varnholt::ChartAtlas {
        Atlas(std::string atlas, const std::set<std::string>& names) : m_atlas(std::move(atlas)), m_names(names) {}
        Varnholt::ChartSpritePtr FindSprite(std::string_view name) const override {
            if (!m_names.count(std::string(name))) return nullptr;
            return std::make_shared<NamedSprite>(m_atlas + "/" + std::string(name));
        }
        std::string m_atlas;
        std::set<std::string> m_names;
    };
    std::set<std::string> m_names;
    std::set<std::string> m_missing;
};

/// Collects error lines while it lives and keeps them off stderr.
class ErrorLog {
public:
    ErrorLog() {
        m_id = base::AddLogSink([this](base::LogLevel level, std::string_view text) {
            if (level == base::LogLevel::Error) lines.emplace_back(text);
        });
        base::SetStderrLevel(base::LogLevel::Error);
    }
    ~ErrorLog() {
        base::RemoveLogSink(m_id);
        base::SetStderrLevel(base::LogLevel::Log);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;

private:
    int m_id = 0;
};
