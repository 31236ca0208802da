#!/usr/bin/env python3
"""Writes the battle's pooled effect templates and hit sounds from one table of element colours.

Particles (package FX_Resources): a boss aura and a skill burst for each element, the hit flash and the
crowd-control dust. Templates of the floating numbers, drop icons, speech bubbles and the panel hero
(ContentResources/InGameContent) and of the one-shot sprite effect and the two tint materials
(ContentResources/GlobalContent). Sounds (Sound/<name>/sound/<name>.sox): the hits.

Run it from the repository root after changing a colour or a recipe; its output is committed.
"""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packages")

# Bright element colours, flat and saturated as the figures' style sheet; the second is the core.
ELEMENTS = {
    "Light": ("#FFE45C", "#FFFBE0"),
    "Darkness": ("#9B5CFF", "#E6D6FF"),
    "Water": ("#3FB0FF", "#DDF3FF"),
    "Fire": ("#FF6A2A", "#FFE2B8"),
    "Grass": ("#5CD64A", "#E4FFD8"),
}

# Effects draw over every figure (the hero sits at 1000) and under the dim layer.
EFFECT_ORDER = 1100


def particle(name, comment, **s):
    attrs = " ".join(f'settings.{key}="{value}"' for key, value in s.items())
    return f'<!-- {comment} -->\n<Object name="{name}">\n  <ParticleSystem {attrs}/>\n</Object>\n'


def burst(count):
    return f"<settings.bursts><Item time=\"0\" count=\"{count}\"/></settings.bursts>"


def particle_with_burst(name, comment, count, **s):
    attrs = " ".join(f'settings.{key}="{value}"' for key, value in s.items())
    return (f'<!-- {comment} -->\n<Object name="{name}">\n  <ParticleSystem {attrs}>\n    {burst(count)}\n'
            f'  </ParticleSystem>\n</Object>\n')


def particles():
    out = {}
    for element, (colour, core) in ELEMENTS.items():
        out[f"FX_BossAura_{element}"] = particle(
            f"FX_BossAura_{element}", f"The {element} boss's aura: soft rings that rise round it for as long as it lives.",
            looping="true", duration="1", startLifetime="0.9 1.3", startSpeed="0.3 0.6", startSize="0.5 0.9",
            startColour=f"{colour}CC {core}99", rateOverTime="9", **{"shape.kind": "Box"},
            sizeOverLifetime="0 0.6; 1 1.2", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_Ring",
            blend="Additive", sortingOrder=str(EFFECT_ORDER - 10))
        out[f"FX_Skill_{element}"] = particle_with_burst(
            f"FX_Skill_{element}", f"A {element} skill's burst where it lands: sparks in the element's colour, alpha-blended so that they keep it on a bright map.", 22,
            looping="false", duration="0.4", startLifetime="0.25 0.45", startSpeed="2.5 5", startSize="0.18 0.34",
            startRotation="0 360", startColour=f"{colour} {core}", rateOverTime="0", gravity="0.15",
            sizeOverLifetime="0 1; 1 0.1", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_HitSpark",
            blend="Alpha", sortingOrder=str(EFFECT_ORDER))
    out["FX_Hit"] = particle_with_burst(
        "FX_Hit", "The hit flash: a white-gold star and sparks where a blow lands.", 12,
        looping="false", duration="0.2", startLifetime="0.12 0.22", startSpeed="1.5 3.5", startSize="0.2 0.4",
        startRotation="0 360", startColour="#FFFFFF #FFE27A", rateOverTime="0",
        sizeOverLifetime="0 1.2; 1 0.2", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_HitSpark",
        blend="Additive", sortingOrder=str(EFFECT_ORDER + 10))
    out["FX_Dust"] = particle_with_burst(
        "FX_Dust", "Dust kicked up by a knock-back or a stun.", 10,
        looping="false", duration="0.3", startLifetime="0.35 0.6", startSpeed="0.4 1.1", startSize="0.25 0.45",
        startColour="#E8D7B0CC #C9B48ACC", rateOverTime="0", **{"shape.kind": "Cone", "shape.angle": "70"},
        sizeOverLifetime="0 0.6; 1 1.4", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_Ring",
        sortingOrder=str(EFFECT_ORDER - 20))
    # A knight pushed back: a trail of dust that follows his feet, and a puff where he lands.
    out["FX_CharacterDust"] = particle(
        "FX_CharacterDust", "Dust trailing the feet of a knight who is pushed back.",
        looping="true", duration="0.5", startLifetime="0.3 0.5", startSpeed="0.2 0.6", startSize="0.18 0.32",
        startColour="#E8D7B0B0 #C9B48AB0", rateOverTime="30", **{"shape.kind": "Box"},
        sizeOverLifetime="0 0.6; 1 1.3", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_Ring",
        sortingOrder=str(EFFECT_ORDER - 20))
    out["FX_CharacterDust2"] = particle_with_burst(
        "FX_CharacterDust2", "A puff of dust where a pushed knight comes to a stop.", 12,
        looping="false", duration="0.3", startLifetime="0.35 0.6", startSpeed="0.5 1.3", startSize="0.25 0.45",
        startColour="#E8D7B0CC #C9B48ACC", rateOverTime="0", **{"shape.kind": "Cone", "shape.angle": "80"},
        sizeOverLifetime="0 0.6; 1 1.4", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_Ring",
        sortingOrder=str(EFFECT_ORDER - 20))
    out["FX_RedKnightResur"] = particle_with_burst(
        "FX_RedKnightResur", "The phantom rising again behind the hero: dark red rings and embers that climb.", 26,
        looping="false", duration="0.8", startLifetime="0.5 0.9", startSpeed="0.6 1.8", startSize="0.3 0.7",
        startColour="#C01020DD #FF5040AA", rateOverTime="0", gravity="-0.4", **{"shape.kind": "Box"},
        sizeOverLifetime="0 0.4; 1 1.5", colourOverLifetime="#FFFFFFFF@0 #FFFFFF00@1", sprite="Fx_Ring",
        blend="Additive", sortingOrder=str(EFFECT_ORDER - 5))
    return out


IN_GAME = {
    "UIHpMpVarianceText": """<!-- A floating number: the label sits on a child at height 0 and rises from there. -->
<Object name="UIHpMpVarianceText" rect="bottom-left 0 0 240 56">
  <UIHpMpVarianceText m_varianceText="Label"/>
  <Text name="Label" rect="fill" size="34" bold="true" hAlign="Centre" vAlign="Middle" wrap="false" literal="true"
        outline="3" outlineColour="#1A1030FF" shadow="true" shadowColour="#1A103088"/>
</Object>
""",
    "DungeonDropIconElement": """<!-- A dropped item's icon in the world: bounces with an ease-out arc and flies into the hero. -->
<Object name="DungeonDropIconElement" scale="0.28 0.28 1">
  <DungeonDropIconElement m_itemImage="Icon" m_dropDuraAniCurve="0 0 0 1.6; 1 1 0.4 0"/>
  <Object name="Icon"><SpriteRenderer sortingOrder="1050"/></Object>
</Object>
""",
    "UIDialogBubble": """<!-- A speech bubble that follows its speaker and fades while it shows. -->
<Object name="UIDialogBubble" rect="bottom-left 0 0 320 72">
  <UIDialogBubble m_dialogBG="Background" m_dialogText="Background/Text"/>
  <Image name="Background" rect="fill" sprite="Tooltip_Frame" type="Sliced">
    <Text name="Text" rect="fill 16 8 16 8" size="22" hAlign="Centre" vAlign="Middle" literal="true"/>
  </Image>
</Object>
""",
}

GLOBAL = {
    "SpriteEffectPoolElement": """<!-- A one-shot frame effect: the effect slots of a figure, drawn over the figures. -->
<Object name="SpriteEffectPoolElement">
  <SpriteEffectPoolElement m_charAniPart="Effect1, Effect2, Effect3" m_addSortingRenderer="1100"/>
  <Object name="Effect1"><SpriteRenderer/><SpriteAniPart PartID="Effect1" Renderer="."/></Object>
  <Object name="Effect2"><SpriteRenderer/><SpriteAniPart PartID="Effect2" Renderer="."/></Object>
  <Object name="Effect3"><SpriteRenderer/><SpriteAniPart PartID="Effect3" Renderer="."/></Object>
</Object>
""",
}

MATERIALS = {
    "CharacterJustColorMaterial": {"look": "Flat", "properties": {"_Color": "#ffffffff"}},
    "CharacterSliceMaterial": {"look": "Slice", "properties": {"_Color": "#ffffffff", "_SliceRange": 0}},
}

# Hits: a body of filtered noise for the impact, a pitched tone for the kind, all short.
SOUNDS = {
    "Hit_Slash": ["# A sword cut: a bright swish into a short thud.",
                  "synth 0.09 whitenoise fade 0 0.09 0.07 bandpass 4200 1.2q vol 0.7",
                  "synth 0.08 sine 180:90 fade 0 0.08 0.06 vol 0.8"],
    "Hit_Blunt": ["# A blow that lands heavy: a low thump with a little grit.",
                  "synth 0.12 sine 120:55 fade 0 0.12 0.1",
                  "synth 0.05 brownnoise fade 0 0.05 0.04 lowpass 900 vol 0.5"],
    "Hit_Critical": ["# A critical hit: the cut with a ringing high tone on top.",
                     "synth 0.1 whitenoise fade 0 0.1 0.08 bandpass 3600 1q vol 0.7",
                     "synth 0.22 sine 1320:990 fade 0 0.22 0.18 vol 0.35",
                     "synth 0.1 sine 160:70 fade 0 0.1 0.08 vol 0.8"],
    "Hit_Magic": ["# A skill's burst: a rising shimmer and a soft pop.",
                  "synth 0.18 sine 600:1400 fade 0 0.18 0.12 tremolo 40 60 vol 0.45",
                  "synth 0.06 pinknoise fade 0 0.06 0.05 highpass 2000 vol 0.3"],
    # The knight's blade landing, played for each of his strikes that finds its mark.
    "Sword Slash A": ["# The knight's sword landing: a fast swish that bites into a dull stop.",
                      "synth 0.07 whitenoise fade 0 0.07 0.05 bandpass 5200 1.5q vol 0.6",
                      "synth 0.06 pinknoise fade 0 0.06 0.05 bandpass 2400 1q vol 0.5 pad 0.04",
                      "synth 0.07 sine 220:110 fade 0 0.07 0.05 vol 0.7 pad 0.05"],
    # What monsters, the phantom and the well sound like when struck: one of four picked at random.
    "Bone_Break18": ["# A bone giving way: a dry crack over a short low knock.",
                     "synth 0.03 whitenoise fade 0 0.03 0.02 highpass 3000 vol 0.7",
                     "synth 0.04 brownnoise fade 0 0.04 0.03 bandpass 1400 1q vol 0.6 pad 0.02",
                     "synth 0.09 sine 140:70 fade 0 0.09 0.07 vol 0.7"],
    "se_mace_light": ["# A light mace blow: a hollow knock with a little ring.",
                      "synth 0.1 sine 260:150 fade 0 0.1 0.08 vol 0.7",
                      "synth 0.16 sine 880:840 fade 0 0.16 0.14 vol 0.2",
                      "synth 0.04 pinknoise fade 0 0.04 0.03 lowpass 1800 vol 0.4"],
    "BoneBreak_Arm_Tear01": ["# A heavier break: two quick cracks and a torn, falling rasp.",
                             "synth 0.03 whitenoise fade 0 0.03 0.02 highpass 2600 vol 0.6",
                             "synth 0.03 whitenoise fade 0 0.03 0.02 highpass 2200 vol 0.5 pad 0.05",
                             "synth 0.14 brownnoise fade 0 0.14 0.12 bandpass 900 2q vol 0.6 pad 0.03",
                             "synth 0.1 sine 110:60 fade 0 0.1 0.08 vol 0.6"],
    "Bone_Break19": ["# A bone giving way, lower: a blunt crack and a thud.",
                     "synth 0.04 whitenoise fade 0 0.04 0.03 bandpass 2200 1q vol 0.6",
                     "synth 0.12 sine 100:50 fade 0 0.12 0.1 vol 0.8",
                     "synth 0.05 brownnoise fade 0 0.05 0.04 lowpass 700 vol 0.5 pad 0.01"],
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def main():
    for name, text in particles().items():
        write(os.path.join(ROOT, "FX_Resources", f"{name}.xml"), text)
    for name, text in IN_GAME.items():
        write(os.path.join(ROOT, "ContentResources", "InGameContent", f"{name}.xml"), text)
    for name, text in GLOBAL.items():
        write(os.path.join(ROOT, "ContentResources", "GlobalContent", f"{name}.xml"), text)
    for name, material in MATERIALS.items():
        write(os.path.join(ROOT, "ContentResources", "GlobalContent", f"{name}.json"), json.dumps(material) + "\n")
    for name, lines in SOUNDS.items():
        write(os.path.join(ROOT, "Sound", name, "sound", f"{name}.sox"), "\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
