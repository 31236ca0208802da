#pragma once
// What the server reads from the built content: the chart archive it hands out, the tables built from it
// by the same loaders as the client's (without sprites), and the prohibited words.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data/charts/chart_tables.h"
#include "data/charts/game_rules.h"
#include "player/rules/prohibited_words.h"

namespace server {

class ServerContent {
public:
    /// Reads `<content>/chart.zip` and `<content>/LocalChart/ProhibitedWord.json`; null with one line in
    /// `error` when either is missing or a chart is malformed.
    static std::unique_ptr<ServerContent> Load(const std::filesystem::path& content, std::string& error);

    /// The archive as it is served, and its version: a hash of those bytes.
    const std::string& Archive() const { return m_archive; }
    const std::string& Version() const { return m_version; }

    const Varnholt::ChartTables& Tables() const { return *m_tables; }
    const Varnholt::GameRules& Rules() const { return m_rules; }
    const std::map<Varnholt::StatType, double>& StatBases() const { return m_statBases; }
    const Varnholt::ProhibitedWords& Words() const { return m_words; }

private:
    std::string m_archive;
    std::string m_version;
    std::unique_ptr<Varnholt::ChartTables> m_tables;
    Varnholt::GameRules m_rules;
    std::map<Varnholt::StatType, double> m_statBases;
    Varnholt::ProhibitedWords m_words;
};

}  // namespace server
