"""Texts of the dungeon select screen, its sweep popup and help panel, and the offline reward window."""

DUNGEON = {
    "Dungeon_UI_Title": ("던전", "Dungeons", "ダンジョン", "地城", "Masmorras"),
    "Dungeon_UI_LimitTime": ("제한 시간", "Time limit", "制限時間", "時間限制", "Tempo limite"),
    "Dungeon_UI_Rewards": ("보상", "Rewards", "報酬", "獎勵", "Recompensas"),
    "Dungeon_UI_Enter": ("입장", "Enter", "入場", "進入", "Entrar"),
    "Dungeon_UI_Sweep": ("소탕", "Sweep", "掃討", "掃蕩", "Varrer"),
    "Dungeon_UI_SweepTickets": ("사용할 입장권", "Tickets to use", "使用する入場券", "使用的入場券", "Ingressos a usar"),
    "Dungeon_UI_Cancel": ("취소", "Cancel", "キャンセル", "取消", "Cancelar"),
    "Dungeon_UI_Min": ("최소", "Min", "最小", "最少", "Mín"),
    "Dungeon_UI_Max": ("최대", "Max", "最大", "最多", "Máx"),
    "Dungeon_UI_Help": ("도움말", "Help", "ヘルプ", "說明", "Ajuda"),
    "Dungeon_UI_HelpTitle": ("던전 안내", "About dungeons", "ダンジョンについて", "地城說明", "Sobre as masmorras"),
    "Dungeon_UI_HelpBody": (
        "던전마다 입장권이 하루에 다시 채워집니다. 기록을 세운 던전은 입장권으로 소탕해 싸우지 않고 보상을 받을 수 "
        "있습니다. 현상금 사냥은 입장권 없이 단계를 하나씩 깨 나갑니다.",
        "Each dungeon's tickets are topped up every day. Once you hold a record in a dungeon, you can sweep it "
        "with tickets and take its rewards without a fight. Bounty Hunt needs no ticket: clear its stages one by one.",
        "各ダンジョンの入場券は毎日補充されます。記録のあるダンジョンは入場券で掃討でき、戦わずに報酬を受け取れます。"
        "賞金稼ぎは入場券なしで段階を一つずつ突破します。",
        "每座地城的入場券每天都會補充。已有紀錄的地城可以用入場券掃蕩，不必戰鬥即可領取獎勵。懸賞狩獵不需要入場券，"
        "逐一突破各階段即可。",
        "Os ingressos de cada masmorra são repostos todo dia. Com um recorde numa masmorra, você pode varrê-la com "
        "ingressos e levar as recompensas sem lutar. A Caça de Recompensas não usa ingressos: vença as fases uma a uma."),
    "Dungeon_UI_BountyCleared": ("완료", "Cleared", "クリア", "已完成", "Concluída"),
    "OffLine_UI_Title": ("오프라인 보상", "Offline Rewards", "オフライン報酬", "離線獎勵", "Recompensas Offline"),
    "OffLine_UI_Desc": ("자리를 비운 동안에도 기사는 계속 싸웠습니다.", "While you were away, your knight kept fighting.",
                        "留守の間も騎士は戦い続けていました。", "你離開的期間，騎士仍持續戰鬥。",
                        "Enquanto você esteve fora, seu cavaleiro continuou lutando."),
    "OffLine_UI_Time": ("보상 시간", "Time rewarded", "報酬対象時間", "獎勵時間", "Tempo recompensado"),
    "OffLine_UI_Claim": ("받기", "Claim", "受け取る", "領取", "Resgatar"),
    "OffLine_UI_AdClaim": ("광고 보고 2배", "Ad: double", "広告で2倍", "看廣告領雙倍", "Anúncio: dobro"),
}
