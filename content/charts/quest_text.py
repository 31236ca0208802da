"""Texts of the quest panel on the battle screen and the quest list."""

QUEST = {
    "Quest_UI_Title": ("퀘스트", "Quests", "クエスト", "任務", "Missões"),
    "Quest_UI_Claim": ("받기", "Claim", "受け取る", "領取", "Resgatar"),
    "Quest_UI_Ing": ("진행 중", "In progress", "進行中", "進行中", "Em andamento"),
    "Quest_UI_ShortCut": ("바로 가기", "Go", "移動", "前往", "Ir"),
    "Quest_UI_Complete": ("완료", "Done", "完了", "完成", "Feito"),
}
