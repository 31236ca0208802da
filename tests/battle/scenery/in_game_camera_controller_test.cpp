// The battle camera: it follows a moving target, shakes and slides back to rest, ignores requests of
// no length, and its dim ends where the last request sends it.

#include <gtest/gtest.h>

#include "battle/scenery/in_game_camera_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/package_folder.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "engine/templates/template_issue.h"
#include "engine/templates/template_loader.h"

#include <memory>
#include <vector>

namespace Varnholt {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The camera as its template makes it: a dim under it, curves that are not 0 at their ends (so a
// shake that stopped on the curve would leave the camera off rest).
constexpr const char* kCamera = R"(
<Object name="InGameCamera" position="0 0.68 -10">
  <InGameCameraController m_myCamera="." m_mySpriteRenderer="Dim" m_shakeCurve="0 0 1 1; 1 1 1 1"
                          m_farmStartCurve="0 1 -0.5 -0.5; 1 0.5 -0.5 -0.5"/>
  <WorldCamera/>
  <Object name="Dim" active="false"><SpriteRenderer colour="#00000000" sortingOrder="1500"/></Object>
</Object>)";

struct CameraFixture {
    engine::Application app;
    engine::test::PackageFolder folder;
    std::unique_ptr<engine::AssetStore> store;
    InGameCameraController* camera = nullptr;
    engine::GameObject* hero = nullptr;

    CameraFixture() {
        folder.Write("battle", {{"InGameCamera.xml", engine::test::PackageFolder::Bytes(kCamera)}});
        store = std::make_unique<engine::AssetStore>(folder.root);
        engine::TemplateLoader& loader = engine::TemplateLoader::Install(app, *store);
        std::vector<engine::TemplateIssue> issues;
        engine::GameObject* object = loader.Instantiate("battle", "InGameCamera", nullptr, {}, issues);
        EXPECT_TRUE(issues.empty()) << (issues.empty() ? "" : issues.front().message);
        camera = object ? object->GetComponent<InGameCameraController>() : nullptr;
        hero = &app.CreateObject("Hero");
        if (camera) camera->SetFlowTarget(engine::Ref<engine::GameObject>(hero));
        app.Frame(kFrame);  // the camera starts and takes its rest height
    }
    glm::vec3 Position() const { return camera->GetTransform().Position(); }
    float DimAlpha() const { return camera->Dim()->Colour().a; }
    bool DimShown() const { return camera->Dim()->Owner().ActiveSelf(); }
};

TEST(InGameCameraController, FollowsTheTargetsXAndKeepsItsHeightAndDepth) {
    CameraFixture fixture;
    for (float x : {0.5f, 3.25f, -7.0f}) {
        fixture.hero->GetTransform().SetPosition({x, -0.7f, 0.0f});
        fixture.app.Frame(kFrame);
        EXPECT_EQ(fixture.Position(), glm::vec3(x, 0.68f, -10.0f));
    }
}

TEST(InGameCameraController, AShakeFollowsItsCurveAndEndsAtRestEvenWhenInterrupted) {
    CameraFixture fixture;
    fixture.camera->DOShake();
    float highest = 0.0f;
    for (int f = 0; f < 6; ++f) {
        fixture.app.Frame(kFrame);
        const float offset = fixture.Position().y - 0.68f;
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 0.1f + 1e-6f);
        highest = std::max(highest, offset);
    }
    EXPECT_GT(highest, 0.02f);
    fixture.camera->DOShake();  // the second takes over from the first, part-way up its curve
    for (int f = 0; f < 4 && fixture.camera->Shaking(); ++f) fixture.app.Frame(kFrame);
    for (int f = 0; f < 20 && fixture.camera->Shaking(); ++f) fixture.app.Frame(kFrame);
    EXPECT_FALSE(fixture.camera->Shaking());
    EXPECT_FLOAT_EQ(fixture.Position().y, 0.68f);
    EXPECT_GE(fixture.app.GetTime().time, 0.2 + kFrame * 6);
}

TEST(InGameCameraController, TheStartSlideLeadsTheTargetAndReturnsToIt) {
    CameraFixture fixture;
    fixture.hero->GetTransform().SetPosition({2.0f, -0.7f, 0.0f});
    fixture.camera->PlayFarmStartDirection();
    EXPECT_FLOAT_EQ(fixture.camera->AddFarmStartValue(), 1.0f);
    fixture.app.Frame(kFrame);
    EXPECT_GT(fixture.Position().x, 2.9f);
    for (int f = 0; f < 70 && fixture.camera->Sliding(); ++f) fixture.app.Frame(kFrame);
    EXPECT_FALSE(fixture.camera->Sliding());
    EXPECT_EQ(fixture.camera->AddFarmStartValue(), 0.0f);
    fixture.app.Frame(kFrame);
    EXPECT_FLOAT_EQ(fixture.Position().x, 2.0f);
}

TEST(InGameCameraController, RequestsOfNoLengthDoNothing) {
    CameraFixture fixture;
    fixture.camera->m_shakeDuration = 0.0f;
    fixture.camera->m_farmStartDuration = 0.0f;
    fixture.camera->DOShake();
    fixture.camera->PlayFarmStartDirection();
    EXPECT_FALSE(fixture.camera->Shaking());
    EXPECT_FALSE(fixture.camera->Sliding());
    fixture.app.Frame(kFrame);
    EXPECT_EQ(fixture.Position(), glm::vec3(0.0f, 0.68f, -10.0f));
}

TEST(InGameCameraController, TheDimEndsWhereTheLastRequestSendsIt) {
    CameraFixture fixture;
    ASSERT_TRUE(fixture.camera && fixture.camera->Dim());
    ASSERT_TRUE(fixture.camera->Camera());
    fixture.camera->DoFade(false, 0.5f);
    EXPECT_TRUE(fixture.DimShown());
    for (int f = 0; f < 40; ++f) fixture.app.Frame(kFrame);
    EXPECT_FLOAT_EQ(fixture.DimAlpha(), 0.5f);

    // A clear stopped at once by a new dim: the dim stays shown and ends at its value.
    fixture.camera->DoFade(true, 0.5f);
    fixture.app.Frame(kFrame);
    fixture.camera->DoFade(false, 0.5f);
    for (int f = 0; f < 40; ++f) fixture.app.Frame(kFrame);
    EXPECT_TRUE(fixture.DimShown());
    EXPECT_FLOAT_EQ(fixture.DimAlpha(), 0.5f);

    fixture.camera->DoFade(true, 0.5f);
    for (int f = 0; f < 40; ++f) fixture.app.Frame(kFrame);
    EXPECT_FALSE(fixture.DimShown());
    EXPECT_FLOAT_EQ(fixture.DimAlpha(), 0.0f);
}

}  // namespace
}  // namespace Varnholt
