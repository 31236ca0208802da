"""Skills of the hero, the allies, the monsters and the phantom, their enhance prices and the deck slots."""

import curves
import ids

DEFAULTS = dict(Actor="Knight", SkillTrigger="Active", SkillType="Damage", TargetDirection="Line", TargetRange=1.0,
                SkillTarget="Range", TargetCount=1, SkillTime=0, HitCount=1, SkillDefValue=100, SkillAddValue=0,
                SplashValue=1, CCType="None", CCDefTime=0, CCAddTime=0, CCValue=0, Cooltime=0, AccumCount=0,
                ConditionCostHP=0, ConditionRange=1.0, ProjectileSpeed=0, Stat=None, Element=0, SkillRarity=1,
                SkillAni="Attack", SkillObj="None")

# Elements: 1 light, 2 darkness, 3 water, 4 fire, 5 nature.
HERO_SKILLS = [
    # Rarity C
    dict(SkillType="Damage", TargetRange=1.2, TargetCount=3, SkillDefValue=180, SkillAddValue=6, Cooltime=6,
         ConditionRange=1.2, SkillAni="Skill_Slash",
         name=("초승달 베기", "Crescent Slash", "三日月斬り", "新月斬", "Corte Crescente"),
         desc=("앞의 적 {1}명을 베어 공격력의 {4}% 피해를 줍니다.", "Cuts up to {1} foes ahead for {4}% of attack.",
               "前方の敵{1}体を斬り、攻撃力の{4}%のダメージ。", "斬擊前方最多{1}名敵人，造成攻擊力{4}%的傷害。",
               "Corta até {1} inimigos à frente causando {4}% do ataque.")),
    dict(SkillTrigger="Passive", SkillType="HpUp", TargetDirection="Self", SkillTarget="None", TargetCount=0,
         SkillDefValue=10, SkillAddValue=1, Stat="HPPer", SkillAni="None",
         name=("강철 의지", "Iron Will", "鋼の意志", "鋼鐵意志", "Vontade de Ferro"),
         desc=("장착해 두는 동안 체력이 {4}% 늘어납니다.", "While slotted, health rises by {4}%.",
               "装備中、体力が{4}%上がる。", "裝備期間生命值提高{4}%。", "Enquanto equipada, a vida aumenta {4}%.")),
    dict(SkillTrigger="Buff", SkillType="ATKUp", TargetDirection="Self", SkillTarget="Knight", SkillTime=10,
         SkillDefValue=20, SkillAddValue=1, Cooltime=20, Stat="ATKPer", SkillAni="Skill_Shout",
         name=("전투의 함성", "War Cry", "鬨の声", "戰吼", "Grito de Guerra"),
         desc=("{2}초 동안 공격력이 {4}% 오릅니다.", "Raises attack by {4}% for {2} s.",
               "{2}秒間、攻撃力が{4}%上がる。", "{2}秒內攻擊力提高{4}%。", "Aumenta o ataque em {4}% por {2} s.")),
    dict(SkillType="DamageProjectile", TargetRange=4.0, SkillTarget="Near", SkillDefValue=150, SkillAddValue=5,
         CCType="DOT", CCDefTime=3, CCAddTime=0.05, CCValue=5, Cooltime=5, ConditionRange=4.0, ProjectileSpeed=8,
         Element=4, SkillAni="Skill_Cast", SkillObj="Skill_EmberBolt",
         name=("불씨 화살", "Ember Bolt", "火の粉の矢", "餘燼飛箭", "Dardo de Brasa"),
         desc=("불꽃 화살로 {4}% 피해를 주고 {5}초 동안 불태웁니다.", "A flaming bolt deals {4}% and burns for {5} s.",
               "炎の矢で{4}%のダメージを与え、{5}秒間燃やす。", "火焰箭造成{4}%傷害，並灼燒{5}秒。",
               "Um dardo em chamas causa {4}% e queima por {5} s.")),
    # Rarity B
    dict(SkillType="DamageSplash", TargetDirection="Circle", TargetRange=2.0, SkillTarget="RangeAll", TargetCount=0,
         SkillDefValue=120, SkillAddValue=5, SplashValue=0.9, CCType="Slow", CCDefTime=2, CCAddTime=0.05, CCValue=30,
         Cooltime=8, ConditionRange=1.5, Element=3, SkillRarity=2, SkillAni="Skill_Cast",
         name=("서리 파동", "Frost Nova", "フロストノヴァ", "冰霜新星", "Nova Gélida"),
         desc=("주위 적에게 {4}% 피해를 주고 {5}초 동안 {6}% 느리게 합니다.",
               "Hits nearby foes for {4}% and slows them by {6}% for {5} s.",
               "周囲の敵に{4}%のダメージを与え、{5}秒間{6}%減速させる。", "對周圍敵人造成{4}%傷害，並使其減速{6}%，持續{5}秒。",
               "Atinge inimigos próximos com {4}% e os desacelera {6}% por {5} s.")),
    dict(SkillType="Damage", TargetRange=1.0, SkillTarget="Near", SkillDefValue=140, SkillAddValue=5, CCType="Stun",
         CCDefTime=1.5, CCAddTime=0.02, Cooltime=9, SkillRarity=2, SkillAni="Skill_Bash",
         name=("방패 강타", "Shield Bash", "シールドバッシュ", "盾擊", "Golpe de Escudo"),
         desc=("가장 가까운 적에게 {4}% 피해를 주고 {5}초 동안 기절시킵니다.", "Bashes the nearest foe for {4}% and stuns it for {5} s.",
               "最も近い敵に{4}%のダメージを与え、{5}秒間気絶させる。", "對最近的敵人造成{4}%傷害，並使其暈眩{5}秒。",
               "Golpeia o inimigo mais próximo com {4}% e o atordoa por {5} s.")),
    dict(SkillTrigger="Buff", SkillType="MoveSpeedUpAccum", TargetDirection="Self", SkillTarget="Knight", SkillTime=5,
         SkillDefValue=5, SkillAddValue=0.2, Cooltime=6, AccumCount=5, Stat="MoveSpeedPer", SkillRarity=2, SkillAni="Skill_Haste",
         name=("질풍 걸음", "Swift Step", "疾風の歩み", "疾風步", "Passo Veloz"),
         desc=("쓸 때마다 이동 속도가 {4}% 쌓입니다. 최대 {8}회.", "Each use adds {4}% move speed, up to {8} times.",
               "使うたびに移動速度が{4}%重なる。最大{8}回。", "每次使用疊加{4}%移動速度，最多{8}次。",
               "Cada uso soma {4}% de velocidade, até {8} vezes.")),
    dict(SkillType="HPRecover", TargetDirection="Self", SkillTarget="Knight", SkillDefValue=15, SkillAddValue=0.5,
         CCType="HOT", CCDefTime=5, CCAddTime=0.1, CCValue=2, Cooltime=25, SkillRarity=2, SkillAni="Skill_Pray",
         name=("재기의 숨결", "Second Wind", "再起の息吹", "第二口氣", "Segundo Fôlego"),
         desc=("최대 체력의 {4}%를 회복하고 {5}초 동안 더 회복합니다.", "Restores {4}% of health, then heals over {5} s.",
               "最大体力の{4}%を回復し、さらに{5}秒間回復する。", "恢復{4}%最大生命值，並在{5}秒內持續恢復。",
               "Recupera {4}% da vida e continua curando por {5} s.")),
    # Rarity A
    dict(SkillType="DamageDash", TargetRange=3.0, SkillTarget="Far", TargetCount=3, SkillDefValue=220, SkillAddValue=8,
         CCType="Knockback", CCDefTime=0.5, CCValue=1.5, Cooltime=10, ConditionRange=3.0, SkillRarity=3,
         SkillAni="Skill_Dash",
         name=("돌진 찌르기", "Lunging Strike", "突進突き", "突進刺擊", "Investida"),
         desc=("가장 먼 적에게 돌진해 {1}명에게 {4}% 피해를 주고 밀쳐냅니다.",
               "Dashes to the farthest foe, hitting {1} foes for {4}% and knocking them back.",
               "最も遠い敵へ突進し、{1}体に{4}%のダメージを与えて吹き飛ばす。", "衝向最遠的敵人，對{1}名敵人造成{4}%傷害並擊退。",
               "Avança até o inimigo mais distante, atinge {1} inimigos com {4}% e os empurra.")),
    dict(SkillType="DamageChain", TargetRange=3.5, SkillTarget="HPHigh", TargetCount=4, SkillDefValue=160,
         SkillAddValue=6, SplashValue=0.85, CCType="Silence", CCDefTime=2, CCAddTime=0.03, Cooltime=11,
         ConditionRange=3.0, Element=1, SkillRarity=3, SkillAni="Skill_Cast",
         name=("연쇄 번개", "Chain Lightning", "チェインライトニング", "連鎖閃電", "Relâmpago em Cadeia"),
         desc=("체력이 높은 적 {1}명을 번개가 이어 치며 {4}% 피해를 주고 {5}초 동안 침묵시킵니다.",
               "Lightning leaps through the {1} healthiest foes for {4}%, silencing them for {5} s.",
               "体力の高い敵{1}体を雷が連鎖し、{4}%のダメージと{5}秒の沈黙を与える。",
               "閃電連鎖擊中生命值最高的{1}名敵人，造成{4}%傷害並沉默{5}秒。",
               "Um raio salta pelos {1} inimigos mais vigorosos com {4}% e os silencia por {5} s.")),
    dict(SkillType="Damage", TargetDirection="Circle", TargetRange=2.5, SkillTarget="RangeAll", TargetCount=0,
         SkillDefValue=90, SkillAddValue=4, CCType="Blind", CCDefTime=3, CCAddTime=0.05, CCValue=50, Cooltime=14,
         ConditionRange=2.0, Element=1, SkillRarity=3, SkillAni="Skill_Cast",
         name=("눈부신 섬광", "Blinding Flash", "目眩みの閃光", "炫目閃光", "Clarão Ofuscante"),
         desc=("주위 적에게 {4}% 피해를 주고 {5}초 동안 눈을 멀게 합니다.", "Deals {4}% around and blinds foes for {5} s.",
               "周囲の敵に{4}%のダメージを与え、{5}秒間盲目にする。", "對周圍敵人造成{4}%傷害並致盲{5}秒。",
               "Causa {4}% ao redor e cega os inimigos por {5} s.")),
    dict(SkillTrigger="Buff", SkillType="ATKSpeedUpAccum", TargetDirection="Self", SkillTarget="Knight", SkillTime=8,
         SkillDefValue=6, SkillAddValue=0.2, Cooltime=8, AccumCount=5, ConditionCostHP=5, Stat="ATKSpeedPer",
         SkillRarity=3, SkillAni="Skill_Shout",
         name=("광전사의 분노", "Berserk", "狂戦士の怒り", "狂戰士之怒", "Fúria Berserker"),
         desc=("체력 {9}%를 바쳐 공격 속도를 {4}% 쌓습니다. 최대 {8}회.",
               "Pays {9}% of health to stack {4}% attack speed, up to {8} times.",
               "体力の{9}%を捧げ、攻撃速度を{4}%重ねる。最大{8}回。", "消耗{9}%生命值，疊加{4}%攻擊速度，最多{8}次。",
               "Paga {9}% da vida para acumular {4}% de velocidade de ataque, até {8} vezes.")),
    # Rarity S
    dict(SkillType="DamageSunken", TargetDirection="Circle", TargetRange=2.5, SkillTarget="RangeAll", TargetCount=0,
         SkillDefValue=260, SkillAddValue=10, CCType="Fling", CCDefTime=0.8, CCValue=2, Cooltime=15,
         ConditionRange=2.0, Element=5, SkillRarity=4, SkillAni="Skill_Slam",
         name=("대지 분쇄", "Earthshatter", "大地砕き", "裂地擊", "Quebra-Terra"),
         desc=("땅을 내리쳐 주위 적에게 {4}% 피해를 주고 공중으로 띄웁니다.",
               "Slams the ground for {4}% around, flinging foes into the air.",
               "地面を叩き、周囲の敵に{4}%のダメージを与えて打ち上げる。", "重擊地面，對周圍敵人造成{4}%傷害並擊飛。",
               "Golpeia o chão causando {4}% ao redor e lança os inimigos ao ar.")),
    dict(SkillType="Damage", TargetRange=1.5, SkillTarget="HPLow", SkillDefValue=400, SkillAddValue=15, Cooltime=12,
         ConditionRange=1.5, Element=2, SkillRarity=4, SkillAni="Skill_Thrust",
         name=("마무리 일격", "Finishing Blow", "とどめの一撃", "終結一擊", "Golpe de Misericórdia"),
         desc=("가장 약해진 적에게 {4}% 피해를 줍니다.", "Strikes the weakest foe for {4}%.",
               "最も弱った敵に{4}%のダメージを与える。", "對最虛弱的敵人造成{4}%傷害。",
               "Atinge o inimigo mais fraco com {4}%.")),
    # A strike that carries its snare: the battle applies a skill's crowd control to monsters only through
    # a hit, and a skill of type CCType never strikes (it was cast from afar and caught nothing). It takes
    # the first five the box touches.
    dict(SkillType="Damage", TargetDirection="Circle", TargetRange=3.0, SkillTarget="CCType", TargetCount=5,
         SkillDefValue=60, SkillAddValue=2, CCType="Snare", CCDefTime=3, CCAddTime=0.05, CCValue=100, Cooltime=16,
         ConditionRange=2.5, Element=5, SkillRarity=4, SkillAni="Skill_Cast",
         name=("휘감는 뿌리", "Grasping Roots", "絡みつく根", "纏繞之根", "Raízes Agarradoras"),
         desc=("뿌리가 적 {1}명에게 {4}% 피해를 주고 {5}초 동안 묶어 둡니다.",
               "Roots strike {1} foes for {4}% and bind them in place for {5} s.",
               "根が敵{1}体に{4}%のダメージを与え、{5}秒間縛りつける。", "樹根對{1}名敵人造成{4}%傷害並束縛{5}秒。",
               "Raízes atingem {1} inimigos com {4}% e os prendem por {5} s.")),
    dict(SkillType="CooltimeRecharge", TargetDirection="Self", SkillTarget="Ally", TargetCount=0, SkillDefValue=20,
         SkillAddValue=0.5, Cooltime=40, SkillRarity=4, SkillAni="Skill_Pray",
         name=("시간 왜곡", "Time Warp", "時の歪み", "時空扭曲", "Distorção Temporal"),
         desc=("다른 스킬과 동료의 재사용 대기시간을 {4}% 되돌립니다.", "Winds back {4}% of every other cooldown, allies' too.",
               "他のスキルと仲間のクールタイムを{4}%巻き戻す。", "使其他技能與夥伴的冷卻時間回復{4}%。",
               "Recupera {4}% de todas as outras recargas, inclusive dos aliados.")),
    # Rarity R
    dict(SkillTrigger="Buff", SkillType="ReceiveDamageDown", TargetDirection="Self", SkillTarget="Knight", SkillTime=6,
         SkillDefValue=30, SkillAddValue=0.5, CCType="Invincible", CCDefTime=2, CCAddTime=0.02, Cooltime=30,
         Stat="ReceiveDamage", Element=1, SkillRarity=5, SkillAni="Skill_Pray",
         name=("성스러운 방패", "Holy Aegis", "聖なる盾", "神聖庇護", "Égide Sagrada"),
         desc=("{5}초 동안 무적이 되고, {2}초 동안 받는 피해가 {4}% 줄어듭니다.",
               "Invincible for {5} s, then takes {4}% less damage for {2} s.",
               "{5}秒間無敵になり、{2}秒間被ダメージが{4}%減る。", "無敵{5}秒，並在{2}秒內承受傷害降低{4}%。",
               "Fica invencível por {5} s e recebe {4}% menos dano por {2} s.")),
    dict(SkillType="Damage", TargetDirection="Circle", TargetRange=2.0, SkillTarget="ATKHigh", TargetCount=2,
         SkillDefValue=300, SkillAddValue=12, CCType="Cleansing", CCDefTime=0.1, Cooltime=20, ConditionRange=2.0,
         Element=1, SkillRarity=5, SkillAni="Skill_Cast",
         name=("정화의 빛", "Purifying Light", "浄化の光", "淨化之光", "Luz Purificadora"),
         desc=("가장 강한 적 {1}명에게 {4}% 피해를 주고 기사의 상태 이상을 씻어냅니다.",
               "Smites the {1} strongest foes for {4}% and cleanses the knight.",
               "最も強い敵{1}体に{4}%のダメージを与え、騎士の状態異常を浄化する。",
               "對最強的{1}名敵人造成{4}%傷害，並淨化騎士的異常狀態。",
               "Fere os {1} inimigos mais fortes com {4}% e purifica o cavaleiro.")),
    dict(SkillType="DamageSplash", TargetDirection="Circle", TargetRange=3.0, SkillTarget="Range", TargetCount=6,
         SkillDefValue=350, SkillAddValue=14, SplashValue=0.8, CCType="Stun", CCDefTime=1, CCAddTime=0.02, Cooltime=18,
         ConditionRange=3.0, Element=4, SkillRarity=5, SkillAni="Skill_Cast",
         name=("유성 낙하", "Meteor Fall", "メテオフォール", "流星墜落", "Queda de Meteoro"),
         desc=("유성이 적 {1}명을 덮쳐 {4}% 피해를 주고 {5}초 동안 기절시킵니다.",
               "A meteor crashes into {1} foes for {4}%, stunning them for {5} s.",
               "流星が敵{1}体に落ち、{4}%のダメージと{5}秒の気絶を与える。", "流星砸向{1}名敵人，造成{4}%傷害並暈眩{5}秒。",
               "Um meteoro atinge {1} inimigos com {4}% e os atordoa por {5} s.")),
    dict(SkillType="Damage", TargetDirection="Circle", TargetRange=2.2, SkillTarget="RangeAll", TargetCount=0,
         HitCount=5, SkillDefValue=90, SkillAddValue=4, Cooltime=16, ConditionRange=2.0, SkillRarity=5,
         SkillAni="Skill_Spin",
         name=("칼날 폭풍", "Blade Storm", "ブレードストーム", "劍刃風暴", "Tempestade de Lâminas"),
         desc=("회전하며 주위 적을 {3}번 베어 매번 {4}% 피해를 줍니다.", "Spins to cut nearby foes {3} times for {4}% each.",
               "回転して周囲の敵を{3}回斬り、毎回{4}%のダメージ。", "旋轉斬擊周圍敵人{3}次，每次造成{4}%傷害。",
               "Gira e corta os inimigos próximos {3} vezes, {4}% cada.")),
    # Rarity U
    dict(SkillType="DamageProjectile", TargetRange=6.0, SkillTarget="Far", TargetCount=0, SkillDefValue=500,
         SkillAddValue=20, SplashValue=0.9, CCType="Knockback", CCDefTime=0.5, CCValue=2, Cooltime=20,
         ConditionRange=5.0, ProjectileSpeed=10, Element=4, SkillRarity=6, SkillAni="Skill_Cast",
         SkillObj="Skill_DragonFire",
         name=("용의 분노", "Dragon's Wrath", "竜の憤怒", "龍之怒", "Ira do Dragão"),
         desc=("관통하는 화염이 {4}% 피해를 주고 적을 밀쳐냅니다.", "A piercing blaze deals {4}% and drives foes back.",
               "貫く炎が{4}%のダメージを与え、敵を押し返す。", "貫穿的烈焰造成{4}%傷害並擊退敵人。",
               "Uma chama perfurante causa {4}% e empurra os inimigos.")),
    dict(SkillType="DamageChain", TargetRange=4.0, SkillTarget="Near", TargetCount=5, SkillDefValue=420,
         SkillAddValue=16, SplashValue=0.9, CCType="DOT", CCDefTime=4, CCAddTime=0.05, CCValue=10, Cooltime=18,
         ConditionRange=3.5, Element=2, SkillRarity=6, SkillAni="Skill_Cast",
         name=("심연의 손아귀", "Abyssal Grip", "深淵の掌握", "深淵之握", "Garra Abissal"),
         desc=("어둠이 가까운 적 {1}명을 옭아매 {4}% 피해를 주고 {5}초 동안 잠식합니다.",
               "Darkness grips the {1} nearest foes for {4}% and gnaws at them for {5} s.",
               "闇が近くの敵{1}体を捕らえ、{4}%のダメージを与えて{5}秒間蝕む。",
               "黑暗攫住最近的{1}名敵人，造成{4}%傷害並侵蝕{5}秒。",
               "As trevas agarram os {1} inimigos mais próximos com {4}% e os corroem por {5} s.")),
    dict(SkillTrigger="Buff", SkillType="ATKUpAccum", TargetDirection="Self", SkillTarget="Knight", SkillTime=15,
         SkillDefValue=30, SkillAddValue=1, Cooltime=15, AccumCount=3, Stat="ATKPer", SkillRarity=6,
         SkillAni="Skill_Shout",
         name=("전쟁의 화신", "Avatar of War", "戦の化身", "戰爭化身", "Avatar da Guerra"),
         desc=("쓸 때마다 공격력이 {4}% 쌓입니다. 최대 {8}회.", "Each use stacks {4}% attack, up to {8} times.",
               "使うたびに攻撃力が{4}%重なる。最大{8}回。", "每次使用疊加{4}%攻擊力，最多{8}次。",
               "Cada uso acumula {4}% de ataque, até {8} vezes.")),
    dict(SkillTarget="Enemy", TargetDirection="Circle", TargetRange=8.0, TargetCount=0, SkillDefValue=600,
         SkillAddValue=25, CCType="Slow", CCDefTime=3, CCAddTime=0.05, CCValue=40, Cooltime=25, ConditionRange=4.0,
         Element=3, SkillRarity=6, SkillAni="Skill_Cast",
         name=("해일의 심판", "Tidal Judgement", "津波の審判", "海嘯審判", "Julgamento das Marés"),
         desc=("해일이 모든 적을 덮쳐 {4}% 피해를 주고 {5}초 동안 느리게 합니다.",
               "A tidal wave strikes every foe for {4}% and slows them for {5} s.",
               "津波がすべての敵を呑み、{4}%のダメージと{5}秒の減速を与える。", "海嘯席捲所有敵人，造成{4}%傷害並減速{5}秒。",
               "Uma onda gigante atinge todos os inimigos com {4}% e os desacelera por {5} s.")),
]

BASIC = dict(SkillTrigger="Basic", TargetRange=0.8, SkillTarget="Near", SkillDefValue=100, ConditionRange=0.8,
             SkillAni="Attack",
             name=("기본 공격", "Basic Attack", "通常攻撃", "普通攻擊", "Ataque Básico"),
             desc=("검으로 공격력의 {4}% 피해를 줍니다.", "Strikes with the sword for {4}% of attack.",
                   "剣で攻撃力の{4}%のダメージを与える。", "以劍造成攻擊力{4}%的傷害。", "Golpeia com a espada causando {4}% do ataque."))

MONSTER_SKILLS = [
    dict(Actor="Monster", SkillType="Damage", TargetRange=0.6, SkillDefValue=100, ConditionRange=0.6,
         name=("할퀴기", "Claw Swipe", "ひっかき", "爪擊", "Arranhão"),
         desc=("가까이 다가와 할큅니다.", "Closes in and claws.", "近づいて爪で裂く。", "逼近後以利爪攻擊。", "Aproxima-se e arranha.")),
    dict(Actor="Monster", SkillType="DamageProjectile", TargetRange=4.0, SkillDefValue=100, ConditionRange=4.0,
         ProjectileSpeed=5, name=("독침 뱉기", "Spit", "毒吐き", "毒液噴吐", "Cuspe"),
         desc=("멀리서 독을 뱉습니다.", "Spits venom from afar.", "遠くから毒を吐く。", "從遠處噴吐毒液。", "Cospe veneno de longe.")),
    dict(Actor="Monster", SkillType="DamageSunken", TargetDirection="Circle", TargetRange=1.5, SkillDefValue=120,
         ConditionRange=3.0, name=("땅울림", "Quake", "地鳴り", "地鳴", "Tremor"),
         desc=("땅속에서 가시를 솟구치게 합니다.", "Raises spikes from the ground.", "地中から棘を突き出す。",
               "從地底竄出尖刺。", "Faz espinhos brotarem do chão.")),
]

PHANTOM_SKILLS = [
    dict(Actor="PhantomKnight", SkillType="Damage", TargetRange=1.2, SkillTarget="Near", SkillDefValue=150,
         Cooltime=5, ConditionRange=1.2, SkillAni="Skill_Slash",
         name=("망령 베기", "Phantom Slash", "亡霊斬り", "幻影斬", "Corte Fantasma"),
         desc=("망령 기사가 {4}% 피해로 벱니다.", "The phantom cuts for {4}%.", "亡霊騎士が{4}%のダメージで斬る。",
               "幻影騎士造成{4}%傷害的斬擊。", "O fantasma corta causando {4}%.")),
    dict(Actor="PhantomKnight", SkillType="DamageDash", TargetRange=3.0, SkillTarget="Far", SkillDefValue=200,
         CCType="Stun", CCDefTime=1, Cooltime=8, ConditionRange=3.0, SkillAni="Skill_Dash",
         name=("망령 돌격", "Phantom Charge", "亡霊突撃", "幻影突襲", "Investida Fantasma"),
         desc=("망령 기사가 돌진해 {4}% 피해를 주고 기절시킵니다.", "The phantom charges for {4}% and stuns.",
               "亡霊騎士が突進し、{4}%のダメージと気絶を与える。", "幻影騎士衝鋒造成{4}%傷害並使其暈眩。",
               "O fantasma investe causando {4}% e atordoa.")),
    dict(Actor="PhantomKnight", SkillType="DamageSplash", TargetDirection="Circle", TargetRange=2.5,
         SkillTarget="RangeAll", TargetCount=0, SkillDefValue=180, SplashValue=0.9, CCType="Silence", CCDefTime=2,
         Cooltime=10, ConditionRange=2.0, Element=2, SkillAni="Skill_Cast",
         name=("원한의 파동", "Wail of Grudges", "怨嗟の波動", "怨念波動", "Lamento do Rancor"),
         desc=("원한의 파동이 {4}% 피해를 주고 침묵시킵니다.", "A wave of grudges deals {4}% and silences.",
               "怨嗟の波動が{4}%のダメージと沈黙を与える。", "怨念波動造成{4}%傷害並沉默。",
               "Uma onda de rancor causa {4}% e silencia.")),
]

MAX_LEVELS = [20, 25, 30, 35, 40, 50]
SKILL_SLOTS = [(1, 0), (5, 500), (15, 5000), (30, 20000), (50, 80000), (80, 300000)]


def _row(sid, entry, strings, stat_id, prefix):
    fields = dict(DEFAULTS)
    fields.update({k: v for k, v in entry.items() if k not in ("name", "desc")})
    stat = fields.pop("Stat")
    name = strings.add(f"Skill_Name_{sid}", *entry["name"])
    desc = strings.add(f"Skill_Desc_{sid}", *entry["desc"])
    rarity = fields["SkillRarity"]
    row = dict(SkillID=sid, **{k: fields[k] for k in (
        "Actor", "SkillTrigger", "SkillType", "TargetDirection", "TargetRange", "SkillTarget", "TargetCount",
        "SkillTime", "HitCount", "SkillDefValue", "SkillAddValue", "SplashValue", "CCType", "CCDefTime", "CCAddTime",
        "CCValue", "Cooltime", "AccumCount", "ConditionCostHP", "ConditionRange", "ProjectileSpeed")})
    row.update(StatID=stat_id[stat] if stat else 0, Element=fields["Element"], SkillRarity=rarity,
               SkillMaxLv=MAX_LEVELS[rarity - 1], SkillName=name, SkillDesc=desc, SkillIcon=f"Icon_{prefix}_{sid}",
               SkillAni=fields["SkillAni"], IsAniSpd=0, AniSpd=1, SkillObj=fields["SkillObj"], SkillEffect="None")
    return row


def make(strings, stat_id, ally_skills):
    rows = [_row(ids.BASIC_SKILL, BASIC, strings, stat_id, "Skill")]
    rows += [_row(ids.HERO_SKILL_BASE + n, s, strings, stat_id, "Skill") for n, s in enumerate(HERO_SKILLS, 1)]
    rows += [_row(ids.ALLY_SKILL_BASE + n, s, strings, stat_id, "AllySkill") for n, s in enumerate(ally_skills, 1)]
    rows += [_row(ids.MONSTER_SKILL_BASE + n, s, strings, stat_id, "MonsterSkill") for n, s in enumerate(MONSTER_SKILLS, 1)]
    rows += [_row(ids.PHANTOM_SKILL_BASE + n, s, strings, stat_id, "PhantomSkill") for n, s in enumerate(PHANTOM_SKILLS, 1)]
    charts = {"Skill": rows}

    enhance = []
    for rarity, top in enumerate(MAX_LEVELS, 1):
        base = curves.geometric(*curves.SKILL_ENHANCE_STONES, rarity)
        for level in range(1, top):
            enhance.append(dict(SkillEnhanceID=len(enhance) + 1, SkillRarity=rarity, SkillLv=level,
                                CostSameSkillCount=1 + level // 5, CostItemID=ids.STONE_SKILL,
                                CostItemCount=curves.whole(base * level)))
    charts["SkillEnhance"] = enhance
    charts["SkillSlot"] = [
        dict(SkillSlotID=n, UnlockCharLv=level, CostItemSortTypeEnum=ids.GOLD, CostItemSortTypeName="Gold",
             CostItemCount=gold)
        for n, (level, gold) in enumerate(SKILL_SLOTS, 1)]
    return charts


def hero_skill_ids():
    return [ids.HERO_SKILL_BASE + n for n in range(1, len(HERO_SKILLS) + 1)]


def hero_skill_rarity(sid):
    return HERO_SKILLS[sid - ids.HERO_SKILL_BASE - 1].get("SkillRarity", 1)
