"""Texts of the pass screen: its tabs, the progress line, the reward columns and the purchase panel."""

PASS = {
    "Pass_UI_Title": ("패스", "Passes", "パス", "通行證", "Passes"),
    "Pass_UI_Tab_Login": ("출석", "Attendance", "出席", "出席", "Presença"),
    "Pass_UI_Tab_Playtime": ("플레이 시간", "Play Time", "プレイ時間", "遊戲時間", "Tempo"),
    "Pass_UI_Tab_CharLevelUp": ("레벨", "Level", "レベル", "等級", "Nível"),
    "Pass_UI_Tab_BestStageUpdate": ("스테이지", "Stages", "ステージ", "關卡", "Fases"),
    "Pass_UI_Tab_MonsterClear": ("사냥", "Hunting", "狩り", "狩獵", "Caçada"),
    "Pass_UI_Progress": ("현재 진행", "Progress", "現在の進行", "目前進度", "Progresso"),
    "Pass_UI_Goal": ("목표", "Goal", "目標", "目標", "Meta"),
    "Pass_UI_Free": ("무료", "Free", "無料", "免費", "Grátis"),
    "Pass_UI_Paid": ("패스", "Pass", "パス", "通行證", "Passe"),
    "Pass_UI_ReceiveAll": ("모두 받기", "Claim All", "すべて受け取る", "全部領取", "Resgatar Tudo"),
    "Pass_UI_AdRemove": ("광고 제거", "Go Ad-Free", "広告を削除", "移除廣告", "Remover Anúncios"),
    "Pass_UI_BuyReward": ("구매 즉시 획득", "Get at once", "購入ですぐ獲得", "購買立即獲得", "Receba na hora"),
    "Pass_UI_Terms": ("이용 약관", "Terms", "利用規約", "使用條款", "Termos"),
    "Pass_UI_Steps": ("단계", "Steps", "段階", "階段", "Etapas"),
}
