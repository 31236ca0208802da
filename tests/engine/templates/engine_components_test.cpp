// The engine's own components as designers set them in XML: triggers, bodies, sound sources, clip
// players, tween animations and particle systems with their whole settings record.

#include <gtest/gtest.h>

#include "engine/assets/package_folder.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/render_fixture.h"
#include "engine/templates/template_loader.h"

namespace engine {
namespace {

using test::PackageFolder;

/// A silent mono 16-bit WAV of 100 frames.
std::vector<std::byte> Wav() {
    // The bytes are put together by hand, so the size fields below must agree with what is really
    // appended, or the clip may not load.
    std::vector<std::byte> out;
    // Pushes the lowest byte first, as WAV requires, whatever the byte order of the host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(v >> (8 * i)));
    };
    auto text = [&](std::string_view t) {
        for (char c : t) out.push_back(static_cast<std::byte>(c));
    };
    text("RIFF");
    // The RIFF size leaves out the first 8 bytes: 36 bytes of remaining header plus 200 bytes of
    // samples.
    u32(36 + 200);
    text("WAVEfmt ");
    u32(16);
    // Two 16-bit fields share one call: the low half is written first and holds the format, the
    // high half holds the channel count.
    u32(1 | (1u << 16));  // PCM, mono
    u32(22050);
    // Bytes per second: 22050 frames of 2 bytes each.
    u32(44100);
    u32(2 | (16u << 16));  // block of 2 bytes, 16 bits
    text("data");
    u32(200);
    // The new elements are zero-initialised, which gives the silence: 200 bytes are 100 frames of
    // one 16-bit sample.
    out.resize(out.size() + 200);
    return out;
}

// Puts one issue on each line, both to explain a failed expectation and to give the refusal check
// below a single text to search.
std::string Texts(const std::vector<TemplateIssue>& issues) {
    std::string all;
    for (const TemplateIssue& issue : issues) all += issue.Text() + "\n";
    return all;
}

// Hidden, so that nothing wakes: only the fields are looked at.
constexpr std::string_view kEffect = R"(<Object name="Effect" active="false">
  <BoxTrigger m_size="2 0.5" m_offset="0 1"/>
  <Body m_velocity="-3 0"/>
  <AudioSource m_clip="Click" m_volume="0.5" m_loop="true" m_mute="true" m_group="Music"/>
  <ClipPlayer m_clips="Swing, Wave" m_speed="1.5"/>
  <TweenAnimation kind="Fade" endValue="0 0 0 0" duration="0.3" ease="InOutBack" loops="-1" loopType="Yoyo"
                  autoPlay="false"/>
  <ParticleSystem settings.duration="2" settings.looping="false" settings.startLifetime="0.5 1.5"
                  settings.startColour="#FF000080 #FFFF00" settings.shape.kind="Cone" settings.shape.angle="15"
                  settings.space="World" settings.blend="Additive" settings.sizeOverLifetime="0 1; 1 0"
                  settings.colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1" settings.sprite="Spark"
                  settings.sheet.frames="Spark, Ember" settings.sheet.cycles="2" settings.randomSeed="7">
    <settings.bursts>
      <Item time="0" count="12"/>
      <Item time="0.5" count="4" cycles="3" interval="0.1"/>
    </settings.bursts>
  </ParticleSystem>
</Object>)";

// Loads one template that sets fields on six kinds of component, then reads the values back from
// the live components. The second half rewrites the template with bad values and looks only at the
// issues reported. The package also carries the sound, clips and atlas that the fields name, since
// those names have to resolve for the issue list to stay empty.
TEST(EngineComponentFields, AreSetFromTemplates) {
    Application app;
    PackageFolder folder;
    folder.Write("effects", {{"Effect.xml", PackageFolder::Bytes(kEffect)},
                             {"sound/Click.wav", Wav()},
                             {"Swing.json", PackageFolder::Bytes(R"({"name": "Swing", "length": 1, "loop": true})")},
                             {"Wave.json", PackageFolder::Bytes(R"({"name": "Wave", "length": 0.5})")},
                             {"Fx.png", test::SolidPng(16, 16, {255, 255, 255, 255})},
                             {"Fx.atlas.json", PackageFolder::Bytes(R"({"texture": "Fx.png", "sprites": {
                                "Spark": {"rect": [0, 0, 4, 4]}, "Ember": {"rect": [4, 0, 4, 4]}}})")}});
    AssetStore store(folder.root);
    TemplateLoader loader(app, store);
    std::vector<TemplateIssue> issues;
    GameObject* effect = loader.Instantiate("effects", "Effect", nullptr, {}, issues);
    ASSERT_TRUE(effect);
    // Checked apart from the pointer, so that a refused field shows its own message here and not
    // just a wrong value further down.
    EXPECT_TRUE(issues.empty()) << Texts(issues);

    const BoxTrigger& trigger = *effect->GetComponent<BoxTrigger>();
    EXPECT_EQ(trigger.Size(), glm::vec2(2, 0.5f));
    EXPECT_EQ(trigger.Offset(), glm::vec2(0, 1));
    EXPECT_EQ(effect->GetComponent<Body>()->Velocity(), glm::vec2(-3, 0));
    const AudioSource& source = *effect->GetComponent<AudioSource>();
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_TRUE(source.Loop() && source.Mute());
    EXPECT_EQ(source.Group(), AudioGroup::Music);
    ASSERT_TRUE(source.Clip());
    // The field names the asset by its bare name: "Click" finds sound/Click.wav without folder or
    // extension.
    EXPECT_EQ(source.Clip()->Name(), "Click");
    const ClipPlayer& player = *effect->GetComponent<ClipPlayer>();
    EXPECT_EQ(player.Speed(), 1.5f);
    ASSERT_TRUE(player.FindClip("Wave"));
    // The comma-separated list gives both clips. The loop flag comes from Swing.json, not from the
    // XML.
    EXPECT_TRUE(player.FindClip("Swing") && player.FindClip("Swing")->loop);
    const TweenAnimation& tween = *effect->GetComponent<TweenAnimation>();
    EXPECT_EQ(tween.kind, TweenAnimation::Kind::Fade);
    EXPECT_EQ(tween.ease, Ease::InOutBack);
    EXPECT_EQ(tween.loops, -1);
    EXPECT_EQ(tween.loopType, LoopType::Yoyo);
    EXPECT_FALSE(tween.autoPlay);

    const ParticleSettings& s = effect->GetComponent<ParticleSystem>()->settings;
    EXPECT_EQ(s.duration, 2.0f);
    EXPECT_FALSE(s.looping);
    EXPECT_EQ(s.startLifetime.min, 0.5f);
    // Two numbers fill a range as minimum and maximum, so "0.5 1.5" ends at 1.5.
    EXPECT_EQ(s.startLifetime.max, 1.5f);
    // The first colour has eight digits and the last two are alpha: 80 in hex is 128, hence 128 /
    // 255. The second has six digits and becomes opaque.
    EXPECT_EQ(s.startColour.min, glm::vec4(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(s.startColour.max, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(s.startSpeed.min, 5.0f) << "members not named keep their defaults";
    EXPECT_EQ(s.shape.kind, ParticleShapeKind::Cone);
    EXPECT_EQ(s.shape.angle, 15.0f);
    EXPECT_EQ(s.space, ParticleSpace::World);
    EXPECT_EQ(s.blend, BlendMode::Additive);
    ASSERT_TRUE(s.sizeOverLifetime);
    // Curve keys are time and value pairs split by semicolons. "0 1; 1 0" falls from 1 at time 0
    // to 0 at time 1.
    EXPECT_FLOAT_EQ(s.sizeOverLifetime->Evaluate(1.0f), 0.0f);
    ASSERT_TRUE(s.colourOverLifetime);
    // Gradient keys are written colour@time, and the key at time 1 has alpha 00.
    EXPECT_FLOAT_EQ(s.colourOverLifetime->Evaluate(1.0f).a, 0.0f);
    EXPECT_EQ(s.sprite.rect.w, 4);
    ASSERT_EQ(s.sheet.frames.size(), 2u);
    // Spark starts at x 0 and Ember at x 4 in the atlas, so this also proves that the frames keep
    // the order of the list.
    EXPECT_EQ(s.sheet.frames[1].rect.x, 4);
    EXPECT_EQ(s.sheet.cycles, 2.0f);
    EXPECT_EQ(s.randomSeed, 7u);
    ASSERT_EQ(s.bursts.size(), 2u);
    // List items fill the vector in document order, so the burst at time 0 comes first.
    EXPECT_EQ(s.bursts[0].count, 12);
    EXPECT_EQ(s.bursts[1].cycles, 3);
    EXPECT_EQ(s.bursts[1].interval, 0.1f);

    // Bad values are refused with the field's dotted name.
    folder.Write("effects", {{"Effect.xml", PackageFolder::Bytes(R"(<Object>
  <ParticleSystem settings.startSize="1 2 3" settings.startColour="red" settings.shape.kind="Star"/>
  <AudioSource m_clip="Effect"/>
  <ClipPlayer m_clips="Swing"/>
  <Object name="Other"><ClipPlayer m_clips="Missing"/></Object>
</Object>)")},
                             {"Swing.json", PackageFolder::Bytes("{}")}});
    // The package was opened by the load above. Closing it makes the next check read the rewritten
    // files and not what the store already holds.
    store.Close("effects");
    // One check collects the faults of the whole file, including the nested object, so a single
    // run has to mention all of them.
    std::string text = Texts(loader.Check("effects", "Effect"));
    // Each entry is a fragment searched for anywhere in the joined text, so neither the order of
    // the issues nor their full wording is fixed here. 'Effect' exists in the package, but as a
    // template and not as a sound, and Swing.json is now an empty object, which is reported
    // through the field that names the clip.
    for (const char* mention : {"ParticleSystem.settings.startSize", "ParticleSystem.settings.startColour",
                                "ParticleSystem.settings.shape.kind", "AudioSource.m_clip", "'Effect'",
                                "ClipPlayer.m_clips: Swing", "unknown asset 'Missing'"})
        EXPECT_NE(text.find(mention), std::string::npos) << mention << "\n" << text;
}

}  // namespace
}  // namespace engine
