"""Texts of the store: its title, pages, cards, the purchase confirmation and the mail of bought goods."""

SHOP = {
    "Shop_UI_Title": ("상점", "Store", "ショップ", "商店", "Loja"),
    "Shop_UI_Tab_Package": ("패키지", "Packs", "パック", "禮包", "Pacotes"),
    "Shop_UI_Tab_Gem": ("보석", "Gems", "ジェム", "寶石", "Gemas"),
    "Shop_UI_Tab_Mileage": ("마일리지", "Mileage", "マイレージ", "里程", "Milhas"),
    "Shop_UI_Terms": ("이용 약관", "Terms", "利用規約", "使用條款", "Termos"),
    "Shop_UI_WatchAd": ("광고 보기", "Watch ad", "広告を見る", "觀看廣告", "Ver anúncio"),
    "Shop_UI_SoldOut": ("구매 완료", "Sold out", "売り切れ", "已售完", "Esgotado"),
    "Shop_UI_MyMileage": ("보유 마일리지", "Your mileage", "所持マイレージ", "持有里程", "Suas milhas"),
    "Shop_UI_PurchaseConfirm_Title": ("구매 확인", "Confirm purchase", "購入確認", "確認購買", "Confirmar compra"),
    "Shop_UI_PurchaseConfirm_Mileage": ("마일리지 적립", "Mileage earned", "マイレージ獲得", "獲得里程", "Milhas ganhas"),
    "Shop_UI_PurchaseConfirm_Warning": (
        "구매한 상품은 우편함으로 지급됩니다. 결제 후에는 사용하지 않은 상품만 7일 안에 청약 철회할 수 있습니다.",
        "Bought goods arrive in your mailbox. Unused goods can be refunded within 7 days of payment.",
        "購入した商品はメールボックスに届きます。未使用の商品は支払い後7日以内に払い戻しできます。",
        "購買的商品將發送至郵箱。未使用的商品可於付款後7天內申請退款。",
        "Os itens comprados chegam à sua caixa de correio. Itens não usados podem ser reembolsados em até 7 dias."),
    "Mail_Content_ShopPurchase": ("상점에서 구매한 상품입니다.", "Your purchase from the store.", "ショップで購入した商品です。",
                                  "這是你在商店購買的商品。", "Sua compra na loja."),
}
