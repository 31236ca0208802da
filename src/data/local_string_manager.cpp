// The current language and every text lookup.

#include "data/local_string_manager.h"

#include "base/format_pattern.h"
#include "base/log.h"
#include "engine/render/font.h"
#include "engine/ui/ui_system.h"

#include "app/define.h"
#include "app/settings/preference_store.h"
#include "data/table_manager.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/templates/text_key.h"

namespace Varnholt {

// Picks the language at start, answers text lookups in it and keeps bound labels up to date. Init
// takes the stored choice or else the device's language, installs the text source for templates
// and then goes through ChangeLocalize, the same path a later switch takes. Lookups share the
// table found by Table and the current language. Labels are bound by address, each with a
// reference that shows whether the label still exists.
LocalizeType LocalizeTypeForSystemLanguage(std::string_view code) {
    // "pt-br" is cut to "pt"; a code without a separator, such as "ko", is kept whole because
    // substr then runs to the end.
    std::string_view language = code.substr(0, code.find_first_of("-_"));
    if (language == "zh") return LocalizeType::ChineseTraditional;
    if (language == "ja") return LocalizeType::Japanese;
    if (language == "ko") return LocalizeType::Korean;
    if (language == "pt") return LocalizeType::Portuguesa;
    return LocalizeType::English;
}

const StringLocalChart* LocalStringManager::Table() const {
    // The registry is asked only while the cached pointer is empty; once found, the same table
    // object serves every later lookup.
    if (!m_stringLocalChart && TableManager::isAlive())
        m_stringLocalChart = TableManager::Instance()->Shared<StringLocalChart>();
    return m_stringLocalChart.get();
}

void LocalStringManager::Init() {
    if (!Table()) base::Warn("No string table yet: texts show their keys until one is registered");
    PreferenceStore* stores = PreferenceStore::Of(App());
    // The fallback of -1 lies outside the valid range, so a missing store and a missing entry both
    // lead to the device's language below.
    int stored = stores ? stores->Plain().GetInt(Define::DeviceLocalizeKey, -1) : -1;
    // Anything but one of the five languages counts as not chosen yet.
    std::optional<LocalizeType> chosen = LocalizeTypeFromInt(stored);
    if (!chosen) {
        chosen = LocalizeTypeForSystemLanguage(engine::SystemLanguage());
        if (stores) stores->Plain().SetInt(Define::DeviceLocalizeKey, static_cast<int>(*chosen));
    }
    // The source captures a reference and tests it on each lookup, so once the manager is
    // destroyed it yields no text instead of using a dead pointer.
    engine::Ref<LocalStringManager> self(this);
    engine::SetTextSource([self](std::string_view key) -> std::optional<std::string> {
        const StringLocalChart* table = self ? self->Table() : nullptr;
        // Unlike GetLocalString, which falls back to the key, the source reports a missing table,
        // row or language as no value and leaves the fallback to whoever asked.
        if (!table) return std::nullopt;
        const StringLocalData* row = table->GetLocalString(key);
        if (!row) return std::nullopt;
        auto text = row->LocalizeString.find(self->m_localizeType);
        if (text == row->LocalizeString.end()) return std::nullopt;
        return text->second;
    });
    // Comes after the source is installed, so that listeners of the refresh event can already
    // resolve keys through it.
    ChangeLocalize(*chosen);
}

engine::Language LocalStringManager::FontLanguage(LocalizeType type) {
    switch (type) {
        case LocalizeType::Korean: return engine::Language::Korean;
        case LocalizeType::Japanese: return engine::Language::Japanese;
        case LocalizeType::ChineseTraditional: return engine::Language::TraditionalChinese;
        case LocalizeType::Portuguesa: return engine::Language::Portuguese;
        // English leaves the switch for the final return, which also covers a value outside the
        // enum.
        case LocalizeType::English: break;
    }
    return engine::Language::English;
}

void LocalStringManager::Release() {
    engine::SetTextSource({});
    m_localizeUIs.clear();
}

std::string LocalStringManager::GetLocalString(std::string_view id) const {
    const StringLocalChart* table = Table();
    if (!table) return std::string(id);
    const StringLocalData* row = table->GetLocalString(id);
    if (!row) return std::string(id);
    auto text = row->LocalizeString.find(m_localizeType);
    return text == row->LocalizeString.end() ? std::string(id) : text->second;
}

void LocalStringManager::SetLocalizeText(engine::Label& text, std::string id) {
    text.SetText(GetLocalString(id));
    // A label has one binding at most: binding it again replaces the former key, and a former
    // pattern value goes with it.
    m_localizeUIs.insert_or_assign(&text, Binding{engine::Ref<engine::Label>(&text), std::move(id)});
}

void LocalStringManager::SetLocalizeFormat(engine::Label& text, std::string id, std::string value) {
    Binding binding{engine::Ref<engine::Label>(&text), std::move(id), std::move(value)};
    // Composed before the binding is moved into the map, since its key and value are gone from the
    // local afterwards.
    text.SetText(Compose(binding));
    m_localizeUIs.insert_or_assign(&text, std::move(binding));
}

std::string LocalStringManager::Compose(const Binding& binding) const {
    std::string pattern = GetLocalString(binding.key);
    // "Lv.{0}" with the value "12" gives "Lv.12". An empty value still counts as one and is filled
    // in; without a value the pattern is shown as it stands.
    return binding.value ? base::FormatPattern(pattern, *binding.value) : pattern;
}

void LocalStringManager::RemoveLocalizeText(engine::Label& text) { m_localizeUIs.erase(&text); }

void LocalStringManager::ChangeLocalize(LocalizeType type) {
    // Set before anything else, because Compose and the text source both read it while the labels
    // and listeners are refreshed below.
    m_localizeType = type;
    // A destroyed label's address may be taken by a new one, so its binding goes with it.
    std::erase_if(m_localizeUIs, [](const auto& entry) { return !entry.second.label; });
    // The faces follow the language, so that shared characters take its shapes; labels lay out anew.
    if (engine::UISystem* ui = engine::UISystem::Of(App()))
        if (engine::Font* font = ui->GetFont()) {
            std::string error;
            // A font that refuses the language only causes a warning; the texts still change.
            if (!font->SetLanguage(FontLanguage(type), error)) base::Warn("the font stays: {}", error);
        }
    // Bindings of destroyed labels were erased above, so the remaining references are used without
    // a test.
    for (auto& [address, binding] : m_localizeUIs) binding.label->SetText(Compose(binding));
    RefreshLocalString.Invoke();
    if (PreferenceStore* stores = PreferenceStore::Of(App()))
        stores->Plain().SetInt(Define::DeviceLocalizeKey, static_cast<int>(type));
}

}  // namespace Varnholt
