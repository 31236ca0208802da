"""Texts of the rewarded ads and the ad buffs: the stand-in's test ad, a built-in screen whose texts ship with
the app, and the buff panel."""

TEST_AD = {
    "Ad_Test_Title": ("테스트 광고", "Test ad", "テスト広告", "測試廣告", "Anúncio de teste"),
    "Ad_Test_Body": ("보상형 광고 대신 나오는 테스트 화면입니다. 실제 광고는 재생되지 않습니다. 광고가 끝나는 방식을 고르세요.",
                     "This stands in for a rewarded video; no real ad plays. Choose how the ad ends.",
                     "リワード広告の代わりのテスト画面です。実際の広告は再生されません。広告の終わり方を選んでください。",
                     "這是代替獎勵影片的測試畫面，不會播放真正的廣告。請選擇廣告的結束方式。",
                     "Isto substitui um vídeo com recompensa; nenhum anúncio real é exibido. Escolha como o anúncio termina."),
    "Ad_Test_Watch": ("끝까지 시청", "Watch to the end", "最後まで視聴", "看到最後", "Assistir até o fim"),
    "Ad_Test_CloseEarly": ("중간에 닫기", "Close early", "途中で閉じる", "提前關閉", "Fechar antes"),
    "Ad_Test_Fail": ("재생 실패", "Fail to play", "再生失敗", "播放失敗", "Falhar"),
}

ADS = {
    "AdBuff_UI_Title": ("광고 버프", "Ad buffs", "広告バフ", "廣告增益", "Bônus de anúncio"),
    "AdBuff_UI_Desc": ("광고를 보고 30분 동안 기사를 강화하세요.", "Watch an ad to power up your knight for 30 minutes.",
                       "広告を見て30分間騎士を強化しましょう。", "觀看廣告，讓騎士強化30分鐘。",
                       "Assista a um anúncio e fortaleça seu cavaleiro por 30 minutos."),
    "AdBuff_UI_Watch": ("시청", "Watch", "視聴", "觀看", "Assistir"),
    "AdBuff_UI_RemoveAds": ("광고 제거", "Remove ads", "広告削除", "移除廣告", "Remover anúncios"),
    "AdBuff_UI_RemoveAdsDesc": ("광고 없이 모든 버프가 항상 켜집니다.", "No more ads, and every buff stays on for good.",
                                "広告なしで全てのバフが常に有効になります。", "不再有廣告，所有增益永久開啟。",
                                "Sem anúncios, e todos os bônus ficam ativos para sempre."),
    "AdBuff_UI_AdFree": ("광고 제거 적용 중: 모든 버프가 항상 켜져 있습니다.", "Ad-free: every buff is always on.",
                         "広告削除中:全てのバフが常に有効です。", "已移除廣告：所有增益永久開啟。",
                         "Sem anúncios: todos os bônus estão sempre ativos."),
    "AdBuff_UI_Permanent": ("영구", "Always", "永続", "永久", "Sempre"),
    "AdBuff_UI_AdsLeft": ("오늘 남은 광고", "Ads left today", "本日の残り広告", "今日剩餘廣告", "Anúncios hoje"),
    "AdBuff_UI_NextAd": ("다음 광고까지", "Next ad in", "次の広告まで", "下次廣告", "Próximo em"),
}
