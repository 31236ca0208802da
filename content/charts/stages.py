"""Where the knight fights: monsters, the hundred farm stages and the four dungeons."""

import curves
import ids

# Species: resource key, attack type (1 melee, 2 projectile, 3 ground), lanes, range, speeds, the elements of
# its three variations, its size as a boss, and its name.
SPECIES = [
    ("Slime", 1, "1,2,3", (0.5, 0.7), 0.8, 1.0, (5, 4, 3), 1.6, ("슬라임", "Slime", "スライム", "史萊姆", "Slime")),
    ("Goblin", 1, "1,2,3", (0.6, 0.8), 1.1, 1.1, (5, 4, 2), 1.5, ("고블린", "Goblin", "ゴブリン", "哥布林", "Goblin")),
    ("Mushroom", 3, "1,2", (2.5, 3.5), 0.6, 0.8, (5, 2, 1), 1.5,
     ("포자버섯", "Sporecap", "胞子キノコ", "孢子菇", "Cogumelo Esporento")),
    ("Bat", 1, "1,2,3", (0.5, 0.6), 1.4, 1.3, (2, 4, 3), 1.6, ("박쥐", "Bat", "コウモリ", "蝙蝠", "Morcego")),
    ("Skeleton", 1, "1,2,3", (0.6, 0.8), 0.9, 1.0, (2, 1, 3), 1.5,
     ("해골병사", "Skeleton", "スケルトン", "骷髏兵", "Esqueleto")),
    ("Imp", 2, "2,3", (3.0, 4.0), 1.0, 0.9, (4, 3, 2), 1.5, ("임프", "Imp", "インプ", "小惡魔", "Diabrete")),
    ("Golem", 3, "1,2", (2.0, 3.0), 0.5, 0.7, (5, 4, 1), 1.3, ("골렘", "Golem", "ゴーレム", "魔像", "Golem")),
    ("Wolf", 1, "1,2,3", (0.6, 0.8), 1.6, 1.2, (2, 3, 1), 1.5, ("늑대", "Wolf", "オオカミ", "狼", "Lobo")),
    ("Wisp", 2, "1,2,3", (3.0, 4.5), 1.0, 1.0, (1, 2, 3), 1.6, ("위습", "Wisp", "ウィスプ", "鬼火", "Fogo-Fátuo")),
    ("Treant", 3, "1,2", (2.5, 3.5), 0.5, 0.7, (5, 2, 4), 1.3, ("트렌트", "Treant", "トレント", "樹人", "Treant")),
]
# How each element colours a name.
ELEMENT_WORDS = {
    1: ("빛의 {0}", "Radiant {0}", "光の{0}", "光輝{0}", "{0} da Luz"),
    2: ("그림자 {0}", "Shadow {0}", "影の{0}", "暗影{0}", "{0} das Sombras"),
    3: ("서리 {0}", "Frost {0}", "氷の{0}", "寒霜{0}", "{0} de Gelo"),
    4: ("불씨 {0}", "Ember {0}", "炎の{0}", "餘燼{0}", "{0} de Brasa"),
    5: ("이끼 {0}", "Moss {0}", "苔むす{0}", "苔蘚{0}", "{0} de Musgo"),
}

# Chapters: map, the species that roam it (normal, then the boss of most stages, then the chapter's end boss), name.
CHAPTERS = [
    ("Map_Forest", "Map_Forest_Green_1", [(1, 1), (2, 1), (4, 1)], (2, 3), (10, 1),
     ("속삭이는 숲", "Whispering Woods", "ささやきの森", "低語森林", "Bosque Sussurrante")),
    ("Map_Coast", "Map_Coast_Sunny_1", [(1, 3), (3, 1), (9, 3)], (4, 3), (7, 1),
     ("파도치는 해안", "Breaker Coast", "波打つ海岸", "怒濤海岸", "Costa das Ondas")),
    ("Map_Desert", "Map_Desert_Dunes_1", [(6, 1), (5, 1), (3, 2)], (5, 2), (7, 3),
     ("잿빛 사구", "Ashen Dunes", "灰の砂丘", "灰燼沙丘", "Dunas Cinzentas")),
    ("Map_Snow", "Map_Snow_Peak_1", [(8, 2), (9, 3), (6, 2)], (8, 3), (10, 3),
     ("서리 봉우리", "Frostpeak", "霜の峰", "霜峰", "Pico Gélido")),
    ("Map_Castle", "Map_Castle_Night_1", [(5, 3), (9, 2), (6, 3)], (4, 2), (10, 2),
     ("그림자 성채", "Shadow Keep", "影の城塞", "暗影要塞", "Fortaleza Sombria")),
]
STAGES_PER_CHAPTER = 20

PHANTOM_LINES = [
    ("네가 내 검을 넘을 수 있을까?", "Can you get past my blade?", "我が剣を越えられるか?", "你能越過我的劍嗎？",
     "Consegue passar pela minha lâmina?"),
    ("나는 한때 너였다.", "I was once what you are.", "私はかつてお前だった。", "我曾經就是你。", "Eu já fui o que você é."),
    ("이 갑옷은 아직 싸움을 기억한다.", "This armor still remembers the war.", "この鎧はまだ戦を覚えている。",
     "這副鎧甲仍記得那場戰爭。", "Esta armadura ainda se lembra da guerra."),
    ("돌아가라, 아직 늦지 않았다.", "Turn back. It is not too late.", "引き返せ。まだ間に合う。", "回頭吧，還來得及。",
     "Volte. Ainda não é tarde."),
    ("망령에게 두려움은 없다.", "A phantom knows no fear.", "亡霊に恐れはない。", "幻影不知恐懼。", "Um fantasma não conhece o medo."),
    ("너의 빛이 꺼지는 것을 보겠다.", "I will watch your light go out.", "お前の光が消えるのを見届けよう。",
     "我會看著你的光芒熄滅。", "Verei sua luz se apagar."),
    ("맹세는 죽어서도 끝나지 않는다.", "An oath outlives the one who swore it.", "誓いは死してなお終わらぬ。",
     "誓言在死後仍未終結。", "Um juramento sobrevive a quem o fez."),
    ("이 성의 마지막 수호자다.", "I am the last guard of this keep.", "この城の最後の守り手だ。", "我是這座城最後的守衛。",
     "Sou o último guardião desta fortaleza."),
    ("칼끝에 모든 답이 있다.", "Every answer lies at a blade's point.", "答えはすべて剣先にある。", "所有答案都在劍尖上。",
     "Toda resposta está na ponta da lâmina."),
    ("어서 와라, 나의 후계자여.", "Come, my successor.", "来い、我が後継者よ。", "來吧，我的繼承者。", "Venha, meu sucessor."),
]


def monster_id(species, variation):
    return 100 * species + variation


def make_monsters(strings):
    rows = []
    for n, (key, atk_type, lanes, (lo, hi), move, atk_speed, elements, boss, name) in enumerate(SPECIES, 1):
        for variation, element in enumerate(elements, 1):
            words = ELEMENT_WORDS[element]
            label = strings.add(f"Monster_Name_{monster_id(n, variation)}", *(words[i].format(name[i]) for i in range(5)))
            rows.append(dict(MonsterID=monster_id(n, variation), Rows=lanes, ATKType=atk_type,
                             ProjectileSpeed=5 if atk_type == 2 else 0, ATKRangeMin=lo, ATKRangeMax=hi, Element=element,
                             MoveSpeed=move, ATKSpeed=atk_speed, CriticalRate=5, CriticalDamage=150,
                             SkillIDs=str(ids.MONSTER_SKILL_BASE + atk_type), MonsterResource=key,
                             MonsterResourceVariNum=variation, MonsterName=label, BossSize=boss))
    return rows


def stage_values(stage):
    hp = curves.geometric(*curves.MONSTER_HP, stage)
    atk = curves.geometric(*curves.MONSTER_ATK, stage)
    gold = curves.whole(curves.geometric(*curves.GOLD_PER_KILL, stage))
    exp = curves.whole(curves.geometric(*curves.EXP_PER_KILL, stage))
    return hp, atk, gold, exp


def drop_equipment(stage):
    """A chance drop of a piece whose rarity follows the chapter, kind by turn."""
    chapter = (stage - 1) // STAGES_PER_CHAPTER
    rarity = min(6, 1 + chapter)
    star = 1 + (stage - 1) % 20 // 5
    return ids.equip_id((stage - 1) % len(ids.EQUIP_KINDS), rarity, star)


def make_farm(strings):
    rows = []
    for stage in range(1, len(CHAPTERS) * STAGES_PER_CHAPTER + 1):
        c = (stage - 1) // STAGES_PER_CHAPTER
        number = (stage - 1) % STAGES_PER_CHAPTER + 1
        map_key, map_name, roster, boss, end_boss, chapter_name = CHAPTERS[c]
        hp, atk, gold, exp = stage_values(stage)
        waves = 5 if stage < 50 else 6
        per_wave = 3 + min(2, stage // 30)
        last = number == STAGES_PER_CHAPTER
        boss_factor = curves.BOSS_HP_FACTOR * (curves.CHAPTER_BOSS_FACTOR if last else 1)
        boss_id = monster_id(*(end_boss if last else boss))
        # New stages bring the chapter's later species in.
        present = roster[:1 + min(2, (number - 1) // 5)]
        name = strings.add(f"FarmStage_Name_{stage:03d}", *(f"{chapter_name[i]} {c + 1}-{number}" for i in range(5)))
        rows.append(dict(
            FarmStageID=stage, FarmStageNo=number, NormalWaveInterval=4 if stage < 40 else 3.5, NormalWaveCount=waves,
            NormalWaveMonsterCount=per_wave, NormalWaveDirections=curves.cell_list([2 if w % 2 == 0 else 1 for w in range(waves)]),
            BossWaveDirection=2, MonsterATK=curves.number(round(atk, 1)), MonsterHP=curves.number(round(hp, 1)),
            NormalWaveMonsterIDs=curves.cell_list([monster_id(*m) for m in present]),
            NormalWaveMonsterWeightRates=curves.cell_list([60, 30, 10][:len(present)]),
            BossWaveTimeLimit=30, BossMonsterATK=curves.number(round(atk * curves.BOSS_ATK_FACTOR, 1)),
            BossMonsterHP=curves.number(round(hp * boss_factor, 1)), BossMonsterID=boss_id,
            NormalRewardItemIDs=curves.cell_list([ids.GOLD, ids.EXP]), NormalRewardItemCounts=curves.cell_list([gold, exp]),
            NormalProbabilityRewards=curves.nested_list([[ids.STONE_EQUIP, 1 + stage // 20, 800],
                                                         [drop_equipment(stage), 1, 40]]),
            OffRewardItemIDs=curves.cell_list([ids.GOLD, ids.EXP, ids.STONE_EQUIP]),
            OffRewardItemCounts=curves.cell_list([gold * curves.OFFLINE_MINUTE_KILLS, exp * curves.OFFLINE_MINUTE_KILLS,
                                                  1 + stage // 10]),
            FarmStageName=name, ResMapKey=map_key, ResMapName=map_name))
    return rows


def make_dungeons(strings, phantom_skills):
    charts = {}
    savage = []
    for wave in range(1, 31):
        hp = curves.geometric(30, 1.15, wave)
        savage.append(dict(DungeonSavageID=wave, WaveInterval=2, WaveDirection=1 if wave % 2 else 2,
                           MonsterATK=curves.number(round(curves.geometric(5, 1.12, wave), 1)),
                           MonsterHP=curves.number(round(hp, 1)),
                           MonsterID=monster_id(1 + (wave - 1) % len(SPECIES), 1 + (wave - 1) // 10), LimitTimeAdd=0.5))
    charts["DungeonSavage"] = savage
    # Savage pays, for every kill, the row of the farm stage the knight has reached.
    rewards = []
    for stage in range(1, len(CHAPTERS) * STAGES_PER_CHAPTER + 1):
        _, _, gold, exp = stage_values(stage)
        rewards.append(dict(SavageRewardID=stage, RewardItemIDs=curves.cell_list([ids.GOLD, ids.EXP]),
                            RewardItemCounts=curves.cell_list([gold * 2, exp * 2]),
                            IndieProbabilityRewards=curves.nested_list([[ids.STONE_SKILL, 1 + stage // 25, 300],
                                                                        [ids.STONE_EQUIP, 1 + stage // 20, 500]])))
    charts["DungeonSavageReward"] = rewards

    bounty = []
    for step in range(1, 21):
        waves = 3 + step // 7
        row = dict(DungeonBountyID=step, LimitTime=60, WaveInterval=6, WaveCount=waves,
                   WaveDirections=curves.cell_list([1 if w % 2 else 2 for w in range(1, waves + 1)]),
                   MonsterATK=curves.number(round(curves.geometric(8, 1.25, step), 1)),
                   MonsterHP=curves.number(round(curves.geometric(60, 1.3, step), 1)))
        for w in range(1, waves + 1):
            species = 1 + (step + w) % len(SPECIES)
            row[f"Wave0{w}MonsterIDs"] = curves.cell_list([monster_id(species, 1 + (step - 1) // 7)])
            row[f"Wave0{w}MonsterCounts"] = curves.cell_list([4 + w])
        row.update(RewardItemIDs=curves.cell_list([ids.GEM, ids.STONE_CHAR]),
                   RewardItemCounts=curves.cell_list([20 + 10 * step, 5 * step]))
        bounty.append(row)
    charts["DungeonBounty"] = bounty

    phantoms = []
    for step in range(1, 11):
        line = strings.add(f"Phantom_Dialog_{step:02d}", *PHANTOM_LINES[step - 1])
        g = curves.geometric
        phantoms.append(dict(
            DungeonPhantomID=step, LimitTime=60, WaveDirection=2, ATK=curves.whole(g(40, 1.9, step)), MoveSpeed=1.2,
            ATKSpeed=1.0, CriticalRate=5 + step, CriticalDamage=150 + 10 * step, SuperCriticalRate=0,
            SuperCriticalDamage=100, BasicDamage=100, SkillDamage=100 + 10 * step, HP=curves.whole(g(2000, 2.1, step)),
            Resist=2 * step, ReceiveDamage=2 * step, SkillID=phantom_skills[(step - 1) % len(phantom_skills)],
            SkillLv=step, RewardItemIDs=curves.cell_list([ids.STONE_CHAR, ids.GEM]),
            RewardItemCounts=curves.cell_list([20 * step, 50 * step]), Dialog=line))
    charts["DungeonPhantom"] = phantoms

    wells = []
    for tier in range(1, 21):
        wells.append(dict(DungeonWellID=tier, Damage=curves.whole(curves.geometric(1000, 2.2, tier)),
                          RewardItemIDs=curves.cell_list([ids.STONE_EQUIP, ids.GOLD]),
                          RewardItemCounts=curves.cell_list([10 * tier, curves.whole(curves.geometric(500, 1.6, tier))])))
    charts["DungeonWell"] = wells
    return charts
