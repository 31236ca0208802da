"""Texts of the skill and ally screens: their titles and tabs, the deck panel, the detail panels, the
rarity-up tab and the party rows."""

SKILL = {
    "Skill_UI_Title": ("스킬", "Skills", "スキル", "技能", "Habilidades"),
    "Skill_UI_TabDetail": ("스킬 목록", "Skills", "スキル一覧", "技能列表", "Habilidades"),
    "Skill_UI_TabRarityUp": ("등급 상승", "Rarity Up", "ランクアップ", "升階", "Subir Raridade"),
    "Skill_UI_Deck": ("스킬 덱", "Skill deck", "スキルデッキ", "技能組合", "Deck de habilidades"),
    "Skill_UI_SelectHint": ("스킬을 눌러 정보를 확인하세요.", "Tap a skill to see what it does.",
                            "スキルをタップすると詳細が見られます。", "點選技能即可查看詳情。",
                            "Toque numa habilidade para ver o que ela faz."),
    "Skill_UI_SlotChoice": ("넣을 슬롯을 고르세요", "Choose a slot for it", "入れる枠を選んでください",
                            "請選擇要放入的欄位", "Escolha um espaço para ela"),
    "Skill_UI_Enhance": ("강화", "Enhance", "強化", "強化", "Aprimorar"),
    "Skill_UI_RarityUp_Hint": ("같은 등급의 스킬을 눌러 재료로 넣으세요.", "Tap skills of this rarity to add them.",
                               "同じランクのスキルをタップして素材にします。", "點選同階技能加入素材。",
                               "Toque em habilidades desta raridade para adicioná-las."),
    "Skill_UI_RarityUp_Complete": ("등급 상승 완료!", "Rarity up complete!", "ランクアップ完了!", "升階完成！",
                                   "Raridade aumentada!"),
    "Skill_UI_RarityUp_Rule": ("{0}개로 다음 등급 스킬 1개", "{0} copies make one skill of the next rarity",
                               "{0}個で次のランクのスキル1個", "{0}個換1個更高階技能",
                               "{0} cópias viram uma habilidade da próxima raridade"),
    "Skill_UI_RarityUp_Ingredients": ("재료", "Ingredients", "素材", "素材", "Ingredientes"),
    "Skill_UI_RarityUp_Auto": ("자동 선택", "Auto select", "自動選択", "自動選擇", "Seleção automática"),
    "Skill_UI_RarityUp_Button": ("등급 상승", "Rarity up", "ランクアップ", "升階", "Subir raridade"),
    "Skill_UI_RarityUp_Done": ("확인", "OK", "OK", "確認", "OK"),
    "Ally_UI_Title": ("동료", "Allies", "仲間", "夥伴", "Aliados"),
    "Ally_UI_TabDetail": ("동료 목록", "Allies", "仲間一覧", "夥伴列表", "Aliados"),
    "Ally_UI_TabParty": ("파티", "Parties", "パーティー", "隊伍", "Grupos"),
    "Ally_UI_Deck": ("동료 덱", "Ally deck", "仲間デッキ", "夥伴組合", "Deck de aliados"),
    "Ally_UI_SelectHint": ("동료를 눌러 정보를 확인하세요.", "Tap an ally to see what it does.",
                           "仲間をタップすると詳細が見られます。", "點選夥伴即可查看詳情。",
                           "Toque num aliado para ver o que ele faz."),
    "Ally_UI_PartyLevelUp": ("레벨 업", "Level up", "レベルアップ", "升級", "Evoluir"),
    "Ally_UI_PartyComplete": ("완성", "Complete", "完成", "完成", "Completo"),
    "Ally_UI_Guide_Title": ("동료 안내", "About allies", "仲間について", "關於夥伴", "Sobre aliados"),
    "Ally_UI_Guide_Body": (
        "덱에 넣은 동료는 전투에 나와 스스로 기술을 씁니다. 같은 동료를 모아 강화하고, 파티의 모든 동료를 현재 덱 페이지에 넣으면 "
        "파티 보너스가 적용됩니다. 파티원의 레벨이 오르면 파티 레벨을 올려 보상을 받으세요.",
        "Allies in your deck join the fight and use their skills on their own. Collect copies to enhance them. "
        "While every member of a party sits in the current deck page, the party's bonus counts; once its "
        "members reach the level shown, level the party up for a reward.",
        "デッキに入れた仲間は戦闘に参加し、自分でスキルを使います。同じ仲間を集めて強化しましょう。パーティーの全員が現在のデッキページに"
        "いる間はパーティーボーナスが有効です。メンバーが必要レベルに達したら、パーティーをレベルアップして報酬を受け取りましょう。",
        "放入組合的夥伴會參與戰鬥並自行施放技能。收集相同夥伴即可強化。隊伍的所有成員都在目前組合頁時，隊伍加成生效；"
        "成員達到所需等級後，即可提升隊伍等級並領取獎勵。",
        "Aliados no deck entram na luta e usam suas habilidades sozinhos. Junte cópias para aprimorá-los. "
        "Enquanto todos os membros de um grupo estiverem na página atual do deck, o bônus do grupo vale; quando "
        "os membros chegarem ao nível pedido, evolua o grupo para ganhar uma recompensa."),
}
