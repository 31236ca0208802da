#pragma once
// The built game content with the shipped charts and English strings, the in-game content loaded and its HUD
// dialogs entered, a UI with drawing off and a preference store of its own.

#include <memory>

#include "app/settings/preference_store.h"
#include "battle/battle_hud_links.h"
#include "battle/in_game_content.h"
#include "data/local_string_manager.h"
#include "data/table_manager.h"
#include "drive/global_page.h"
#include "engine/assets/package_folder.h"
#include "engine/host/program_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/global_content_fixture.h"

namespace Varnholt::test {

class BattleHudFixture : public GlobalContentFixture {
protected:
    BattleHudFixture() {
        // The shipped charts and the English strings, as the driver's pages load them.
        EXPECT_TRUE(Drive::GlobalPage::LoadTables(
            *app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests"),
            engine::Language::English));
        PreferenceStore::Install(*app, data.root / "preferences.db", data.root / "secret.key");
        links = std::make_shared<BattleHudLinks>(*app);
        app->ProvideService(links);
        ContentsLoader& contents = *ContentsLoader::Instance();
        bool loaded = false;
        contents.StartRoutine(contents.Load("InGameContent", [&loaded](engine::GameObject&) { loaded = true; }));
        for (int i = 0; i < 30 && !loaded; ++i) Frames(1);
        EXPECT_TRUE(loaded) << "the in-game content loads";
        IContent::RequestContentEnter<InGameContent>();
        for (std::string_view dialog : {"DungeonPharmingDialog", "DungeonProcessDialog", "PlayerInfoDialog",
                                        "AllySlotDialog", "SkillSlotDialog", "DungeonNoticeDialog"})
            app->GetBus().Send(std::string(dialog), UI::Event::ShowDialogMsg(false));
        Frames(1);
    }

    template <class T>
    T* Part(std::string_view path) const {
        engine::GameObject* found = Global(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
    std::string Text(std::string_view path) const {
        auto* label = Part<engine::Label>(path);
        return label ? label->Text() : "<none>";
    }
    bool Visible(std::string_view path) const { return Shown(Global(path)); }
    void Click(std::string_view path) {
        auto* button = Part<engine::Button>(path);
        ASSERT_NE(button, nullptr) << path;
        button->Click();
        Frames(1);
    }

    engine::test::PackageFolder data;
    std::shared_ptr<BattleHudLinks> links;
};

}  // namespace Varnholt::test
