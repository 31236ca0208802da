#pragma once
// The current language and every text lookup: a key gives its text in that language, labels bound to a
// key follow a change of language, and templates' string keys resolve through it while it lives.
//
//   LocalStringManager::Instance()->SetLocalizeText(*title, "Gacha_UI_Title");
//   std::string text = LocalStringManager::Instance()->GetLocalString("Common_UI_Ok");

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/singletons/mono_singleton.h"
#include "data/string_local_chart.h"
#include "engine/core/event.h"
#include "engine/render/font.h"
#include "engine/ui/label.h"

namespace Varnholt {

/// The language a device's language code ("zh-tw", "pt-br") stands for; English for any other.
LocalizeType LocalizeTypeForSystemLanguage(std::string_view code);

class LocalStringManager : public MonoSingleton<LocalStringManager> {
public:
    /// The text of `id` in the current language; `id` itself when the table, the key or the key's text
    /// in this language is missing.
    std::string GetLocalString(std::string_view id) const;
    /// Shows the text of `id` on the label now and after every change of language.
    void SetLocalizeText(engine::Label& text, std::string id);
    /// The same for a pattern such as "Lv.{0}", with `value` in its place each time, so that a text composed
    /// once (a card's level) follows the language too.
    void SetLocalizeFormat(engine::Label& text, std::string id, std::string value);
    void RemoveLocalizeText(engine::Label& text);
    /// Switches the language: every bound label is set again, the refresh event is raised and the choice
    /// is stored, even when the language is the current one.
    void ChangeLocalize(LocalizeType type);
    LocalizeType GetLocalizeType() const { return m_localizeType; }
    /// The font's language for a game language.
    static engine::Language FontLanguage(LocalizeType type);

    /// Raised after a change of language, for texts composed in code.
    engine::Event<> RefreshLocalString;

protected:
    void Init() override;
    void Release() override;

private:
    struct Binding {
        engine::Ref<engine::Label> label;
        std::string key;
        std::optional<std::string> value;  // the pattern's argument, when the key is a pattern
    };
    std::string Compose(const Binding& binding) const;

    /// The table, found in the registry on first need. Shared, so that a registry cleared or destroyed
    /// first leaves nothing dangling; looked for again while there is none, so a table registered after
    /// the manager started is still found.
    const StringLocalChart* Table() const;

    mutable std::shared_ptr<const StringLocalChart> m_stringLocalChart;
    LocalizeType m_localizeType = LocalizeType::Korean;
    std::map<const engine::Label*, Binding> m_localizeUIs;
};

}  // namespace Varnholt
