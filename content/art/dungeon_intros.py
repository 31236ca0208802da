"""The entry cutscenes of the four dungeons: over the fight, black bars close in, the dungeon's emblem rises in
its glow, its name and task slide in, and everything fades out again after about three seconds. The skip
button and the back key end it early. One emblem for each dungeon, drawn in the flat-shaded hand of the icons:
the phantom's helm, the hunters' crossed axes, the wanted scroll and the old well.

Run it after changing a drawing, a layout or the clip: python3 content/art/dungeon_intros.py. It rewrites
the atlas DungeonIntro, the four templates and their clips in MapResources/Map_Dungeon.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

from chart_icons import write_atlas  # noqa: E402

PACKAGE = os.path.join(HERE, "..", "packages", "MapResources", "Map_Dungeon")
ATLAS = "DungeonIntro"
LENGTH = 3.2

# (template, string key, emblem, glow colour)
INTROS = [("OP_Boss_Dungeon_RedKnight", "Dungeon_Phantom", "Phantom", "#FF4A3A"),
          ("OP_SavageLand", "Dungeon_Savage", "Savage", "#FFA23A"),
          ("OP_Request", "Dungeon_Bounty", "Bounty", "#FFD466"),
          ("OP_Boss_Dungeon_Well", "Dungeon_Well", "Well", "#6AE0FF")]

OUT = "#1c1430"


def _svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n{body}\n</svg>\n')


def phantom():
    return _svg(
        # The blade behind the helm, then the helm with its plume and the glowing visor.
        f'<path d="M100 8L112 30L108 190L92 190L88 30Z" fill="#8a8a9e" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="M60 150L140 150L140 164L60 164Z" fill="#4a4a5a" stroke="{OUT}" stroke-width="6"/>'
        f'<path d="M100 36Q150 30 150 96L146 142L120 156L80 156L54 142L50 96Q50 30 100 36Z" fill="#6a1820" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>'
        f'<path d="M100 44Q140 40 140 96L137 132L118 144L100 146Z" fill="#9a2830"/>'
        f'<path d="M64 70Q74 48 96 46" fill="none" stroke="#d8606a" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M62 96L138 96L132 110L68 110Z" fill="{OUT}"/>'
        f'<path d="M70 100L130 100L127 106L73 106Z" fill="#ff3b30"/>'
        f'<path d="M100 112L100 150" stroke="{OUT}" stroke-width="5"/>'
        f'<path d="M100 36Q92 14 70 10Q86 26 84 40Z" fill="#3a0810" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>')


def savage():
    def axe(flip):
        t = f' transform="translate(200 0) scale(-1 1)"' if flip else ""
        return (f'<g{t}><path d="M40 178L150 36" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/>'
                f'<path d="M40 178L150 36" stroke="#9a6a3a" stroke-width="9" stroke-linecap="round"/>'
                f'<path d="M128 22Q176 22 186 70Q158 60 144 72Q140 44 128 22Z" fill="#c4cad8" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>'
                f'<path d="M136 30Q170 32 178 60" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/></g>')
    claws = "".join(f'<path d="M{70 + 22 * i} 120L{86 + 22 * i} 180" stroke="#c01020" stroke-width="9" stroke-linecap="round"/>'
                    for i in range(3))
    return _svg(axe(False) + axe(True) + claws)


def bounty():
    return _svg(
        f'<path d="M40 24L160 24L160 176L40 176Z" fill="#f2d896" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>'
        f'<path d="M48 32L152 32L152 168L48 168Z" fill="#fff0c0"/>'
        f'<path d="M30 16L170 16L170 32L30 32Z" fill="#a8844a" stroke="{OUT}" stroke-width="6"/>'
        f'<path d="M30 168L170 168L170 184L30 184Z" fill="#a8844a" stroke="{OUT}" stroke-width="6"/>'
        f'<circle cx="100" cy="86" r="30" fill="#3a2a4a" stroke="{OUT}" stroke-width="5"/>'
        f'<path d="M84 84L94 90M116 84L106 90" stroke="#ff3b30" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M64 130L136 130M72 146L128 146" stroke="#a8844a" stroke-width="6" stroke-linecap="round"/>'
        f'<circle cx="146" cy="150" r="18" fill="#e03a3e" stroke="{OUT}" stroke-width="5"/>'
        f'<path d="M140 144L152 156M152 144L140 156" stroke="#ffd466" stroke-width="4" stroke-linecap="round"/>')


def well():
    return _svg(
        f'<path d="M62 150L40 10L160 10L138 150Z" fill="#6ae0ff" fill-opacity="0.35"/>'
        f'<path d="M30 110L30 170Q100 196 170 170L170 110Z" fill="#5a6e7e" stroke="{OUT}" stroke-width="7" stroke-linejoin="round"/>'
        f'<path d="M30 140Q100 164 170 140M66 118L66 178M100 122L100 184M134 118L134 178" fill="none" stroke="{OUT}" stroke-width="5"/>'
        f'<ellipse cx="100" cy="110" rx="70" ry="20" fill="#8a9eae" stroke="{OUT}" stroke-width="7"/>'
        f'<ellipse cx="100" cy="110" rx="54" ry="12" fill="#6ae0ff"/>'
        f'<ellipse cx="88" cy="107" rx="20" ry="4" fill="#e0fbff"/>'
        f'<path d="M46 100Q70 90 96 92" fill="none" stroke="#c4d4de" stroke-width="5" stroke-linecap="round"/>')


EMBLEMS = {"Phantom": phantom, "Savage": savage, "Bounty": bounty, "Well": well}


def template(name, key, emblem, glow):
    return f'''<?xml version="1.0" encoding="utf-8"?>
<!-- A dungeon's entry cutscene, played over the fight: the bars close in, the emblem rises in its glow, the
     dungeon's name and task slide in and everything fades out. The clip plays once; the skip button and the
     back key end it early. The root's all but clear sheet keeps presses from the fight below. -->
<Image name="{name}" colour="#00000001" rect="fill">
  <Canvas sortOrder="480"/>
  <ClipPlayer m_clips="{name}_Clip"/>
  <IntroDirectionView m_skipBtn="Content/Skip"/>
  <Object name="Content" rect="fill">
  <CanvasGroup/>
  <Image name="Dim" sprite="Pixel_White" colour="#0A0612B0" rect="fill" raycastTarget="false"/>
  <Image name="TopBar" sprite="Pixel_White" colour="#000000FF" rect="top-stretch 0 96" raycastTarget="false"/>
  <Image name="BottomBar" sprite="Pixel_White" colour="#000000FF" rect="bottom-stretch 0 96" raycastTarget="false"/>
  <Image name="Glow" sprite="Fx_Glow" additive="true" colour="{glow}99" rect="centre 0 70 420 420" raycastTarget="false"/>
  <Image name="Emblem" sprite="{ATLAS}_{emblem}" preserveAspect="true" rect="centre 0 80 200 200" raycastTarget="false"/>
  <Text name="Title" size="56" bold="true" colour="#FFD466FF" hAlign="Centre" vAlign="Middle"
        outline="2" outlineColour="#4A2A06FF" shadow="true" shadowOffset="0 -3" shadowColour="#00000099"
        rect="centre 0 -76 1000 100">
    <UILocalStringConvert LocalizeID="{key}"/>
  </Text>
  <Text name="Task" size="24" colour="#E6ECF6FF" hAlign="Centre" vAlign="Middle"
        rect="centre 0 -156 1000 84">
    <UILocalStringConvert LocalizeID="{key}_Desc"/>
  </Text>
  <Button name="Skip" sprite="Button_Blue" type="Sliced" rect="top-right -28 -22 148 52">
    <Text name="Label" style="buttonBlue" rect="fill 12 4 12 4">
      <UILocalStringConvert LocalizeID="Intro_UI_Skip"/>
    </Text>
  </Button>
  </Object>
</Image>
'''


def _rgb(hexcolour):
    return [round(int(hexcolour[i:i + 2], 16) / 255, 3) for i in (1, 3, 5)]


def _indent_content(text):
    """The children of Content one step further in, so the file reads as its tree."""
    lines, inside = [], False
    for line in text.splitlines():
        if line.strip() == "</Object>" and inside:
            inside = False
        elif inside:
            line = "  " + line
        if line.strip().startswith('<Object name="Content"'):
            inside = True
        lines.append(line)
    return "\n".join(lines) + "\n"


def clip(name, glow):
    def keys(pairs):
        return [{"time": t, "value": v} for t, v in pairs]
    end = LENGTH
    return {"name": name, "length": end, "loop": False, "tracks": [
        {"path": "Content", "property": "colour", "keys": keys([(0, [1, 1, 1, 0]), (0.3, [1, 1, 1, 1]), (end - 0.5, [1, 1, 1, 1]),
                                                           (end, [1, 1, 1, 0])])},
        {"path": "Content/TopBar", "property": "position", "keys": keys([(0, [0, 96, 0]), (0.4, [0, 0, 0])])},
        {"path": "Content/BottomBar", "property": "position", "keys": keys([(0, [0, -96, 0]), (0.4, [0, 0, 0])])},
        {"path": "Content/Emblem", "property": "scale", "keys": keys([(0.2, [0.5, 0.5, 1]), (0.7, [1.08, 1.08, 1]), (0.9, [1, 1, 1])])},
        {"path": "Content/Emblem", "property": "colour", "keys": keys([(0.2, [1, 1, 1, 0]), (0.6, [1, 1, 1, 1])])},
        {"path": "Content/Glow", "property": "scale", "keys": keys([(0.3, [0.6, 0.6, 1]), (1.2, [1, 1, 1]), (end, [1.1, 1.1, 1])])},
        {"path": "Content/Glow", "property": "colour", "keys": keys([(0.3, _rgb(glow) + [0]), (1.0, _rgb(glow) + [0.6])])},
        {"path": "Content/Title", "property": "position", "keys": keys([(0.6, [-420, 0, 0]), (1.0, [0, 0, 0])])},
        {"path": "Content/Title", "property": "colour", "keys": keys([(0.6, [1, 0.831, 0.4, 0]), (1.0, [1, 0.831, 0.4, 1])])},
        {"path": "Content/Task", "property": "colour", "keys": keys([(1.0, [0.902, 0.925, 0.965, 0]), (1.4, [0.902, 0.925, 0.965, 1])])},
    ]}


def main():
    write_atlas(os.path.join(PACKAGE, "atlas", ATLAS), {f"{ATLAS}_{n}": draw() for n, draw in EMBLEMS.items()})
    with open(os.path.join(PACKAGE, "atlas", ATLAS, "atlas.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"scale": 2}) + "\n")
    for name, key, emblem, glow in INTROS:
        with open(os.path.join(PACKAGE, f"{name}.xml"), "w", encoding="utf-8") as f:
            f.write(_indent_content(template(name, key, emblem, glow)))
        with open(os.path.join(PACKAGE, f"{name}_Clip.json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(clip(name, glow), indent=1) + "\n")


if __name__ == "__main__":
    main()
