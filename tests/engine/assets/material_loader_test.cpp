// Materials described in JSON: the look, values of each kind over the look's defaults, and faults
// that name the asset.

#include "engine/assets/material_loader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A short vector is padded with zeros: [1, 0.5] reads back as (1, 0.5, 0, 0). The JSON integer 3
// for _Custom reads back as the float 3.0.
TEST(MaterialLoaderTest, ReadsTheLookAndItsValuesOverTheDefaults) {
    std::string error;
    auto material = MaterialLoader::Parse(
        "CharacterJustColorMaterial",
        R"({"look": "Flat", "properties": {"_Color": "#ff000080", "_GlowPower": 2.5, "_UseEffect": 1,
            "_LightDir": [1, 0.5], "_Custom": 3}})",
        "test", error);
    ASSERT_TRUE(material) << error;
    EXPECT_EQ(material->Name(), "CharacterJustColorMaterial");
    EXPECT_EQ(material->Look(), MaterialLook::Flat);
    EXPECT_EQ(material->Blend(), BlendMode::Flat);
    // The last two hex digits of "#ff000080" are alpha: 0x80 is 128, so the value is 128/255,
    // about 0.502.
    EXPECT_NEAR(material->GetColour("_Color").a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(material->GetFloat("_GlowPower"), 2.5f);
    EXPECT_EQ(material->Properties().Find("_UseEffect")->kind, PropertyKind::Int) << "the default's kind";
    EXPECT_EQ(material->GetInt("_UseEffect"), 1);
    EXPECT_EQ(material->GetVector("_LightDir"), glm::vec4(1, 0.5f, 0, 0));
    EXPECT_EQ(material->GetFloat("_Custom"), 3.0f);
    EXPECT_EQ(material->GetColour("_ShadowCol"), glm::vec4(0, 0, 0, 1)) << "left out: the default";
    // A fresh material of the same look starts over from the defaults.
    EXPECT_EQ(material->Fresh()->GetFloat("_GlowPower"), 0.0f);
}

TEST(MaterialLoaderTest, FaultsNameTheAssetAndWhatIsWrong) {
    // Each pair holds a JSON text and a fragment its error must contain. The first text is cut off
    // after the brace, so there the asset's own name is expected; the others look for the missing
    // key, the unknown look or the property at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "CharacterSliceMaterial"},
        {R"({"properties": {}})", "look"},
        {R"({"look": "Glossy"})", "unknown look 'Glossy'"},
        {R"({"look": "Slice", "properties": []})", "not an object"},
        {R"({"look": "Slice", "properties": {"_SliceRange": true}})", "'_SliceRange'"},
        {R"({"look": "Slice", "properties": {"_Color": "red"}})", "'_Color'"},
        {R"({"look": "Slice", "properties": {"_LightDir": [1, "x"]}})", "'_LightDir'"},
    };
    for (const auto& [json, expected] : cases) {
        // A new string for each case, so a message left by an earlier case cannot satisfy a later
        // one.
        std::string error;
        EXPECT_FALSE(MaterialLoader::Parse("CharacterSliceMaterial", json, "CharacterSliceMaterial.json", error))
            << json;
        EXPECT_NE(error.find(expected), std::string::npos) << json << " gave: " << error;
    }
}

}  // namespace
}  // namespace engine
